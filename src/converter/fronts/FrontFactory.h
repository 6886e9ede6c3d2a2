#pragma once
// Where the steps get their converter objects. Every step creates its fronts
// through the current factory; the default one makes the objects of this
// build. A test (or another build) installs its own factory for a scope.
#include "converter/fronts/FrontProgress.h"

#include <cstdint>
#include <memory>
#include <string>

class CDocxSerializer;
class CXlsxSerializer;
class CPPTXFile;
class CPPTFileConverter;
class CRtfConverter;
class CTxtConverter;
class COfficeDocFile;
class CXlsConverter;
class CApplicationFonts;
class CPdfRenderer;
class IOfficeDrawingFile;
class CHtmlFile;
namespace Oox2Odf {
class Converter;
}
namespace NSDocqRenderer {
class CDocqrenderer;
}
namespace NSHtmlRenderer {
class COVTHTMLRenderer3;
}

namespace NSConverter {

// Kinds of fixed-layout readers.
enum class DrawingFileKind { Pdf, DjVu, Xps };

class CFrontFactory
{
public:
    CFrontFactory() = default;
    virtual ~CFrontFactory();
    CFrontFactory(const CFrontFactory&) = delete;
    CFrontFactory& operator=(const CFrontFactory&) = delete;

    // A null object means the front could not be made; the step fails.
    virtual std::unique_ptr<CDocxSerializer> CreateDocxSerializer();
    virtual std::unique_ptr<CXlsxSerializer> CreateXlsxSerializer();
    virtual std::unique_ptr<CPPTXFile> CreatePptxFile();
    virtual std::unique_ptr<CPPTFileConverter> CreatePptFileConverter();
    virtual std::unique_ptr<CRtfConverter> CreateRtfConverter();
    virtual std::unique_ptr<CTxtConverter> CreateTxtConverter();
    virtual std::unique_ptr<COfficeDocFile> CreateOfficeDocFile();
    // The converter reads the workbook when it is made.
    virtual std::unique_ptr<CXlsConverter> CreateXlsConverter(const std::wstring& xlsPath,
                                                              const std::wstring& xlsxFolder,
                                                              const std::wstring& password,
                                                              const std::wstring& fontDir,
                                                              CConverterProgress* progress);
    virtual std::unique_ptr<Oox2Odf::Converter> CreateOox2OdfConverter(const std::wstring& ooxFolder,
                                                                       const std::wstring& kind,
                                                                       const std::wstring& fontDir,
                                                                       CConverterProgress* progress);
    // convert_odf_to_oox of this build.
    virtual uint32_t ConvertOdfToOox(const std::wstring& odfFolder, const std::wstring& ooxFolder,
                                     const std::wstring& fontDir, bool presentationOnly,
                                     CConverterProgress* progress);

    virtual std::unique_ptr<NSDocqRenderer::CDocqrenderer>
    CreateDocqRenderer(const std::wstring& allFontsPath);
    virtual std::unique_ptr<CApplicationFonts> CreateApplicationFonts();
    virtual std::unique_ptr<CPdfRenderer> CreatePdfRenderer(CApplicationFonts& fonts);
    virtual std::unique_ptr<IOfficeDrawingFile> CreateDrawingFile(DrawingFileKind kind,
                                                                  CApplicationFonts& fonts);
    virtual std::unique_ptr<NSHtmlRenderer::COVTHTMLRenderer3> CreateHtmlRenderer();
    virtual std::unique_ptr<CHtmlFile> CreateHtmlFile();
};

// The factory in use.
CFrontFactory& Fronts();

// Puts a factory in place until the end of the scope. Not for concurrent use:
// conversions run on one thread.
class CScopedFrontFactory
{
public:
    explicit CScopedFrontFactory(CFrontFactory& factory);
    ~CScopedFrontFactory();
    CScopedFrontFactory(const CScopedFrontFactory&) = delete;
    CScopedFrontFactory& operator=(const CScopedFrontFactory&) = delete;

private:
    CFrontFactory* m_previous;
};

} // namespace NSConverter
