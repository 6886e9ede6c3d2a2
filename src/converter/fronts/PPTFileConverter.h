#pragma once
// The PowerPoint 97-2003 front: a PPT file to an unpacked PPTX folder.
#include <string>

class CPPTFileConverter
{
public:
    std::wstring m_strTempDirectory;

    // 0 on success.
    int LoadFromFile(const std::wstring& pptPath, const std::wstring& pptxFolder);
};
