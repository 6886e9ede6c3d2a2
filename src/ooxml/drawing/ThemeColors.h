#pragma once
// What converters ask of a theme: the colour a scheme colour stands for
// (through a colour mapping, with its transforms applied) and the typeface
// of a theme font; and the theme new packages carry.
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/SharedDrawingEnums.h"
#include "ooxml/types/WordEnums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace OOX {
namespace Drawing {

// The colour slot each role of a colour mapping (bg1, tx1, bg2, tx2, the
// accents and the two links) stands for. A new map is the usual one: bg1
// lt1, tx1 dk1, bg2 lt2, tx2 dk2, every other role its own slot.
class CColorMap
{
public:
    CColorMap();
    // a:clrMap, p:clrMap and the like: every attribute read sets its role.
    template <EElementType Type, const wchar_t* Name>
    explicit CColorMap(const CColorMappingOf<Type, Name>& mapping) : CColorMap()
    {
        const NSCommon::nullable<SimpleTypes::CColorSchemeIndex<>>* roles[kRoles] = {
            &mapping.m_oBg1,     &mapping.m_oTx1,     &mapping.m_oBg2,     &mapping.m_oTx2,
            &mapping.m_oAccent1, &mapping.m_oAccent2, &mapping.m_oAccent3, &mapping.m_oAccent4,
            &mapping.m_oAccent5, &mapping.m_oAccent6, &mapping.m_oHlink,   &mapping.m_oFolHlink};
        for (int i = 0; i < kRoles; ++i)
            if (roles[i]->IsInit())
                m_slots[i] = (*roles[i])->GetValue();
    }

    // Sets one role by name, in the DrawingML vocabulary ("tx1" to "dk1") or
    // the WordprocessingML one of w:clrSchemeMapping ("t1" to "dark1"). False,
    // and nothing changed, for a name of neither.
    bool Set(std::wstring_view role, std::wstring_view slot);

    // The slot a scheme colour value stands for: a role (the accents and
    // links too) through the map, dk1, lt1, dk2 and lt2 as themselves. False
    // for phClr, which only the style that uses it knows.
    bool SlotOf(SimpleTypes::EShemeColorVal value, SimpleTypes::EColorSchemeIndex& slot) const;

private:
    static constexpr int kRoles = 12; // bg1, tx1, bg2, tx2, accent1..6, hlink, folHlink
    SimpleTypes::EColorSchemeIndex m_slots[kRoles];
};

// A resolved colour, 0xAARRGGBB.
using ArgbColor = uint32_t;

// The colour of a slot of the scheme, as the producer saw it (a system
// colour by its last colour when it has one). False when the scheme has no
// colour there.
bool SlotColor(const CColorScheme& scheme, SimpleTypes::EColorSchemeIndex slot, ArgbColor& argb);

// The colour a colour choice shows: a scheme colour is looked up through the
// map in the scheme (phClr is the placeholder colour, when one is given) and
// its transforms applied; any other colour as read. False when the choice
// holds no colour or names a slot the scheme lacks.
bool ResolveColor(const CColor& color, const CColorScheme* scheme, const CColorMap& map, ArgbColor& argb,
                  const ArgbColor* placeholder = nullptr);

// The typeface of a theme font (w:asciiTheme and the like): the Latin
// typeface of the major or minor font for the ASCII and high-ANSI fonts, the
// East Asian one for the East Asian fonts, the complex-script one for the
// bidirectional fonts. Empty when the theme has none.
std::wstring ThemeFontTypeface(const CTheme& theme, SimpleTypes::ETheme font);

// The typeface the major or minor font gives a script ("Jpan", "Arab",
// ...); empty when it names none.
std::wstring ScriptTypeface(const CTheme& theme, bool major, std::wstring_view script);

// The Latin typeface of the major or the minor font; "Times New Roman" when
// the theme has none, the converters' last resort.
std::wstring MajorLatinFont(const CTheme& theme);
std::wstring MinorLatinFont(const CTheme& theme);

// The theme new packages carry: the classic office colours, fonts and
// format scheme, named "Office Theme".
void BuildDefaultTheme(CTheme& theme);

// Writes the default theme as a file on its own (no registration); false
// when the file could not be written.
bool WriteDefaultTheme(const CFilePath& path);

} // namespace Drawing
} // namespace OOX
