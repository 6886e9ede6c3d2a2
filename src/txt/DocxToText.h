#pragma once
// The text of an unpacked DOCX package: one line per paragraph of the main
// document in document order (table cells and content controls included),
// list labels in front, and the footnote and endnote texts after the body.
//
// The package's parts are found through its relationships (OOX::CDocx). The
// main document is read one block at a time with the pull reader, so a
// document of any size costs the memory of its largest block; each paragraph
// goes through the flow model (OOX::Logic::CParagraph).
//
// In a paragraph, the text of runs counts wherever they stand: inside
// hyperlinks, simple fields, smart tags, custom XML, insertions, moves to
// and inline content controls. Deleted text and moved-away text do not
// count, nor field instructions (only a field's result shows). w:br and
// w:cr end a line; w:tab and w:ptab are a tab; w:noBreakHyphen is "-"; w:sym
// is its character. A note reference becomes "[n]", n counting the notes in
// the order they are referred to; after the body a line of 27 hyphens and,
// for each note, "[n]" and the lines of its text.
#include "txt/TxtNumbering.h"
#include "txt/TxtXmlEvent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace Logic {
class CParagraph;
} // namespace Logic
} // namespace OOX

namespace XmlUtils {
class CXmlLiteReader;
} // namespace XmlUtils

namespace TxtXml {

class CDocxTextReader
{
public:
    CDocxTextReader();
    ~CDocxTextReader();
    CDocxTextReader(const CDocxTextReader&) = delete;
    CDocxTextReader& operator=(const CDocxTextReader&) = delete;

    // Loads the package's relationships and the parts the text needs
    // (styles, numbering, notes). False when the folder holds no main
    // document or a relationship part of the package cannot be read.
    bool ReadDocx(const std::wstring& folder);

    // Converts the main document into lines, reporting progress between
    // 100,000 and 900,000. False when the main document is not well-formed
    // XML or the receiver asked to stop.
    bool ConvertDocument(std::vector<std::wstring>& lines, ITxtXmlEvent* event = nullptr);

    // The line(s) of one paragraph: more than one when it holds breaks.
    void ParagraphToText(const OOX::Logic::CParagraph& paragraph, std::vector<std::wstring>& lines);

    CTxtNumbering& Numbering() { return m_numbering; }

private:
    struct CStyle
    {
        std::wstring basedOn;
        std::optional<int> numId;
        std::optional<int> level;
    };
    struct CNote
    {
        std::wstring xml; // the w:footnote or w:endnote element
    };

    void ReadStyles(const std::vector<unsigned char>& bytes);
    void ReadNotes(const std::vector<unsigned char>& bytes, bool footnotes);
    // Converts the block children of the element the reader stands on.
    void ConvertBlocks(XmlUtils::CXmlLiteReader& reader, std::vector<std::wstring>& lines, int nesting);
    // Converts the branch of the mc:AlternateContent the reader stands on
    // that the model selects.
    void ConvertAlternateBlocks(XmlUtils::CXmlLiteReader& reader, std::vector<std::wstring>& lines,
                                int nesting);
    void ConvertNote(bool footnote, int id);
    std::wstring LabelOf(const OOX::Logic::CParagraph& paragraph);
    // Numbering of a style, following w:basedOn.
    void StyleNumbering(const std::wstring& styleId, std::optional<int>& numId,
                        std::optional<int>& level) const;

    class CInline;
    friend class CInline;

    std::wstring m_folder;
    std::wstring m_documentPath;
    bool m_hasNumbering = false;
    CTxtNumbering m_numbering;
    std::map<std::wstring, CStyle> m_styles;
    std::map<int, CNote> m_footnotes;
    std::map<int, CNote> m_endnotes;
    int m_noteCounter = 0;
    std::vector<std::wstring> m_noteLines;
    int m_noteNesting = 0;
};

} // namespace TxtXml
