#include "editor_binary/document/NumberingReader.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/document/StylesRecords.h"
#include "ooxml/word/DocxPackageWriter.h"

namespace NSEditorBinary {
namespace Document {

namespace {

template <class T> constexpr uint8_t Type(T type)
{
    return static_cast<uint8_t>(type);
}

std::wstring Escaped(const std::wstring& text)
{
    return NSCommon::EscapeXmlText(text, NSCommon::XmlEscapeContext::Attribute);
}

const wchar_t* FormatName(int32_t code)
{
    switch (static_cast<NumberFormatCode>(code)) {
    case NumberFormatCode::None:
        return L"none";
    case NumberFormatCode::Bullet:
        return L"bullet";
    case NumberFormatCode::Decimal:
        return L"decimal";
    case NumberFormatCode::LowerRoman:
        return L"lowerRoman";
    case NumberFormatCode::UpperRoman:
        return L"upperRoman";
    case NumberFormatCode::LowerLetter:
        return L"lowerLetter";
    case NumberFormatCode::UpperLetter:
        return L"upperLetter";
    case NumberFormatCode::DecimalZero:
        return L"decimalZero";
    }
    return nullptr;
}

const wchar_t* SuffixName(uint8_t code)
{
    switch (static_cast<SuffixCode>(code)) {
    case SuffixCode::Space:
        return L"space";
    case SuffixCode::Nothing:
        return L"nothing";
    default:
        return L"tab";
    }
}

void AppendNumber(std::wstring& out, const wchar_t* element, int64_t value)
{
    out += L"<w:";
    out += element;
    out += L" w:val=\"";
    out += NSCommon::IntToWide(value);
    out += L"\"/>";
}

std::optional<int32_t> LongOf(CBinaryStreamReader& stream, int32_t size)
{
    if (size < 4)
        return std::nullopt;
    return stream.GetLong();
}

std::optional<uint8_t> ByteOf(CBinaryStreamReader& stream, int32_t size)
{
    if (size < 1)
        return std::nullopt;
    return stream.GetUChar();
}

} // namespace

void CNumLevelRecord::Write(std::wstring& out, std::size_t levelNumber) const
{
    out += L"<w:lvl w:ilvl=\"" + NSCommon::IntToWide(static_cast<int64_t>(levelNumber)) + L"\">";
    if (start)
        AppendNumber(out, L"start", *start);
    if (format && FormatName(*format) != nullptr)
        out += L"<w:numFmt w:val=\"" + std::wstring(FormatName(*format)) + L"\"/>";
    // Only "no restart" survives the format.
    if (restart && *restart == 0)
        AppendNumber(out, L"lvlRestart", 0);
    if (paragraphStyle)
        out += L"<w:pStyle w:val=\"" + Escaped(*paragraphStyle) + L"\"/>";
    if (suffix)
        out += L"<w:suff w:val=\"" + std::wstring(SuffixName(*suffix)) + L"\"/>";
    if (text) {
        std::wstring value;
        for (const CNumLevelTextPiece& piece : *text) {
            if (piece.level)
                value += L"%" + NSCommon::IntToWide(int64_t(*piece.level) + 1);
            else
                value += piece.text;
        }
        out += L"<w:lvlText w:val=\"" + Escaped(value) + L"\"/>";
    }
    static const wchar_t* const kJc[] = {L"right", L"left", L"center", L"distribute"};
    if (alignment && *alignment < 4)
        out += L"<w:lvlJc w:val=\"" + std::wstring(kJc[*alignment]) + L"\"/>";
    out += paragraphProperties;
    out += runProperties;
    out += L"</w:lvl>";
}

void CAbstractNumRecord::Write(std::wstring& out) const
{
    if (!id)
        return;
    out += L"<w:abstractNum w:abstractNumId=\"" + NSCommon::IntToWide(*id) +
           L"\"><w:multiLevelType w:val=\"hybridMultilevel\"/>";
    if (!styleLink.empty())
        out += L"<w:styleLink w:val=\"" + Escaped(styleLink) + L"\"/>";
    if (!numStyleLink.empty())
        out += L"<w:numStyleLink w:val=\"" + Escaped(numStyleLink) + L"\"/>";
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i].Write(out, i);
    out += L"</w:abstractNum>";
}

void CNumRecord::Write(std::wstring& out) const
{
    if (!id || !abstractNumId)
        return;
    out += L"<w:num w:numId=\"" + NSCommon::IntToWide(*id) + L"\"><w:abstractNumId w:val=\"" +
           NSCommon::IntToWide(*abstractNumId) + L"\"/></w:num>";
}

CBinaryNumberingTableReader::CBinaryNumberingTableReader(CRecordReader& reader,
                                                         OOX::Word::CDocxPackageWriter& package)
    : m_oReader(reader), m_oPackage(package), m_oProperties(reader)
{
    m_oProperties.m_pUsedFonts = &package.m_fontTable.m_fonts;
}

int CBinaryNumberingTableReader::ReadItem(uint8_t type, int32_t length)
{
    switch (static_cast<NumberingType>(type)) {
    case NumberingType::AbstractNums:
        return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) {
            if (t != Type(NumberingType::AbstractNum))
                return kRecordSkip;
            m_arrAbstractNums.emplace_back();
            return ReadAbstractNum(l, m_arrAbstractNums.back());
        });
    case NumberingType::Nums:
        return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) {
            if (t != Type(NumberingType::Num))
                return kRecordSkip;
            m_arrNums.emplace_back();
            CNumRecord& num = m_arrNums.back();
            return m_oReader.ReadPropertiesLoop(l, [this, &num](uint8_t p, int32_t s) {
                std::optional<int32_t>* member = p == Type(NumberingType::NumAbstractNumId)
                                                     ? &num.abstractNumId
                                                 : p == Type(NumberingType::NumId) ? &num.id
                                                                                   : nullptr;
                if (member == nullptr || s < 4)
                    return kRecordSkip;
                *member = m_oReader.Stream().GetLong();
                return kRecordRead;
            });
        });
    default:
        return kRecordSkip;
    }
}

int CBinaryNumberingTableReader::ReadAbstractNum(int32_t length, CAbstractNumRecord& abstract)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<NumberingType>(type)) {
        case NumberingType::AbstractNumId:
            if (size < 4)
                return kRecordSkip;
            abstract.id = stream.GetLong();
            return kRecordRead;
        case NumberingType::NumStyleLink:
            abstract.numStyleLink = stream.GetStringBytes(size);
            return kRecordRead;
        case NumberingType::StyleLink:
            abstract.styleLink = stream.GetStringBytes(size);
            return kRecordRead;
        case NumberingType::Levels:
            return m_oReader.ReadRecordsLoop(size, [&](uint8_t t, int32_t l) {
                if (t != Type(NumberingType::Level))
                    return kRecordSkip;
                abstract.levels.emplace_back();
                CNumLevelRecord& level = abstract.levels.back();
                return m_oReader.ReadPropertiesLoop(
                    l, [this, &level](uint8_t p, int32_t s) { return ReadLevel(p, s, level); });
            });
        default:
            return kRecordSkip;
        }
    });
}

int CBinaryNumberingTableReader::ReadLevel(uint8_t type, int32_t size, CNumLevelRecord& level)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    const auto set = [](auto& member, const auto& value) {
        if (!value)
            return kRecordSkip;
        member = value;
        return kRecordRead;
    };
    switch (static_cast<NumberingType>(type)) {
    case NumberingType::Format:
        return set(level.format, LongOf(stream, size));
    case NumberingType::Jc:
        return set(level.alignment, ByteOf(stream, size));
    case NumberingType::Text:
        level.text.emplace();
        return ReadLevelText(size, *level.text);
    case NumberingType::Restart:
        return set(level.restart, LongOf(stream, size));
    case NumberingType::Start:
        return set(level.start, LongOf(stream, size));
    case NumberingType::Suffix:
        return set(level.suffix, ByteOf(stream, size));
    case NumberingType::PStyle:
        level.paragraphStyle = stream.GetStringBytes(size);
        return kRecordRead;
    case NumberingType::ParagraphProperties: {
        std::wstring children;
        const int result = m_oProperties.ReadParagraphProperties(size, children);
        level.paragraphProperties = L"<w:pPr>" + children + L"</w:pPr>";
        return result;
    }
    case NumberingType::RunProperties: {
        CRunPropertiesRecord record;
        const int result = m_oProperties.ReadRunProperties(size, record);
        level.runProperties.clear();
        if (record.HasProperties())
            record.Write(level.runProperties, m_oProperties.m_pUsedFonts);
        return result;
    }
    default:
        return kRecordSkip;
    }
}

int CBinaryNumberingTableReader::ReadLevelText(int32_t size, std::vector<CNumLevelTextPiece>& pieces)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadRecordsLoop(size, [&](uint8_t type, int32_t length) {
        if (type != Type(NumberingType::TextPiece))
            return kRecordSkip;
        return m_oReader.ReadRecordsLoop(length, [&](uint8_t t, int32_t l) {
            if (t == Type(NumberingType::TextLiteral)) {
                pieces.push_back({stream.GetStringBytes(l), std::nullopt});
                return kRecordRead;
            }
            if (t == Type(NumberingType::TextLevel) && l >= 1) {
                pieces.push_back({std::wstring(), stream.GetUChar()});
                return kRecordRead;
            }
            return kRecordSkip;
        });
    });
}

void CBinaryNumberingTableReader::Write()
{
    for (const CAbstractNumRecord& abstract : m_arrAbstractNums)
        abstract.Write(m_oPackage.m_numbering.m_abstractNumbering);
    for (const CNumRecord& num : m_arrNums)
        num.Write(m_oPackage.m_numbering.m_numberingInstances);
    m_arrAbstractNums.clear();
    m_arrNums.clear();
}

} // namespace Document
} // namespace NSEditorBinary
