#include "converter/ConversionDirection.h"
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/Steps.h"

#include "common/ArchiveHelper.h"

#include <cstdio>

namespace NSConverter {

namespace {
// The folder of a path, or the working folder when the path has none.
Path FolderOrCurrent(const Path& path)
{
    Path folder = Files::GetFolderOfPath(path);
    return folder.empty() ? Path(L".") : folder;
}
} // namespace

Path MakeWorkFolder(const Path& temp, const wchar_t* name)
{
    const Path folder = Files::JoinPath(temp, name);
    Files::MakeFolder(folder);
    return folder;
}

bool CopySourceAsOrigin(const Path& source, const Path& destination)
{
    const std::size_t dot = source.rfind(L'.');
    const Path name = dot == Path::npos ? Path(L"origin") : L"origin" + source.substr(dot);
    return Files::CopyWholeFile(source, Files::JoinPath(Files::GetDirectoryFromPath(destination), name));
}

ConversionResult ReportNotAvailable(const char* what)
{
    std::fprintf(stderr, "%s: not available in this build\n", what);
    return kResultConvertFailed;
}

ConversionResult ConvertFolderToZip(const Path& folder, const Path& destination)
{
    CArchiveHelper archive;
    return archive.PackFolderOrFile(folder, destination, -1) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertZipToFolder(const Path& archivePath, const Path& folder)
{
    CArchiveHelper archive;
    if (Files::IsFolder(folder))
        return archive.UnpackToFolder(archivePath, folder) == 0 ? kResultOk : kResultConvertFailed;

    // A new destination folder appears whole or not at all: unpack beside it
    // under a private name and rename it into place.
    Path parent = Files::GetDirectoryFromPath(folder);
    const Path staging = Files::MakeUniqueFolder(parent, L".dorvex-");
    if (staging.empty())
        return kResultConvertFailed;
    if (archive.UnpackToFolder(archivePath, staging) == 0 && Files::RenamePath(staging, folder))
        return kResultOk;
    Files::RemoveTree(staging);
    return kResultConvertFailed;
}

ConversionResult ConvertEditorContainerToAny(const Path& S, int32_t F, const Path& D, int32_t G,
                                             const Path& T, const Path& H, bool C, const CConversionParams& P)
{
    if (G & Format::FamilyEditorBinary)
        return ConvertZipToFolder(S, FolderOrCurrent(D));

    const Path folder = MakeWorkFolder(T, WorkName::DocqUnpacked);
    if (ConvertZipToFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    const Path editorBin = Files::JoinPath(folder, WorkName::EditorBin);
    switch (F) {
    case Format::Docq:
        return ConvertDocumentBinToAny(editorBin, D, G, T, H, C, P);
    case Format::Xlsq:
        return ConvertSpreadsheetBinToAny(editorBin, D, G, T, H, C, P);
    case Format::Pptq:
        return ConvertPresentationBinToAny(editorBin, D, G, T, H, C, P);
    default:
        return kResultConvertFailed;
    }
}

// Directions 23 and 24: a container unpacked beside the destination binary,
// and the folder of a binary (with its media) packed into a container.
ConversionResult ConvertContainerToBinaryFolder(const Path& S, const Path& D)
{
    return ConvertZipToFolder(S, FolderOrCurrent(D));
}

ConversionResult ConvertBinaryFolderToContainer(const Path& S, const Path& D)
{
    return ConvertFolderToZip(FolderOrCurrent(S), D);
}

} // namespace NSConverter
