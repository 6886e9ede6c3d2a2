#include "editor_binary/document/SectionPropertiesReader.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/document/PropertyRecordsReader.h"
#include "editor_binary/document/RevisionElementWriter.h"
#include "editor_binary/document/SectionPropertiesWriter.h"
#include "ooxml/types/SectionTypes.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <array>

namespace NSEditorBinary {
namespace Document {

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

std::wstring Number(int32_t value)
{
    return NSCommon::IntToWide(value);
}

const wchar_t* SectionTypeText(uint8_t type)
{
    switch (type) {
    case 0:
        return L"continuous";
    case 1:
        return L"evenPage";
    case 2:
        return L"nextColumn";
    case 4:
        return L"oddPage";
    default:
        return L"nextPage";
    }
}

// A property list of fixed-point lengths: each known type sets its slot.
template <std::size_t N>
int ReadLengths(CRecordReader& reader, int32_t length, std::array<std::optional<double>, N>& values)
{
    CBinaryStreamReader& stream = reader.Stream();
    return reader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        if (type >= N || size < 4)
            return kRecordSkip;
        values[type] = stream.GetDouble();
        return kRecordRead;
    });
}

// One side of the page borders: its attributes, as one record.
struct CPageBorderRecord
{
    std::optional<CRgbRecord> color;
    CThemeColorRecord themeColor;
    std::optional<int32_t> space, size, value;
    std::optional<bool> frame, shadow;

    void Write(std::wstring& out, const wchar_t* name) const
    {
        out += L"<w:";
        out += name;
        SimpleTypes::CBorder style;
        style.SetValue(static_cast<SimpleTypes::EBorder>(value.value_or(SimpleTypes::borderNone)));
        AppendAttribute(out, L"w:val", style.ToString());
        if (size)
            AppendAttribute(out, L"w:sz", Number(*size));
        if (space)
            AppendAttribute(out, L"w:space", Number(*space));
        if (color)
            AppendAttribute(out, L"w:color", color->ToHex());
        else if (themeColor.automatic)
            AppendAttribute(out, L"w:color", L"auto");
        if (themeColor.hasColor)
            AppendAttribute(out, L"w:themeColor", themeColor.ToColorName());
        if (themeColor.hasTint)
            AppendAttribute(out, L"w:themeTint", themeColor.ToTintHex());
        if (themeColor.hasShade)
            AppendAttribute(out, L"w:themeShade", themeColor.ToShadeHex());
        if (shadow)
            AppendAttribute(out, L"w:shadow", *shadow ? L"1" : L"0");
        if (frame)
            AppendAttribute(out, L"w:frame", *frame ? L"1" : L"0");
        out += L"/>";
    }
};

} // namespace

std::wstring CSectionPropertiesRecord::ToXml() const
{
    std::wstring out = references;
    if (type)
        out += std::wstring(L"<w:type w:val=\"") + SectionTypeText(*type) + L"\"/>";
    out += L"<w:pgSz";
    AppendAttribute(out, L"w:w", Number(MmToTwips(pageWidth)));
    AppendAttribute(out, L"w:h", Number(MmToTwips(pageHeight)));
    if (landscape)
        AppendAttribute(out, L"w:orient", L"landscape");
    out += L"/><w:pgMar";
    AppendAttribute(out, L"w:top", Number(MmToTwips(top)));
    AppendAttribute(out, L"w:right", Number(MmToTwips(right)));
    AppendAttribute(out, L"w:bottom", Number(MmToTwips(bottom)));
    AppendAttribute(out, L"w:left", Number(MmToTwips(left)));
    AppendAttribute(out, L"w:gutter", L"0");
    if (header)
        AppendAttribute(out, L"w:header", Number(MmToTwips(*header)));
    if (footer)
        AppendAttribute(out, L"w:footer", Number(MmToTwips(*footer)));
    out += L"/>";
    out += pageBorders;
    if (pageNumberStart)
        out += L"<w:pgNumType w:start=\"" + Number(*pageNumberStart) + L"\"/>";
    out += columns;
    // The title page stands before the document grid, as the schema has it.
    if (titlePage.value_or(false))
        out += L"<w:titlePg/>";
    out += L"<w:docGrid w:linePitch=\"360\"/>";
    out += change;
    return out;
}

int CSectionPropertiesReader::Read(int32_t length, CSectionPropertiesRecord& record)
{
    return m_oReader.ReadRecordsLoop(
        length, [&](uint8_t type, int32_t size) { return ReadItem(type, size, record); });
}

int CSectionPropertiesReader::ReadItem(uint8_t type, int32_t length, CSectionPropertiesRecord& r)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    switch (static_cast<SectionItemType>(type)) {
    case SectionItemType::PageSize:
        return m_oReader.ReadPropertiesLoop(length, [&](uint8_t t, int32_t size) {
            if (t == Type(PageSizeType::Orientation) && size >= 1) {
                r.landscape = stream.GetUChar() != 0;
                return kRecordRead;
            }
            if ((t == Type(PageSizeType::Width) || t == Type(PageSizeType::Height)) && size >= 4) {
                (t == Type(PageSizeType::Width) ? r.pageWidth : r.pageHeight) = stream.GetDouble();
                return kRecordRead;
            }
            return kRecordSkip;
        });
    case SectionItemType::PageMargins: {
        std::array<std::optional<double>, 6> values;
        const int result = ReadLengths(m_oReader, length, values);
        r.left = values[0].value_or(r.left);
        r.top = values[1].value_or(r.top);
        r.right = values[2].value_or(r.right);
        r.bottom = values[3].value_or(r.bottom);
        if (values[4])
            r.header = values[4];
        if (values[5])
            r.footer = values[5];
        return result;
    }
    case SectionItemType::Settings:
        return m_oReader.ReadPropertiesLoop(length, [&](uint8_t t, int32_t size) {
            if (size < 1)
                return kRecordSkip;
            switch (static_cast<SectionSettingType>(t)) {
            case SectionSettingType::TitlePage:
                r.titlePage = stream.GetBool();
                return kRecordRead;
            case SectionSettingType::EvenAndOddHeaders:
                r.evenAndOddHeaders = stream.GetBool();
                return kRecordRead;
            case SectionSettingType::Type:
                r.type = stream.GetUChar();
                return kRecordRead;
            default:
                return kRecordSkip;
            }
        });
    case SectionItemType::HeaderReferences:
    case SectionItemType::FooterReferences:
        return ReadReferences(length, type == Type(SectionItemType::HeaderReferences), r);
    case SectionItemType::PageNumbering:
        return m_oReader.ReadRecordsLoop(length, [&](uint8_t t, int32_t size) {
            if (t != 0 || size < 4)
                return kRecordSkip;
            r.pageNumberStart = stream.GetLong();
            return kRecordRead;
        });
    case SectionItemType::Revision: {
        CRevisionRecord revision;
        ReadRevisionAttributes(stream, length, revision);
        const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t t, int32_t size) {
            if (t != kSectionChangeProperties)
                return kRecordSkip;
            // The former section has no references of its own.
            CSectionPropertiesRecord former;
            const int nested = CSectionPropertiesReader(m_oReader, nullptr).Read(size, former);
            revision.sectionProperties = former.ToXml();
            return nested;
        });
        r.change = revision.ToXml(L"w:sectPrChange");
        return result;
    }
    case SectionItemType::Columns:
        return ReadColumns(length, r);
    case SectionItemType::PageBorders:
        return ReadPageBorders(length, r);
    default:
        return kRecordSkip;
    }
}

int CSectionPropertiesReader::ReadReferences(int32_t length, bool headers, CSectionPropertiesRecord& r)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type != Type(SectionItemType::ReferenceIndex) || size < 4)
            return kRecordSkip;
        const int32_t index = stream.GetLong();
        if (m_pHeadersFooters == nullptr)
            return kRecordRead;
        const auto& list = headers ? m_pHeadersFooters->m_headers : m_pHeadersFooters->m_footers;
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            return kRecordRead;
        const OOX::Word::CHeaderFooterItem& item = list[static_cast<std::size_t>(index)];
        r.references += headers ? L"<w:headerReference" : L"<w:footerReference";
        AppendAttribute(r.references, L"w:type",
                        item.kind == 2   ? L"first"
                        : item.kind == 1 ? L"even"
                                         : L"default");
        AppendAttribute(r.references, L"r:id",
                        NSCommon::EscapeXmlText(item.relationshipId, NSCommon::XmlEscapeContext::Attribute));
        r.references += L"/>";
        return kRecordRead;
    });
}

int CSectionPropertiesReader::ReadColumns(int32_t length, CSectionPropertiesRecord& r)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    std::optional<bool> equalWidth, separator;
    std::optional<int32_t> number, space;
    std::wstring columns;
    const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<ColumnsType>(type)) {
        case ColumnsType::EqualWidth:
        case ColumnsType::Sep:
            if (size < 1)
                return kRecordSkip;
            (type == Type(ColumnsType::Sep) ? separator : equalWidth) = stream.GetBool();
            return kRecordRead;
        case ColumnsType::Num:
        case ColumnsType::Space:
            if (size < 4)
                return kRecordSkip;
            (type == Type(ColumnsType::Num) ? number : space) = stream.GetLong();
            return kRecordRead;
        case ColumnsType::Column: {
            std::optional<int32_t> width, after;
            const int nested = m_oReader.ReadRecordsLoop(size, [&](uint8_t t, int32_t s) {
                if ((t != Type(ColumnsType::ColumnSpace) && t != Type(ColumnsType::ColumnWidth)) || s < 4)
                    return kRecordSkip;
                (t == Type(ColumnsType::ColumnWidth) ? width : after) = stream.GetLong();
                return kRecordRead;
            });
            columns += L"<w:col";
            if (width)
                AppendAttribute(columns, L"w:w", Number(*width));
            if (after)
                AppendAttribute(columns, L"w:space", Number(*after));
            columns += L"/>";
            return nested;
        }
        default:
            return kRecordSkip;
        }
    });
    std::wstring text = L"<w:cols";
    if (number)
        AppendAttribute(text, L"w:num", Number(*number));
    if (separator)
        AppendAttribute(text, L"w:sep", *separator ? L"1" : L"0");
    if (space)
        AppendAttribute(text, L"w:space", Number(*space));
    if (equalWidth)
        AppendAttribute(text, L"w:equalWidth", *equalWidth ? L"1" : L"0");
    r.columns = columns.empty() ? text + L"/>" : text + L">" + columns + L"</w:cols>";
    return result;
}

int CSectionPropertiesReader::ReadPageBorders(int32_t length, CSectionPropertiesRecord& r)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    std::optional<uint8_t> display, offsetFrom, zOrder;
    // Bottom, left, right, top, as the items number them.
    std::array<std::optional<CPageBorderRecord>, 4> sides;
    const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type <= Type(PageBordersType::ZOrder)) {
            if (size < 1)
                return kRecordSkip;
            const uint8_t value = stream.GetUChar();
            (type == Type(PageBordersType::Display)      ? display
             : type == Type(PageBordersType::OffsetFrom) ? offsetFrom
                                                         : zOrder) = value;
            return kRecordRead;
        }
        if (type > Type(PageBordersType::Top))
            return kRecordSkip;
        CPageBorderRecord side;
        const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
            switch (static_cast<PageBorderType>(t)) {
            case PageBorderType::Color: {
                CRgbRecord rgb;
                if (!ReadRgb(stream, s, rgb))
                    return kRecordSkip;
                side.color = rgb;
                return kRecordRead;
            }
            case PageBorderType::ColorTheme:
                return ReadThemeColor(m_oReader, s, side.themeColor);
            case PageBorderType::Space:
            case PageBorderType::Size:
            case PageBorderType::Value:
                if (s < 4)
                    return kRecordSkip;
                (t == Type(PageBorderType::Space)  ? side.space
                 : t == Type(PageBorderType::Size) ? side.size
                                                   : side.value) = stream.GetLong();
                return kRecordRead;
            case PageBorderType::Frame:
            case PageBorderType::Shadow:
                if (s < 1)
                    return kRecordSkip;
                (t == Type(PageBorderType::Frame) ? side.frame : side.shadow) = stream.GetBool();
                return kRecordRead;
            default:
                return kRecordSkip;
            }
        });
        sides[type - Type(PageBordersType::Bottom)] = side;
        return nested;
    });
    std::wstring text = L"<w:pgBorders";
    if (zOrder)
        AppendAttribute(text, L"w:zOrder", *zOrder == 1 ? L"front" : L"back");
    if (display)
        AppendAttribute(text, L"w:display",
                        *display == 1   ? L"firstPage"
                        : *display == 2 ? L"notFirstPage"
                                        : L"allPages");
    if (offsetFrom)
        AppendAttribute(text, L"w:offsetFrom", *offsetFrom == 1 ? L"text" : L"page");
    text += L">";
    // The sides in the order of the schema: top, left, bottom, right.
    static const std::pair<int, const wchar_t*> kOrder[] = {
        {3, L"top"}, {1, L"left"}, {0, L"bottom"}, {2, L"right"}};
    for (const auto& [index, name] : kOrder)
        if (sides[index])
            sides[index]->Write(text, name);
    r.pageBorders = text + L"</w:pgBorders>";
    return result;
}

} // namespace Document
} // namespace NSEditorBinary
