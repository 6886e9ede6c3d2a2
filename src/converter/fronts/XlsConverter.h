#pragma once
// The Excel 97-2003 front: reads the workbook on construction, then converts
// it and writes the XLSX package into the folder given at construction.
#include "converter/fronts/FrontProgress.h"

#include <string>

class CXlsConverter
{
public:
    CXlsConverter(const std::wstring& xlsPath, const std::wstring& xlsxFolder, const std::wstring& password,
                  const std::wstring& fontDir, CConverterProgress* progress);
    virtual ~CXlsConverter() = default;
    CXlsConverter(const CXlsConverter&) = delete;
    CXlsConverter& operator=(const CXlsConverter&) = delete;

    bool isError() const { return m_bError; }
    bool isOlderVersion() const { return m_bOlderVersion; }
    bool isEncrypted() const { return m_bEncrypted; }

    // Each answers whether it did its part; a workbook that was not converted
    // or written whole is a failed conversion.
    virtual bool convert();
    virtual bool write();

protected:
    // For another implementation, which reads the workbook itself.
    CXlsConverter() = default;

    bool m_bError = true;
    bool m_bOlderVersion = false;
    bool m_bEncrypted = false;
};
