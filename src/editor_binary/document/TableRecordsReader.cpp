#include "editor_binary/document/TableRecordsReader.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/PropertyRecordsReader.h"
#include "editor_binary/document/RevisionElementWriter.h"
#include "editor_binary/document/TableRecords.h"
#include "editor_binary/stream/RevisionItems.h"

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

// " name=\"twips\"" of a length in millimetres.
std::wstring TwipsAttribute(const wchar_t* name, double mm)
{
    return std::wstring(L" ") + name + L"=\"" + Number(MmToTwips(mm)) + L"\"";
}

std::wstring DxaElement(const wchar_t* name, double mm)
{
    return std::wstring(L"<") + name + L" w:w=\"" + Number(MmToTwips(mm)) + L"\" w:type=\"dxa\"/>";
}

// Values are read by their type; a value shorter than its type is passed
// over.
bool ReadByte(CBinaryStreamReader& stream, int32_t size, uint8_t& value)
{
    if (size < 1)
        return false;
    value = stream.GetUChar();
    return true;
}

bool ReadLong(CBinaryStreamReader& stream, int32_t size, int32_t& value)
{
    if (size < 4)
        return false;
    value = stream.GetLong();
    return true;
}

bool ReadMm(CBinaryStreamReader& stream, int32_t size, double& value)
{
    if (size < 4)
        return false;
    value = stream.GetDouble();
    return true;
}

int ReadWidth(CRecordReader& reader, int32_t length, CWidthRecord& width)
{
    CBinaryStreamReader& stream = reader.Stream();
    width = CWidthRecord();
    return reader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        uint8_t code = 0;
        int32_t value = 0;
        double mm = 0;
        switch (static_cast<WidthType>(type)) {
        case WidthType::Type:
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            width.type = code;
            return kRecordRead;
        case WidthType::Mm:
            if (!ReadMm(stream, size, mm))
                return kRecordSkip;
            width.mm = mm;
            return kRecordRead;
        case WidthType::Value:
            if (!ReadLong(stream, size, value))
                return kRecordSkip;
            width.value = value;
            return kRecordRead;
        default:
            return kRecordSkip;
        }
    });
}

// Cell margins (an item list of widths) as the children of their element
// in schema order: top, left, bottom, right.
int ReadMargins(CRecordReader& reader, int32_t length, std::wstring& out)
{
    std::array<std::wstring, 4> sides;
    const int result = reader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        static const std::pair<TableSide, const wchar_t*> kSides[] = {{TableSide::Top, L"w:top"},
                                                                      {TableSide::Left, L"w:left"},
                                                                      {TableSide::Bottom, L"w:bottom"},
                                                                      {TableSide::Right, L"w:right"}};
        for (std::size_t i = 0; i < sides.size(); ++i) {
            if (Type(kSides[i].first) != type)
                continue;
            CWidthRecord width;
            const int nested = ReadWidth(reader, size, width);
            sides[i].clear();
            width.Write(sides[i], kSides[i].second);
            return nested;
        }
        return kRecordSkip;
    });
    for (const std::wstring& side : sides)
        out += side;
    return result;
}

// A border set (an item list of sides) as the children of its element in
// schema order. A side without a style is nil in a cell, none in a table.
std::wstring ReadBorderSet(CRecordReader& reader, int32_t length, bool cell)
{
    static const std::pair<TableSide, const wchar_t*> kSides[] = {
        {TableSide::Top, L"top"},     {TableSide::Left, L"left"},       {TableSide::Bottom, L"bottom"},
        {TableSide::Right, L"right"}, {TableSide::InsideH, L"insideH"}, {TableSide::InsideV, L"insideV"}};
    std::array<std::optional<CBorderRecord>, 6> sides;
    reader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        for (std::size_t i = 0; i < sides.size(); ++i) {
            if (Type(kSides[i].first) != type)
                continue;
            sides[i] = CBorderRecord();
            ReadBorder(reader, size, *sides[i]);
            return kRecordRead;
        }
        return kRecordSkip;
    });
    std::wstring out;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (!sides[i])
            continue;
        if (sides[i]->value.has_value())
            AppendBorder(out, kSides[i].second, *sides[i]);
        else
            out +=
                std::wstring(L"<w:") + kSides[i].second +
                (cell ? L" w:val=\"nil\"/>" : L" w:val=\"none\" w:sz=\"0\" w:space=\"0\" w:color=\"auto\"/>");
    }
    return out;
}

// A revision's items of length bytes; the item former, when given and
// present, is read by readFormer into its own text.
template <class ReadFormer>
int ReadRevision(CRecordReader& reader, int32_t length, uint8_t former, CRevisionRecord& revision,
                 std::optional<std::wstring>& formerText, ReadFormer&& readFormer)
{
    CBinaryStreamReader& stream = reader.Stream();
    const int32_t start = stream.GetPosition();
    CRevisionAttributes attributes;
    ReadRevisionItems(stream, length, attributes);
    stream.Seek(start);
    revision = CRevisionRecord(attributes);
    return reader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type != former)
            return kRecordSkip;
        formerText.emplace();
        return readFormer(size, *formerText);
    });
}

// A tracked change without a body: its attributes alone.
std::wstring ReadMark(CRecordReader& reader, int32_t length, const wchar_t* name)
{
    CRevisionAttributes attributes;
    ReadRevisionItems(reader.Stream(), length, attributes);
    return CRevisionRecord(attributes).ToXml(name);
}

const wchar_t* AnchorText(uint8_t code)
{
    return code == 0 ? L"margin" : code == 1 ? L"page" : L"text";
}

const wchar_t* XSpecText(uint8_t code)
{
    static const wchar_t* const kNames[] = {L"center", L"inside", L"left", L"outside", L"right"};
    return code < 5 ? kNames[code] : L"left";
}

const wchar_t* YSpecText(uint8_t code)
{
    static const wchar_t* const kNames[] = {L"bottom", L"center", L"inline", L"inside", L"outside", L"top"};
    return code < 6 ? kNames[code] : L"top";
}

// The distances to the surrounding text, as attributes in the order read.
int ReadDistances(CRecordReader& reader, int32_t length, bool list, std::wstring& out)
{
    static const wchar_t* const kNames[] = {L"w:leftFromText", L"w:topFromText", L"w:rightFromText",
                                            L"w:bottomFromText"};
    CBinaryStreamReader& stream = reader.Stream();
    std::array<std::optional<double>, 4> paddings;
    const int result = reader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        double mm = 0;
        if (type >= 4 || !ReadMm(stream, size, mm))
            return kRecordSkip;
        if (list)
            out += TwipsAttribute(kNames[type], mm);
        else
            paddings[type] = mm;
        return kRecordRead;
    });
    for (std::size_t i = 0; i < paddings.size(); ++i)
        if (paddings[i])
            out += TwipsAttribute(kNames[i], *paddings[i]);
    return result;
}

enum TblPrSlot {
    TblSlotStyle,
    TblSlotPosition,
    TblSlotRowBandSize,
    TblSlotColBandSize,
    TblSlotWidth,
    TblSlotJc,
    TblSlotCellSpacing,
    TblSlotInd,
    TblSlotBorders,
    TblSlotShd,
    TblSlotLayout,
    TblSlotCellMargins,
    TblSlotLook,
    TblSlotChange,
    TblSlotCount
};

enum TrPrSlot {
    TrSlotGridBefore,
    TrSlotGridAfter,
    TrSlotWBefore,
    TrSlotWAfter,
    TrSlotCantSplit,
    TrSlotHeight,
    TrSlotHeader,
    TrSlotCellSpacing,
    TrSlotJc,
    TrSlotIns,
    TrSlotDel,
    TrSlotChange,
    TrSlotCount
};

enum TcPrSlot {
    TcSlotWidth,
    TcSlotGridSpan,
    TcSlotVMerge,
    TcSlotBorders,
    TcSlotShd,
    TcSlotNoWrap,
    TcSlotMargins,
    TcSlotTextDirection,
    TcSlotFitText,
    TcSlotVAlign,
    TcSlotHideMark,
    TcSlotIns,
    TcSlotDel,
    TcSlotMerge,
    TcSlotChange,
    TcSlotCount
};

std::wstring Joined(const std::vector<std::wstring>& slots)
{
    std::wstring out;
    for (const std::wstring& slot : slots)
        out += slot;
    return out;
}

} // namespace

void CWidthRecord::Write(std::wstring& out, const wchar_t* name) const
{
    if (mm.has_value()) {
        out += DxaElement(name, *mm);
        return;
    }
    if (!type.has_value() || !value.has_value())
        return;
    static const wchar_t* const kTypes[] = {L"auto", L"dxa", L"nil", L"pct"};
    out += std::wstring(L"<") + name + L" w:w=\"" + Number(*value) + L"\"";
    // A type the format does not know leaves the default.
    if (*type < 4)
        out += std::wstring(L" w:type=\"") + kTypes[*type] + L"\"";
    out += L"/>";
}

int CTablePropertiesReader::ReadTblPrItems(int32_t length, std::vector<std::wstring>& slots,
                                           bool layoutDefault)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        uint8_t code = 0;
        int32_t value = 0;
        double mm = 0;
        switch (static_cast<TblPrType>(type)) {
        case TblPrType::Jc: {
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            // Left is written too: a style may set it over an inherited alignment.
            static const wchar_t* const kJc[] = {L"right", L"left", L"center", L"both"};
            if (code < 4 && kJc[code] != nullptr)
                slots[TblSlotJc] = std::wstring(L"<w:jc w:val=\"") + kJc[code] + L"\" />";
            return kRecordRead;
        }
        case TblPrType::Ind:
            if (!ReadMm(stream, size, mm))
                return kRecordSkip;
            slots[TblSlotInd] = DxaElement(L"w:tblInd", mm);
            return kRecordRead;
        case TblPrType::Width: {
            CWidthRecord width;
            const int nested = ReadWidth(m_oReader, size, width);
            slots[TblSlotWidth].clear();
            width.Write(slots[TblSlotWidth], L"w:tblW");
            return nested;
        }
        case TblPrType::CellMargins: {
            std::wstring margins;
            const int nested = ReadMargins(m_oReader, size, margins);
            if (!margins.empty())
                slots[TblSlotCellMargins] = L"<w:tblCellMar>" + margins + L"</w:tblCellMar>";
            return nested;
        }
        case TblPrType::Borders: {
            const std::wstring borders = ReadBorderSet(m_oReader, size, false);
            if (!borders.empty())
                slots[TblSlotBorders] = L"<w:tblBorders>" + borders + L"</w:tblBorders>";
            return kRecordRead;
        }
        case TblPrType::Shd: {
            CShadingRecord shading;
            ReadShading(m_oReader, size, shading);
            if (shading.type != kShadingNil) {
                slots[TblSlotShd] = shading.ToXml();
                m_sTableShading = slots[TblSlotShd];
            }
            return kRecordRead;
        }
        case TblPrType::PagePosition: {
            std::wstring attributes;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                double length = 0;
                switch (static_cast<PagePositionType>(t)) {
                case PagePositionType::X:
                case PagePositionType::Y:
                    if (!ReadMm(stream, s, length))
                        return kRecordSkip;
                    attributes +=
                        TwipsAttribute(t == Type(PagePositionType::X) ? L"w:tblpX" : L"w:tblpY", length);
                    return kRecordRead;
                case PagePositionType::Paddings:
                    return ReadDistances(m_oReader, s, false, attributes);
                default:
                    return kRecordSkip;
                }
            });
            slots[TblSlotPosition] =
                L"<w:tblpPr w:vertAnchor=\"page\" w:horzAnchor=\"page\"" + attributes + L"/>";
            return nested;
        }
        case TblPrType::Look: {
            if (!ReadLong(stream, size, value))
                return kRecordSkip;
            // Upper-case hexadecimal, at least four digits.
            std::wstring hex;
            for (uint32_t rest = static_cast<uint32_t>(value); rest != 0 || hex.size() < 4; rest >>= 4)
                hex.insert(hex.begin(), L"0123456789ABCDEF"[rest & 15]);
            std::wstring look = L"<w:tblLook w:val=\"" + hex + L"\"";
            static const std::pair<int32_t, const wchar_t*> kBits[] = {
                {0x20, L"w:firstRow"},    {0x40, L"w:lastRow"},  {0x80, L"w:firstColumn"},
                {0x100, L"w:lastColumn"}, {0x200, L"w:noHBand"}, {0x400, L"w:noVBand"}};
            for (const auto& bit : kBits)
                look += std::wstring(L" ") + bit.second + ((value & bit.first) != 0 ? L"=\"1\"" : L"=\"0\"");
            slots[TblSlotLook] = look + L"/>";
            return kRecordRead;
        }
        case TblPrType::Style:
            slots[TblSlotStyle] =
                L"<w:tblStyle w:val=\"" +
                NSCommon::EscapeXmlText(stream.GetStringBytes(size), NSCommon::XmlEscapeContext::Attribute) +
                L"\"/>";
            return kRecordRead;
        case TblPrType::FloatingPosition: {
            std::wstring attributes;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                double length = 0;
                uint8_t byte = 0;
                switch (static_cast<FloatingPositionType>(t)) {
                case FloatingPositionType::X:
                case FloatingPositionType::Y:
                    if (!ReadMm(stream, s, length))
                        return kRecordSkip;
                    attributes +=
                        TwipsAttribute(t == Type(FloatingPositionType::X) ? L"w:tblpX" : L"w:tblpY", length);
                    return kRecordRead;
                case FloatingPositionType::HorzAnchor:
                case FloatingPositionType::VertAnchor:
                    if (!ReadByte(stream, s, byte))
                        return kRecordSkip;
                    attributes +=
                        std::wstring(t == Type(FloatingPositionType::HorzAnchor) ? L" w:horzAnchor=\""
                                                                                 : L" w:vertAnchor=\"") +
                        AnchorText(byte) + L"\"";
                    return kRecordRead;
                case FloatingPositionType::XSpec:
                    if (!ReadByte(stream, s, byte))
                        return kRecordSkip;
                    attributes += std::wstring(L" w:tblpXSpec=\"") + XSpecText(byte) + L"\"";
                    return kRecordRead;
                case FloatingPositionType::YSpec:
                    if (!ReadByte(stream, s, byte))
                        return kRecordSkip;
                    attributes += std::wstring(L" w:tblpYSpec=\"") + YSpecText(byte) + L"\"";
                    return kRecordRead;
                case FloatingPositionType::Distances:
                    return ReadDistances(m_oReader, s, true, attributes);
                default:
                    return kRecordSkip;
                }
            });
            slots[TblSlotPosition] = L"<w:tblpPr" + attributes + L"/>";
            return nested;
        }
        case TblPrType::Layout:
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            if (code == 1 || code == 2)
                slots[TblSlotLayout] =
                    std::wstring(L"<w:tblLayout w:type=\"") + (code == 1 ? L"autofit" : L"fixed") + L"\"/>";
            return kRecordRead;
        case TblPrType::Change: {
            CRevisionRecord revision;
            const int nested =
                ReadRevision(m_oReader, size, kTableChangeProperties, revision, revision.tableProperties,
                             [this, layoutDefault](int32_t s, std::wstring& former) {
                                 return ReadTblPr(s, former, layoutDefault);
                             });
            slots[TblSlotChange] = revision.ToXml(L"w:tblPrChange");
            return nested;
        }
        case TblPrType::CellSpacing:
            if (!ReadMm(stream, size, mm))
                return kRecordSkip;
            slots[TblSlotCellSpacing] = DxaElement(L"w:tblCellSpacing", mm / 2);
            return kRecordRead;
        case TblPrType::RowBandSize:
        case TblPrType::ColBandSize:
            if (!ReadLong(stream, size, value))
                return kRecordSkip;
            slots[type == Type(TblPrType::RowBandSize) ? TblSlotRowBandSize : TblSlotColBandSize] =
                std::wstring(type == Type(TblPrType::RowBandSize) ? L"<w:tblStyleRowBandSize w:val=\""
                                                                  : L"<w:tblStyleColBandSize w:val=\"") +
                Number(value) + L"\"/>";
            return kRecordRead;
        default:
            return kRecordSkip;
        }
    });
}

int CTablePropertiesReader::ReadTblPr(int32_t length, std::wstring& out, bool layoutDefault)
{
    std::vector<std::wstring> slots(TblSlotCount);
    const int result = ReadTblPrItems(length, slots, layoutDefault);
    if (layoutDefault && slots[TblSlotLayout].empty())
        slots[TblSlotLayout] = L"<w:tblLayout w:type=\"fixed\"/>";
    out += L"<w:tblPr>" + Joined(slots) + L"</w:tblPr>";
    return result;
}

int CTablePropertiesReader::ReadGridBeforeAfter(int32_t length, bool after, std::wstring& count,
                                                std::wstring& width)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    std::optional<int32_t> columns;
    CWidthRecord stored;
    const uint8_t countType =
        Type(after ? GridBeforeAfterType::AfterCount : GridBeforeAfterType::BeforeCount);
    const uint8_t widthType =
        Type(after ? GridBeforeAfterType::AfterWidth : GridBeforeAfterType::BeforeWidth);
    const int result = m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        int32_t value = 0;
        if (type == countType) {
            if (!ReadLong(stream, size, value))
                return kRecordSkip;
            columns = value;
            return kRecordRead;
        }
        if (type == widthType)
            return ReadWidth(m_oReader, size, stored);
        return kRecordSkip;
    });
    if (!columns || *columns <= 0)
        return result;
    // Without a stored length, the width of the columns skipped.
    const std::size_t size = m_arrGridSums.size();
    if (!stored.mm && static_cast<std::size_t>(*columns) < size) {
        const std::size_t n = static_cast<std::size_t>(*columns);
        stored.mm = after ? m_arrGridSums[size - 1] - m_arrGridSums[size - 1 - n] : m_arrGridSums[n - 1];
    }
    count = std::wstring(after ? L"<w:gridAfter w:val=\"" : L"<w:gridBefore w:val=\"") + Number(*columns) +
            L"\" />";
    width.clear();
    if (stored.mm)
        width = DxaElement(after ? L"w:wAfter" : L"w:wBefore", *stored.mm);
    return result;
}

int CTablePropertiesReader::ReadTrPr(int32_t length, std::wstring& out)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    std::vector<std::wstring> slots(TrSlotCount);
    const int result = m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        uint8_t code = 0;
        double mm = 0;
        switch (static_cast<TrPrType>(type)) {
        case TrPrType::CantSplit:
        case TrPrType::TblHeader: {
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            const bool split = type == Type(TrPrType::CantSplit);
            slots[split ? TrSlotCantSplit : TrSlotHeader] =
                std::wstring(split ? L"<w:cantSplit" : L"<w:tblHeader") +
                (code != 0 ? L" />" : L" w:val=\"false\"/>");
            return kRecordRead;
        }
        case TrPrType::Jc: {
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            static const wchar_t* const kJc[] = {L"right", L"left", L"center"};
            if (code < 3)
                slots[TrSlotJc] = std::wstring(L"<w:jc w:val=\"") + kJc[code] + L"\" />";
            return kRecordRead;
        }
        case TrPrType::CellSpacing:
            if (!ReadMm(stream, size, mm))
                return kRecordSkip;
            slots[TrSlotCellSpacing] = DxaElement(L"w:tblCellSpacing", mm / 2);
            return kRecordRead;
        case TrPrType::Height:
            return m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                double height = 0;
                if (t != Type(RowHeightType::Value) || !ReadMm(stream, s, height))
                    return kRecordSkip;
                slots[TrSlotHeight] = L"<w:trHeight w:val=\"" + Number(MmToTwips(height)) + L"\" />";
                return kRecordRead;
            });
        case TrPrType::GridAfter:
            return ReadGridBeforeAfter(size, true, slots[TrSlotGridAfter], slots[TrSlotWAfter]);
        case TrPrType::GridBefore:
            return ReadGridBeforeAfter(size, false, slots[TrSlotGridBefore], slots[TrSlotWBefore]);
        case TrPrType::Del:
            slots[TrSlotDel] = ReadMark(m_oReader, size, L"w:del");
            return kRecordRead;
        case TrPrType::Ins:
            slots[TrSlotIns] = ReadMark(m_oReader, size, L"w:ins");
            return kRecordRead;
        case TrPrType::Change: {
            CRevisionRecord revision;
            const int nested =
                ReadRevision(m_oReader, size, kRowChangeProperties, revision, revision.rowProperties,
                             [this](int32_t s, std::wstring& former) { return ReadTrPr(s, former); });
            slots[TrSlotChange] = revision.ToXml(L"w:trPrChange");
            return nested;
        }
        default:
            return kRecordSkip;
        }
    });
    out += Joined(slots);
    return result;
}

int CTablePropertiesReader::ReadTcPr(int32_t length, std::wstring& out, const std::wstring* inheritedShading)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    std::vector<std::wstring> slots(TcSlotCount);
    bool ownShading = false;
    const int result = m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        uint8_t code = 0;
        int32_t value = 0;
        switch (static_cast<TcPrType>(type)) {
        case TcPrType::GridSpan:
            if (!ReadLong(stream, size, value))
                return kRecordSkip;
            slots[TcSlotGridSpan] =
                value >= 2 ? L"<w:gridSpan w:val=\"" + Number(value) + L"\" />" : std::wstring();
            return kRecordRead;
        case TcPrType::Shd: {
            ownShading = true;
            CShadingRecord shading;
            ReadShading(m_oReader, size, shading);
            slots[TcSlotShd] = shading.type != kShadingNil ? shading.ToXml() : std::wstring();
            return kRecordRead;
        }
        case TcPrType::Borders: {
            const std::wstring borders = ReadBorderSet(m_oReader, size, true);
            slots[TcSlotBorders] =
                borders.empty() ? std::wstring() : L"<w:tcBorders>" + borders + L"</w:tcBorders>";
            return kRecordRead;
        }
        case TcPrType::Width: {
            CWidthRecord width;
            const int nested = ReadWidth(m_oReader, size, width);
            slots[TcSlotWidth].clear();
            width.Write(slots[TcSlotWidth], L"w:tcW");
            return nested;
        }
        case TcPrType::VAlign: {
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            static const wchar_t* const kAlign[] = {L"top", L"center", L"bottom"};
            slots[TcSlotVAlign] =
                code < 3 ? std::wstring(L"<w:vAlign w:val=\"") + kAlign[code] + L"\" />" : std::wstring();
            return kRecordRead;
        }
        case TcPrType::VMerge:
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            slots[TcSlotVMerge] = code == 1   ? L"<w:vMerge w:val=\"restart\" />"
                                  : code == 2 ? L"<w:vMerge w:val=\"continue\" />"
                                              : L"";
            return kRecordRead;
        case TcPrType::Margins: {
            std::wstring margins;
            const int nested = ReadMargins(m_oReader, size, margins);
            slots[TcSlotMargins] = margins.empty() ? std::wstring() : L"<w:tcMar>" + margins + L"</w:tcMar>";
            return nested;
        }
        case TcPrType::CellDel:
            slots[TcSlotDel] = ReadMark(m_oReader, size, L"w:cellDel");
            return kRecordRead;
        case TcPrType::CellIns:
            slots[TcSlotIns] = ReadMark(m_oReader, size, L"w:cellIns");
            return kRecordRead;
        case TcPrType::CellMerge:
            slots[TcSlotMerge] = ReadMark(m_oReader, size, L"w:cellMerge");
            return kRecordRead;
        case TcPrType::Change: {
            CRevisionRecord revision;
            const int nested = ReadRevision(
                m_oReader, size, kCellChangeProperties, revision, revision.cellProperties,
                [this](int32_t s, std::wstring& former) { return ReadTcPr(s, former, nullptr); });
            slots[TcSlotChange] = revision.ToXml(L"w:tcPrChange");
            return nested;
        }
        case TcPrType::TextDirection: {
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            static const wchar_t* const kDirections[] = {L"lrTb",  L"tbRl",  L"btLr",
                                                         L"lrTbV", L"tbRlV", L"tbLrV"};
            slots[TcSlotTextDirection] =
                std::wstring(L"<w:textDirection w:val=\"") + kDirections[code < 6 ? code : 0] + L"\" />";
            return kRecordRead;
        }
        case TcPrType::HideMark:
        case TcPrType::NoWrap:
        case TcPrType::FitText: {
            if (!ReadByte(stream, size, code))
                return kRecordSkip;
            const TcPrSlot slot = type == Type(TcPrType::HideMark) ? TcSlotHideMark
                                  : type == Type(TcPrType::NoWrap) ? TcSlotNoWrap
                                                                   : TcSlotFitText;
            const wchar_t* name = slot == TcSlotHideMark ? L"<w:hideMark"
                                  : slot == TcSlotNoWrap ? L"<w:noWrap"
                                                         : L"<w:tcFitText";
            slots[slot] = std::wstring(name) + (code == 1 ? L" />" : L" w:val=\"false\"/>");
            return kRecordRead;
        }
        default:
            return kRecordSkip;
        }
    });
    if (!ownShading && inheritedShading != nullptr)
        slots[TcSlotShd] = *inheritedShading;
    out += Joined(slots);
    return result;
}

int CTablePropertiesReader::ReadGrid(int32_t length, std::wstring& out)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    m_arrGridSums.clear();
    return m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        double mm = 0;
        switch (static_cast<GridType>(type)) {
        case GridType::Column:
            if (!ReadMm(stream, size, mm))
                return kRecordSkip;
            m_arrGridSums.push_back(mm + (m_arrGridSums.empty() ? 0 : m_arrGridSums.back()));
            out += L"<w:gridCol w:w=\"" + Number(MmToTwips(mm)) + L"\"/>";
            return kRecordRead;
        case GridType::Change: {
            // Only the identifier and the former grid travel; the rows after
            // it measure against the former grid.
            CRevisionRecord revision;
            int32_t id = 0;
            bool hasId = false;
            const int nested = m_oReader.ReadRecordsLoop(size, [&](uint8_t t, int32_t s) {
                if (t == RevisionItemType::Id) {
                    if (!ReadLong(stream, s, id))
                        return kRecordSkip;
                    hasId = true;
                    return kRecordRead;
                }
                if (t != kGridChangeFormer)
                    return kRecordSkip;
                revision.tableGrid.emplace();
                return ReadGrid(s, *revision.tableGrid);
            });
            if (hasId)
                revision.id = id;
            revision.Write(out, L"w:tblGridChange");
            return nested;
        }
        default:
            return kRecordSkip;
        }
    });
}

} // namespace Document
} // namespace NSEditorBinary
