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

std::unique_ptr<CPPTXFile> MakePptxFile(const CConversionParams& P)
{
    auto file = Fronts().CreatePptxFile();
    if (file)
        file->SetFontDir(P.GetFontDir());
    return file;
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
    ReplaceAllText(text, kSlideShowMainType, kPresentationMainType);
    // Parts are written without a byte-order mark, as every other part is.
    const std::string bytes = NSCommon::WideToUtf8String(text, false);
    return NSCommon::WriteAllBytes(contentTypes, bytes.data(), bytes.size()) ? kResultOk
                                                                             : kResultConvertFailed;
}

namespace {

ConversionResult BinToPptxFolder(const StepContext& c, const Path& X)
{
    const CChangedBinary binary(c, RendererFile::Presentation, c.destination);
    auto file = MakePptxFile(c.P());
    if (!file || file->ConvertBinaryToPptx(binary.Get(), X, c.themeDir) != 0)
        return kResultConvertFailed;
    return binary.Result();
}

ConversionResult PptFileToPptxFolder(const StepContext& c, const Path& X)
{
    auto converter = Fronts().CreatePptFileConverter();
    if (!converter)
        return kResultConvertFailed;
    converter->m_strTempDirectory = c.temp;
    return converter->LoadFromFile(c.source, X) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult SlideShowToFolder(const StepContext& c, const Path& X)
{
    return c.formatFrom == Format::Ppsx ? ConvertPpsxToPptxFolder(c.source, X, c.P()) : kNotHandled;
}

} // namespace

const StepFamily kPresentationFamily = {
    Format::FamilyPresentation,
    Format::Pptx,
    Format::Pptq,
    Format::PresentationBinary,
    0,
    RendererFile::Presentation,
    PptxUnpacked,
    PptqUnpacked,
    ConvertPptxFolderToBin,
    BinToPptxFolder,
    Format::Ppt,
    Format::Odp,
    PptFileToPptxFolder,
    SlideShowToFolder,
    nullptr,
    0,
    nullptr,
    {},
    nullptr,
};

// ---- Steps of the direction table ----

ConversionResult ConvertPpsxToPptx(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, PpsxUnpacked);
    const ConversionResult result = ConvertPpsxToPptxFolder(c.source, folder, c.P());
    if (!IsStageSuccess(result))
        return kResultConvertFailed;
    return PackAfterStage(result, folder, c.destination);
}

} // namespace NSConverter
