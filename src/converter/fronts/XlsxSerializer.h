#pragma once
// The spreadsheet front of the editor binary converters and CSV.
#include <string>

class CXlsxSerializer
{
public:
    CXlsxSerializer() = default;
    virtual ~CXlsxSerializer() = default;
    CXlsxSerializer(const CXlsxSerializer&) = delete;
    CXlsxSerializer& operator=(const CXlsxSerializer&) = delete;

    virtual void SetFontDir(const std::wstring& fontDir) { m_sFontDir = fontDir; }
    // An unpacked XLSX folder (or a CSV file, by the options) to the spreadsheet editor binary.
    virtual bool XlsxToBinary(const std::wstring& binaryPath, const std::wstring& source,
                              const std::wstring& options);
    virtual void PrepareOutput(const std::wstring& options, const std::wstring& outputFolder,
                               const std::wstring& first, const std::wstring& second);
    // The spreadsheet editor binary to an unpacked XLSX folder (or a CSV file, by the options).
    virtual bool BinaryToXlsx(const std::wstring& binaryPath, const std::wstring& output,
                              const std::wstring& options, const std::wstring& first,
                              const std::wstring& second);

protected:
    std::wstring m_sFontDir;
};
