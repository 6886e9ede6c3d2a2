#pragma once
// Section properties of the model into a section item list, for the body's
// last section and for the section a paragraph ends, and the headers and
// footers those sections refer to. A reference does not name a part in the
// binary: it is an index into the header or footer list, which the
// headers-and-footers section then writes entry by entry, each with its
// kind and its own content. A part referred to twice is written twice.
#include "common/Status.h"
#include "editor_binary/document/PropertyValueWriter.h"

#include <set>
#include <vector>

namespace ComplexTypes {
namespace Word {
class CHdrFtrRef;
}
} // namespace ComplexTypes

namespace OOX {
class IFileContainer;
namespace Logic {
class CSectionProperty;
}
namespace Word {
class CHdrFtr;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

// The items of a section list.
enum class SectionItemType : uint8_t {
    PageSize = 0,
    PageMargins = 1,
    Settings = 2,
    HeaderReferences = 3,
    FooterReferences = 4,
    ReferenceIndex = 5,
    PageNumbering = 6,
    Revision = 7,
    Columns = 8,
    PageBorders = 9,
};
// Inside the revision item, after the revision items: the former section.
constexpr uint8_t kSectionChangeProperties = 9;

enum class PageSizeType : uint8_t { Width = 0, Height = 1, Orientation = 2 };
enum class PageMarginType : uint8_t { Left = 0, Top = 1, Right = 2, Bottom = 3, Header = 4, Footer = 5 };
enum class SectionSettingType : uint8_t { TitlePage = 0, EvenAndOddHeaders = 1, Type = 2 };
enum class ColumnsType : uint8_t {
    EqualWidth = 0,
    Num = 1,
    Sep = 2,
    Space = 3,
    Column = 4,
    ColumnSpace = 5,
    ColumnWidth = 6
};
enum class PageBordersType : uint8_t {
    Display = 0,
    OffsetFrom = 1,
    ZOrder = 2,
    Bottom = 3,
    Left = 4,
    Right = 5,
    Top = 6
};
enum class PageBorderType : uint8_t {
    Color = 7,
    Frame = 8,
    Shadow = 10,
    Space = 11,
    Size = 12,
    ColorTheme = 13,
    Value = 16
};

// The headers-and-footers section: two lists and the entries' kinds.
enum class HdrFtrType : uint8_t { Headers = 0, Footers = 1, First = 2, Even = 3, Default = 4, Content = 5 };

// The kinds of a reference's w:type: default 0, even 1, first 2.
class CHeaderFooterWriter : public CBinaryItemWriter
{
public:
    // document holds the relationships every reference is resolved in; may
    // be null (no reference resolves then).
    CHeaderFooterWriter(CBinaryStreamWriter& stream, const OOX::IFileContainer* document)
        : CBinaryItemWriter(stream), m_pDocument(document)
    {
    }

    // Appends the parts the references lead to and writes one index item per
    // appended entry. References without type or identifier, or whose
    // identifier leads to no header or footer part, are passed over.
    void AddReferences(const std::vector<ComplexTypes::Word::CHdrFtrRef>& references, bool headers);
    // The body of the headers-and-footers section. Comments in skipped are
    // not marked (replies); may be null.
    void Write(const std::set<int32_t>* skipped);
    // Ok, or the first refusal of a header's or footer's content.
    const NSCommon::Status& GetStatus() const { return m_oStatus; }

private:
    struct Entry
    {
        const OOX::Word::CHdrFtr* part;
        int kind;
    };
    void WriteList(const std::vector<Entry>& entries, const std::set<int32_t>* skipped);

    const OOX::IFileContainer* m_pDocument;
    std::vector<Entry> m_arrHeaders;
    std::vector<Entry> m_arrFooters;
    NSCommon::Status m_oStatus;
};

class CSectionPropertiesWriter
{
public:
    // headersFooters collects the references; null where sections have none
    // (the stories of headers and footers).
    CSectionPropertiesWriter(CBinaryStreamWriter& stream, CHeaderFooterWriter* headersFooters,
                             bool evenAndOddHeaders)
        : m_oWriter(stream), m_pHeadersFooters(headersFooters), m_bEvenAndOddHeaders(evenAndOddHeaders)
    {
    }

    // The items of one section list, without an enclosing header.
    void Write(const OOX::Logic::CSectionProperty& section);

private:
    CPropertyWriter m_oWriter;
    CHeaderFooterWriter* m_pHeadersFooters;
    bool m_bEvenAndOddHeaders;
};

} // namespace Document
} // namespace NSEditorBinary
