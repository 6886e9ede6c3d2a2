#include "editor_binary/document/RunPropertiesWriter.h"

#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/RunProperty.h"

namespace NSEditorBinary {
namespace Document {

using OOX::Logic::CRunProperty;

namespace {

constexpr uint8_t Type(RunPropertyType type)
{
    return static_cast<uint8_t>(type);
}

// A theme font slot's typeface; "Times New Roman" when the theme has none.
std::wstring ThemeTypeface(const CThemeFonts& fonts, SimpleTypes::ETheme slot)
{
    const bool major = slot == SimpleTypes::themeMajorAscii || slot == SimpleTypes::themeMajorBidi ||
                       slot == SimpleTypes::themeMajorEastAsia || slot == SimpleTypes::themeMajorHAnsi;
    const std::wstring& typeface = major ? fonts.major : fonts.minor;
    return typeface.empty() ? std::wstring(L"Times New Roman") : typeface;
}

} // namespace

void CRunPropertiesWriter::WriteFonts(const ComplexTypes::Word::CFonts& fonts)
{
    const struct
    {
        RunPropertyType type;
        const NSCommon::nullable<SimpleTypes::CTheme>& theme;
        const NSCommon::nullable_string& name;
    } slots[] = {
        {RunPropertyType::FontAscii, fonts.m_oAsciiTheme, fonts.m_sAscii},
        {RunPropertyType::FontHAnsi, fonts.m_oHAnsiTheme, fonts.m_sHAnsi},
        {RunPropertyType::FontAE, fonts.m_oEastAsiaTheme, fonts.m_sEastAsia},
        {RunPropertyType::FontCS, fonts.m_oCsTheme, fonts.m_sCs},
    };
    for (const auto& slot : slots) {
        std::wstring name;
        if (slot.theme.IsInit() && m_oThemeFonts.has_value())
            name = ThemeTypeface(*m_oThemeFonts, slot.theme->GetValue());
        else if (slot.name.IsInit())
            name = *slot.name;
        if (!name.empty())
            m_oWriter.WriteStringProperty(Type(slot.type), name);
    }
    if (fonts.m_oHint.IsInit())
        m_oWriter.WriteByteProperty(Type(RunPropertyType::FontHint),
                                    static_cast<uint8_t>(fonts.m_oHint->GetValue()));
}

void CRunPropertiesWriter::Write(const CRunProperty& p)
{
    CPropertyWriter& w = m_oWriter;
    const auto onOff = [&w](RunPropertyType type, const auto& member) {
        if (member.IsInit())
            w.WriteBoolProperty(Type(type), member->m_oVal.ToBool());
    };
    onOff(RunPropertyType::Bold, p.m_oBold);
    onOff(RunPropertyType::Italic, p.m_oItalic);
    if (p.m_oU.IsInit() && p.m_oU->m_oVal.IsInit())
        w.WriteBoolProperty(Type(RunPropertyType::Underline),
                            p.m_oU->m_oVal->GetValue() != SimpleTypes::underlineNone);
    onOff(RunPropertyType::Strikeout, p.m_oStrike);
    if (p.m_oRFonts.IsInit())
        WriteFonts(*p.m_oRFonts);
    if (p.m_oSz.IsInit() && p.m_oSz->m_oVal.IsInit())
        w.WriteLongProperty(Type(RunPropertyType::FontSize), p.m_oSz->m_oVal->ToHps());
    if (p.m_oColor.IsInit()) {
        w.WriteColor(Type(RunPropertyType::Color), p.m_oColor->m_oVal);
        w.WriteThemeColor(Type(RunPropertyType::ColorTheme), p.m_oColor->m_oThemeColor,
                          p.m_oColor->m_oThemeTint, p.m_oColor->m_oThemeShade, p.m_oColor->m_oVal);
    }
    if (p.m_oVertAlign.IsInit() && p.m_oVertAlign->m_oVal.IsInit()) {
        const auto align = p.m_oVertAlign->m_oVal->GetValue();
        w.WriteByteProperty(Type(RunPropertyType::VertAlign),
                            align == SimpleTypes::verticalalignrunSuperscript ? 1
                            : align == SimpleTypes::verticalalignrunSubscript ? 2
                                                                              : 0);
    }
    if (p.m_oHighlight.IsInit() && p.m_oHighlight->m_oVal.IsInit()) {
        const SimpleTypes::CHighlightColor& highlight = *p.m_oHighlight->m_oVal;
        if (highlight.GetValue() == SimpleTypes::highlightcolorNone) {
            w.WriteByteProperty(Type(RunPropertyType::HighLightNone), 0);
        } else {
            w.Stream().WriteBYTE(Type(RunPropertyType::HighLight));
            w.Stream().WriteBYTE(static_cast<uint8_t>(PropertyLengthKind::Three));
            w.Stream().WriteBYTE(highlight.Get_R());
            w.Stream().WriteBYTE(highlight.Get_G());
            w.Stream().WriteBYTE(highlight.Get_B());
        }
    }
    if (p.m_oShd.IsInit())
        w.WriteShading(Type(RunPropertyType::Shd), *p.m_oShd);
    if (p.m_oRStyle.IsInit() && p.m_oRStyle->m_oVal.IsInit())
        w.WriteStringProperty(Type(RunPropertyType::RStyle), *p.m_oRStyle->m_oVal);
    if (p.m_oSpacing.IsInit() && p.m_oSpacing->m_oVal.IsInit())
        w.WriteMmProperty(Type(RunPropertyType::Spacing), PointsToMm(p.m_oSpacing->m_oVal->ToPoints()));
    onOff(RunPropertyType::DStrikeout, p.m_oDStrike);
    onOff(RunPropertyType::Caps, p.m_oCaps);
    onOff(RunPropertyType::SmallCaps, p.m_oSmallCaps);
    if (p.m_oPosition.IsInit() && p.m_oPosition->m_oVal.IsInit())
        w.WriteMmProperty(Type(RunPropertyType::Position), PointsToMm(p.m_oPosition->m_oVal->ToPoints()));
    onOff(RunPropertyType::BoldCs, p.m_oBoldCs);
    onOff(RunPropertyType::ItalicCs, p.m_oItalicCs);
    if (p.m_oSzCs.IsInit() && p.m_oSzCs->m_oVal.IsInit())
        w.WriteLongProperty(Type(RunPropertyType::FontSizeCs), p.m_oSzCs->m_oVal->ToHps());
    onOff(RunPropertyType::Cs, p.m_oCs);
    onOff(RunPropertyType::Rtl, p.m_oRtL);
    if (p.m_oLang.IsInit()) {
        if (p.m_oLang->m_oVal.IsInit())
            w.WriteStringProperty(Type(RunPropertyType::Lang), p.m_oLang->m_oVal->ToString());
        if (p.m_oLang->m_oBidi.IsInit())
            w.WriteStringProperty(Type(RunPropertyType::LangBidi), p.m_oLang->m_oBidi->ToString());
        if (p.m_oLang->m_oEastAsia.IsInit())
            w.WriteStringProperty(Type(RunPropertyType::LangEA), p.m_oLang->m_oEastAsia->ToString());
    }
    onOff(RunPropertyType::Vanish, p.m_oVanish);
    // A paragraph mark's insertion or deletion; a move is one of them.
    const auto& deleted = p.m_oDel.IsInit() ? p.m_oDel : p.m_oMoveFrom;
    const auto& inserted = p.m_oIns.IsInit() ? p.m_oIns : p.m_oMoveTo;
    for (const auto& [type, mark] :
         {std::pair<RunPropertyType, const NSCommon::nullable<ComplexTypes::Word::CTrackChange>*>{
              RunPropertyType::Del, &deleted},
          {RunPropertyType::Ins, &inserted}}) {
        if (!mark->IsInit())
            continue;
        const int32_t at = w.WriteVariableStart(Type(type));
        WriteRevisionItems(w.Stream(), **mark);
        w.WriteItemEnd(at);
    }
    if (p.m_oRPrChange.IsInit()) {
        const auto& change = *p.m_oRPrChange;
        const int32_t at = w.WriteVariableStart(Type(RunPropertyType::RPrChange));
        WriteRevisionItems(w.Stream(), change.m_sAuthor, change.m_oDate, change.m_oId, change.m_sUserId);
        if (change.m_pProperties.IsInit()) {
            const int32_t inner = w.WriteItemStart(kRunChangeProperties);
            Write(*change.m_pProperties);
            w.WriteItemEnd(inner);
        }
        w.WriteItemEnd(at);
    }
}

} // namespace Document
} // namespace NSEditorBinary
