#include "editor_binary/document/StylesReader.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/document/StylesRecords.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <iterator>

namespace NSEditorBinary {
namespace Document {

namespace {

const wchar_t* KindName(uint8_t kind)
{
    switch (static_cast<StyleKind>(kind)) {
    case StyleKind::Character:
        return L"character";
    case StyleKind::Numbering:
        return L"numbering";
    case StyleKind::Table:
        return L"table";
    default:
        return L"paragraph";
    }
}

constexpr const wchar_t* kConditionNames[] = {
    L"band1Horz", L"band1Vert", L"band2Horz", L"band2Vert", L"firstCol", L"firstRow",  L"lastCol",
    L"lastRow",   L"neCell",    L"nwCell",    L"seCell",    L"swCell",   L"wholeTable"};

void AppendValue(std::wstring& out, const wchar_t* element, const std::wstring& value)
{
    if (value.empty())
        return;
    out += L"<w:";
    out += element;
    out += L" w:val=\"";
    out += value;
    out += L"\"/>";
}

void AppendFlag(std::wstring& out, const wchar_t* element, const std::optional<bool>& flag)
{
    if (!flag.has_value())
        return;
    out += L"<w:";
    out += element;
    out += *flag ? L"/>" : L" w:val=\"false\"/>";
}

// "<w:name>children</w:name>" when there are children.
std::wstring Wrapped(const wchar_t* name, const std::wstring& children)
{
    if (children.empty())
        return std::wstring();
    return L"<" + std::wstring(name) + L">" + children + L"</" + name + L">";
}

} // namespace

void CStyleRecord::Write(std::wstring& out) const
{
    if (id.empty())
        return;
    out += L"<w:style w:type=\"";
    out += KindName(kind);
    out += isDefault ? L"\" w:default=\"1\" w:styleId=\"" : L"\" w:styleId=\"";
    out += id;
    out += L"\">";
    AppendValue(out, L"name", name);
    AppendValue(out, L"basedOn", basedOn);
    AppendValue(out, L"next", next);
    AppendFlag(out, L"hidden", hidden);
    if (uiPriority.has_value())
        AppendValue(out, L"uiPriority", NSCommon::IntToWide(*uiPriority));
    AppendFlag(out, L"semiHidden", semiHidden);
    AppendFlag(out, L"unhideWhenUsed", unhideWhenUsed);
    AppendFlag(out, L"qFormat", qFormat);
    out += Wrapped(L"w:pPr", paragraphProperties);
    out += runProperties;
    out += tableProperties;
    out += Wrapped(L"w:trPr", rowProperties);
    out += Wrapped(L"w:tcPr", cellProperties);
    for (const std::wstring& condition : conditions)
        out += condition;
    out += L"</w:style>";
}

CBinaryStyleTableReader::CBinaryStyleTableReader(CRecordReader& reader,
                                                 OOX::Word::CDocxPackageWriter& package)
    : m_oReader(reader), m_oPackage(package), m_oProperties(reader), m_oTable(reader)
{
    m_oProperties.m_pUsedFonts = &package.m_fontTable.m_fonts;
}

std::wstring CBinaryStyleTableReader::ReadEscapedString(int32_t length)
{
    return NSCommon::EscapeXmlText(m_oReader.Stream().GetStringBytes(length),
                                   NSCommon::XmlEscapeContext::Attribute);
}

int CBinaryStyleTableReader::ReadItem(uint8_t type, int32_t length)
{
    switch (static_cast<StyleTableType>(type)) {
    case StyleTableType::ParagraphDefaults: {
        std::wstring& out = m_oPackage.m_styles.m_paragraphDefaults;
        std::wstring children;
        const bool styleMode = m_oProperties.m_bStyleMode;
        m_oProperties.m_bStyleMode = true;
        const int result = m_oProperties.ReadParagraphProperties(length, children);
        m_oProperties.m_bStyleMode = styleMode;
        out += L"<w:pPr>" + children + L"</w:pPr>";
        return result;
    }
    case StyleTableType::RunDefaults: {
        CRunPropertiesRecord record;
        record.defaultsMode = true;
        const int result = m_oProperties.ReadRunProperties(length, record);
        if (length > 0)
            record.Write(m_oPackage.m_styles.m_runDefaults, m_oProperties.m_pUsedFonts);
        return result;
    }
    case StyleTableType::Styles:
        return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) { return ReadStyle(t, l); });
    default:
        return kRecordSkip;
    }
}

int CBinaryStyleTableReader::ReadStyle(uint8_t type, int32_t length)
{
    if (type != kStyleItem)
        return kRecordSkip;
    CStyleRecord style;
    const int result = m_oReader.ReadRecordsLoop(
        length, [this, &style](uint8_t t, int32_t l) { return ReadStyleItem(t, l, style); });
    // Files of the first versions knew no other styles than quick ones.
    if (m_oPackage.m_styles.GetVersion() < 2)
        style.qFormat = true;
    style.Write(m_oPackage.m_styles.m_styles);
    return result;
}

int CBinaryStyleTableReader::ReadStyleItem(uint8_t type, int32_t length, CStyleRecord& style)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    const auto flag = [&](std::optional<bool>& member) {
        if (length < 1)
            return kRecordSkip;
        member = stream.GetUChar() != 0;
        return kRecordRead;
    };
    switch (static_cast<StyleType>(type)) {
    case StyleType::Id:
        style.id = ReadEscapedString(length);
        return kRecordRead;
    case StyleType::Name:
        style.name = ReadEscapedString(length);
        return kRecordRead;
    case StyleType::BasedOn:
        style.basedOn = ReadEscapedString(length);
        return kRecordRead;
    case StyleType::Next:
        style.next = ReadEscapedString(length);
        return kRecordRead;
    case StyleType::RunProperties: {
        CRunPropertiesRecord record;
        const int result = m_oProperties.ReadRunProperties(length, record);
        style.runProperties.clear();
        if (record.HasProperties())
            record.Write(style.runProperties, m_oProperties.m_pUsedFonts);
        return result;
    }
    case StyleType::ParagraphProperties:
        style.paragraphProperties.clear();
        return m_oProperties.ReadParagraphProperties(length, style.paragraphProperties);
    case StyleType::Default: {
        std::optional<bool> value;
        const int result = flag(value);
        style.isDefault = value.value_or(style.isDefault);
        return result;
    }
    case StyleType::Kind:
        if (length < 1)
            return kRecordSkip;
        style.kind = stream.GetUChar();
        return kRecordRead;
    case StyleType::QFormat:
        return flag(style.qFormat);
    case StyleType::UiPriority:
        if (length < 4)
            return kRecordSkip;
        style.uiPriority = stream.GetLong();
        return kRecordRead;
    case StyleType::Hidden:
        return flag(style.hidden);
    case StyleType::SemiHidden:
        return flag(style.semiHidden);
    case StyleType::UnhideWhenUsed:
        return flag(style.unhideWhenUsed);
    case StyleType::TableProperties:
        style.tableProperties.clear();
        return m_oTable.ReadTblPr(length, style.tableProperties, false);
    case StyleType::RowProperties:
        style.rowProperties.clear();
        return m_oTable.ReadTrPr(length, style.rowProperties);
    case StyleType::CellProperties:
        style.cellProperties.clear();
        return m_oTable.ReadTcPr(length, style.cellProperties, nullptr);
    case StyleType::Conditions:
        style.conditions.clear();
        return m_oReader.ReadRecordsLoop(
            length, [this, &style](uint8_t t, int32_t l) { return ReadCondition(t, l, style); });
    default:
        return kRecordSkip;
    }
}

int CBinaryStyleTableReader::ReadCondition(uint8_t type, int32_t length, CStyleRecord& style)
{
    if (type != kConditionItem)
        return kRecordSkip;
    std::optional<uint8_t> kind;
    std::wstring paragraph, run, table, row, cell;
    const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t t, int32_t l) -> int {
        switch (static_cast<ConditionType>(t)) {
        case ConditionType::Kind:
            if (l < 1)
                return kRecordSkip;
            kind = m_oReader.Stream().GetUChar();
            return kRecordRead;
        case ConditionType::RunProperties: {
            CRunPropertiesRecord record;
            const int nested = m_oProperties.ReadRunProperties(l, record);
            run.clear();
            if (record.HasProperties())
                record.Write(run, m_oProperties.m_pUsedFonts);
            return nested;
        }
        case ConditionType::ParagraphProperties:
            paragraph.clear();
            return m_oProperties.ReadParagraphProperties(l, paragraph);
        case ConditionType::TableProperties: {
            table.clear();
            const int nested = m_oTable.ReadTblPr(l, table, false);
            // Only a table-properties set that holds something counts.
            if (table == L"<w:tblPr></w:tblPr>")
                table.clear();
            return nested;
        }
        case ConditionType::RowProperties:
            row.clear();
            return m_oTable.ReadTrPr(l, row);
        case ConditionType::CellProperties:
            cell.clear();
            return m_oTable.ReadTcPr(l, cell, nullptr);
        default:
            return kRecordSkip;
        }
    });
    if (result != kRecordRead)
        return result;
    // A kind beyond the schema's list has no element to go to.
    if (!kind.has_value() || static_cast<std::size_t>(*kind) >= std::size(kConditionNames) ||
        (paragraph.empty() && run.empty() && table.empty() && row.empty() && cell.empty()))
        return kRecordRead;
    std::wstring element = L"<w:tblStylePr w:type=\"";
    element += kConditionNames[*kind];
    element += L"\">";
    element +=
        Wrapped(L"w:pPr", paragraph) + run + table + Wrapped(L"w:trPr", row) + Wrapped(L"w:tcPr", cell);
    element += L"</w:tblStylePr>";
    style.conditions.push_back(std::move(element));
    return kRecordRead;
}

} // namespace Document
} // namespace NSEditorBinary
