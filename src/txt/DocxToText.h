#pragma once
// The text of an unpacked DOCX package: one line per paragraph of the main
// document in document order (table cells and content controls included),
// list labels in front, and the footnote and endnote texts after the body.
//
// The package is read once, into the word-processing model (OOX::CDocx:
// numbering, styles and notes as their model objects), and the text is taken
// from the model; nothing here reads XML of its own. The main document's body
// is read by its model class a block at a time as the text is made, each
// block dropped once its lines are out, so memory does not grow with it.
// List labels are counted here from the model's numbering and styles; where
// the model keeps several definitions of one identifier, the first counts.
//
// In a paragraph, the text of runs counts wherever they stand: inside
// hyperlinks, simple fields, smart tags, custom XML, insertions, moves to
// and inline content controls. Deleted text and moved-away text do not
// count, nor field instructions (only a field's result shows). w:br and
// w:cr end a line; w:tab and w:ptab are a tab; w:noBreakHyphen is "-"; w:sym
// is its character. A note reference becomes "[n]", n counting the notes in
// the order they are referred to; after the body a line of 27 hyphens and,
// for each note, "[n]" and the lines of its text.
#include "common/Status.h"
#include "txt/TxtNumbering.h"
#include "txt/TxtXmlEvent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OOX {
class CDocx;
class CFtnEdn;
class WritingElement;
namespace Logic {
class CParagraph;
} // namespace Logic
} // namespace OOX

namespace TxtXml {

class CDocxTextReader
{
public:
    CDocxTextReader();
    ~CDocxTextReader();
    CDocxTextReader(const CDocxTextReader&) = delete;
    CDocxTextReader& operator=(const CDocxTextReader&) = delete;

    // Loads the package in folder into the model, all but the main
    // document's body. A failure names the part and the cause: no main
    // document, a relationship part that cannot be read, a part of the model
    // (styles, numbering, notes, ..., the main document's root) that is not
    // well-formed or not of its kind, or a package beyond the loader's
    // limits. Nothing is converted after a failure.
    NSCommon::Status ReadDocx(const std::wstring& folder);

    // Receives the lines in order; false stops the conversion.
    using LineSink = std::function<bool(std::wstring_view line)>;

    // Converts the loaded main document, handing each line to sink as it is
    // made (the note lines come after the body), reporting progress between
    // 100,000 and 900,000. False when no package is loaded, the receiver
    // asked to stop, the sink refused a line or the body could not be read
    // (BodyFailure).
    bool ConvertDocument(const LineSink& sink, ITxtXmlEvent* event = nullptr);
    // Why the last ConvertDocument failed when the main document's body
    // could not be read (it is read as it is converted): names the part and
    // the cause. Success otherwise.
    const NSCommon::Status& BodyFailure() const { return m_failure; }
    // The same lines collected.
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
    void TakeStyles();
    void TakeNotes();
    // Converts blocks (paragraphs, tables, content controls, ...).
    void ConvertBlocks(const std::vector<std::unique_ptr<OOX::WritingElement>>& blocks, const LineSink& sink,
                       int nesting);
    void ConvertBlock(const OOX::WritingElement& block, const LineSink& sink, int nesting);
    void ParagraphLines(const OOX::Logic::CParagraph& paragraph, const LineSink& sink);
    void ConvertNote(bool footnote, int id);
    std::wstring LabelOf(const OOX::Logic::CParagraph& paragraph);
    // Numbering of a style, following w:basedOn.
    void StyleNumbering(const std::wstring& styleId, std::optional<int>& numId,
                        std::optional<int>& level) const;

    class CInline;
    friend class CInline;

    std::unique_ptr<OOX::CDocx> m_docx;
    bool m_hasNumbering = false;
    CTxtNumbering m_numbering;
    std::map<std::wstring, CStyle> m_styles;
    std::map<int, const OOX::CFtnEdn*> m_footnotes; // owned by m_docx
    std::map<int, const OOX::CFtnEdn*> m_endnotes;
    int m_noteCounter = 0;
    std::vector<std::wstring> m_noteLines;
    int m_noteNesting = 0;
    bool m_stopped = false; // a sink refused a line
    std::string m_mainPartName;
    NSCommon::Status m_failure;
};

} // namespace TxtXml
