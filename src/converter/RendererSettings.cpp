#include "converter/RendererSettings.h"

#include "converter/DriverFiles.h"
#include "converter/Report.h"
#include "converter/StepStages.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/ScriptRenderer.h"

#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/FilePath.h"
#include "common/WideString.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace NSConverter {

namespace {

constexpr const wchar_t* kChangesFolder = L"changes";
constexpr const wchar_t* kChangedBinary = L"EditorWithChanges.bin";
constexpr const wchar_t* kChangesZip = L"changes.zip";
constexpr const wchar_t* kChangesStaging = L"changes_zip";

bool IsRendererError(const std::wstring& errorText)
{
    return errorText.find(L"error") != std::wstring::npos;
}

// "changes.zip" beside the destination: the change files and the pictures
// they use, gathered in T so that the source's "changes" folder is never
// written to (a picture named like a change file would replace it).
void WriteChangesZip(const Path& folder, const Path& D, const Path& T,
                     const std::vector<std::wstring>& images)
{
    const Path staging = MakeWorkFolder(T, kChangesStaging);
    std::vector<std::wstring> files;
    NSCommon::CollectFiles(Files::JoinPath(folder, kChangesFolder), files, false);
    std::set<std::wstring> names;
    for (const auto& file : files) {
        const std::wstring name = NSCommon::GetFileNameWithExtension(file);
        if (NSCommon::CopyBinaryFile(file, Files::JoinPath(staging, name)))
            names.insert(name);
    }
    const Path media = Files::JoinPath(folder, L"media");
    for (const auto& name : images) {
        if (!IsBareFileName(name) || names.count(name))
            continue;
        if (NSCommon::CopyBinaryFile(Files::JoinPath(media, name), Files::JoinPath(staging, name)))
            names.insert(name);
    }
    CArchiveHelper archive;
    archive.PackFolderOrFile(staging, Files::JoinPath(Files::GetFolderOfPath(D), kChangesZip), -1);
}

} // namespace

std::wstring BuildRendererSettingsXml(int sourceType, int targetType, const std::wstring& sourceFolder,
                                      const std::wstring& targetPath, const std::wstring& imagesFolder,
                                      const std::wstring& themesFolder, int32_t topItem,
                                      const std::wstring& extraText, const CConversionParams& P)
{
    NSCommon::CWideStringBuilder text;
    text.WriteString(L"<Settings><SrcFileType>");
    text.AddInt(sourceType);
    text.WriteString(L"</SrcFileType><DstFileType>");
    text.AddInt(targetType);
    text.WriteString(L"</DstFileType><SrcFilePath>");
    text.WriteEncodeXmlString(sourceFolder);
    text.WriteString(L"</SrcFilePath><DstFilePath>");
    text.WriteEncodeXmlString(targetPath);
    text.WriteString(L"</DstFilePath><FontsDirectory>");
    text.WriteEncodeXmlString(P.GetFontDir());
    text.WriteString(L"</FontsDirectory><ImagesDirectory>");
    text.WriteEncodeXmlString(imagesFolder);
    text.WriteString(L"</ImagesDirectory><ThemesDirectory>");
    text.WriteEncodeXmlString(themesFolder);
    text.WriteString(L"</ThemesDirectory>");
    if (P.m_nDocqParams) {
        text.WriteString(L"<DocqParams>");
        text.AddInt(*P.m_nDocqParams);
        text.WriteString(L"</DocqParams>");
    }
    text.WriteString(L"<Changes TopItem=\"");
    text.AddInt(topItem);
    text.WriteString(L"\">");
    const Path changes = Files::JoinPath(sourceFolder, kChangesFolder);
    if (Files::IsFolder(changes)) {
        std::vector<std::wstring> files;
        NSCommon::CollectFiles(changes, files, false);
        SortChangeFiles(files);
        for (const auto& file : files) {
            text.WriteString(L"<Change>");
            text.WriteEncodeXmlString(file);
            text.WriteString(L"</Change>");
        }
    }
    text.WriteString(L"</Changes>");
    text.WriteString(extraText);
    text.WriteString(L"</Settings>");
    return text.GetData();
}

void SortChangeFiles(std::vector<std::wstring>& files)
{
    std::stable_sort(files.begin(), files.end(), [](const std::wstring& a, const std::wstring& b) {
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    });
}

int32_t ReadFailedChangeIndex(const std::wstring& errorText)
{
    const std::size_t index = errorText.find(L"index");
    if (index == std::wstring::npos)
        return 0;
    const std::size_t open = errorText.find(L'"', index);
    if (open == std::wstring::npos)
        return 0;
    std::size_t close = errorText.find(L'"', open + 1);
    if (close == std::wstring::npos)
        close = errorText.size();
    return XmlUtils::GetInteger(std::wstring_view(errorText).substr(open + 1, close - open - 1));
}

ConversionResult ApplyChangesToBin(const Path& B, const Path& D, int type, const Path& T, const Path& H,
                                   Path& changedBinary, const CConversionParams& P)
{
    changedBinary = B;
    const Path folder = Files::GetFolderOfPath(B);
    if (!Files::IsFolder(Files::JoinPath(folder, kChangesFolder)))
        return kResultOk;

    const Path target = Files::JoinPath(T, kChangedBinary);
    const Path images = Files::JoinPath(folder, L"media");
    ConversionResult result = kResultOk;
    bool applied = false;
    std::vector<std::wstring> imagesInChanges;
    auto renderer = Fronts().CreateDocqRenderer(P.m_sAllFontsPath.value_or(std::wstring()));
    if (!renderer) {
        result = kResultChangesPartial;
    } else {
        int32_t topItem = -1;
        for (int attempt = 0; attempt < kMaxChangeAttempts; ++attempt) {
            std::wstring errorText;
            renderer->Execute(
                BuildRendererSettingsXml(type, type, folder, target, images, H, topItem, std::wstring(), P),
                errorText);
            if (!IsRendererError(errorText)) {
                applied = true;
                break;
            }
            PrintRendererError(errorText);
            result = kResultChangesPartial;
            const int32_t failedIndex = ReadFailedChangeIndex(errorText);
            if (failedIndex < 1 || failedIndex == topItem)
                break;
            topItem = failedIndex;
        }
        imagesInChanges = renderer->GetImagesInChanges();
    }
    // Only a binary that the renderer really wrote is read instead of B.
    if (applied && NSCommon::FileExists(target))
        changedBinary = target;
    else
        result = kResultChangesPartial;

    if (!D.empty() && !P.DontSaveAdditional())
        WriteChangesZip(folder, D, T, imagesInChanges);
    return result;
}

void PrintRendererError(const std::wstring& errorText)
{
    ReportLine("DocqRenderer:" + NSCommon::WideToUtf8(errorText));
}

CChangedBinary::CChangedBinary(const StepContext& c, int rendererFile, const Path& changesDestination)
    : m_source(c.source), m_binary(c.source)
{
    if (c.fromChanges)
        m_result = ApplyChangesToBin(c.source, changesDestination, rendererFile, c.temp, c.themeDir, m_binary,
                                     c.P());
}

CChangedBinary::~CChangedBinary()
{
    if (m_binary != m_source)
        Files::RemoveFile(m_binary);
}

} // namespace NSConverter
