#pragma once
// The parts of block content outside the body: footnotes (w:footnotes),
// endnotes (w:endnotes) and one part per header (w:hdr) or footer (w:ftr).
// Their content is read with the pull reader through the body's content
// table, so tracked changes, pictures, equations and content controls in a
// note or a header come back as they were; content the flow model does not
// model yet is kept as XML. Each part keeps its own related parts (images,
// hyperlinks) and writes them back with it.
#include "ooxml/types/ElementType.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/WordPartEnums.h"
#include "ooxml/word/WordPartSupport.h"

#include <string>
#include <vector>

namespace OOX {

// w:footnote or w:endnote: the kind is the name it was read as (getType
// et_w_footnote or et_w_endnote; et_Unknown before reading, and then it
// writes nothing).
class CFtnEdn : public WritingElementWithChilds<WritingElement>
{
public:
    CFtnEdn() = default;
    CFtnEdn(const CFtnEdn& other) : WritingElementWithChilds() { CopyFrom(other); }
    CFtnEdn& operator=(const CFtnEdn& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    ~CFtnEdn() override = default;

    // The attributes; the content is block content, read and written by hand.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"type", &CFtnEdn::m_oType);
        v.Attribute(ENamespace::W, L"id", &CFtnEdn::m_oId);
    }

    // Reads w:footnote or w:endnote; an element of another name is passed
    // over and leaves the note as it was.
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return m_eType; }
    // Empties the content and the attributes, and forgets the kind.
    void ClearItems() override;

    EElementType m_eType = et_Unknown;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable<SimpleTypes::CFtnEdn> m_oType;

private:
    void CopyFrom(const CFtnEdn& other);
};

namespace Word {

// footnotes.xml and endnotes.xml share their reading and writing; only the
// names differ.
class CNotesPart : public CWordPartFile
{
public:
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    WordPart::List<CFtnEdn> m_arrNotes;           // document order
    std::vector<Logic::CRawElement> m_arrUnknown; // root children the model does not know

protected:
    explicit CNotesPart(bool footnotes) : m_bFootnotes(footnotes) {}
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;

private:
    bool m_bFootnotes;
};

class CFootnotes : public CNotesPart
{
public:
    CFootnotes() : CNotesPart(true) {}
    explicit CFootnotes(const CFilePath& path) : CNotesPart(true) { CFootnotes::read(path); }
    FileType type() const override { return FileTypes::Footnotes; }
};

class CEndnotes : public CNotesPart
{
public:
    CEndnotes() : CNotesPart(false) {}
    explicit CEndnotes(const CFilePath& path) : CNotesPart(false) { CEndnotes::read(path); }
    FileType type() const override { return FileTypes::Endnotes; }
};

// A header or footer part. The kind is its root's name (w:hdr, w:ftr); a
// part read from a file of another root has none, an empty part type, and
// fails to write rather than write a file nothing points at.
class CHdrFtr : public CWordPartFile
{
public:
    static constexpr EElementType kHeader = et_w_hdr;
    static constexpr EElementType kFooter = et_w_ftr;

    CHdrFtr() = default;
    explicit CHdrFtr(const CFilePath& path) { CHdrFtr::read(path); }

    // Reads the part, then gathers the shape types.
    bool read(const CFilePath& path) override;
    FileType type() const override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;

    EElementType m_eType = et_Unknown;
    Logic::ElementList m_arrItems; // the blocks in document order
    // Every v:shapetype anywhere in the part, as XML text in document order
    // (they are also kept in place inside their pictures).
    std::vector<std::wstring> m_arrShapeTypes;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
