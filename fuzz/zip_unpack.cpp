// Fuzz entry for unpacking an archive to disk: the input is written to a
// file and unpacked into a fresh folder under low caps. Whatever the archive
// says, nothing may appear beside the destination, and the whole work folder
// must be removable afterwards.
#include "common/ArchiveHelper.h"
#include "common/ArchiveReader.h"
#include "common/Directory.h"
#include "common/File.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"dorvex-fuzz-unpack-");
    if (work.empty())
        return 0;
    const std::wstring archive = work + L"/in.zip";
    const std::wstring destination = work + L"/out";
    if (NSCommon::WriteAllBytes(archive, data, size) && NSCommon::CreateFolder(destination)) {
        NSCommon::CArchiveLimits limits;
        limits.maxTotalBytes = 16u << 20;
        limits.maxEntries = 1000;
        limits.ratioCheckFloor = 1u << 20;
        limits.totalRatioFloor = 4u << 20;
        CArchiveHelper helper;
        helper.SetLimits(limits);
        helper.UnpackToFolder(archive, destination);
        // Only the archive and the destination are in the work folder.
        const auto files = NSCommon::GetFilesInFolder(work, false);
        const auto folders = NSCommon::GetSubFolders(work);
        if (files.size() != 1 || folders.size() != 1 || folders[0] != destination)
            std::abort();
    }
    if (!NSCommon::DeleteDirectory(work, true))
        std::abort();
    return 0;
}
