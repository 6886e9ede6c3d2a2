#pragma once
// The content of the main document part (w:document): the page background,
// the body's blocks in document order and the properties of the last
// section. It reads the part's XML and writes it back as the complete part
// text. OOX::CDocument is the part itself: this content with the part's
// relationships, made by the word part factory when a package is loaded.
//
// Names are matched by namespace: a document that binds the main namespace to
// another prefix, or uses the Strict namespaces, reads completely. The root
// written declares the namespaces of the Transitional vocabulary, plus every
// further prefix the source root declared (so its mc:Ignorable list stays
// valid); w:conformance is read but not written, since what is written is
// Transitional.
#include "ooxml/package/FileContainer.h"
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/SectionTypes.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/Drawing.h"
#include "ooxml/word/SectPr.h"

#include "common/Status.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OOX {
namespace Logic {

// w:background
class CBackground : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CBackground)

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return et_Logic_Background; }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"color", m_oColor);
        f(ENamespace::W, L"themeColor", m_oThemeColor);
        f(ENamespace::W, L"themeShade", m_oThemeShade);
        f(ENamespace::W, L"themeTint", m_oThemeTint);
    }

    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oColor;
    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeTint;
    NSCommon::nullable<CDrawing> m_oDrawing; // w:drawing
    // Every other child (the VML page background v:background, with the
    // r:id of its fill), as read; written before w:drawing as in the schema.
    std::vector<CRawElement> m_arrOther;
};

class CDocumentContent
{
public:
    CDocumentContent() = default;
    CDocumentContent(const CDocumentContent& other);
    CDocumentContent& operator=(const CDocumentContent& other);
    ~CDocumentContent() = default;

    // Each reader starts from an empty model. False when the input cannot be
    // read, is not well-formed or its root is neither w:document nor
    // w:wordDocument; what was read before a fault stays in the model.
    bool ReadFile(const std::wstring& path);
    bool ReadBytes(const char* data, std::size_t size);
    bool ReadXml(const std::wstring& xml);
    // Reads the root and the background of the part's file and stops where
    // the body begins; false as ReadFile.
    bool ReadFileUntilBody(const std::wstring& path);
    // Receives the blocks of the body one at a time; false stops the reading.
    using BlockHandler = std::function<bool(const WritingElement& block)>;
    // Reads the part's file, handing each block of the body to onBlock and
    // dropping it before the next is read; the root, background and last
    // section properties are kept, shape types are not collected. A handler
    // that stops the reading is no failure. Fails when the file cannot be
    // read, is not well-formed or has another root.
    NSCommon::Status ReadFileHandingBlocks(const std::wstring& path, const BlockHandler& onBlock);

    // The whole part: XML declaration, root, background, body.
    void WriteXml(XmlUtils::CXmlSink& out) const;
    std::wstring toXML() const;
    // Writes the part as UTF-8 without a byte-order mark; false on failure.
    bool WriteFile(const std::wstring& path) const;
    // The same with the body read from bodyFile a block at a time
    // (ReadFileHandingBlocks), each block written as it is read and dropped:
    // this content's root and background, the file's blocks and last section
    // properties. False, with nothing written, also when the body cannot be
    // read.
    bool WriteFileWithBodyFrom(const std::wstring& path, const std::wstring& bodyFile) const;

    void Clear();

    NSCommon::nullable<SimpleTypes::CConformanceClass> m_oConformance;
    // Declarations of the source root beyond the ones always written.
    std::vector<std::pair<std::wstring, std::wstring>> m_arrRootNamespaces;
    NSCommon::nullable_string m_sIgnorable; // mc:Ignorable of the source root
    NSCommon::nullable<CBackground> m_oBackground;
    ElementList m_arrItems; // the blocks of w:body
    NSCommon::nullable<CSectionProperty> m_oSectPr;
    // Every v:shapetype anywhere in the part, as XML text in document order.
    std::vector<std::wstring> m_arrShapeTypes;

private:
    // onBlock null keeps the blocks; stopAtBody ends the reading where the
    // body begins.
    bool Read(XmlUtils::CXmlLiteReader& reader, const BlockHandler* onBlock = nullptr,
              bool stopAtBody = false);
    // False when onBlock stopped the reading.
    bool ReadBody(XmlUtils::CXmlLiteReader& reader, const BlockHandler* onBlock);
    void CollectShapeTypes(XmlUtils::CXmlLiteReader& reader);
    // The part up to the body's first block, and from its last block on.
    void WriteStart(XmlUtils::CXmlSink& out) const;
    static void WriteEnd(XmlUtils::CXmlSink& out, const NSCommon::nullable<CSectionProperty>& sectPr);
};

} // namespace Logic

// The main document part: its content and its relationships (styles,
// numbering, notes, headers, pictures, ...).
class CDocument : public File, public IFileContainer, public Logic::CDocumentContent
{
public:
    CDocument() = default;

    // Reads the part's file (ReadFile); false when it cannot be read, is not
    // well-formed or has another root.
    bool read(const CFilePath& path) override;
    // Reads the root and background only (ReadFileUntilBody) and keeps the
    // path: the body is read by ForEachBodyBlock and by write, from the file,
    // which must stay in place. The drawings of the body get the ids they
    // would have got among the package's other parts (the drawing-id scope
    // open while this reads goes on for them).
    bool ReadLeavingBody(const CFilePath& path);
    // Hands each block of the body to onBlock in document order: the blocks
    // read, or, for a document read without its body, the blocks of its file
    // read one at a time and each dropped before the next
    // (ReadFileHandingBlocks). Fails only when the file cannot be read.
    NSCommon::Status ForEachBodyBlock(const BlockHandler& onBlock);
    // The file the body was left in; empty when the body was read.
    const std::wstring& BodyFile() const { return m_sBodyFile; }
    // Writes the part, then its related parts and relationships, and
    // registers it under the content type it had in its package (a
    // macro-enabled document or a template stays one); false, with nothing
    // registered, when anything failed. A body left in its file is written
    // as it is read from there (WriteFileWithBodyFrom).
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;
    FileType type() const override { return FileTypes::Document; }

private:
    std::wstring m_sBodyFile; // set while the body is left in its file
    // The drawing ids of the package as its load saw them, for the body.
    std::shared_ptr<const Logic::CDrawingIdScope::State> m_bodyDrawingIds;
};

} // namespace OOX
