#include "ooxml/word/Notes.h"

#include "ooxml/package/PartName.h"

namespace OOX {

namespace {

// The prefixes block content may use, declared on every root of block
// content as office suites do.
void WriteBlockRootNamespaces(XmlUtils::CXmlSink& out, const CRootNamespaces& namespaces)
{
    namespaces.Write(out,
                     {L"wpc", L"mc", L"o", L"r", L"m", L"v", L"wp14", L"wp", L"w10", L"w", L"w14", L"wpg",
                      L"wpi", L"wne", L"wps"},
                     {L"w14", L"wp14"});
}

EElementType NoteKind(const XmlName& name)
{
    if (name.Is(ENamespace::W, L"footnote"))
        return et_w_footnote;
    if (name.Is(ENamespace::W, L"endnote"))
        return et_w_endnote;
    return et_Unknown;
}

} // namespace

void CFtnEdn::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen())
        return;
    const EElementType kind = NoteKind(ReaderName(reader));
    if (kind == et_Unknown) {
        Logic::SkipElement(reader);
        return;
    }
    m_eType = kind;
    ReadSchemaAttributes(reader, *this);
    Logic::ReadContent(reader, Logic::EContentLevel::Flow, items);
}

void CFtnEdn::WriteXml(XmlUtils::CXmlSink& out) const
{
    const wchar_t* name = m_eType == et_w_footnote  ? L"w:footnote"
                          : m_eType == et_w_endnote ? L"w:endnote"
                                                    : nullptr;
    if (name == nullptr)
        return;
    out += L"<";
    out += name;
    WriteSchemaAttributes(out, *this);
    out += L'>';
    Logic::WriteContent(out, items);
    out += L"</";
    out += name;
    out += L'>';
}

void CFtnEdn::ClearItems()
{
    WritingElementWithChilds::ClearItems();
    m_eType = et_Unknown;
    ClearSchema(*this);
}

void CFtnEdn::CopyFrom(const CFtnEdn& other)
{
    Logic::ReplaceThroughXml(*this, other);
}

namespace Word {

// ------------------------------------------------------------------- notes

bool CNotesPart::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, m_bFootnotes ? L"footnotes" : L"endnotes");
}

void CNotesPart::ClearPart()
{
    m_arrNotes.clear();
    m_arrUnknown.clear();
}

void CNotesPart::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    const wchar_t* noteName = m_bFootnotes ? L"footnote" : L"endnote";
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, noteName))
            m_arrNotes.push_back(NSCommon::MakeFrom<CFtnEdn>(reader));
        else if (Logic::CRawElement kept(reader); !kept.m_sXml.empty())
            m_arrUnknown.push_back(std::move(kept));
    });
}

void CNotesPart::WriteXml(XmlUtils::CXmlSink& out) const
{
    const wchar_t* root = m_bFootnotes ? L"w:footnotes" : L"w:endnotes";
    out += kXmlDeclaration;
    out += L'<';
    out += root;
    WriteBlockRootNamespaces(out, m_oRootNamespaces);
    out += L'>';
    for (const auto& note : m_arrNotes)
        if (note)
            note->WriteXml(out);
    for (const Logic::CRawElement& kept : m_arrUnknown)
        out += kept.m_sXml;
    out += L"</";
    out += root;
    out += L'>';
}

// ------------------------------------------------------- headers and footers

bool CHdrFtr::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"hdr") || ReaderIs(reader, ENamespace::W, L"ftr");
}

void CHdrFtr::ClearPart()
{
    m_eType = et_Unknown;
    m_arrItems.clear();
    m_arrShapeTypes.clear();
}

void CHdrFtr::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    m_eType = ReaderIs(reader, ENamespace::W, L"hdr") ? kHeader : kFooter;
    Logic::ReadContent(reader, Logic::EContentLevel::Flow, m_arrItems);
}

bool CHdrFtr::read(const CFilePath& path)
{
    if (!CWordPartFile::read(path))
        return false;
    XmlUtils::CXmlLiteReader scan;
    if (scan.FromFile(FilePathText(path)))
        Logic::CollectOuterXml(scan, ENamespace::V, L"shapetype", m_arrShapeTypes);
    return true;
}

FileType CHdrFtr::type() const
{
    if (m_eType == kHeader)
        return FileTypes::Header;
    if (m_eType == kFooter)
        return FileTypes::Footer;
    return FileType();
}

void CHdrFtr::WriteXml(XmlUtils::CXmlSink& out) const
{
    const wchar_t* root = m_eType == kHeader ? L"w:hdr" : m_eType == kFooter ? L"w:ftr" : nullptr;
    if (root == nullptr)
        return;
    out += kXmlDeclaration;
    out += L'<';
    out += root;
    WriteBlockRootNamespaces(out, m_oRootNamespaces);
    out += L'>';
    Logic::WriteContent(out, m_arrItems);
    out += L"</";
    out += root;
    out += L'>';
}

bool CHdrFtr::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    if (m_eType != kHeader && m_eType != kFooter)
        return false;
    return CWordPartFile::write(path, directory, content);
}

} // namespace Word
} // namespace OOX
