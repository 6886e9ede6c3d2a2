#pragma once
// A section item list read back into the children of w:sectPr. The reader
// collects what the items hold into a record (a later item of a kind
// replaces an earlier one) and the record writes the children in the order
// of the schema, whatever order the items came in. Header and footer
// references are indexes into the lists of headers and footers read
// before; an index outside them is passed over.
#include "editor_binary/document/DocumentFraming.h"

#include <cstdint>
#include <optional>
#include <string>

namespace OOX {
namespace Word {
class CHeaderFooterWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

struct CSectionPropertiesRecord
{
    std::wstring references;
    // An A4 portrait page; lengths in millimetres.
    double pageWidth = 210, pageHeight = 297;
    bool landscape = false;
    double left = 30, top = 20, right = 15, bottom = 20;
    std::optional<double> header, footer;
    std::optional<bool> titlePage, evenAndOddHeaders;
    std::optional<uint8_t> type;
    std::optional<int32_t> pageNumberStart;
    // Elements made when read.
    std::wstring change, pageBorders;
    std::wstring columns = L"<w:cols w:space=\"708\"/>";

    // The children of w:sectPr. The even-and-odd-headers setting is not
    // among them: it belongs to the settings.
    std::wstring ToXml() const;
};

class CSectionPropertiesReader
{
public:
    // headersFooters holds the lists references index; null where a
    // section has no references (the former section of a revision).
    CSectionPropertiesReader(CRecordReader& reader, const OOX::Word::CHeaderFooterWriter* headersFooters)
        : m_oReader(reader), m_pHeadersFooters(headersFooters)
    {
    }

    // A section item list of length bytes into record; the loop's result.
    int Read(int32_t length, CSectionPropertiesRecord& record);

private:
    int ReadItem(uint8_t type, int32_t length, CSectionPropertiesRecord& record);
    int ReadReferences(int32_t length, bool headers, CSectionPropertiesRecord& record);
    int ReadColumns(int32_t length, CSectionPropertiesRecord& record);
    int ReadPageBorders(int32_t length, CSectionPropertiesRecord& record);

    CRecordReader& m_oReader;
    const OOX::Word::CHeaderFooterWriter* m_pHeadersFooters;
};

} // namespace Document
} // namespace NSEditorBinary
