// gfxprobe fonts (--folder DIR | --selection DIR | --system) [--match NAME
// [--bold] [--italic]]: fills a font catalogue by scanning the font files of
// DIR, from DIR's font-selection file, or from the system's font folders, and
// prints one line per face, or with --match the face chosen for the family:
//   family  style  path  index  bold  italic  fixed  PANOSE  Unicode ranges
//   code-page ranges  weight  width  family class  kind  metrics
// separated by tabs (PANOSE and ranges in hex; metrics in 1/1000 em: average
// width, ascender, descender, line gap, x-height, cap height).
#include "Commands.h"

#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontMatch.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void PrintEntry(const CFontCatalogEntry& e)
{
    std::printf("%s\t%s\t%s\t%d\t%d\t%d\t%d\t", NSCommon::WideToUtf8(e.familyName).c_str(),
                NSCommon::WideToUtf8(e.styleName).c_str(), NSCommon::WideToUtf8(e.path).c_str(), e.faceIndex,
                e.bold, e.italic, e.fixedPitch);
    for (const uint8_t byte : e.panose)
        std::printf("%02X", byte);
    std::printf("\t%08X %08X %08X %08X\t%08X %08X\t%u\t%u\t%04X\t%d\t%d %d %d %d %d %d\n", e.unicodeRanges[0],
                e.unicodeRanges[1], e.unicodeRanges[2], e.unicodeRanges[3], e.codePageRanges[0],
                e.codePageRanges[1], e.weightClass, e.widthClass, static_cast<uint16_t>(e.familyClass),
                e.formatKind, e.averageWidth, e.ascender, e.descender, e.lineGap, e.xHeight, e.capHeight);
}

int Usage()
{
    std::fprintf(stderr, "usage: gfxprobe fonts (--folder DIR | --selection DIR | --system) "
                         "[--match NAME [--bold] [--italic]]\n");
    return 2;
}

int RunFonts(const std::vector<std::string>& args)
{
    std::string source;
    std::string folder;
    std::string matchName;
    bool match = false;
    bool bold = false;
    bool italic = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if ((arg == "--folder" || arg == "--selection") && i + 1 < args.size() && source.empty()) {
            source = arg;
            folder = args[++i];
        } else if (arg == "--system" && source.empty()) {
            source = arg;
        } else if (arg == "--match" && i + 1 < args.size()) {
            match = true;
            matchName = args[++i];
        } else if (arg == "--bold") {
            bold = true;
        } else if (arg == "--italic") {
            italic = true;
        } else {
            return Usage();
        }
    }
    if (source.empty())
        return Usage();

    CApplicationFonts fonts;
    CFontCatalog& catalog = *fonts.GetList();
    if (source == "--folder") {
        catalog.LoadFromFolder(NSCommon::Utf8ToWide(folder));
    } else if (source == "--selection") {
        if (!catalog.LoadFromFontSelectionBin(NSCommon::Utf8ToWide(folder))) {
            std::fprintf(stderr, "gfxprobe: %s/font_selection.bin cannot be read\n", folder.c_str());
            return 1;
        }
    } else {
        catalog.LoadFromFiles(CApplicationFonts::GetSetupFontFiles());
    }

    if (!match) {
        for (std::size_t i = 0; i < catalog.GetCount(); ++i)
            PrintEntry(catalog.GetEntry(i));
        return 0;
    }
    CFontRequest request;
    request.name = NSCommon::Utf8ToWide(matchName);
    request.bold = bold ? 1 : 0;
    request.italic = italic ? 1 : 0;
    const CFontCatalogEntry* chosen = catalog.GetByParams(request, true);
    if (!chosen) {
        std::fprintf(stderr, "gfxprobe: the catalogue is empty\n");
        return 1;
    }
    PrintEntry(*chosen);
    return 0;
}

const gfxprobe::CommandRegistration kFonts("fonts",
                                           "(--folder DIR | --selection DIR | --system) "
                                           "[--match NAME [--bold] [--italic]]",
                                           RunFonts);

} // namespace
