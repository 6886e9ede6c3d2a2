#include "ooxml/word/AlternateContent.h"

#include "ooxml/word/PartFile.h"

namespace OOX {
namespace Logic {

namespace {

std::vector<std::wstring> SplitPrefixes(const std::wstring& text)
{
    std::vector<std::wstring> prefixes;
    std::wstring current;
    for (wchar_t c : text) {
        if (c == L' ' || c == L'\t' || c == L'\n' || c == L'\r') {
            if (!current.empty())
                prefixes.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        prefixes.push_back(std::move(current));
    return prefixes;
}

constexpr wchar_t kMcUri[] = L"http://schemas.openxmlformats.org/markup-compatibility/2006";

// The prefixed namespace declarations of the element the reader stands on.
CAlternateContent::Declarations ReadDeclarations(XmlUtils::CXmlLiteReader& reader)
{
    CRootNamespaces namespaces;
    namespaces.Read(reader);
    CAlternateContent::Declarations declarations;
    for (auto& declaration : namespaces.m_arrDeclarations)
        if (!declaration.first.empty())
            declarations.push_back(std::move(declaration));
    return declarations;
}

bool Declares(const CAlternateContent::Declarations& declarations, const std::wstring& prefix)
{
    for (const auto& declaration : declarations)
        if (declaration.first == prefix)
            return true;
    return false;
}

void WriteDeclarations(XmlUtils::CXmlSink& out, const CAlternateContent::Declarations& declarations)
{
    for (const auto& [prefix, uri] : declarations)
        if (prefix != L"mc")
            WriteAttributeAfterBlank(out, L"xmlns:" + prefix, uri);
}

} // namespace

CAlternateContent::CAlternateContent(const CAlternateContent& other)
    : WritingElement(), m_eLevel(other.m_eLevel)
{
    *this = other;
}

CAlternateContent& CAlternateContent::operator=(const CAlternateContent& other)
{
    if (this == &other)
        return *this;
    const std::wstring xml = other.toXML();
    m_eLevel = other.m_eLevel;
    m_arrNamespaces.clear();
    m_arrChoices.clear();
    m_bHasFallback = false;
    m_arrFallback.clear();
    ReadXmlThroughReader(xml, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
    return *this;
}

void CAlternateContent::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_arrNamespaces = ReadDeclarations(reader);
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.Is(ENamespace::MC, L"Choice")) {
            CChoice choice;
            choice.m_arrNamespaces = ReadDeclarations(reader);
            ForEachAttribute(reader, [&choice](const XmlName& attribute, const std::wstring& value) {
                if (attribute.Is(ENamespace::None, L"Requires"))
                    choice.m_sRequires = value;
            });
            ReadContent(reader, m_eLevel, choice.m_arrItems);
            m_arrChoices.push_back(std::move(choice));
        } else if (name.Is(ENamespace::MC, L"Fallback")) {
            // One fallback is allowed; a second adds its content to the first.
            m_bHasFallback = true;
            ReadContent(reader, m_eLevel, m_arrFallback);
        }
    }
}

void CAlternateContent::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<mc:AlternateContent";
    WriteAttributeAfterBlank(out, L"xmlns:mc", kMcUri);
    WriteDeclarations(out, m_arrNamespaces);
    if (m_arrChoices.empty() && !m_bHasFallback) {
        out += L"/>";
        return;
    }
    out += L'>';
    for (const CChoice& choice : m_arrChoices) {
        out += L"<mc:Choice";
        WriteDeclarations(out, choice.m_arrNamespaces);
        if (choice.m_sRequires.IsInit()) {
            // The prefixes named must be bound where the choice stands; the
            // declarations come first, as they do when read back, so a second
            // pass writes the same text.
            for (const std::wstring& prefix : SplitPrefixes(*choice.m_sRequires)) {
                if (prefix == L"mc" || Declares(choice.m_arrNamespaces, prefix) ||
                    Declares(m_arrNamespaces, prefix))
                    continue;
                const std::wstring_view uri = WellKnownNamespaceUri(prefix);
                if (!uri.empty())
                    WriteAttributeAfterBlank(out, L"xmlns:" + prefix, uri);
            }
            WriteAttributeAfterBlank(out, L"Requires", *choice.m_sRequires);
        }
        out += L'>';
        WriteContent(out, choice.m_arrItems);
        out += L"</mc:Choice>";
    }
    if (m_bHasFallback) {
        out += L"<mc:Fallback>";
        WriteContent(out, m_arrFallback);
        out += L"</mc:Fallback>";
    }
    out += L"</mc:AlternateContent>";
}

bool CAlternateContent::RequirementsUnderstood(const std::wstring& requirements)
{
    const std::vector<std::wstring> prefixes = SplitPrefixes(requirements);
    if (prefixes.empty())
        return false;
    for (const std::wstring& prefix : prefixes) {
        if (!IsModelledNamespace(NamespaceFromConventionalPrefix(prefix)))
            return false;
    }
    return true;
}

const ElementList* CAlternateContent::SelectedContent() const
{
    for (const CChoice& choice : m_arrChoices)
        if (choice.m_sRequires.IsInit() && RequirementsUnderstood(*choice.m_sRequires))
            return &choice.m_arrItems;
    return m_bHasFallback ? &m_arrFallback : nullptr;
}

} // namespace Logic
} // namespace OOX
