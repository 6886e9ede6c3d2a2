#pragma once
// The PowerPoint 97-2003 front: a PPT file to an unpacked PPTX folder.
#include <string>

class CPPTFileConverter
{
public:
    CPPTFileConverter() = default;
    virtual ~CPPTFileConverter() = default;
    CPPTFileConverter(const CPPTFileConverter&) = delete;
    CPPTFileConverter& operator=(const CPPTFileConverter&) = delete;

    std::wstring m_strTempDirectory;

    // 0 on success.
    virtual int LoadFromFile(const std::wstring& pptPath, const std::wstring& pptxFolder);
};
