#pragma once
// The plain-text converter as the steps see it: text to a DOCX folder and
// back, source first, then destination.
#include "common/Status.h"

#include <string>

class CTxtConverter
{
public:
    CTxtConverter() = default;
    virtual ~CTxtConverter() = default;
    CTxtConverter(const CTxtConverter&) = delete;
    CTxtConverter& operator=(const CTxtConverter&) = delete;

    virtual NSCommon::Status TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                                       const std::wstring& options);
    virtual NSCommon::Status DocxToTxt(const std::wstring& docxFolder, const std::wstring& textPath,
                                       const std::wstring& options);
};
