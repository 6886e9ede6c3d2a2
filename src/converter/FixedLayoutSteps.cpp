// Fixed-layout sources (PDF, DjVu, XPS) drawn page by page onto a renderer,
// and HTML, MHT and EPUB sources through the HTML file converter.
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/StepStages.h"
#include "converter/fronts/ApplicationFonts.h"
#include "converter/fronts/DrawingFile.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/HtmlFile.h"
#include "converter/fronts/HtmlRenderer.h"
#include "converter/fronts/PdfRenderer.h"

#include "common/File.h"

namespace NSConverter {

namespace {

std::wstring HtmlInternalPath(const CConversionParams& P)
{
    return P.m_sHtmlFileInternalPath.value_or(std::wstring());
}

} // namespace

ConversionResult DrawFixedLayoutOnRenderer(std::unique_ptr<IOfficeDrawingFile>& reader, IRenderer& renderer,
                                           const StepContext& c, CApplicationFonts& fonts)
{
    const Path& S = c.source;
    const int32_t F = c.formatFrom;
    const CConversionParams& P = c.P();
    switch (F) {
    case Format::Pdf:
        reader = Fronts().CreateDrawingFile(DrawingFileKind::Pdf, fonts);
        break;
    case Format::Djvu:
        reader = Fronts().CreateDrawingFile(DrawingFileKind::DjVu, fonts);
        break;
    case Format::Xps:
        reader = Fronts().CreateDrawingFile(DrawingFileKind::Xps, fonts);
        break;
    default:
        return kResultConvertFailed;
    }
    if (!reader)
        return kResultConvertFailed;
    reader->SetTempDirectory(c.temp);
    const std::wstring password = P.GetPassword();
    if (reader->LoadFromFile(S, std::wstring(), password, password)) {
        const int pages = reader->GetPagesCount();
        for (int page = 0; page < pages; ++page) {
            renderer.NewPage();
            renderer.BeginCommand(c_nPageType);
            double width = 0, height = 0, dpiX = 0, dpiY = 0;
            reader->GetPageInfo(page, &width, &height, &dpiX, &dpiY);
            // A resolution of zero or less has no page size to give.
            if (dpiX <= 0 || dpiY <= 0)
                return kResultConvertFailed;
            renderer.put_Width(25.4 / dpiX * width);
            renderer.put_Height(25.4 / dpiY * height);
            reader->DrawPageOnRenderer(&renderer, page, nullptr);
            renderer.EndCommand(c_nPageType);
        }
        return kResultOk;
    }
    if (F != Format::Pdf)
        return kResultConvertFailed;
    auto* pdf = dynamic_cast<PdfReader::CPdfReader*>(reader.get());
    if (!pdf || pdf->GetError() != PdfReader::c_nPasswordError)
        return kResultConvertFailed;
    if (password.empty()) {
        MakeOriginCopy(S, P);
        return kResultPasswordNeeded;
    }
    return kResultPasswordWrong;
}

ConversionResult ConvertFixedLayoutToAny(const StepContext& c)
{
    const Path& S = c.source;
    const Path& D = c.destination;
    const int32_t G = c.formatTo;
    const CConversionParams& P = c.P();
    auto fonts = Fronts().CreateApplicationFonts();
    if (!fonts)
        return kResultConvertFailed;
    InitApplicationFonts(*fonts, P);

    std::unique_ptr<IOfficeDrawingFile> reader;
    if (G == Format::Pdf) {
        if (c.formatFrom == Format::Pdf)
            return NSCommon::CopyBinaryFile(S, D) ? kResultOk : kResultConvertFailed;
        auto writer = Fronts().CreatePdfRenderer(*fonts);
        if (!writer)
            return kResultConvertFailed;
        writer->SetTempFolder(c.temp);
        ConversionResult result = DrawFixedLayoutOnRenderer(reader, *writer, c, *fonts);
        // A failed run leaves no destination, so there is nothing to save then.
        if (result == kResultOk && writer->SaveToFile(D) != 0)
            result = kResultConvertFailed;
        reader.reset();
        return result;
    }
    if (G == Format::DocumentBinary) {
        MakeOriginCopy(S, P);
        auto renderer = Fronts().CreateHtmlRenderer();
        if (!renderer || !renderer->CreateOfficeFile(Files::GetDirectoryFromPath(D), std::wstring()))
            return kResultConvertFailed;
        ConversionResult result = DrawFixedLayoutOnRenderer(reader, *renderer, c, *fonts);
        if (!renderer->CloseFile() && result == kResultOk)
            result = kResultConvertFailed;
        reader.reset();
        return result;
    }
    return kResultConvertFailed;
}

ConversionResult ConvertWebToBinFolder(const StepContext& c, const Path& X)
{
    const std::wstring internalPath = HtmlInternalPath(c.P());
    if (c.formatFrom == Format::Epub) {
        const Path folder = MakeWorkFolder(c.temp, WorkName::EpubUnpacked);
        if (UnpackToWorkFolder(c.source, folder) != kResultOk)
            return kResultConvertFailed;
        auto converter = Fronts().CreateHtmlFile();
        if (!converter)
            return kResultConvertFailed;
        std::wstring out;
        return converter->ConvertEpub(folder, out, X, internalPath) == 0 ? kResultOk : kResultConvertFailed;
    }
    auto converter = Fronts().CreateHtmlFile();
    if (!converter)
        return kResultConvertFailed;
    const int answer = c.formatFrom == Format::Mht ? converter->ConvertMht(c.source, X, internalPath)
                                                   : converter->Convert({c.source}, X, internalPath);
    return answer == 0 ? kResultOk : kResultConvertFailed;
}

} // namespace NSConverter
