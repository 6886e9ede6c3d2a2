#include "ooxml/word/PartFile.h"

#include "common/File.h"
#include "ooxml/package/PartName.h"
#include "ooxml/package/Rels.h"
#include "ooxml/types/ElementXml.h"

#include <algorithm>

namespace OOX {

const wchar_t* const kXmlDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

namespace {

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

void CRootNamespaces::Write(XmlUtils::CXmlSink& out, std::initializer_list<const wchar_t*> prefixes,
                            std::initializer_list<const wchar_t*> ignorable) const
{
    std::vector<std::wstring> declared;
    for (const wchar_t* prefix : prefixes) {
        const std::wstring_view uri = Logic::WellKnownNamespaceUri(prefix);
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
    if (!WriteXmlFile(FilePathText(path), *this))
        return false;
    if (!IFileContainer::Write(path, directory, content))
        return false;
    content.Registration(ContentType(), directory, CFilePath(PartNameFile(path.GetPath())));
    return true;
}

std::wstring CWordPartFile::toXML() const
{
    return XmlUtils::WrittenXml(*this);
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
