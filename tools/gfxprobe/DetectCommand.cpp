// gfxprobe detect FILE: prints the codec number the raster frame would open
// the file under (0 when none) and the extension a converter would give the
// same bytes held in memory, e.g. "4 png".
#include "Commands.h"

#include "common/File.h"
#include "common/WideString.h"
#include "graphics/metafile/ImageTypeChecker.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pictures larger than this are not worth holding in memory for a probe.
constexpr uint64_t kMaxProbeFile = 256ull * 1024 * 1024;

int RunDetect(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: gfxprobe detect FILE\n");
        return 2;
    }
    const std::wstring path = NSCommon::Utf8ToWide(args[0]);
    std::vector<unsigned char> bytes;
    NSCommon::FileError error = NSCommon::FileError::None;
    if (!NSCommon::ReadAllBytes(path, bytes, kMaxProbeFile, &error)) {
        std::fprintf(stderr, "gfxprobe: %s: %s\n", args[0].c_str(), NSCommon::FileErrorText(error));
        return 1;
    }
    CImageTypeChecker checker;
    checker.IsImageFile(path);
    const std::wstring extension = CImageTypeChecker::GetExtensionByData(bytes.data(), bytes.size());
    std::printf("%d %s\n", static_cast<int>(checker.GetType()), NSCommon::WideToUtf8(extension).c_str());
    return 0;
}

const gfxprobe::CommandRegistration kDetect("detect", "FILE", RunDetect);

} // namespace
