// Stand-ins for the closed libraries of the product family that this build
// does not have: the PDF writer, the fixed-layout readers, the HTML renderer
// and the HTML file converter. Each names itself once, when it is asked for
// the work whose answer the step relies on, and fails.
#include "converter/Steps.h"
#include "converter/fronts/DrawingFile.h"
#include "converter/fronts/HtmlFile.h"
#include "converter/fronts/HtmlRenderer.h"
#include "converter/fronts/PdfRenderer.h"

int CPdfRenderer::OnlineWordToPdf(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CPdfRenderer");
    return 1;
}

int CPdfRenderer::OnlineWordToPdfFromBinary(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CPdfRenderer");
    return 1;
}

int CPdfRenderer::SaveToFile(const std::wstring&)
{
    NSConverter::ReportNotAvailable("CPdfRenderer");
    return 1;
}

bool CUnavailableDrawingFile::LoadFromFile(const std::wstring&, const std::wstring&, const std::wstring&,
                                           const std::wstring&)
{
    NSConverter::ReportNotAvailable(m_name);
    return false;
}

void CUnavailableDrawingFile::GetPageInfo(int, double* width, double* height, double* dpiX, double* dpiY)
{
    *width = 0;
    *height = 0;
    *dpiX = 72;
    *dpiY = 72;
}

namespace NSHtmlRenderer {

bool COVTHTMLRenderer3::CreateOfficeFile(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("NSHtmlRenderer::COVTHTMLRenderer3");
    return false;
}

bool COVTHTMLRenderer3::CloseFile()
{
    return false;
}

} // namespace NSHtmlRenderer

int CHtmlFile::Convert(const std::vector<std::wstring>&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CHtmlFile");
    return 1;
}

int CHtmlFile::ConvertMht(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CHtmlFile");
    return 1;
}

int CHtmlFile::ConvertEpub(const std::wstring&, std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CHtmlFile");
    return 1;
}
