// Reads arbitrary bytes as a theme part, and as a theme-override part when
// the root says so, writes it, and reads what was written again: the writer
// must always produce a part that reads back and settles on one text.
// Scheme colours and theme fonts are looked up on whatever was read.
#include "common/WideString.h"
#include "ooxml/drawing/ThemeColors.h"
#include "ooxml/drawing/ThemePart.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

template <class Part> void ReadWriteRead(const std::wstring& text)
{
    Part part;
    if (!part.ReadXml(text))
        return; // what a broken part leaves is kept as far as it was read
    const std::wstring once = part.toXML();
    Part again;
    if (!again.ReadXml(once)) {
        std::fprintf(stderr, "the written part does not read:\n%s\n", NSCommon::WideToUtf8(once).c_str());
        std::abort();
    }
    // The first reading may bind prefixes differently from the written
    // text; from the second reading on the text must not change.
    const std::wstring twice = again.toXML();
    Part third;
    if (!third.ReadXml(twice) || third.toXML() != twice) {
        std::fprintf(stderr, "the written part does not settle:\n%s\n", NSCommon::WideToUtf8(twice).c_str());
        std::abort();
    }
}

void LookUp(const std::wstring& text)
{
    OOX::CTheme theme;
    theme.ReadXml(text);
    const OOX::Drawing::CColorMap map;
    for (int value = SimpleTypes::shemecolorvalAccent1; value <= SimpleTypes::shemecolorvalTx2; ++value) {
        OOX::Drawing::CSolidColorFillProperties fill;
        fill.m_oSchemeClr.Init().m_oVal =
            std::wstring(NSCommon::PrintEnum(static_cast<SimpleTypes::EShemeColorVal>(value)));
        OOX::Drawing::ArgbColor argb = 0;
        OOX::Drawing::ResolveColor(fill, theme.ColorScheme(), map, argb);
    }
    for (int font = SimpleTypes::themeMajorAscii; font <= SimpleTypes::themeMinorHAnsi; ++font)
        (void)OOX::Drawing::ThemeFontTypeface(theme, static_cast<SimpleTypes::ETheme>(font));
    (void)OOX::Drawing::ScriptTypeface(theme, true, L"Jpan");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = NSCommon::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    if (text.find(L"themeOverride") != std::wstring::npos)
        ReadWriteRead<OOX::CThemeOverride>(text);
    else
        ReadWriteRead<OOX::CTheme>(text);
    LookUp(text);
    return 0;
}
