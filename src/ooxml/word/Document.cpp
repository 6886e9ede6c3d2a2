#include "ooxml/word/Document.h"

#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/package/PartName.h"

#include <string_view>

namespace OOX {
namespace Logic {

namespace {

// The second pass over the bytes only looks for v:shapetype. A document whose
// encoding writes names in ASCII bytes (it starts with '<' and holds no zero
// byte, which UTF-16 and UTF-32 would) has none without the word, and skips it.
bool MayHoldShapeTypes(const char* data, std::size_t size)
{
    const std::string_view bytes(data, size);
    if (bytes.find('\0') != std::string_view::npos)
        return true;
    const std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (start >= bytes.size() || bytes[start] != '<')
        return true;
    return bytes.find("shapetype") != std::string_view::npos;
}

// The 2003 word-processing XML wraps sections and border groups of the body;
// their children are body children in place.
constexpr std::wstring_view kAuxHintUri = L"http://schemas.microsoft.com/office/word/2003/auxHint";

// The namespaces every document root declares, in this order.
constexpr ENamespace kRootNamespaces[] = {
    ENamespace::Wpc, ENamespace::MC,   ENamespace::O,   ENamespace::R,   ENamespace::M,
    ENamespace::V,   ENamespace::WP14, ENamespace::WP,  ENamespace::W10, ENamespace::W,
    ENamespace::W14, ENamespace::Wpg,  ENamespace::Wpi, ENamespace::Wne, ENamespace::Wps,
};

bool IsFixedPrefix(std::wstring_view prefix)
{
    for (ENamespace ns : kRootNamespaces)
        if (ConventionalPrefix(ns) == prefix)
            return true;
    return false;
}

bool IsAuxHintWrapper(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.GetNamespaceURI() != kAuxHintUri)
        return false;
    const std::wstring local = reader.GetNodeLocalName();
    return local == L"sect" || local == L"pBdrGroup";
}

} // namespace

// ---------------------------------------------------------------- background

void CBackground::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        if (ReaderName(reader).Is(ENamespace::W, L"drawing")) {
            m_oDrawing = reader;
            continue;
        }
        CRawElement other(reader);
        if (!other.m_sXml.empty())
            m_arrOther.push_back(std::move(other));
    }
}

void CBackground::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:background";
    if (m_oColor.IsInit())
        WriteAttributeAfterBlank(out, L"w:color", m_oColor->ToRgbString());
    if (m_oThemeColor.IsInit())
        WriteAttributeAfterBlank(out, L"w:themeColor", m_oThemeColor->ToString());
    if (m_oThemeShade.IsInit())
        WriteAttributeAfterBlank(out, L"w:themeShade", m_oThemeShade->ToString());
    if (m_oThemeTint.IsInit())
        WriteAttributeAfterBlank(out, L"w:themeTint", m_oThemeTint->ToString());
    if (!m_oDrawing.IsInit() && m_arrOther.empty()) {
        out += L"/>";
        return;
    }
    out += L'>';
    for (const CRawElement& other : m_arrOther)
        other.WriteXml(out);
    if (m_oDrawing.IsInit())
        m_oDrawing->WriteXml(out);
    out += L"</w:background>";
}

// ------------------------------------------------------------------ document

CDocumentContent::CDocumentContent(const CDocumentContent& other)
{
    *this = other;
}

CDocumentContent& CDocumentContent::operator=(const CDocumentContent& other)
{
    if (this != &other) {
        const std::wstring xml = other.toXML();
        const auto conformance = other.m_oConformance;
        ReadXml(xml);
        m_oConformance = conformance;
    }
    return *this;
}

void CDocumentContent::Clear()
{
    m_oConformance.reset();
    m_arrRootNamespaces.clear();
    m_sIgnorable.reset();
    m_oBackground.reset();
    m_arrItems.clear();
    m_oSectPr.reset();
    m_arrShapeTypes.clear();
}

bool CDocumentContent::ReadFile(const std::wstring& path)
{
    // The reader holds the file's bytes; they are not read into a copy first.
    Clear();
    XmlUtils::CXmlLiteReader reader;
    return reader.FromFile(path) && ReadOpened(reader);
}

bool CDocumentContent::ReadBytes(const char* data, std::size_t size)
{
    Clear();
    XmlUtils::CXmlLiteReader reader;
    return reader.FromBytes(data, size) && ReadOpened(reader);
}

bool CDocumentContent::ReadOpened(XmlUtils::CXmlLiteReader& reader)
{
    if (!Read(reader))
        return false;
    const std::string_view bytes = reader.Input();
    if (!MayHoldShapeTypes(bytes.data(), bytes.size()))
        return true;
    XmlUtils::CXmlLiteReader scan;
    if (scan.FromBytes(bytes.data(), bytes.size()))
        CollectShapeTypes(scan);
    return true;
}

bool CDocumentContent::ReadXml(const std::wstring& xml)
{
    Clear();
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml) || !Read(reader))
        return false;
    XmlUtils::CXmlLiteReader scan;
    if (scan.FromString(xml))
        CollectShapeTypes(scan);
    return true;
}

bool CDocumentContent::Read(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.ReadNextElement())
        return false;
    const XmlName root = ReaderName(reader);
    if (!root.Is(ENamespace::W, L"document") && !root.Is(ENamespace::W, L"wordDocument"))
        return false;
    if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
        do {
            const std::wstring name = reader.GetNodeName();
            if (name.empty())
                break;
            if (IsNamespaceDeclaration(reader)) {
                if (name.size() > 6 && name.compare(0, 6, L"xmlns:") == 0)
                    m_arrRootNamespaces.emplace_back(name.substr(6), reader.GetNodeValue());
                continue;
            }
            const XmlName attribute = ReaderName(reader);
            if (attribute.Is(ENamespace::W, L"conformance"))
                m_oConformance = reader.GetNodeValue();
            else if (attribute.Is(ENamespace::MC, L"Ignorable"))
                m_sIgnorable = reader.GetNodeValue();
        } while (reader.MoveToNextAttribute());
        reader.MoveToElement();
    }
    if (!reader.IsEmptyElement()) {
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            const XmlName name = ReaderName(reader);
            if (name.Is(ENamespace::W, L"body"))
                ReadBody(reader);
            else if (name.Is(ENamespace::W, L"background"))
                m_oBackground = reader;
        }
    }
    return !reader.HasError();
}

void CDocumentContent::ReadBody(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        if (ReaderName(reader).Is(ENamespace::W, L"sectPr"))
            m_oSectPr = reader; // the last one read stays
        else if (IsAuxHintWrapper(reader))
            ReadBody(reader);
        else
            m_arrItems.push_back(CreateFlowContent(reader));
    }
}

void CDocumentContent::CollectShapeTypes(XmlUtils::CXmlLiteReader& reader)
{
    while (reader.ReadNextElement()) {
        if (!ReaderName(reader).Is(ENamespace::V, L"shapetype"))
            continue;
        std::wstring xml = CaptureOuterXml(reader);
        if (!xml.empty())
            m_arrShapeTypes.push_back(std::move(xml));
    }
}

void CDocumentContent::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document";
    for (ENamespace ns : kRootNamespaces)
        WriteAttributeAfterBlank(out, L"xmlns:" + std::wstring(ConventionalPrefix(ns)), NamespaceUri(ns));
    for (const auto& [prefix, uri] : m_arrRootNamespaces)
        if (!IsFixedPrefix(prefix))
            WriteAttributeAfterBlank(out, L"xmlns:" + prefix, uri);
    WriteAttributeAfterBlank(out, L"mc:Ignorable", m_sIgnorable.IsInit() ? *m_sIgnorable : L"w14 wp14");
    out += L'>';
    if (m_oBackground.IsInit())
        m_oBackground->WriteXml(out);
    out += L"<w:body>";
    WriteContent(out, m_arrItems);
    if (m_oSectPr.IsInit())
        m_oSectPr->WriteXml(out);
    out += L"</w:body></w:document>";
}

std::wstring CDocumentContent::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

bool CDocumentContent::WriteFile(const std::wstring& path) const
{
    return WriteXmlFile(path, *this);
}

} // namespace Logic

bool CDocument::read(const CFilePath& path)
{
    return ReadFile(FilePathText(path));
}

bool CDocument::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    if (!WriteFile(FilePathText(path)) || !IFileContainer::Write(path, directory, content))
        return false;
    const std::wstring contentType =
        !PackageContentType().empty() ? PackageContentType() : type().OverrideType();
    content.Registration(contentType, directory, CFilePath(PartNameFile(path.GetPath())));
    return true;
}

} // namespace OOX
