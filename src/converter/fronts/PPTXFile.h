#pragma once
// The presentation front of the editor binary converters.
#include <string>

class CPPTXFile
{
public:
    CPPTXFile() = default;
    virtual ~CPPTXFile() = default;
    CPPTXFile(const CPPTXFile&) = delete;
    CPPTXFile& operator=(const CPPTXFile&) = delete;

    virtual int SetFontDir(const std::wstring& fontDir);
    // 0 on success.
    virtual int ConvertPptxToBinary(const std::wstring& pptxFolder, const std::wstring& binaryPath);
    virtual int ConvertBinaryToPptx(const std::wstring& binaryPath, const std::wstring& pptxFolder,
                                    const std::wstring& themesFolder);

protected:
    std::wstring m_sFontDir;
};
