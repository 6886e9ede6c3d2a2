#pragma once
// The RTF front: DOCX folder to RTF and back.
#include <string>

class CRtfConverter
{
public:
    std::wstring m_sTempFolder;

    // 0 on success, 1 on failure.
    int ConvertDocxToRtf(const std::wstring& rtfPath, const std::wstring& docxFolder);
    int ConvertRtfToDocx(const std::wstring& rtfPath, const std::wstring& docxFolder);
};
