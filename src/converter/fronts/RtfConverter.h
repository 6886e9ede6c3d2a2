#pragma once
// The RTF front: DOCX folder to RTF and back.
#include <string>

class CRtfConverter
{
public:
    CRtfConverter() = default;
    virtual ~CRtfConverter() = default;
    CRtfConverter(const CRtfConverter&) = delete;
    CRtfConverter& operator=(const CRtfConverter&) = delete;

    std::wstring m_sTempFolder;

    // 0 on success, 1 on failure.
    virtual int ConvertDocxToRtf(const std::wstring& rtfPath, const std::wstring& docxFolder);
    virtual int ConvertRtfToDocx(const std::wstring& rtfPath, const std::wstring& docxFolder);
};
