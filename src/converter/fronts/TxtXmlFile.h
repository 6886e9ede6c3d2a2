#pragma once
// The plain-text converter: text to a DOCX folder and back.
#include <string>

class CTxtXmlFile
{
public:
    CTxtXmlFile() = default;
    virtual ~CTxtXmlFile() = default;
    CTxtXmlFile(const CTxtXmlFile&) = delete;
    CTxtXmlFile& operator=(const CTxtXmlFile&) = delete;

    // 0 on success, 1 on failure.
    virtual int TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                          const std::wstring& options);
    // 0 on success.
    virtual int DocxToTxt(const std::wstring& textPath, const std::wstring& docxFolder,
                          const std::wstring& options);
};
