#include "ooxml/word/PartFile.h"

#include "ooxml/package/PartName.h"
#include "ooxml/package/Rels.h"

#include <algorithm>
#include <array>

namespace OOX {

const wchar_t* const kXmlDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

namespace {

struct PrefixRow
{
    const wchar_t* prefix;
    const wchar_t* uri;
};

constexpr std::array<PrefixRow, 24> kPrefixes = {{
    {L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main"},
    {L"b", L"http://schemas.openxmlformats.org/officeDocument/2006/bibliography"},
    {L"dgm", L"http://schemas.openxmlformats.org/drawingml/2006/diagram"},
    {L"dsp", L"http://schemas.microsoft.com/office/drawing/2008/diagram"},
    {L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {L"o", L"urn:schemas-microsoft-com:office:office"},
    {L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {L"sl", L"http://schemas.openxmlformats.org/schemaLibrary/2006/main"},
    {L"v", L"urn:schemas-microsoft-com:vml"},
    {L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {L"w10", L"urn:schemas-microsoft-com:office:word"},
    {L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml"},
    {L"w15", L"http://schemas.microsoft.com/office/word/2012/wordml"},
    {L"w16se", L"http://schemas.microsoft.com/office/word/2015/wordml/symex"},
    {L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"},
    {L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {L"wp14", L"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
    {L"wpc", L"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
    {L"wpg", L"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
    {L"wpi", L"http://schemas.microsoft.com/office/word/2010/wordprocessingInk"},
    {L"wps", L"http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    {L"pic", L"http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {L"ds", L"http://schemas.openxmlformats.org/officeDocument/2006/customXml"},
}};

std::vector<std::wstring> SplitBlanks(const std::wstring& text)
{
    std::vector<std::wstring> words;
    std::wstring word;
    for (wchar_t c : text) {
        if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

bool Contains(const std::vector<std::wstring>& list, const std::wstring& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

std::wstring_view PartNamespaceUri(std::wstring_view prefix)
{
    for (const PrefixRow& row : kPrefixes)
        if (prefix == row.prefix)
            return row.uri;
    return {};
}

// ------------------------------------------------------------ root namespaces

void CRootNamespaces::Clear()
{
    m_arrDeclarations.clear();
    m_arrIgnorable.clear();
}

void CRootNamespaces::Read(XmlUtils::CXmlLiteReader& reader)
{
    Clear();
    if (!reader.IsOpen() || reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
        return;
    do {
        const std::wstring name = reader.GetNodeName();
        if (name == L"xmlns") {
            m_arrDeclarations.emplace_back(std::wstring(), reader.GetNodeValue());
        } else if (name.compare(0, 6, L"xmlns:") == 0) {
            m_arrDeclarations.emplace_back(name.substr(6), reader.GetNodeValue());
        } else if (ReaderName(reader).Is(ENamespace::MC, L"Ignorable")) {
            for (const std::wstring& prefix : SplitBlanks(reader.GetNodeValue()))
                if (!Contains(m_arrIgnorable, prefix))
                    m_arrIgnorable.push_back(prefix);
        }
    } while (reader.MoveToNextAttribute());
    reader.MoveToElement();
}

void CRootNamespaces::Write(std::wstring& out, std::initializer_list<const wchar_t*> prefixes,
                            std::initializer_list<const wchar_t*> ignorable) const
{
    std::vector<std::wstring> declared;
    for (const wchar_t* prefix : prefixes) {
        const std::wstring_view uri = PartNamespaceUri(prefix);
        if (uri.empty())
            continue;
        WriteAttributeAfterBlank(out, std::wstring(L"xmlns:") + prefix, uri);
        declared.emplace_back(prefix);
    }
    for (const auto& declaration : m_arrDeclarations) {
        if (Contains(declared, declaration.first))
            continue;
        WriteAttributeAfterBlank(
            out, declaration.first.empty() ? std::wstring(L"xmlns") : L"xmlns:" + declaration.first,
            declaration.second);
        declared.push_back(declaration.first);
    }
    std::vector<std::wstring> ignored;
    for (const wchar_t* prefix : ignorable)
        if (Contains(declared, prefix) && !Contains(ignored, prefix))
            ignored.emplace_back(prefix);
    for (const std::wstring& prefix : m_arrIgnorable)
        if (!prefix.empty() && Contains(declared, prefix) && !Contains(ignored, prefix))
            ignored.push_back(prefix);
    if (ignored.empty() || !Contains(declared, L"mc"))
        return;
    std::wstring list;
    for (const std::wstring& prefix : ignored)
        list += (list.empty() ? L"" : L" ") + prefix;
    WriteAttributeAfterBlank(out, L"mc:Ignorable", list);
}

// ----------------------------------------------------------------- part base

bool CWordPartFile::ReadFrom(XmlUtils::CXmlLiteReader& reader)
{
    ClearPart();
    m_oRootNamespaces.Clear();
    if (!reader.ReadNextElement() || !IsRootElement(reader))
        return false;
    m_oRootNamespaces.Read(reader);
    ReadRoot(reader);
    return !reader.HasError();
}

bool CWordPartFile::read(const CFilePath& path)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(FilePathText(path))) {
        ClearPart();
        m_oRootNamespaces.Clear();
        return false;
    }
    return ReadFrom(reader);
}

bool CWordPartFile::ReadXml(const std::wstring& xml)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml)) {
        ClearPart();
        m_oRootNamespaces.Clear();
        return false;
    }
    return ReadFrom(reader);
}

bool CWordPartFile::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    if (!WriteTextFileUtf8(path, toXML()))
        return false;
    if (!IFileContainer::Write(path, directory, content))
        return false;
    content.Registration(ContentType(), directory, CFilePath(PartNameFile(path.GetPath())));
    return true;
}

bool ReaderIs(const XmlUtils::CXmlLiteReader& reader, ENamespace ns, std::wstring_view local)
{
    return ReaderName(reader).Is(ns, local);
}

bool ReaderIsUri(const XmlUtils::CXmlLiteReader& reader, std::wstring_view uri, std::wstring_view local)
{
    return reader.GetNamespaceURI() == uri && reader.GetNodeLocalName() == local;
}

} // namespace OOX
