#pragma once
// The spreadsheet front of the editor binary converters and CSV.
#include <string>

class CXlsxSerializer
{
public:
    void SetFontDir(const std::wstring& fontDir) { m_sFontDir = fontDir; }
    // An unpacked XLSX folder (or a CSV file, by the options) to the spreadsheet editor binary.
    bool XlsxToBinary(const std::wstring& binaryPath, const std::wstring& source,
                      const std::wstring& options);
    void PrepareOutput(const std::wstring& options, const std::wstring& outputFolder,
                       const std::wstring& first, const std::wstring& second);
    // The spreadsheet editor binary to an unpacked XLSX folder (or a CSV file, by the options).
    bool BinaryToXlsx(const std::wstring& binaryPath, const std::wstring& output, const std::wstring& options,
                      const std::wstring& first, const std::wstring& second);

private:
    std::wstring m_sFontDir;
};
