#pragma once
// Office math of a paragraph into math records: a math zone (m:oMath) or a
// math paragraph (m:oMathPara) with everything inside it, one record per
// element in document order, the parts of a structure in the order of the
// catalogue (MathRecords.h).
//
// Math elements that hold no text (bookmarks, proofing marks) leave no
// record; anything else the records cannot carry is refused, so the caller
// fails the conversion rather than drop it.
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/MathRecords.h"
#include "editor_binary/document/RunPropertiesWriter.h"
#include "ooxml/types/ElementXml.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace OOX {
namespace Logic {
class CCtrlPr;
class CMathPr;
class CMatrix;
class CRun;
class CRunProperty;
} // namespace Logic
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

class CMathWriter : public CBinaryItemWriter
{
public:
    // Writes an ordinary run of a math paragraph as a record of the given
    // type with the body of a paragraph-content run.
    using RunWriter = std::function<void(uint8_t type, const OOX::Logic::CRun& run)>;

    CMathWriter(CBinaryStreamWriter& stream, RunWriter runs)
        : CBinaryItemWriter(stream), m_fRuns(std::move(runs)), m_oRunProperties(stream)
    {
    }

    // Math runs give theme fonts the typefaces the document's other runs get.
    void SetThemeFonts(const std::optional<CThemeFonts>& fonts)
    {
        if (fonts)
            m_oRunProperties.SetThemeFonts(*fonts);
    }

    // The paragraph-content record of a math zone or math paragraph and its
    // body; any other element is refused.
    void WriteParagraphMath(const OOX::WritingElement& math);

    // The first element refused; empty while there is none.
    const std::wstring& Refused() const { return m_sRefused; }

    void WriteContent(const OOX::Logic::ElementList& items);
    void WriteMathPara(const OOX::Logic::ElementList& items);
    void WriteElement(const OOX::WritingElement& element);
    // Control properties as a record of type (a record of math content, or
    // property 11 of a property set).
    void WriteControl(uint8_t type, const OOX::Logic::CCtrlPr& control);
    void WriteRunBody(const OOX::Logic::ElementList& items);
    // An item of type holding the run properties; the one place where the
    // math writers hand run properties on.
    void WriteRunProperties(uint8_t type, const OOX::Logic::CRunProperty& properties);
    void Refuse(const std::wstring& element);

private:
    // A structure of repeated arguments with its property set (Pr) first;
    // count is what its property set reports (columns or rows).
    template <class Pr>
    void WriteList(const OOX::WritingElementWithChilds<OOX::WritingElement>& list, MathContentType record,
                   MathContentType properties, int32_t count, const OOX::Logic::CMatrix* matrix);

    RunWriter m_fRuns;
    CRunPropertiesWriter m_oRunProperties;
    std::wstring m_sRefused;
};

// The document's math settings as the items of the settings' math record
// (without the record itself), each setting the model holds once.
void WriteMathSettings(CBinaryStreamWriter& stream, const OOX::Logic::CMathPr& settings);

} // namespace Document
} // namespace NSEditorBinary
