// The plain-text converter of the build (src/txt).
#include "converter/fronts/TxtConverter.h"

#include "txt/TxtXmlFile.h"

NSCommon::Status CTxtConverter::TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                                          const std::wstring& options)
{
    TxtXml::CTxtXmlFile converter;
    return converter.TxtToDocx(textPath, docxFolder, options);
}

NSCommon::Status CTxtConverter::TxtToDocxPackage(const std::wstring& textPath, const std::wstring& docxPath,
                                                 const std::wstring& workFolder, const std::wstring& options,
                                                 int level, int strategy)
{
    TxtXml::CTxtXmlFile converter;
    return converter.TxtToDocxPackage(textPath, docxPath, workFolder, options, level, strategy);
}

NSCommon::Status CTxtConverter::DocxToTxt(const std::wstring& docxFolder, const std::wstring& textPath,
                                          const std::wstring& options)
{
    TxtXml::CTxtXmlFile converter;
    return converter.DocxToTxt(docxFolder, textPath, options);
}
