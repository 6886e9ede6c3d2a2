#pragma once
// The plain-text converter as the steps see it: text to a DOCX folder and
// back (or straight into a DOCX file), source first, then destination.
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
    // Text straight into the DOCX file docxPath; workFolder takes the small
    // parts on the way. level and strategy: zlib's, for the package.
    virtual NSCommon::Status TxtToDocxPackage(const std::wstring& textPath, const std::wstring& docxPath,
                                              const std::wstring& workFolder, const std::wstring& options,
                                              int level, int strategy);
    virtual NSCommon::Status DocxToTxt(const std::wstring& docxFolder, const std::wstring& textPath,
                                       const std::wstring& options);
};
