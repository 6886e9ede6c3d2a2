#include "editor_binary/document/PropertyRecordsReader.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/RevisionElementWriter.h"
#include "editor_binary/document/SectionPropertiesReader.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/types/ColorTypes.h"

#include <array>
#include <cmath>

namespace NSEditorBinary {
namespace Document {

namespace {

constexpr wchar_t kHex[] = L"0123456789ABCDEF";

std::wstring ByteHex(uint8_t value)
{
    return {kHex[value >> 4], kHex[value & 15]};
}

// To the nearest integer, halves away from zero, within the LONG range.
// Negative values round like positive ones: adding one half and truncating
// would move every negative whole value one up (a hanging indent of 360
// twips would come back as 359), so no length would survive a round trip.
int32_t RoundToInt(double value)
{
    const double rounded = value < 0 ? -std::trunc(-value + 0.5) : std::trunc(value + 0.5);
    if (!(rounded > -2147483648.0))
        return INT32_MIN;
    if (!(rounded < 2147483647.0))
        return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

std::wstring Number(int32_t value)
{
    return NSCommon::IntToWide(value);
}

std::wstring Escaped(const std::wstring& text)
{
    return NSCommon::EscapeXmlText(text, NSCommon::XmlEscapeContext::Attribute);
}

// An on/off child: "<w:x />" or the "off" form, which the defaults leave out.
void AppendToggle(std::wstring& out, const std::optional<bool>& value, const wchar_t* on, const wchar_t* off,
                  bool defaultsMode)
{
    if (!value.has_value())
        return;
    if (*value)
        out += on;
    else if (!defaultsMode)
        out += off;
}

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

std::wstring ThemeColorName(uint8_t index)
{
    static const wchar_t* const kNames[] = {L"accent1",
                                            L"accent2",
                                            L"accent3",
                                            L"accent4",
                                            L"accent5",
                                            L"accent6",
                                            L"background1",
                                            L"background2",
                                            L"dark1",
                                            L"dark2",
                                            L"followedHyperlink",
                                            L"hyperlink",
                                            L"light1",
                                            L"light2",
                                            L"none",
                                            L"text1",
                                            L"text2"};
    return index < sizeof kNames / sizeof kNames[0] ? kNames[index] : L"none";
}

} // namespace

int ReadBorder(CRecordReader& reader, int32_t length, CBorderRecord& border)
{
    CBinaryStreamReader& stream = reader.Stream();
    return reader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<BorderType>(type)) {
        case BorderType::Color: {
            CRgbRecord rgb;
            if (!ReadRgb(stream, size, rgb))
                return kRecordSkip;
            border.color = rgb;
            return kRecordRead;
        }
        case BorderType::Space:
        case BorderType::Size:
            if (size < 4)
                return kRecordSkip;
            (type == Type(BorderType::Space) ? border.space : border.size) = stream.GetDouble();
            return kRecordRead;
        case BorderType::Value:
            if (size < 1)
                return kRecordSkip;
            border.value = stream.GetUChar();
            return kRecordRead;
        case BorderType::ColorTheme:
            border.hasThemeColor = true;
            ReadThemeColor(reader, size, border.themeColor);
            return kRecordRead;
        default:
            return kRecordSkip;
        }
    });
}

void AppendBorder(std::wstring& out, const wchar_t* name, const CBorderRecord& border)
{
    if (!border.value.has_value())
        return;
    out += L"<w:";
    out += name;
    AppendAttribute(out, L"w:val", *border.value == 1 ? L"single" : L"none");
    if (border.size.has_value())
        AppendAttribute(out, L"w:sz", Number(RoundToInt(*border.size * 22.67716535433071)));
    if (border.space.has_value())
        AppendAttribute(out, L"w:space", Number(RoundToInt(*border.space * 2.834645669291339)));
    if (border.color.has_value())
        AppendAttribute(out, L"w:color", border.color->ToHex());
    else if (border.hasThemeColor && border.themeColor.Counts())
        AppendAttribute(out, L"w:color", L"auto");
    if (border.hasThemeColor) {
        const CThemeColorRecord& theme = border.themeColor;
        if (theme.hasColor)
            AppendAttribute(out, L"w:themeColor", theme.ToColorName());
        if (theme.hasTint)
            AppendAttribute(out, L"w:themeTint", theme.ToTintHex());
        if (theme.hasShade)
            AppendAttribute(out, L"w:themeShade", theme.ToShadeHex());
    }
    out += L"/>";
}

namespace {

// The children of w:pPr in the order of the schema; each kind once.
enum PPrSlot {
    SlotPStyle,
    SlotKeepNext,
    SlotKeepLines,
    SlotPageBreakBefore,
    SlotFramePr,
    SlotWidowControl,
    SlotNumPr,
    SlotPBdr,
    SlotShd,
    SlotTabs,
    SlotSpacing,
    SlotInd,
    SlotContextualSpacing,
    SlotJc,
    SlotRPr,
    SlotSectPr,
    SlotPPrChange,
    SlotCount
};

const wchar_t* FrameText(FramePrType type, uint8_t code)
{
    switch (type) {
    case FramePrType::DropCap: {
        static const wchar_t* const names[] = {L"none", L"drop", L"margin"};
        return code < 3 ? names[code] : L"none";
    }
    case FramePrType::HAnchor:
    case FramePrType::VAnchor: {
        static const wchar_t* const names[] = {L"margin", L"page", L"text"};
        return code < 3 ? names[code] : L"margin";
    }
    case FramePrType::HRule: {
        static const wchar_t* const names[] = {L"atLeast", L"auto", L"exact"};
        return code < 3 ? names[code] : L"";
    }
    case FramePrType::Wrap: {
        static const wchar_t* const names[] = {L"around",    L"auto",    L"none",
                                               L"notBeside", L"through", L"tight"};
        return code < 6 ? names[code] : L"none";
    }
    case FramePrType::XAlign: {
        static const wchar_t* const names[] = {L"center", L"inside", L"left", L"outside", L"right"};
        return code < 5 ? names[code] : L"left";
    }
    case FramePrType::YAlign: {
        static const wchar_t* const names[] = {L"bottom", L"center",  L"inline",
                                               L"inside", L"outside", L"top"};
        return code < 6 ? names[code] : L"inline";
    }
    default:
        return L"";
    }
}

bool IsFrameCode(FramePrType type)
{
    return type == FramePrType::DropCap || type == FramePrType::HAnchor || type == FramePrType::HRule ||
           type == FramePrType::VAnchor || type == FramePrType::Wrap || type == FramePrType::XAlign ||
           type == FramePrType::YAlign;
}

// Revision items of length bytes at the stream's position into record; the
// stream is put back where it was.

} // namespace

void AppendAttribute(std::wstring& out, const wchar_t* name, const std::wstring& value)
{
    out += L' ';
    out += name;
    out += L"=\"";
    out += value;
    out += L'"';
}

int32_t MmToTwips(double mm)
{
    return RoundToInt(mm * 56.69291338582678);
}

bool ReadRgb(CBinaryStreamReader& stream, int32_t size, CRgbRecord& rgb)
{
    if (size < 3)
        return false;
    rgb.red = stream.GetUChar();
    rgb.green = stream.GetUChar();
    rgb.blue = stream.GetUChar();
    return true;
}

void ReadRevisionAttributes(CBinaryStreamReader& stream, int32_t length, CRevisionRecord& record)
{
    const int32_t start = stream.GetPosition();
    CRevisionAttributes attributes;
    ReadRevisionItems(stream, length, attributes);
    stream.Seek(start);
    record = CRevisionRecord(attributes);
}

std::wstring CRgbRecord::ToHex() const
{
    return ByteHex(red) + ByteHex(green) + ByteHex(blue);
}

std::wstring CThemeColorRecord::ToColorName() const
{
    return hasColor ? ThemeColorName(color) : std::wstring();
}

std::wstring CThemeColorRecord::ToTintHex() const
{
    return hasTint ? ByteHex(tint) : std::wstring();
}

std::wstring CThemeColorRecord::ToShadeHex() const
{
    return hasShade ? ByteHex(shade) : std::wstring();
}

std::wstring CShadingRecord::ToXml() const
{
    const bool theme = hasThemeColor && themeColor.Counts();
    if (!hasColor && !theme)
        return std::wstring();
    std::wstring out = L"<w:shd w:val=\"clear\" w:color=\"auto\"";
    if (hasColor)
        AppendAttribute(out, L"w:fill", color.ToHex());
    if (theme) {
        if (themeColor.automatic && !hasColor)
            AppendAttribute(out, L"w:fill", L"auto");
        if (themeColor.hasColor)
            AppendAttribute(out, L"w:themeFill", themeColor.ToColorName());
        if (themeColor.hasTint)
            AppendAttribute(out, L"w:themeFillTint", themeColor.ToTintHex());
        if (themeColor.hasShade)
            AppendAttribute(out, L"w:themeFillShade", themeColor.ToShadeHex());
    }
    out += L"/>";
    return out;
}

int ReadThemeColor(CRecordReader& reader, int32_t length, CThemeColorRecord& record)
{
    CBinaryStreamReader& stream = reader.Stream();
    return reader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        if (type == Type(ThemeColorType::Auto)) {
            record.automatic = true;
            return kRecordRead;
        }
        if (size < 1)
            return kRecordSkip;
        switch (static_cast<ThemeColorType>(type)) {
        case ThemeColorType::Color:
            record.hasColor = true;
            record.color = stream.GetUChar();
            return kRecordRead;
        case ThemeColorType::Tint:
            record.hasTint = true;
            record.tint = stream.GetUChar();
            return kRecordRead;
        case ThemeColorType::Shade:
            record.hasShade = true;
            record.shade = stream.GetUChar();
            return kRecordRead;
        default:
            return kRecordSkip;
        }
    });
}

int ReadShading(CRecordReader& reader, int32_t length, CShadingRecord& record)
{
    CBinaryStreamReader& stream = reader.Stream();
    return reader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<ShadingType>(type)) {
        case ShadingType::Value:
            if (size < 1)
                return kRecordSkip;
            record.type = stream.GetUChar();
            return kRecordRead;
        case ShadingType::Color:
            if (!ReadRgb(stream, size, record.color))
                return kRecordSkip;
            record.hasColor = true;
            return kRecordRead;
        case ShadingType::ColorTheme:
            record.hasThemeColor = true;
            ReadThemeColor(reader, size, record.themeColor);
            return kRecordRead;
        default:
            return kRecordSkip;
        }
    });
}

bool CRunPropertiesRecord::HasProperties() const
{
    return bold || italic || underline || strike || doubleStrike || caps || smallCaps || boldCs || italicCs ||
           cs || rtl || vanish || fontAscii || fontHAnsi || fontEastAsia || fontCs || rStyle || lang ||
           langBidi || langEastAsia || size || sizeCs || color || highlight || vertAlign || fontHint ||
           spacing || position || themeColor || !shading.empty() || !deletion.empty() || !insertion.empty() ||
           !propertyChange.empty();
}

void CRunPropertiesRecord::Write(std::wstring& out, std::set<std::wstring>* usedFonts) const
{
    const bool d = defaultsMode;
    out += L"<w:rPr>";
    // A paragraph mark's insertion and deletion come first.
    out += insertion;
    out += deletion;
    if (rStyle)
        out += L"<w:rStyle w:val=\"" + Escaped(*rStyle) + L"\" />";
    if (fontAscii || fontHAnsi || fontEastAsia || fontCs || fontHint) {
        out += L"<w:rFonts";
        for (const auto& [name, font] :
             {std::pair<const wchar_t*, const std::optional<std::wstring>*>{L"w:ascii", &fontAscii},
              {L"w:hAnsi", &fontHAnsi},
              {L"w:cs", &fontCs},
              {L"w:eastAsia", &fontEastAsia}}) {
            if (!font->has_value())
                continue;
            AppendAttribute(out, name, Escaped(**font));
            if (usedFonts != nullptr)
                usedFonts->insert(**font);
        }
        if (fontHint)
            AppendAttribute(out, L"w:hint",
                            *fontHint == 0   ? L"cs"
                            : *fontHint == 2 ? L"eastAsia"
                                             : L"default");
        out += L"/>";
    }
    AppendToggle(out, bold, L"<w:b />", L"<w:b w:val=\"false\"/>", d);
    AppendToggle(out, boldCs, L"<w:bCs />", L"<w:bCs w:val=\"false\"/>", d);
    AppendToggle(out, italic, L"<w:i />", L"<w:i w:val=\"false\"/>", d);
    AppendToggle(out, italicCs, L"<w:iCs />", L"<w:iCs w:val=\"false\"/>", d);
    AppendToggle(out, caps, L"<w:caps />", L"<w:caps w:val=\"false\"/>", d);
    AppendToggle(out, smallCaps, L"<w:smallCaps />", L"<w:smallCaps w:val=\"false\"/>", d);
    AppendToggle(out, strike, L"<w:strike/>", L"<w:strike w:val=\"false\"/>", d);
    AppendToggle(out, doubleStrike, L"<w:dstrike />", L"<w:dstrike w:val=\"false\"/>", d);
    AppendToggle(out, vanish, L"<w:vanish />", L"<w:vanish w:val=\"false\"/>", d);
    const bool theme = themeColor && themeColor->Counts();
    if (color || theme) {
        out += L"<w:color";
        // w:val is required: a theme colour without RGB names "auto".
        AppendAttribute(out, L"w:val", color ? color->ToHex() : std::wstring(L"auto"));
        if (theme) {
            if (themeColor->hasColor)
                AppendAttribute(out, L"w:themeColor", themeColor->ToColorName());
            if (themeColor->hasTint)
                AppendAttribute(out, L"w:themeTint", themeColor->ToTintHex());
            if (themeColor->hasShade)
                AppendAttribute(out, L"w:themeShade", themeColor->ToShadeHex());
        }
        out += L"/>";
    }
    if (spacing)
        out += L"<w:spacing w:val=\"" + Number(MmToTwips(*spacing)) + L"\"/>";
    if (position)
        out += L"<w:position w:val=\"" + Number(RoundToInt(*position * 5.669291338582678)) + L"\"/>";
    if (size)
        out += L"<w:sz w:val=\"" + Number(*size) + L"\" />";
    if (sizeCs)
        out += L"<w:szCs w:val=\"" + Number(*sizeCs) + L"\" />";
    if (highlight) {
        const uint32_t rgb =
            uint32_t(highlight->red) << 16 | uint32_t(highlight->green) << 8 | highlight->blue;
        for (const auto& row : SimpleTypes::kHighlightColors) {
            if (row.value != SimpleTypes::highlightcolorNone && row.rgb == rgb) {
                out += L"<w:highlight w:val=\"" + std::wstring(row.text) + L"\" />";
                break;
            }
        }
    }
    if (underline)
        AppendToggle(out, underline, L"<w:u w:val=\"single\"/>", L"<w:u w:val=\"none\"/>", d);
    out += shading;
    if (vertAlign) {
        if (*vertAlign == 1)
            out += L"<w:vertAlign w:val=\"superscript\" /> ";
        else if (*vertAlign == 2)
            out += L"<w:vertAlign w:val=\"subscript\" /> ";
        else if (*vertAlign == 0 && !d)
            out += L"<w:vertAlign w:val=\"baseline\" /> ";
    }
    AppendToggle(out, rtl, L"<w:rtl />", L"<w:rtl w:val=\"false\"/>", d);
    AppendToggle(out, cs, L"<w:cs />", L"<w:cs w:val=\"false\"/>", d);
    if (lang || langBidi || langEastAsia) {
        out += L"<w:lang";
        if (lang)
            AppendAttribute(out, L"w:val", Escaped(*lang));
        if (langBidi)
            AppendAttribute(out, L"w:bidi", Escaped(*langBidi));
        if (langEastAsia)
            AppendAttribute(out, L"w:eastAsia", Escaped(*langEastAsia));
        out += L"/>";
    }
    out += propertyChange;
    out += L"</w:rPr>";
}

int CPropertyRecordsReader::ReadRunProperties(int32_t length, CRunPropertiesRecord& record)
{
    return m_oReader.ReadPropertiesLoop(
        length, [this, &record](uint8_t type, int32_t size) { return ReadRunProperty(type, size, record); });
}

int CPropertyRecordsReader::ReadRunProperty(uint8_t type, int32_t size, CRunPropertiesRecord& r)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    // byte != 0 is on for the older toggles, only the byte 1 for the others.
    const auto toggle = [&](std::optional<bool>& member, bool onlyOne) {
        if (size < 1)
            return kRecordSkip;
        const uint8_t value = stream.GetUChar();
        member = onlyOne ? value == 1 : value != 0;
        return kRecordRead;
    };
    const auto text = [&](std::optional<std::wstring>& member) {
        member = stream.GetStringBytes(size);
        return kRecordRead;
    };
    const auto font = [&](std::optional<std::wstring>& member) {
        std::wstring name = stream.GetStringBytes(size);
        if (!name.empty())
            member = std::move(name);
        return kRecordRead;
    };
    const auto halfPoints = [&](std::optional<int32_t>& member) {
        if (size < 4)
            return kRecordSkip;
        member = stream.GetLong();
        return kRecordRead;
    };
    const auto millimetres = [&](std::optional<double>& member) {
        if (size < 4)
            return kRecordSkip;
        member = stream.GetDouble();
        return kRecordRead;
    };
    const auto byteValue = [&](std::optional<uint8_t>& member) {
        if (size < 1)
            return kRecordSkip;
        member = stream.GetUChar();
        return kRecordRead;
    };
    const auto rgb = [&](std::optional<CRgbRecord>& member) {
        CRgbRecord value;
        if (!ReadRgb(stream, size, value))
            return kRecordSkip;
        member = value;
        return kRecordRead;
    };
    const auto revisionMark = [&](std::wstring& member, const wchar_t* name) {
        CRevisionRecord revision;
        ReadRevisionAttributes(stream, size, revision);
        member = revision.ToXml(name);
        return kRecordRead;
    };
    switch (static_cast<RunPropertyType>(type)) {
    case RunPropertyType::Bold:
        return toggle(r.bold, false);
    case RunPropertyType::Italic:
        return toggle(r.italic, false);
    case RunPropertyType::Underline:
        return toggle(r.underline, false);
    case RunPropertyType::Strikeout:
        return toggle(r.strike, false);
    case RunPropertyType::FontAscii:
        return font(r.fontAscii);
    case RunPropertyType::FontHAnsi:
        return font(r.fontHAnsi);
    case RunPropertyType::FontAE:
        return font(r.fontEastAsia);
    case RunPropertyType::FontCS:
        return font(r.fontCs);
    case RunPropertyType::FontSize:
        return halfPoints(r.size);
    case RunPropertyType::Color:
        return rgb(r.color);
    case RunPropertyType::VertAlign:
        return byteValue(r.vertAlign);
    case RunPropertyType::HighLight:
        return rgb(r.highlight);
    case RunPropertyType::HighLightNone:
        if (size >= 1 && stream.GetUChar() == 0)
            r.highlight.reset();
        return kRecordRead;
    case RunPropertyType::RStyle:
        return text(r.rStyle);
    case RunPropertyType::Spacing:
        return millimetres(r.spacing);
    case RunPropertyType::DStrikeout:
        return toggle(r.doubleStrike, false);
    case RunPropertyType::Caps:
        return toggle(r.caps, false);
    case RunPropertyType::SmallCaps:
        return toggle(r.smallCaps, false);
    case RunPropertyType::Position:
        return millimetres(r.position);
    case RunPropertyType::FontHint:
        return byteValue(r.fontHint);
    case RunPropertyType::BoldCs:
        return toggle(r.boldCs, true);
    case RunPropertyType::ItalicCs:
        return toggle(r.italicCs, true);
    case RunPropertyType::FontSizeCs:
        return halfPoints(r.sizeCs);
    case RunPropertyType::Cs:
        return toggle(r.cs, true);
    case RunPropertyType::Rtl:
        return toggle(r.rtl, true);
    case RunPropertyType::Lang:
        return text(r.lang);
    case RunPropertyType::LangBidi:
        return text(r.langBidi);
    case RunPropertyType::LangEA:
        return text(r.langEastAsia);
    case RunPropertyType::ColorTheme: {
        CThemeColorRecord theme;
        ReadThemeColor(m_oReader, size, theme);
        r.themeColor = theme;
        return kRecordRead;
    }
    case RunPropertyType::Shd: {
        CShadingRecord shading;
        ReadShading(m_oReader, size, shading);
        if (shading.type != kShadingNil)
            r.shading = shading.ToXml();
        return kRecordRead;
    }
    case RunPropertyType::Vanish:
        return toggle(r.vanish, true);
    case RunPropertyType::Del:
        return revisionMark(r.deletion, L"w:del");
    case RunPropertyType::Ins:
        return revisionMark(r.insertion, L"w:ins");
    case RunPropertyType::RPrChange: {
        CRevisionRecord revision;
        ReadRevisionAttributes(stream, size, revision);
        CRunPropertiesRecord former;
        const int result = m_oReader.ReadRecordsLoop(size, [&](uint8_t item, int32_t length) {
            if (item != kRunChangeProperties)
                return kRecordSkip;
            return ReadRunProperties(length, former);
        });
        // The schema wants the former properties, even when there were none.
        std::wstring properties;
        former.Write(properties, m_pUsedFonts);
        revision.runProperties = std::move(properties);
        r.propertyChange = revision.ToXml(L"w:rPrChange");
        return result;
    }
    default:
        // Text effects need the drawing records, which this reader lacks.
        return kRecordSkip;
    }
}

int CPropertyRecordsReader::ReadParagraphProperties(int32_t length, std::wstring& out)
{
    std::array<std::wstring, SlotCount> slots;
    CBinaryStreamReader& stream = m_oReader.Stream();
    const auto toggle = [&](PPrSlot slot, int32_t size, const wchar_t* on, const wchar_t* off) {
        if (size < 1)
            return kRecordSkip;
        slots[slot] = stream.GetUChar() != 0 ? on : off;
        return kRecordRead;
    };
    const int result = m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) -> int {
        switch (static_cast<ParagraphPropertyType>(type)) {
        case ParagraphPropertyType::ContextualSpacing:
            return toggle(SlotContextualSpacing, size, L"<w:contextualSpacing w:val=\"true\"/>",
                          L"<w:contextualSpacing w:val=\"false\"/>");
        case ParagraphPropertyType::KeepLines:
            return toggle(SlotKeepLines, size, L"<w:keepLines/>", L"<w:keepLines w:val=\"false\"/>");
        case ParagraphPropertyType::KeepNext:
            return toggle(SlotKeepNext, size, L"<w:keepNext/>", L"<w:keepNext w:val=\"false\"/>");
        case ParagraphPropertyType::PageBreakBefore:
            return toggle(SlotPageBreakBefore, size, L"<w:pageBreakBefore/>",
                          L"<w:pageBreakBefore w:val=\"false\"/>");
        case ParagraphPropertyType::WidowControl:
            return toggle(SlotWidowControl, size, m_bStyleMode ? L"" : L"<w:widowControl/>",
                          L"<w:widowControl w:val=\"off\" />");
        case ParagraphPropertyType::Jc: {
            if (size < 1)
                return kRecordSkip;
            static const wchar_t* const kJc[] = {L"right", L"left", L"center", L"both"};
            const uint8_t code = stream.GetUChar();
            slots[SlotJc] = code < 4 ? L"<w:jc w:val=\"" + std::wstring(kJc[code]) + L"\" />" : L"";
            return kRecordRead;
        }
        case ParagraphPropertyType::PStyle:
            slots[SlotPStyle] = L"<w:pStyle w:val=\"" + Escaped(stream.GetStringBytes(size)) + L"\" />";
            return kRecordRead;
        case ParagraphPropertyType::Ind: {
            std::wstring attributes;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                if (s < 4 || (t != Type(ParagraphPropertyType::IndLeft) &&
                              t != Type(ParagraphPropertyType::IndRight) &&
                              t != Type(ParagraphPropertyType::IndFirstLine)))
                    return kRecordSkip;
                const int32_t twips = MmToTwips(stream.GetDouble());
                if (t == Type(ParagraphPropertyType::IndLeft))
                    AppendAttribute(attributes, L"w:left", Number(twips));
                else if (t == Type(ParagraphPropertyType::IndRight))
                    AppendAttribute(attributes, L"w:right", Number(twips));
                else if (twips > 0)
                    attributes += L" w:firstLine =\"" + Number(twips) + L"\"";
                else
                    AppendAttribute(attributes, L"w:hanging",
                                    Number(twips == INT32_MIN ? INT32_MAX : -twips));
                return kRecordRead;
            });
            slots[SlotInd] = attributes.empty() ? std::wstring() : L"<w:ind" + attributes + L"/>";
            return nested;
        }
        case ParagraphPropertyType::Spacing: {
            std::optional<double> line, before, after;
            std::optional<uint8_t> rule;
            std::optional<bool> beforeAuto, afterAuto;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                switch (static_cast<ParagraphPropertyType>(t)) {
                case ParagraphPropertyType::SpacingLine:
                case ParagraphPropertyType::SpacingBefore:
                case ParagraphPropertyType::SpacingAfter:
                    if (s < 4)
                        return kRecordSkip;
                    (t == Type(ParagraphPropertyType::SpacingLine)     ? line
                     : t == Type(ParagraphPropertyType::SpacingBefore) ? before
                                                                       : after) = stream.GetDouble();
                    return kRecordRead;
                case ParagraphPropertyType::SpacingLineRule:
                    if (s < 1)
                        return kRecordSkip;
                    rule = stream.GetUChar();
                    return kRecordRead;
                case ParagraphPropertyType::SpacingBeforeAuto:
                case ParagraphPropertyType::SpacingAfterAuto:
                    if (s < 1)
                        return kRecordSkip;
                    (t == Type(ParagraphPropertyType::SpacingBeforeAuto) ? beforeAuto : afterAuto) =
                        stream.GetUChar() != 0;
                    return kRecordRead;
                default:
                    return kRecordSkip;
                }
            });
            std::wstring& spacing = slots[SlotSpacing];
            spacing.clear();
            if (!line && !before && !after && !beforeAuto && !afterAuto)
                return nested;
            spacing = L"<w:spacing";
            if (line) {
                const uint8_t lineRule = rule.value_or(1);
                AppendAttribute(spacing, L"w:lineRule",
                                lineRule == 0   ? L"atLeast"
                                : lineRule == 2 ? L"exact"
                                                : L"auto");
                AppendAttribute(spacing, L"w:line",
                                Number(lineRule == 1 ? RoundToInt(*line * 240) : MmToTwips(*line)));
            }
            if (after)
                AppendAttribute(spacing, L"w:after", Number(MmToTwips(*after)));
            if (afterAuto)
                AppendAttribute(spacing, L"w:afterAutospacing", *afterAuto ? L"1" : L"0");
            if (before)
                AppendAttribute(spacing, L"w:before", Number(MmToTwips(*before)));
            if (beforeAuto)
                AppendAttribute(spacing, L"w:beforeAutospacing", *beforeAuto ? L"1" : L"0");
            spacing += L"/>";
            return nested;
        }
        case ParagraphPropertyType::Shd: {
            CShadingRecord shading;
            ReadShading(m_oReader, size, shading);
            slots[SlotShd] = shading.type == kShadingNil
                                 ? std::wstring(L"<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"auto\"/>")
                                 : shading.ToXml();
            return kRecordRead;
        }
        case ParagraphPropertyType::Tabs: {
            std::wstring tabs;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                if (t != Type(ParagraphPropertyType::Tab))
                    return kRecordSkip;
                uint8_t alignment = 1;
                double position = 0;
                const int stop = m_oReader.ReadPropertiesLoop(s, [&](uint8_t member, int32_t ms) {
                    if (member == Type(ParagraphPropertyType::TabVal) && ms >= 1)
                        alignment = stream.GetUChar();
                    else if (member == Type(ParagraphPropertyType::TabPos) && ms >= 4)
                        position = stream.GetDouble();
                    else
                        return kRecordSkip;
                    return kRecordRead;
                });
                static const wchar_t* const kAlign[] = {L"left", L"right", L"center", L"clear"};
                tabs += L"<w:tab w:val=\"" + std::wstring(alignment < 4 ? kAlign[alignment] : L"left") +
                        L"\" w:pos=\"" + Number(MmToTwips(position)) + L"\" />";
                return stop;
            });
            slots[SlotTabs] = tabs.empty() ? std::wstring() : L"<w:tabs>" + tabs + L"</w:tabs>";
            return nested;
        }
        case ParagraphPropertyType::NumPr: {
            std::wstring level, id, inserted;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                switch (static_cast<ParagraphPropertyType>(t)) {
                case ParagraphPropertyType::NumLvl:
                case ParagraphPropertyType::NumId: {
                    if (s < 4)
                        return kRecordSkip;
                    const std::wstring value = Number(stream.GetLong());
                    if (t == Type(ParagraphPropertyType::NumLvl))
                        level = L"<w:ilvl w:val=\"" + value + L"\" />";
                    else
                        id = L"<w:numId w:val=\"" + value + L"\" />";
                    return kRecordRead;
                }
                case ParagraphPropertyType::NumPrIns: {
                    CRevisionRecord revision;
                    ReadRevisionAttributes(stream, s, revision);
                    inserted = revision.ToXml(L"w:ins");
                    return kRecordRead;
                }
                default:
                    return kRecordSkip;
                }
            });
            slots[SlotNumPr] = L"<w:numPr>" + level + id + inserted + L"</w:numPr>";
            return nested;
        }
        case ParagraphPropertyType::RPr: {
            CRunPropertiesRecord record;
            const int nested = ReadRunProperties(size, record);
            slots[SlotRPr].clear();
            if (record.HasProperties())
                record.Write(slots[SlotRPr], m_pUsedFonts);
            return nested;
        }
        case ParagraphPropertyType::PBdr: {
            // Sides in the order of the schema: top, left, bottom, right, between.
            std::array<CBorderRecord, 5> sides;
            std::array<bool, 5> present{};
            const int nested = m_oReader.ReadRecordsLoop(size, [&](uint8_t t, int32_t s) {
                int index = -1;
                switch (static_cast<ParagraphBorderSide>(t)) {
                case ParagraphBorderSide::Top:
                    index = 0;
                    break;
                case ParagraphBorderSide::Left:
                    index = 1;
                    break;
                case ParagraphBorderSide::Bottom:
                    index = 2;
                    break;
                case ParagraphBorderSide::Right:
                    index = 3;
                    break;
                case ParagraphBorderSide::Between:
                    index = 4;
                    break;
                default:
                    return kRecordSkip;
                }
                present[index] = true;
                sides[index] = CBorderRecord();
                return ReadBorder(m_oReader, s, sides[index]);
            });
            static const wchar_t* const kNames[] = {L"top", L"left", L"bottom", L"right", L"between"};
            std::wstring borders;
            for (std::size_t i = 0; i < sides.size(); ++i)
                if (present[i])
                    AppendBorder(borders, kNames[i], sides[i]);
            slots[SlotPBdr] = borders.empty() ? std::wstring() : L"<w:pBdr>" + borders + L"</w:pBdr>";
            return nested;
        }
        case ParagraphPropertyType::FramePr: {
            // Attributes in the order dropCap, lines, w, h, vSpace, hSpace,
            // wrap, vAnchor, hAnchor, x, xAlign, y, yAlign, hRule.
            static const std::pair<FramePrType, const wchar_t*> kOrder[] = {
                {FramePrType::DropCap, L"w:dropCap"},
                {FramePrType::Lines, L"w:lines"},
                {FramePrType::W, L"w:w"},
                {FramePrType::H, L"w:h"},
                {FramePrType::VSpace, L"w:vSpace"},
                {FramePrType::HSpace, L"w:hSpace"},
                {FramePrType::Wrap, L"w:wrap"},
                {FramePrType::VAnchor, L"w:vAnchor"},
                {FramePrType::HAnchor, L"w:hAnchor"},
                {FramePrType::X, L"w:x"},
                {FramePrType::XAlign, L"w:xAlign"},
                {FramePrType::Y, L"w:y"},
                {FramePrType::YAlign, L"w:yAlign"},
                {FramePrType::HRule, L"w:hRule"}};
            std::array<std::optional<std::wstring>, 14> values;
            const int nested = m_oReader.ReadPropertiesLoop(size, [&](uint8_t t, int32_t s) {
                if (t >= values.size())
                    return kRecordSkip;
                const auto member = static_cast<FramePrType>(t);
                if (IsFrameCode(member)) {
                    if (s < 1)
                        return kRecordSkip;
                    values[t] = FrameText(member, stream.GetUChar());
                } else {
                    if (s < 4)
                        return kRecordSkip;
                    values[t] = Number(stream.GetLong());
                }
                return kRecordRead;
            });
            std::wstring frame;
            for (const auto& [member, name] : kOrder)
                if (values[Type(member)])
                    AppendAttribute(frame, name, *values[Type(member)]);
            slots[SlotFramePr] = frame.empty() ? std::wstring() : L"<w:framePr" + frame + L"/>";
            return nested;
        }
        case ParagraphPropertyType::SectPr: {
            CSectionPropertiesRecord section;
            const int nested = CSectionPropertiesReader(m_oReader, m_pHeadersFooters).Read(size, section);
            slots[SlotSectPr] = L"<w:sectPr>" + section.ToXml() + L"</w:sectPr>";
            return nested;
        }
        case ParagraphPropertyType::PPrChange: {
            CRevisionRecord revision;
            ReadRevisionAttributes(stream, size, revision);
            std::wstring former;
            const int nested = m_oReader.ReadRecordsLoop(size, [&](uint8_t item, int32_t length) {
                if (item != kParagraphChangeProperties)
                    return kRecordSkip;
                return ReadParagraphProperties(length, former);
            });
            revision.paragraphProperties = std::move(former);
            slots[SlotPPrChange] = revision.ToXml(L"w:pPrChange");
            return nested;
        }
        default:
            return kRecordSkip;
        }
    });
    for (const std::wstring& slot : slots)
        out += slot;
    return result;
}

} // namespace Document
} // namespace NSEditorBinary
