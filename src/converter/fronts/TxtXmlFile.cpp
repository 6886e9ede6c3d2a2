// The plain-text converter of the build (src/txt).
#include "converter/fronts/TxtXmlFile.h"

#include "txt/TxtXmlFile.h"

int CTxtXmlFile::TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                           const std::wstring& options)
{
    TxtXml::CTxtXmlFile converter;
    return converter.TxtToDocx(textPath, docxFolder, options) == 0 ? 0 : 1;
}

int CTxtXmlFile::DocxToTxt(const std::wstring& textPath, const std::wstring& docxFolder,
                           const std::wstring& options)
{
    TxtXml::CTxtXmlFile converter;
    return converter.DocxToTxt(docxFolder, textPath, options) == 0 ? 0 : 1;
}
