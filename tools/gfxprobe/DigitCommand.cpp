// gfxprobe digit FAMILY SIZE [--dpi N] [--bold] [--italic] [--folder DIR]:
// measures one character of the family at SIZE points (96 dpi unless given)
// as spreadsheet column widths do and prints "WIDTH HEIGHT" in pixels with
// four decimals. The catalogue comes from the system's font folders, or from
// scanning DIR (an empty folder gives the 7 x 8 fallback).
#include "Commands.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontDigitSize.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: gfxprobe digit FAMILY SIZE [--dpi N] [--bold] [--italic] [--folder DIR]\n");
    return 2;
}

int RunDigit(const std::vector<std::string>& args)
{
    std::vector<std::string> positional;
    std::string folder;
    bool hasFolder = false;
    double dpi = 96;
    int style = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--dpi" && i + 1 < args.size()) {
            NSCommon::NumberScan scan;
            dpi = NSCommon::ParseDouble(args[++i], &scan);
            if (!scan.hasDigits || !(dpi > 0))
                return Usage();
        } else if (arg == "--bold") {
            style |= 1;
        } else if (arg == "--italic") {
            style |= 2;
        } else if (arg == "--folder" && i + 1 < args.size()) {
            hasFolder = true;
            folder = args[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2)
        return Usage();
    NSCommon::NumberScan scan;
    const double size = NSCommon::ParseDouble(positional[1], &scan);
    if (!scan.hasDigits || !(size > 0))
        return Usage();

    CApplicationFonts fonts;
    if (hasFolder)
        fonts.GetList()->LoadFromFolder(NSCommon::Utf8ToWide(folder));
    else
        fonts.GetList()->LoadFromFiles(CApplicationFonts::GetSetupFontFiles());
    const auto measured =
        GetMaxDigitSizePixels(NSCommon::Utf8ToWide(positional[0]), size, dpi, style, &fonts);
    std::printf("%s %s\n", NSCommon::DoubleToStringFixed(measured.first, 4).c_str(),
                NSCommon::DoubleToStringFixed(measured.second, 4).c_str());
    return 0;
}

const gfxprobe::CommandRegistration
    kDigit("digit", "FAMILY SIZE [--dpi N] [--bold] [--italic] [--folder DIR]", RunDigit);

} // namespace
