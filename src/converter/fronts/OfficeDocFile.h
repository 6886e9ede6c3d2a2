#pragma once
// The Word 97-2003 front: a DOC file to an unpacked DOCX folder.
#include "converter/fronts/FrontProgress.h"

#include <cstdint>
#include <string>

class COfficeDocFile
{
public:
    COfficeDocFile() = default;
    virtual ~COfficeDocFile() = default;
    COfficeDocFile(const COfficeDocFile&) = delete;
    COfficeDocFile& operator=(const COfficeDocFile&) = delete;

    std::wstring m_sTempFolder;

    // 0 on success; 0x80040306 encrypted without a password, 0x80040305 wrong
    // password, another non-zero code for other failures.
    virtual uint32_t LoadFromFile(const std::wstring& docPath, const std::wstring& docxFolder,
                                  const std::wstring& password, CConverterProgress* progress);
};
