#pragma once
// The HTML file converter of the product family (a closed library): HTML,
// MHT and EPUB into a folder holding the document editor binary "Editor.bin".
#include <string>
#include <vector>

class CHtmlFile
{
public:
    CHtmlFile() = default;
    virtual ~CHtmlFile() = default;
    CHtmlFile(const CHtmlFile&) = delete;
    CHtmlFile& operator=(const CHtmlFile&) = delete;

    // Each answers 0 on success.
    virtual int Convert(const std::vector<std::wstring>& sources, const std::wstring& outputFolder,
                        const std::wstring& internalPath);
    virtual int ConvertMht(const std::wstring& source, const std::wstring& outputFolder,
                           const std::wstring& internalPath);
    virtual int ConvertEpub(const std::wstring& epubFolder, std::wstring& out,
                            const std::wstring& outputFolder, const std::wstring& internalPath);
};
