#include "converter/fronts/FrontFactory.h"

#include "converter/fronts/ApplicationFonts.h"
#include "converter/fronts/DocxSerializer.h"
#include "converter/fronts/DrawingFile.h"
#include "converter/fronts/HtmlFile.h"
#include "converter/fronts/HtmlRenderer.h"
#include "converter/fronts/OdfConverters.h"
#include "converter/fronts/OfficeDocFile.h"
#include "converter/fronts/PPTFileConverter.h"
#include "converter/fronts/PPTXFile.h"
#include "converter/fronts/PdfRenderer.h"
#include "converter/fronts/RtfConverter.h"
#include "converter/fronts/ScriptRenderer.h"
#include "converter/fronts/TxtConverter.h"
#include "converter/fronts/XlsConverter.h"
#include "converter/fronts/XlsxSerializer.h"

namespace NSConverter {

namespace {
CFrontFactory& DefaultFactory()
{
    static CFrontFactory factory;
    return factory;
}
CFrontFactory* g_current = nullptr;
} // namespace

CFrontFactory::~CFrontFactory() = default;

std::unique_ptr<CDocxSerializer> CFrontFactory::CreateDocxSerializer()
{
    return std::make_unique<CDocxSerializer>();
}

std::unique_ptr<CXlsxSerializer> CFrontFactory::CreateXlsxSerializer()
{
    return std::make_unique<CXlsxSerializer>();
}

std::unique_ptr<CPPTXFile> CFrontFactory::CreatePptxFile()
{
    return std::make_unique<CPPTXFile>();
}

std::unique_ptr<CPPTFileConverter> CFrontFactory::CreatePptFileConverter()
{
    return std::make_unique<CPPTFileConverter>();
}

std::unique_ptr<CRtfConverter> CFrontFactory::CreateRtfConverter()
{
    return std::make_unique<CRtfConverter>();
}

std::unique_ptr<CTxtConverter> CFrontFactory::CreateTxtConverter()
{
    return std::make_unique<CTxtConverter>();
}

std::unique_ptr<COfficeDocFile> CFrontFactory::CreateOfficeDocFile()
{
    return std::make_unique<COfficeDocFile>();
}

std::unique_ptr<CXlsConverter> CFrontFactory::CreateXlsConverter(const std::wstring& xlsPath,
                                                                 const std::wstring& xlsxFolder,
                                                                 const std::wstring& password,
                                                                 const std::wstring& fontDir,
                                                                 CConverterProgress* progress)
{
    return std::make_unique<CXlsConverter>(xlsPath, xlsxFolder, password, fontDir, progress);
}

std::unique_ptr<Oox2Odf::Converter> CFrontFactory::CreateOox2OdfConverter(const std::wstring& ooxFolder,
                                                                          const std::wstring& kind,
                                                                          const std::wstring& fontDir,
                                                                          CConverterProgress* progress)
{
    return std::make_unique<Oox2Odf::Converter>(ooxFolder, kind, fontDir, progress);
}

uint32_t CFrontFactory::ConvertOdfToOox(const std::wstring& odfFolder, const std::wstring& ooxFolder,
                                        const std::wstring& fontDir, bool presentationOnly,
                                        CConverterProgress* progress)
{
    return convert_odf_to_oox(odfFolder, ooxFolder, fontDir, presentationOnly, progress);
}

std::unique_ptr<NSDocqRenderer::CDocqrenderer>
CFrontFactory::CreateDocqRenderer(const std::wstring& allFontsPath)
{
    return std::make_unique<NSDocqRenderer::CDocqrenderer>(allFontsPath);
}

std::unique_ptr<CApplicationFonts> CFrontFactory::CreateApplicationFonts()
{
    return std::make_unique<CApplicationFonts>();
}

std::unique_ptr<CPdfRenderer> CFrontFactory::CreatePdfRenderer(CApplicationFonts& fonts)
{
    return std::make_unique<CPdfRenderer>(fonts);
}

std::unique_ptr<IOfficeDrawingFile> CFrontFactory::CreateDrawingFile(DrawingFileKind kind,
                                                                     CApplicationFonts& fonts)
{
    switch (kind) {
    case DrawingFileKind::Pdf:
        return std::make_unique<PdfReader::CPdfReader>(fonts);
    case DrawingFileKind::DjVu:
        return std::make_unique<CDjVuFile>(fonts);
    case DrawingFileKind::Xps:
        return std::make_unique<CXpsFile>(fonts);
    }
    return nullptr;
}

std::unique_ptr<NSHtmlRenderer::COVTHTMLRenderer3> CFrontFactory::CreateHtmlRenderer()
{
    return std::make_unique<NSHtmlRenderer::COVTHTMLRenderer3>();
}

std::unique_ptr<CHtmlFile> CFrontFactory::CreateHtmlFile()
{
    return std::make_unique<CHtmlFile>();
}

CFrontFactory& Fronts()
{
    return g_current ? *g_current : DefaultFactory();
}

CScopedFrontFactory::CScopedFrontFactory(CFrontFactory& factory) : m_previous(g_current)
{
    g_current = &factory;
}

CScopedFrontFactory::~CScopedFrontFactory()
{
    g_current = m_previous;
}

} // namespace NSConverter
