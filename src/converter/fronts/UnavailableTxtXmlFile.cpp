// Stand-in until the plain-text converter is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/TxtXmlFile.h"

int CTxtXmlFile::TxtToDocx(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CTxtXmlFile::TxtToDocx");
    return 1;
}

int CTxtXmlFile::DocxToTxt(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CTxtXmlFile::DocxToTxt");
    return 1;
}
