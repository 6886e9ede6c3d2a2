#include "ooxml/drawing/ThemeColors.h"

#include <cstddef>

namespace OOX {
namespace Drawing {

namespace {

using SimpleTypes::EColorSchemeIndex;
using SimpleTypes::EShemeColorVal;

// The roles in map order, under both vocabularies.
struct RoleName
{
    const wchar_t* drawing;
    const wchar_t* word;
};
const RoleName kRoleNames[] = {
    {L"bg1", L"bg1"},         {L"tx1", L"t1"},          {L"bg2", L"bg2"},
    {L"tx2", L"t2"},          {L"accent1", L"accent1"}, {L"accent2", L"accent2"},
    {L"accent3", L"accent3"}, {L"accent4", L"accent4"}, {L"accent5", L"accent5"},
    {L"accent6", L"accent6"}, {L"hlink", L"hyperlink"}, {L"folHlink", L"followedHyperlink"},
};

// The slots under their WordprocessingML names.
struct SlotName
{
    const wchar_t* word;
    EColorSchemeIndex slot;
};
const SlotName kWordSlots[] = {
    {L"dark1", SimpleTypes::colorschemeindexDk1},
    {L"light1", SimpleTypes::colorschemeindexLt1},
    {L"dark2", SimpleTypes::colorschemeindexDk2},
    {L"light2", SimpleTypes::colorschemeindexLt2},
    {L"hyperlink", SimpleTypes::colorschemeindexHlink},
    {L"followedHyperlink", SimpleTypes::colorschemeindexFolHlink},
};

bool SlotFromName(std::wstring_view name, EColorSchemeIndex& slot)
{
    for (const SlotName& row : kWordSlots)
        if (name == row.word) {
            slot = row.slot;
            return true;
        }
    const auto parsed = NSCommon::ParseEnum<EColorSchemeIndex>(name);
    if (parsed)
        slot = *parsed;
    return parsed.has_value();
}

ArgbColor Argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    return ArgbColor(a) << 24 | ArgbColor(r) << 16 | ArgbColor(g) << 8 | b;
}

ArgbColor CurrentColor(const Colors::CColorTransform& color)
{
    return Argb(color.m_uchAlpha, color.m_uchRed, color.m_uchGreen, color.m_uchBlue);
}

// A colour element's base with its transforms applied, whether it was read
// or built: a copy is worked on, so the model is left as it is.
template <class T>
bool ValueOf(const NSCommon::nullable<T>& element, ArgbColor base, bool useBase, ArgbColor& argb)
{
    if (!element.IsInit())
        return false;
    T copy(*element);
    uint8_t red = 0, green = 0, blue = 0;
    copy.BaseColor(red, green, blue);
    copy.m_uchAlpha = useBase ? static_cast<uint8_t>(base >> 24) : 255;
    copy.m_uchRed = useBase ? static_cast<uint8_t>(base >> 16) : red;
    copy.m_uchGreen = useBase ? static_cast<uint8_t>(base >> 8) : green;
    copy.m_uchBlue = useBase ? static_cast<uint8_t>(base) : blue;
    copy.ApplyTransforms();
    argb = CurrentColor(copy);
    return true;
}

// The colour held, in the order CColor::GetColor chooses; a scheme colour on
// the base given.
bool ChoiceValue(const CColor& color, ArgbColor schemeBase, ArgbColor& argb)
{
    return ValueOf(color.m_oScrgbClr, 0, false, argb) || ValueOf(color.m_oSrgbClr, 0, false, argb) ||
           ValueOf(color.m_oHslClr, 0, false, argb) || ValueOf(color.m_oSysClr, 0, false, argb) ||
           ValueOf(color.m_oSchemeClr, schemeBase, true, argb) || ValueOf(color.m_oPrstClr, 0, false, argb);
}

} // namespace

CColorMap::CColorMap()
{
    const EColorSchemeIndex usual[kRoles] = {
        SimpleTypes::colorschemeindexLt1,     SimpleTypes::colorschemeindexDk1,
        SimpleTypes::colorschemeindexLt2,     SimpleTypes::colorschemeindexDk2,
        SimpleTypes::colorschemeindexAccent1, SimpleTypes::colorschemeindexAccent2,
        SimpleTypes::colorschemeindexAccent3, SimpleTypes::colorschemeindexAccent4,
        SimpleTypes::colorschemeindexAccent5, SimpleTypes::colorschemeindexAccent6,
        SimpleTypes::colorschemeindexHlink,   SimpleTypes::colorschemeindexFolHlink};
    for (int i = 0; i < kRoles; ++i)
        m_slots[i] = usual[i];
}

bool CColorMap::Set(std::wstring_view role, std::wstring_view slot)
{
    EColorSchemeIndex value;
    if (!SlotFromName(slot, value))
        return false;
    for (int i = 0; i < kRoles; ++i)
        if (role == kRoleNames[i].drawing || role == kRoleNames[i].word) {
            m_slots[i] = value;
            return true;
        }
    return false;
}

bool CColorMap::SlotOf(EShemeColorVal value, EColorSchemeIndex& slot) const
{
    // The roles in map order; the four base slots name themselves.
    const EShemeColorVal roles[kRoles] = {
        SimpleTypes::shemecolorvalBg1,     SimpleTypes::shemecolorvalTx1,
        SimpleTypes::shemecolorvalBg2,     SimpleTypes::shemecolorvalTx2,
        SimpleTypes::shemecolorvalAccent1, SimpleTypes::shemecolorvalAccent2,
        SimpleTypes::shemecolorvalAccent3, SimpleTypes::shemecolorvalAccent4,
        SimpleTypes::shemecolorvalAccent5, SimpleTypes::shemecolorvalAccent6,
        SimpleTypes::shemecolorvalHlink,   SimpleTypes::shemecolorvalFolHlink};
    for (int i = 0; i < kRoles; ++i)
        if (roles[i] == value) {
            slot = m_slots[i];
            return true;
        }
    return value != SimpleTypes::shemecolorvalPhClr &&
           SlotFromName(NSCommon::PrintEnum<EShemeColorVal>(value, value), slot);
}

bool SlotColor(const CColorScheme& scheme, EColorSchemeIndex slot, ArgbColor& argb)
{
    const CColor* holder = scheme.Slot(slot);
    const Colors::CColorTransform* color = holder != nullptr ? holder->GetColor() : nullptr;
    if (color == nullptr)
        return false;
    if (holder->m_oSysClr.IsInit() && color == holder->m_oSysClr.GetPointer() &&
        holder->m_oSysClr->m_oLastClr.IsInit() && holder->m_oSysClr->m_arrTransforms.empty()) {
        const SimpleTypes::CHexColorDigits& last = *holder->m_oSysClr->m_oLastClr;
        argb = Argb(255, last.Get_R(), last.Get_G(), last.Get_B());
        return true;
    }
    return ChoiceValue(*holder, 0, argb);
}

bool ResolveColor(const CColor& color, const CColorScheme* scheme, const CColorMap& map, ArgbColor& argb,
                  const ArgbColor* placeholder)
{
    const Colors::CColorTransform* chosen = color.GetColor();
    if (chosen == nullptr)
        return false;
    ArgbColor base = 0;
    if (chosen == color.m_oSchemeClr.GetPointer()) {
        const CSchemeColor& schemeColor = *color.m_oSchemeClr;
        const EShemeColorVal value =
            schemeColor.m_oVal.IsInit() ? schemeColor.m_oVal->GetValue() : SimpleTypes::shemecolorvalAccent1;
        EColorSchemeIndex slot;
        if (value == SimpleTypes::shemecolorvalPhClr && placeholder != nullptr)
            base = *placeholder;
        else if (scheme == nullptr || !map.SlotOf(value, slot) || !SlotColor(*scheme, slot, base))
            return false;
    }
    return ChoiceValue(color, base, argb);
}

namespace {

template <class Collection> std::wstring TypefaceOf(const Collection* fonts, int which)
{
    if (fonts == nullptr)
        return std::wstring();
    const NSCommon::nullable_string* typeface = nullptr;
    if (which == 0 && fonts->m_oLatin.IsInit())
        typeface = &fonts->m_oLatin->m_sTypeface;
    else if (which == 1 && fonts->m_oEa.IsInit())
        typeface = &fonts->m_oEa->m_sTypeface;
    else if (which == 2 && fonts->m_oCs.IsInit())
        typeface = &fonts->m_oCs->m_sTypeface;
    return typeface != nullptr && typeface->IsInit() ? **typeface : std::wstring();
}

const CMajorFont* MajorOf(const CTheme& theme)
{
    const CFontScheme* scheme = theme.FontScheme();
    return scheme != nullptr ? scheme->m_oMajorFont.GetPointer() : nullptr;
}

const CMinorFont* MinorOf(const CTheme& theme)
{
    const CFontScheme* scheme = theme.FontScheme();
    return scheme != nullptr ? scheme->m_oMinorFont.GetPointer() : nullptr;
}

std::wstring LatinOrLastResort(std::wstring typeface)
{
    return typeface.empty() ? std::wstring(L"Times New Roman") : typeface;
}

} // namespace

std::wstring ThemeFontTypeface(const CTheme& theme, SimpleTypes::ETheme font)
{
    switch (font) {
    case SimpleTypes::themeMajorAscii:
    case SimpleTypes::themeMajorHAnsi:
        return TypefaceOf(MajorOf(theme), 0);
    case SimpleTypes::themeMajorEastAsia:
        return TypefaceOf(MajorOf(theme), 1);
    case SimpleTypes::themeMajorBidi:
        return TypefaceOf(MajorOf(theme), 2);
    case SimpleTypes::themeMinorAscii:
    case SimpleTypes::themeMinorHAnsi:
        return TypefaceOf(MinorOf(theme), 0);
    case SimpleTypes::themeMinorEastAsia:
        return TypefaceOf(MinorOf(theme), 1);
    case SimpleTypes::themeMinorBidi:
        return TypefaceOf(MinorOf(theme), 2);
    }
    return std::wstring();
}

std::wstring ScriptTypeface(const CTheme& theme, bool major, std::wstring_view script)
{
    const std::vector<CSupplementalFont>* fonts = nullptr;
    if (major && MajorOf(theme) != nullptr)
        fonts = &MajorOf(theme)->m_arrFont;
    else if (!major && MinorOf(theme) != nullptr)
        fonts = &MinorOf(theme)->m_arrFont;
    if (fonts != nullptr)
        for (const CSupplementalFont& font : *fonts)
            if (font.m_sScript.IsInit() && *font.m_sScript == script && font.m_sTypeface.IsInit())
                return *font.m_sTypeface;
    return std::wstring();
}

std::wstring MajorLatinFont(const CTheme& theme)
{
    return LatinOrLastResort(TypefaceOf(MajorOf(theme), 0));
}

std::wstring MinorLatinFont(const CTheme& theme)
{
    return LatinOrLastResort(TypefaceOf(MinorOf(theme), 0));
}

} // namespace Drawing
} // namespace OOX
