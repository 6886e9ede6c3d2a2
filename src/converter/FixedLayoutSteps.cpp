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
                                           const Path& S, int32_t F, const Path&, const Path& T,
                                           const CConversionParams& P, CApplicationFonts& fonts)
{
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
    reader->SetTempDirectory(T);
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

ConversionResult ConvertFixedLayoutToAny(const Path& S, int32_t F, const Path& D, int32_t G, const Path& T,
                                         const CConversionParams& P)
{
    auto fonts = Fronts().CreateApplicationFonts();
    if (!fonts)
        return kResultConvertFailed;
    InitApplicationFonts(*fonts, P);

    std::unique_ptr<IOfficeDrawingFile> reader;
    if (G == Format::Pdf) {
        if (F == Format::Pdf)
            return NSCommon::CopyBinaryFile(S, D) ? kResultOk : kResultConvertFailed;
        auto writer = Fronts().CreatePdfRenderer(*fonts);
        if (!writer)
            return kResultConvertFailed;
        writer->SetTempFolder(T);
        ConversionResult result = DrawFixedLayoutOnRenderer(reader, *writer, S, F, D, T, P, *fonts);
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
        ConversionResult result = DrawFixedLayoutOnRenderer(reader, *renderer, S, F, D, T, P, *fonts);
        if (!renderer->CloseFile() && result == kResultOk)
            result = kResultConvertFailed;
        reader.reset();
        return result;
    }
    return kResultConvertFailed;
}

ConversionResult ConvertHtmlToBinFolder(const Path& S, const Path& X, const Path&, const CConversionParams& P)
{
    auto converter = Fronts().CreateHtmlFile();
    if (!converter)
        return kResultConvertFailed;
    return converter->Convert({S}, X, HtmlInternalPath(P)) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertMhtToBinFolder(const Path& S, const Path& X, const Path&, const CConversionParams& P)
{
    auto converter = Fronts().CreateHtmlFile();
    if (!converter)
        return kResultConvertFailed;
    return converter->ConvertMht(S, X, HtmlInternalPath(P)) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertEpubToBinFolder(const Path& S, const Path& X, const Path& T,
                                        const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, WorkName::EpubUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    auto converter = Fronts().CreateHtmlFile();
    if (!converter)
        return kResultConvertFailed;
    std::wstring out;
    return converter->ConvertEpub(folder, out, X, HtmlInternalPath(P)) == 0 ? kResultOk
                                                                            : kResultConvertFailed;
}

} // namespace NSConverter
