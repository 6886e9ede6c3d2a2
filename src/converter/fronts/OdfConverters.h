#pragma once
// OpenDocument fronts: OOXML to OpenDocument and OpenDocument to OOXML.
#include "converter/fronts/FrontProgress.h"

#include <cstdint>
#include <string>

namespace Oox2Odf {

class Converter
{
public:
    // kind: "text" or "spreadsheet".
    Converter(const std::wstring& ooxFolder, const std::wstring& kind, const std::wstring& fontDir,
              CConverterProgress* progress);
    virtual ~Converter() = default;
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Failures are results here, never exceptions.
    virtual bool convert();
    virtual bool write(const std::wstring& odfFolder);

protected:
    Converter() = default;
};

} // namespace Oox2Odf

// An unpacked OpenDocument folder to a DOCX, XLSX or PPTX folder by the
// document kind: 0 on success, 0x80040306 encrypted, 0x80040300 otherwise.
uint32_t convert_odf_to_oox(const std::wstring& odfFolder, const std::wstring& ooxFolder,
                            const std::wstring& fontDir, bool presentationOnly, CConverterProgress* progress);
