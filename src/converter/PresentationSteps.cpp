// Steps whose source or target is a presentation.
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/RendererSettings.h"
#include "converter/StepStages.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/PPTFileConverter.h"
#include "converter/fronts/PPTXFile.h"

#include "common/File.h"
#include "common/WideString.h"

namespace NSConverter {

namespace {

using namespace WorkName;

constexpr const wchar_t* kSlideShowMainType =
    L"application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml";
constexpr const wchar_t* kPresentationMainType =
    L"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";

Path EditorBinIn(const Path& folder)
{
    return Files::JoinPath(folder, EditorBin);
}

std::unique_ptr<CPPTXFile> MakePptxFile(const CConversionParams& P)
{
    auto file = Fronts().CreatePptxFile();
    if (file)
        file->SetFontDir(P.GetFontDir());
    return file;
}

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// ---- Single stages ----

ConversionResult ConvertPptxFolderToBin(const Path& X, const Path& B, const CConversionParams& P)
{
    auto file = MakePptxFile(P);
    if (!file)
        return kResultConvertFailed;
    return file->ConvertPptxToBinary(X, B) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertBinToPptxFolder(const Path& B, const Path& D, const Path& X, const Path& T, bool C,
                                        const Path& H, const CConversionParams& P)
{
    Path binary = B;
    ConversionResult result = kResultOk;
    if (C)
        result = ApplyChangesToBin(B, D, RendererFile::Presentation, T, H, binary, P);
    auto file = MakePptxFile(P);
    if (!file || file->ConvertBinaryToPptx(binary, X, H) != 0)
        result = kResultConvertFailed;
    if (binary != B)
        Files::RemoveFile(binary);
    return result;
}

ConversionResult ConvertPptFileToPptxFolder(const Path& S, const Path& X, const Path& T,
                                            const CConversionParams&)
{
    auto converter = Fronts().CreatePptFileConverter();
    if (!converter)
        return kResultConvertFailed;
    converter->m_strTempDirectory = T;
    return converter->LoadFromFile(S, X) == 0 ? kResultOk : kResultConvertFailed;
}

// A slide show is a presentation package that opens in show mode; only its
// main content type differs.
ConversionResult ConvertPpsxToPptxFolder(const Path& S, const Path& X, const CConversionParams&)
{
    if (UnpackToWorkFolder(S, X) != kResultOk)
        return kResultConvertFailed;
    const Path contentTypes = Files::JoinPath(X, L"[Content_Types].xml");
    std::wstring text;
    if (!NSCommon::FileExists(contentTypes) || !NSCommon::ReadAllTextUtf8(contentTypes, text))
        return kResultConvertFailed;
    ReplaceAll(text, kSlideShowMainType, kPresentationMainType);
    // Parts are written without a byte-order mark, as every other part is.
    const std::string bytes = NSCommon::WideToUtf8String(text, false);
    return NSCommon::WriteAllBytes(contentTypes, bytes.data(), bytes.size()) ? kResultOk
                                                                             : kResultConvertFailed;
}

ConversionResult ConvertPptxFolderToAny(const Path& X, const Path& D, int32_t G, const Path& T, const Path& H,
                                        bool C, const CConversionParams& P)
{
    if (IsInFamily(G, Format::FamilyPresentation))
        return G == Format::Pptx ? ConvertFolderToZip(X, D) : kResultConvertFailed;
    if (G == Format::PresentationBinary)
        return ConvertPptxFolderToBin(X, D, P);

    const Path binary = EditorBinIn(MakeWorkFolder(T, PptqUnpacked));
    const ConversionResult result = ConvertPptxFolderToBin(X, binary, P);
    if (!IsStageSuccess(result))
        return result;
    return ConvertPresentationBinToAny(binary, D, G, T, H, C, P);
}

// ---- Steps of the direction table ----

ConversionResult ConvertPptxToPptq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptqUnpacked);
    return PackAfterStage(ConvertPptxToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertPptqToPptx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                   const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptqUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertBinToPptx(EditorBinIn(folder), D, T, C, H, P);
}

ConversionResult ConvertPptxToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptxUnpacked);
    if (UnpackToWorkFolder(S, folder) == kResultOk)
        return ConvertPptxFolderToBin(folder, D, P);

    // A package that did not unpack whole is never converted in part; only a
    // protected package, which is no zip at all, goes on.
    CFileFormatChecker checker;
    if (checker.CheckFile(S) && checker.m_nFileType == Format::EncryptedPackage)
        return ConvertCryptToBin(S, D, T, P);
    return kResultConvertFailed;
}

ConversionResult ConvertBinToPptx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptxUnpacked);
    return PackAfterStage(ConvertBinToPptxFolder(S, D, folder, T, C, H, P), folder, D);
}

ConversionResult ConvertPpsxToPptx(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PpsxUnpacked);
    const ConversionResult result = ConvertPpsxToPptxFolder(S, folder, P);
    if (!IsStageSuccess(result))
        return kResultConvertFailed;
    return PackAfterStage(result, folder, D);
}

ConversionResult ConvertPptFileToPptx(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptxUnpacked);
    const ConversionResult result = ConvertPptFileToPptxFolder(S, folder, T, P);
    if (!IsStageSuccess(result))
        return kResultConvertFailed;
    return PackAfterStage(result, folder, D);
}

ConversionResult ConvertPptFileToPptq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptqUnpacked);
    return PackAfterStage(ConvertPptFileToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertPptFileToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, PptxUnpacked);
    if (ConvertPptFileToPptxFolder(S, folder, T, P) != kResultOk)
        return kResultConvertFailed;
    return ConvertPptxFolderToBin(folder, D, P);
}

ConversionResult ConvertPresentationBinToAny(const Path& S, const Path& D, int32_t G, const Path& T,
                                             const Path& H, bool C, const CConversionParams& P)
{
    if (G == Format::Pptq)
        return PackEditorContainer(S, D, T);
    if (G == Format::Pdf)
        return ConvertBinToPdfWithRenderer(RendererFile::Presentation, S, D, T, H, P);
    if (!IsInFamily(G, Format::FamilyPresentation))
        return kResultConvertFailed;

    const Path folder = MakeWorkFolder(T, PptxUnpacked);
    const ConversionResult result = ConvertBinToPptxFolder(S, D, folder, T, C, H, P);
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertPptxFolderToAny(folder, D, G, T, H, C, P));
}

ConversionResult ConvertPresentationToAny(const Path& S, int32_t F, const Path& T, const CConversionParams& P)
{
    const Path D = P.m_sFileTo.value_or(Path());
    const int32_t G = P.m_nFormatTo.value_or(0);
    const Path H = P.m_sThemeDir.value_or(Path());
    const bool C = P.m_bFromChanges.value_or(false);

    const Path folder = MakeWorkFolder(T, PptxUnpacked);
    ConversionResult result = kResultConvertFailed;
    switch (F) {
    case Format::Pptx:
        result = UnpackToWorkFolder(S, folder);
        break;
    case Format::Ppt:
        result = ConvertPptFileToPptxFolder(S, folder, T, P);
        break;
    case Format::Odp:
        result = ConvertOdfToOoxFolder(S, folder, T, P);
        break;
    case Format::Ppsx:
        result = ConvertPpsxToPptxFolder(S, folder, P);
        break;
    default:
        return kResultConvertFailed;
    }
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertPptxFolderToAny(folder, D, G, T, H, C, P));
}

} // namespace NSConverter
