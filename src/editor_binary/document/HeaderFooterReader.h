#pragma once
// The headers-and-footers section read back into header and footer parts:
// each entry becomes one part of the package writer's header or footer list
// (numbered per list over every such section), its content read like the
// body's. Sections read later refer to the entries by their place in the
// lists, so every entry gets its relationship once all are read.
#include "editor_binary/document/DocumentFraming.h"

namespace OOX {
namespace Word {
class CDocxPackageWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CCommentsStore;

class CHeaderFooterReader
{
public:
    // comments: the comments marks name; may be null.
    CHeaderFooterReader(CRecordReader& reader, OOX::Word::CDocxPackageWriter& package,
                        CCommentsStore* comments)
        : m_oReader(reader), m_oPackage(package), m_pComments(comments)
    {
    }

    // The callback of the section's items.
    int ReadSection(uint8_t type, int32_t length);

private:
    int ReadKind(uint8_t type, int32_t length);
    int ReadEntry(uint8_t type, int32_t length);

    CRecordReader& m_oReader;
    OOX::Word::CDocxPackageWriter& m_oPackage;
    CCommentsStore* m_pComments;
    bool m_bHeaders = true;
    int m_nKind = 0;
};

// Gives every header and footer of the package writer its relationship from
// the main document.
void RelateHeadersAndFooters(OOX::Word::CDocxPackageWriter& package);

} // namespace Document
} // namespace NSEditorBinary
