#include "graphics/fonts/FontDigitSize.h"

#include "common/LogSink.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontManager.h"

#include <algorithm>
#include <new>
#include <ostream>

namespace {

const std::pair<float, float> kFallback(7.0f, 8.0f);

bool NothingMeasured(float left, float right, float top, float bottom)
{
    return right < -65534 || bottom < -65534 || left > 65534 || top > 65534;
}

} // namespace

std::pair<float, float> MeasureDigitBox(const std::wstring& familyName, double size, double dpi, int style,
                                        CFontManager* manager)
{
    if (!manager)
        return kFallback;
    if (!manager->LoadFontByName(familyName, size, style, dpi, dpi) &&
        !manager->LoadFontByName(L"Arial", size, style, dpi, dpi))
        return kFallback;

    // The height stays the ink height of lower-case letters.
    if (!manager->LoadString(L"xxxxx", 0, 0))
        return kFallback;
    float left, right, top, bottom;
    manager->MeasureStringGlyphs(left, right, top, bottom);
    if (NothingMeasured(left, right, top, bottom))
        return kFallback;
    const float height = std::max(bottom - top, 0.0f);

    // Column widths count the maximum digit width: the widest advance, so a
    // narrow '1' or a wide '4' is measured as typesetting places it.
    double width = 0;
    bool measured = false;
    const CGlyphString& string = manager->GetGlyphString();
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
        manager->LoadString(std::wstring(1, digit), 0, 0);
        if (string.GetCount() != 1 || !string.Glyphs()[0].bitmapPresent)
            continue;
        width = std::max(width, static_cast<double>(string.m_endX - string.m_originX));
        measured = true;
    }
    if (!measured || !(width > 0))
        return kFallback;
    return {static_cast<float>(width), height};
}

std::pair<float, float> GetMaxDigitSizePixels(const std::wstring& familyName, double size, double dpi,
                                              int style, CApplicationFonts* fonts)
{
    NSCommon::log_sink() << L"[info] : GetMaxDigitSizePixels...";
    if (!fonts)
        return kFallback;
    // A font that cannot be held in memory is one more failure to measure.
    try {
        CFontManagerRef manager(fonts->GenerateFontManager());
        const std::pair<float, float> result = MeasureDigitBox(familyName, size, dpi, style, manager.get());
        manager->SetApplicationFonts(nullptr);
        NSCommon::log_sink() << L"ok" << std::endl;
        return result;
    } catch (const std::bad_alloc&) {
        return kFallback;
    }
}
