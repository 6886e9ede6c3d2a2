#pragma once
// The numbering section back to the numbering part: the section is read
// whole into records, which then write the abstract numberings and the
// instances into the package writer's two texts, in the order read. What
// was read before a failure is still written.
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/PropertyRecordsReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OOX {
namespace Word {
class CDocxPackageWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

// A piece of a level text: literal text, or the number of a level (from 0).
struct CNumLevelTextPiece
{
    std::wstring text;
    std::optional<uint8_t> level;
};

struct CNumLevelRecord
{
    std::optional<int32_t> format, restart, start;
    std::optional<uint8_t> alignment, suffix;
    std::optional<std::vector<CNumLevelTextPiece>> text;
    // Whole w:pPr and w:rPr elements; empty when absent.
    std::wstring paragraphProperties, runProperties;
    // As read; escaped when written.
    std::optional<std::wstring> paragraphStyle;

    // Appends the w:lvl element numbered levelNumber.
    void Write(std::wstring& out, std::size_t levelNumber) const;
};

struct CAbstractNumRecord
{
    std::optional<int32_t> id;
    // As read; escaped when written.
    std::wstring styleLink, numStyleLink;
    std::vector<CNumLevelRecord> levels;

    // Appends the w:abstractNum element; nothing without an identifier.
    void Write(std::wstring& out) const;
};

struct CNumRecord
{
    std::optional<int32_t> id, abstractNumId;

    // Appends the w:num element; nothing without both identifiers.
    void Write(std::wstring& out) const;
};

class CBinaryNumberingTableReader
{
public:
    CBinaryNumberingTableReader(CRecordReader& reader, OOX::Word::CDocxPackageWriter& package);

    // The callback of the numbering section's items.
    int ReadItem(uint8_t type, int32_t length);
    // Appends what was read to the package's numbering texts and forgets it.
    void Write();

private:
    int ReadAbstractNum(int32_t length, CAbstractNumRecord& abstract);
    int ReadLevel(uint8_t type, int32_t size, CNumLevelRecord& level);
    int ReadLevelText(int32_t size, std::vector<CNumLevelTextPiece>& pieces);

    CRecordReader& m_oReader;
    OOX::Word::CDocxPackageWriter& m_oPackage;
    CPropertyRecordsReader m_oProperties;
    std::vector<CAbstractNumRecord> m_arrAbstractNums;
    std::vector<CNumRecord> m_arrNums;
};

} // namespace Document
} // namespace NSEditorBinary
