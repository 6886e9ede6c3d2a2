#pragma once
// Paragraph and run properties read from the document binary back to
// WordprocessingML. The readers collect what the records hold (a later
// record of a kind replaces an earlier one) and write the children of w:pPr
// and w:rPr in the order of the schema, whatever order the records came in.
// Colours, theme colours and shading are small records with text forms that
// the table, section and style readers share.
//
// Every text from the stream (style identifiers, font names, languages) is
// escaped once, when it is written.
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/RevisionElementWriter.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace OOX {
namespace Word {
class CHeaderFooterWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

struct CRgbRecord
{
    uint8_t red = 255, green = 255, blue = 255;
    // RRGGBB in upper case.
    std::wstring ToHex() const;
};

struct CThemeColorRecord
{
    bool automatic = false;
    uint8_t color = 0, tint = 0, shade = 0;
    bool hasShade = false, hasTint = false, hasColor = false;

    bool Counts() const { return automatic || hasShade || hasTint || hasColor; }
    // The theme colour's name, its tint and its shade; empty when unset.
    std::wstring ToColorName() const;
    std::wstring ToTintHex() const;
    std::wstring ToShadeHex() const;
};

struct CShadingRecord
{
    uint8_t type = 1; // no shading
    CRgbRecord color;
    CThemeColorRecord themeColor;
    bool hasColor = false, hasThemeColor = false;

    // The w:shd element of a clear pattern with this fill; empty without one.
    std::wstring ToXml() const;
};

// Appends ' name="value"'; value is XML already.
void AppendAttribute(std::wstring& out, const wchar_t* name, const std::wstring& value);
// Millimetres to twips, halves away from zero, within the LONG range.
int32_t MmToTwips(double mm);
// Three bytes R, G, B; false (nothing read) when size is shorter.
bool ReadRgb(CBinaryStreamReader& stream, int32_t size, CRgbRecord& rgb);
// The revision items (author, date, identifier, user identifier) of a list
// of length bytes at the stream's position; the position is kept.
void ReadRevisionAttributes(CBinaryStreamReader& stream, int32_t length, CRevisionRecord& record);

// Lists of length bytes at the stream's position into their records. The
// loop's result is returned.
int ReadThemeColor(CRecordReader& reader, int32_t length, CThemeColorRecord& record);
int ReadShading(CRecordReader& reader, int32_t length, CShadingRecord& record);

// One border side.
struct CBorderRecord
{
    std::optional<CRgbRecord> color;
    std::optional<double> space, size;
    std::optional<uint8_t> value;
    CThemeColorRecord themeColor;
    bool hasThemeColor = false;
};
int ReadBorder(CRecordReader& reader, int32_t length, CBorderRecord& border);
// Appends the element w:name of a side; a side without a style writes nothing.
void AppendBorder(std::wstring& out, const wchar_t* name, const CBorderRecord& border);

struct CRunPropertiesRecord
{
    std::optional<bool> bold, italic, underline, strike, doubleStrike, caps, smallCaps, boldCs, italicCs, cs,
        rtl, vanish;
    // As read; escaped when written.
    std::optional<std::wstring> fontAscii, fontHAnsi, fontEastAsia, fontCs, rStyle, lang, langBidi,
        langEastAsia;
    std::optional<int32_t> size, sizeCs;
    std::optional<CRgbRecord> color, highlight;
    std::optional<uint8_t> vertAlign, fontHint;
    std::optional<double> spacing, position; // millimetres
    std::optional<CThemeColorRecord> themeColor;
    // Elements made when read.
    std::wstring shading, deletion, insertion, propertyChange;
    // The document defaults leave out every "off" form.
    bool defaultsMode = false;

    bool HasProperties() const;
    // Appends the whole w:rPr element; every font name written joins
    // usedFonts when given.
    void Write(std::wstring& out, std::set<std::wstring>* usedFonts) const;
};

class CPropertyRecordsReader
{
public:
    explicit CPropertyRecordsReader(CRecordReader& reader) : m_oReader(reader) {}

    // A run-properties list of length bytes into record.
    int ReadRunProperties(int32_t length, CRunPropertiesRecord& record);
    // A paragraph-properties list of length bytes; appends the children of
    // w:pPr (without the element itself) to out.
    int ReadParagraphProperties(int32_t length, std::wstring& out);

    // Set while a style's paragraph properties are read: a widow control
    // that is on is the default there and is left out.
    bool m_bStyleMode = false;
    // Font names the written run properties use; may be null.
    std::set<std::wstring>* m_pUsedFonts = nullptr;
    // The header and footer lists the references of a paragraph's section
    // index; without them a section gets no references.
    const OOX::Word::CHeaderFooterWriter* m_pHeadersFooters = nullptr;

private:
    int ReadRunProperty(uint8_t type, int32_t size, CRunPropertiesRecord& record);

    CRecordReader& m_oReader;
};

} // namespace Document
} // namespace NSEditorBinary
