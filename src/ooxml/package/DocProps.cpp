#include "ooxml/package/DocProps.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/package/PartName.h"
#include "ooxml/package/Rels.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Numbers.h"

#include <algorithm>
#include <map>

namespace OOX {

namespace {

const wchar_t kExtendedNamespace[] =
    L"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
const wchar_t kCoreNamespace[] = L"http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
const wchar_t kDcNamespace[] = L"http://purl.org/dc/elements/1.1/";
const wchar_t kDcTermsNamespace[] = L"http://purl.org/dc/terms/";

// (namespace URI, local name) -> text of the first such child of the root.
using ChildTexts = std::map<std::pair<std::wstring, std::wstring>, std::wstring>;

// Children of the root the caller does not model, kept as XML with the
// prefixed namespace declarations of the root they may rely on.
struct KeptChildren
{
    const std::vector<std::wstring>* modelled = nullptr; // local names read as texts
    std::vector<std::wstring> xml;
    std::vector<std::pair<std::wstring, std::wstring>> rootNamespaces; // (prefix, URI)
};

// Reads the root and the texts of its children. Names are matched by
// namespace and local name, whatever prefixes the producer chose. With
// `kept`, a child whose local name is not modelled, or that is not in the
// root's namespace, is kept as XML instead.
bool ReadPropertyTexts(const CFilePath& path, const std::wstring& rootNamespace, const std::wstring& rootName,
                       ChildTexts& texts, KeptChildren* kept = nullptr)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(FilePathText(path)) || !reader.ReadNextElement())
        return false;
    const std::wstring uri = reader.GetNamespaceURI();
    if (reader.GetNodeLocalName() != rootName || !(uri == rootNamespace || uri.empty()))
        return false;
    if (kept && reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
        do {
            const std::wstring name = reader.GetNodeName();
            if (name.size() > 6 && name.compare(0, 6, L"xmlns:") == 0)
                kept->rootNamespaces.emplace_back(name.substr(6), reader.GetNodeValue());
        } while (reader.MoveToNextAttribute());
        reader.MoveToElement();
    }
    if (!reader.IsEmptyElement()) {
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            auto key = std::make_pair(reader.GetNamespaceURI(), reader.GetNodeLocalName());
            if (kept && (key.first != uri || std::find(kept->modelled->begin(), kept->modelled->end(),
                                                       key.second) == kept->modelled->end())) {
                kept->xml.push_back(Logic::CaptureOuterXml(reader));
                continue;
            }
            const std::wstring text = reader.IsEmptyElement() ? std::wstring() : reader.GetElementText();
            texts.emplace(std::move(key), text);
        }
    }
    return !reader.HasError();
}

void AppendElement(XmlUtils::CXmlSink& xml, const wchar_t* name, const std::optional<std::wstring>& value,
                   const wchar_t* startTag = nullptr)
{
    if (!value)
        return;
    if (startTag) {
        xml += startTag;
    } else {
        xml += L'<';
        xml += name;
        xml += L'>';
    }
    xml.WriteEscaped(*value);
    xml += L"</";
    xml += name;
    xml += L'>';
}

void AppendElement(XmlUtils::CXmlSink& xml, const wchar_t* name, const std::optional<int32_t>& value)
{
    if (value)
        AppendElement(xml, name, std::optional<std::wstring>(NSCommon::IntToWide(*value)));
}

void AppendElement(XmlUtils::CXmlSink& xml, const wchar_t* name, const std::optional<bool>& value)
{
    if (value)
        AppendElement(xml, name, std::optional<std::wstring>(*value ? L"true" : L"false"));
}

template <class Part>
bool WritePart(const Part& part, const CFilePath& path, const CFilePath& directory, CContentTypes& content,
               const FileType& type)
{
    if (!WriteXmlFile(FilePathText(path), part))
        return false;
    content.Registration(type.OverrideType(), directory, CFilePath(PartNameFile(path.GetPath())));
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// app.xml

bool CApp::read(const CFilePath& path)
{
    static const std::vector<std::wstring> kModelled = {
        L"Application",       L"AppVersion",  L"Characters",    L"CharactersWithSpaces",
        L"Company",           L"DocSecurity", L"HiddenSlides",  L"HyperlinkBase",
        L"HyperlinksChanged", L"Lines",       L"LinksUpToDate", L"Manager",
        L"MMClips",           L"Notes",       L"Pages",         L"Paragraphs",
        L"ScaleCrop",         L"SharedDoc",   L"Slides",        L"Template",
        L"TotalTime",         L"Words"};
    ChildTexts texts;
    KeptChildren kept;
    kept.modelled = &kModelled;
    if (!ReadPropertyTexts(path, kExtendedNamespace, L"Properties", texts, &kept))
        return false;
    m_arrOther = std::move(kept.xml);
    m_arrOtherNamespaces = std::move(kept.rootNamespaces);
    // Children live in the root's namespace (or in none, for a root without one).
    auto find = [&](const wchar_t* name) -> const std::wstring* {
        for (const wchar_t* uri : {kExtendedNamespace, L""}) {
            const auto found = texts.find(std::make_pair(std::wstring(uri), std::wstring(name)));
            if (found != texts.end())
                return &found->second;
        }
        return nullptr;
    };
    auto text = [&](const wchar_t* name, std::optional<std::wstring>& member) {
        if (const std::wstring* value = find(name))
            member = *value;
    };
    auto number = [&](const wchar_t* name, std::optional<int32_t>& member) {
        if (const std::wstring* value = find(name))
            member = SimpleTypes::CDecimalNumber<>(*value).GetValue();
    };
    auto boolean = [&](const wchar_t* name, std::optional<bool>& member) {
        if (const std::wstring* value = find(name))
            member = SimpleTypes::COnOff<>(*value).ToBool();
    };
    text(L"Application", m_sApplication);
    text(L"AppVersion", m_sAppVersion);
    number(L"Characters", m_nCharacters);
    number(L"CharactersWithSpaces", m_nCharactersWithSpaces);
    text(L"Company", m_sCompany);
    number(L"DocSecurity", m_nDocSecurity);
    number(L"HiddenSlides", m_nHiddenSlides);
    text(L"HyperlinkBase", m_sHyperlinkBase);
    boolean(L"HyperlinksChanged", m_bHyperlinksChanged);
    number(L"Lines", m_nLines);
    boolean(L"LinksUpToDate", m_bLinksUpToDate);
    text(L"Manager", m_sManager);
    number(L"MMClips", m_nMMClips);
    number(L"Notes", m_nNotes);
    number(L"Pages", m_nPages);
    number(L"Paragraphs", m_nParagraphs);
    boolean(L"ScaleCrop", m_bScaleCrop);
    boolean(L"SharedDoc", m_bSharedDoc);
    number(L"Slides", m_nSlides);
    text(L"Template", m_sTemplate);
    number(L"TotalTime", m_nTotalTime);
    number(L"Words", m_nWords);
    return true;
}

void CApp::WriteXml(XmlUtils::CXmlSink& xml) const
{
    xml += L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Properties "
           L"xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
           L"xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\"";
    // The kept children may use prefixes the source root bound.
    for (const auto& [prefix, uri] : m_arrOtherNamespaces)
        if (!m_arrOther.empty() && prefix != L"vt")
            xml.WriteAttribute(L"xmlns:" + prefix, uri);
    xml += L'>';
    AppendElement(xml, L"Application", m_sApplication);
    AppendElement(xml, L"AppVersion", m_sAppVersion);
    AppendElement(xml, L"Characters", m_nCharacters);
    AppendElement(xml, L"CharactersWithSpaces", m_nCharactersWithSpaces);
    AppendElement(xml, L"Company", m_sCompany);
    AppendElement(xml, L"DocSecurity", m_nDocSecurity);
    AppendElement(xml, L"HiddenSlides", m_nHiddenSlides);
    AppendElement(xml, L"HyperlinkBase", m_sHyperlinkBase);
    AppendElement(xml, L"HyperlinksChanged", m_bHyperlinksChanged);
    AppendElement(xml, L"Lines", m_nLines);
    AppendElement(xml, L"LinksUpToDate", m_bLinksUpToDate);
    AppendElement(xml, L"Manager", m_sManager);
    AppendElement(xml, L"MMClips", m_nMMClips);
    AppendElement(xml, L"Notes", m_nNotes);
    AppendElement(xml, L"Pages", m_nPages);
    AppendElement(xml, L"Paragraphs", m_nParagraphs);
    AppendElement(xml, L"ScaleCrop", m_bScaleCrop);
    AppendElement(xml, L"SharedDoc", m_bSharedDoc);
    AppendElement(xml, L"Slides", m_nSlides);
    AppendElement(xml, L"Template", m_sTemplate);
    AppendElement(xml, L"TotalTime", m_nTotalTime);
    AppendElement(xml, L"Words", m_nWords);
    for (const std::wstring& other : m_arrOther)
        xml += other;
    xml += L"</Properties>";
}

std::wstring CApp::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

bool CApp::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    return WritePart(*this, path, directory, content, type());
}

// ---------------------------------------------------------------------------
// core.xml

namespace {

struct CoreField
{
    const wchar_t* uri;
    const wchar_t* local;
    const wchar_t* qualified;
    std::optional<std::wstring> CCore::*member;
};

const CoreField kCoreFields[] = {
    {kCoreNamespace, L"category", L"cp:category", &CCore::m_sCategory},
    {kCoreNamespace, L"contentStatus", L"cp:contentStatus", &CCore::m_sContentStatus},
    {kDcTermsNamespace, L"created", L"dcterms:created", &CCore::m_sCreated},
    {kDcNamespace, L"creator", L"dc:creator", &CCore::m_sCreator},
    {kDcNamespace, L"description", L"dc:description", &CCore::m_sDescription},
    {kDcNamespace, L"identifier", L"dc:identifier", &CCore::m_sIdentifier},
    {kCoreNamespace, L"keywords", L"cp:keywords", &CCore::m_sKeywords},
    {kDcNamespace, L"language", L"dc:language", &CCore::m_sLanguage},
    {kCoreNamespace, L"lastModifiedBy", L"cp:lastModifiedBy", &CCore::m_sLastModifiedBy},
    {kCoreNamespace, L"lastPrinted", L"cp:lastPrinted", &CCore::m_sLastPrinted},
    {kDcTermsNamespace, L"modified", L"dcterms:modified", &CCore::m_sModified},
    {kCoreNamespace, L"revision", L"cp:revision", &CCore::m_sRevision},
    {kDcNamespace, L"subject", L"dc:subject", &CCore::m_sSubject},
    {kDcNamespace, L"title", L"dc:title", &CCore::m_sTitle},
    {kCoreNamespace, L"version", L"cp:version", &CCore::m_sVersion},
};

} // namespace

bool CCore::read(const CFilePath& path)
{
    ChildTexts texts;
    if (!ReadPropertyTexts(path, kCoreNamespace, L"coreProperties", texts))
        return false;
    for (const CoreField& field : kCoreFields) {
        const auto found = texts.find(std::make_pair(std::wstring(field.uri), std::wstring(field.local)));
        if (found != texts.end())
            this->*field.member = found->second;
    }
    return true;
}

void CCore::WriteXml(XmlUtils::CXmlSink& xml) const
{
    xml += L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><cp:coreProperties "
           L"xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           L"xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
           L"xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
           L"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    for (const CoreField& field : kCoreFields) {
        const std::wstring local = field.local;
        const wchar_t* start = nullptr;
        if (local == L"created")
            start = L"<dcterms:created xsi:type=\"dcterms:W3CDTF\">";
        else if (local == L"modified")
            start = L"<dcterms:modified xsi:type=\"dcterms:W3CDTF\">";
        AppendElement(xml, field.qualified, this->*field.member, start);
    }
    xml += L"</cp:coreProperties>";
}

std::wstring CCore::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

bool CCore::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    return WritePart(*this, path, directory, content, type());
}

} // namespace OOX
