#pragma once
// The plain-text converter: text to a DOCX folder and back.
#include <string>

class CTxtXmlFile
{
public:
    // 0 on success, 1 on failure.
    int TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder, const std::wstring& options);
    // 0 on success.
    int DocxToTxt(const std::wstring& textPath, const std::wstring& docxFolder, const std::wstring& options);
};
