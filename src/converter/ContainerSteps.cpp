#include "converter/ConversionDirection.h"
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/Report.h"
#include "converter/Steps.h"

#include "converter/StepStages.h"
#include "converter/fronts/ApplicationFonts.h"

#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/NativePath.h"

#include <cstdio>

namespace NSConverter {

namespace {
// The folder of a path, or the working folder when the path has none.
Path FolderOrCurrent(const Path& path)
{
    Path folder = Files::GetFolderOfPath(path);
    return folder.empty() ? Path(L".") : folder;
}
constexpr const wchar_t* kMediaFolder = L"media";

// Copies the files below from into to, keeping their relative paths.
bool CopyFolderFiles(const Path& from, const Path& to)
{
    if (!NSCommon::CreateDirectories(to))
        return false;
    std::vector<std::wstring> files;
    NSCommon::CollectFiles(from, files, true);
    for (const auto& file : files) {
        if (file.size() <= from.size() + 1)
            return false;
        const Path target = Files::JoinPath(to, file.substr(from.size() + 1));
        if (!NSCommon::CreateDirectories(Files::GetDirectoryFromPath(target)) ||
            !NSCommon::CopyBinaryFile(file, target))
            return false;
    }
    return true;
}
} // namespace

Path FolderOfPathOrCurrent(const Path& path)
{
    return FolderOrCurrent(path);
}

ConversionResult UnpackToWorkFolder(const Path& archivePath, const Path& folder)
{
    CArchiveHelper archive;
    if (archive.UnpackToFolder(archivePath, folder) == 0)
        return kResultOk;
    NoteFailure(NSCommon::Status(NSCommon::StatusCode::BadFormat, NSCommon::ToNativePath(archivePath),
                                 "the package could not be unpacked"));
    return kResultConvertFailed;
}

ConversionResult PackAfterStage(ConversionResult stage, const Path& folder, const Path& destination)
{
    if (!IsStageSuccess(stage))
        return stage;
    return ConvertFolderToZip(folder, destination) == kResultOk ? stage : kResultConvertFailed;
}

ConversionResult PackEditorContainer(const Path& binary, const Path& destination, const Path& T)
{
    const Path staging = Files::MakeUniqueFolder(T, L"container-");
    if (staging.empty() || !NSCommon::CopyBinaryFile(binary, Files::JoinPath(staging, WorkName::EditorBin)))
        return kResultConvertFailed;
    const Path media = Files::JoinPath(FolderOrCurrent(binary), kMediaFolder);
    if (Files::IsFolder(media) && !CopyFolderFiles(media, Files::JoinPath(staging, kMediaFolder)))
        return kResultConvertFailed;
    return ConvertFolderToZip(staging, destination);
}

ConversionResult UnpackEditorContainer(const Path& archivePath, const Path& folder, const Path& T)
{
    const Path staging = Files::MakeUniqueFolder(T, L"container-");
    if (staging.empty() || UnpackToWorkFolder(archivePath, staging) != kResultOk)
        return kResultConvertFailed;
    const Path binary = Files::JoinPath(staging, WorkName::EditorBin);
    if (!Files::IsRegularFile(binary) || !NSCommon::CreateDirectories(folder) ||
        !NSCommon::CopyBinaryFile(binary, Files::JoinPath(folder, WorkName::EditorBin)))
        return kResultConvertFailed;
    const Path media = Files::JoinPath(staging, kMediaFolder);
    if (Files::IsFolder(media) && !CopyFolderFiles(media, Files::JoinPath(folder, kMediaFolder)))
        return kResultConvertFailed;
    return kResultOk;
}

void ReplaceAllText(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsBareFileName(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"/\\") == std::wstring::npos && name.find(L'\0') == std::wstring::npos;
}

void MakeOriginCopy(const Path& source, const CConversionParams& P)
{
    if (!P.DontSaveAdditional())
        CopySourceAsOrigin(source, P.m_sFileTo.value_or(Path()));
}

ConversionResult ReaderAnswerToResult(uint32_t answer, const Path& source, const CConversionParams& P)
{
    switch (answer) {
    case 0:
        return kResultOk;
    case kReaderPasswordNeeded:
        MakeOriginCopy(source, P);
        return kResultPasswordNeeded;
    case kReaderPasswordWrong:
        return kResultPasswordWrong;
    default:
        return kResultConvertFailed;
    }
}

void InitApplicationFonts(CApplicationFonts& fonts, const CConversionParams& P)
{
    const std::wstring folder = P.GetFontDir();
    if (!folder.empty())
        fonts.InitializeFromFolder(folder, true);
    else
        fonts.Initialize(true);
}

Path MakeWorkFolder(const Path& temp, const wchar_t* name)
{
    const Path folder = Files::JoinPath(temp, name);
    Files::MakeFolder(folder);
    return folder;
}

bool CopySourceAsOrigin(const Path& source, const Path& destination)
{
    // The extension of the file name only: a dot in a folder name is no extension.
    const Path fileName = Files::GetFileName(source);
    const std::size_t dot = fileName.rfind(L'.');
    const Path name = dot == Path::npos ? Path(L"origin") : L"origin" + fileName.substr(dot);
    return Files::CopyWholeFile(source, Files::JoinPath(Files::GetDirectoryFromPath(destination), name));
}

ConversionResult ReportNotAvailable(const char* what)
{
    ReportLine(std::string(what) + ": not available in this build");
    return kResultConvertFailed;
}

ConversionResult ConvertFolderToZip(const Path& folder, const Path& destination)
{
    CArchiveHelper archive;
    if (archive.PackFolderOrFile(folder, destination, -1) == 0)
        return kResultOk;
    NoteFailure(NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::ToNativePath(destination),
                                 "the package could not be written"));
    return kResultConvertFailed;
}

ConversionResult ConvertZipToFolder(const Path& archivePath, const Path& folder)
{
    if (Files::IsFolder(folder))
        return UnpackToWorkFolder(archivePath, folder);

    // A new destination folder appears whole or not at all: unpack beside it
    // under a private name and rename it into place.
    Path parent = Files::GetDirectoryFromPath(folder);
    const Path staging = Files::MakeUniqueFolder(parent, L".dorvex-");
    if (staging.empty())
        return kResultConvertFailed;
    if (UnpackToWorkFolder(archivePath, staging) == kResultOk && Files::RenamePath(staging, folder))
        return kResultOk;
    Files::RemoveTree(staging);
    return kResultConvertFailed;
}

ConversionResult ConvertFolderToZip(const StepContext& c)
{
    return ConvertFolderToZip(c.source, c.destination);
}

ConversionResult ConvertZipToFolder(const StepContext& c)
{
    return ConvertZipToFolder(c.source, c.destination);
}

ConversionResult ConvertEditorContainerToAny(const StepContext& c)
{
    if (c.formatTo & Format::FamilyEditorBinary)
        return UnpackEditorContainer(c.source, FolderOrCurrent(c.destination), c.temp);

    const Path folder = MakeWorkFolder(c.temp, WorkName::DocqUnpacked);
    if (ConvertZipToFolder(c.source, folder) != kResultOk)
        return kResultConvertFailed;
    for (const StepFamily* family : {&kDocumentFamily, &kSpreadsheetFamily, &kPresentationFamily})
        if (c.formatFrom == family->container)
            return ConvertFamilyBinToAny(*family, c.WithSource(EditorBinIn(folder)));
    return kResultConvertFailed;
}

// Directions 23 and 24: a container's binary and media unpacked beside the
// destination binary, and a binary with its media packed into a container.
ConversionResult ConvertContainerToBinaryFolder(const StepContext& c)
{
    return UnpackEditorContainer(c.source, FolderOrCurrent(c.destination), c.temp);
}

ConversionResult ConvertBinaryFolderToContainer(const StepContext& c)
{
    return PackEditorContainer(c.source, c.destination, c.temp);
}

} // namespace NSConverter
