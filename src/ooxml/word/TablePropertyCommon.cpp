#include "ooxml/word/TablePropertyCommon.h"

#include <map>
#include <set>

namespace OOX {
namespace Logic {

namespace {

std::wstring PrefixOf(const std::wstring& qualifiedName)
{
    const std::size_t colon = qualifiedName.find(L':');
    return colon == std::wstring::npos ? std::wstring() : qualifiedName.substr(0, colon);
}

// The prefixes Word documents use, for nodes of the tree, which keep no
// bindings of their ancestors.
struct ConventionalNamespace
{
    const wchar_t* prefix;
    const wchar_t* uri;
};
constexpr ConventionalNamespace kConventional[] = {
    {L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml"},
    {L"w15", L"http://schemas.microsoft.com/office/word/2012/wordml"},
    {L"w16", L"http://schemas.microsoft.com/office/word/2018/wordml"},
    {L"w16se", L"http://schemas.microsoft.com/office/word/2015/wordml/symex"},
    {L"w16cid", L"http://schemas.microsoft.com/office/word/2016/wordml/cid"},
    {L"w16cex", L"http://schemas.microsoft.com/office/word/2018/wordml/cex"},
    {L"w16sdtdh", L"http://schemas.microsoft.com/office/word/2020/wordml/sdtdatahash"},
    {L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main"},
    {L"a14", L"http://schemas.microsoft.com/office/drawing/2010/main"},
    {L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {L"wp14", L"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
    {L"wps", L"http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    {L"wpg", L"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
    {L"wpc", L"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
    {L"wpi", L"http://schemas.microsoft.com/office/word/2010/wordprocessingInk"},
    {L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"},
    {L"pic", L"http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {L"v", L"urn:schemas-microsoft-com:vml"},
    {L"o", L"urn:schemas-microsoft-com:office:office"},
    {L"w10", L"urn:schemas-microsoft-com:office:word"},
};

const wchar_t* ConventionalUri(const std::wstring& prefix)
{
    for (const auto& row : kConventional)
        if (prefix == row.prefix)
            return row.uri;
    return nullptr;
}

std::wstring EscapeText(const std::wstring& text)
{
    // The attribute escaper also serves text: quotes as entities are valid
    // there too.
    return EscapeAttributeValue(text);
}

// Declarations for the used prefixes that the start tag does not declare.
std::wstring MissingDeclarations(const std::map<std::wstring, std::wstring>& used,
                                 const std::set<std::wstring>& declared)
{
    std::wstring out;
    for (const auto& [prefix, uri] : used) {
        if (prefix == L"xml" || declared.count(prefix) != 0)
            continue;
        if (prefix.empty() && uri.empty())
            continue; // no namespace needs no declaration
        out += prefix.empty() ? std::wstring(L" xmlns") : L" xmlns:" + prefix;
        out += L"=\"";
        out += EscapeAttributeValue(uri);
        out += L'"';
    }
    return out;
}

} // namespace

std::wstring ReadTablePropertyRawChild(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.GetNodeType() != XmlUtils::XmlNodeType_Element)
        return std::wstring();
    std::map<std::wstring, std::wstring> used; // prefix -> namespace at its first use
    std::set<std::wstring> declaredOnRoot;
    std::wstring out;

    const auto writeStartTag = [&](bool root) {
        const std::wstring name = reader.GetNodeName();
        out += L'<';
        out += name;
        used.emplace(PrefixOf(name), reader.GetNamespaceURI());
        const std::size_t declarationsAt = out.size();
        if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
            do {
                const std::wstring attribute = reader.GetNodeName();
                if (attribute.empty())
                    break;
                if (IsNamespaceDeclaration(reader)) {
                    if (root)
                        declaredOnRoot.insert(attribute.size() > 6 ? attribute.substr(6) : std::wstring());
                } else if (const std::wstring prefix = PrefixOf(attribute); !prefix.empty()) {
                    used.emplace(prefix, reader.GetNamespaceURI());
                }
                WriteAttributeAfterBlank(out, attribute, reader.GetNodeValue());
            } while (reader.MoveToNextAttribute());
            reader.MoveToElement();
        }
        out += reader.IsEmptyElement() ? L"/>" : L">";
        return declarationsAt;
    };

    const int depth = reader.GetDepth();
    const std::size_t declarationsAt = writeStartTag(true);
    if (!reader.IsEmptyElement()) {
        bool closed = false;
        while (!closed && reader.ReadNextNode()) {
            switch (reader.GetNodeType()) {
            case XmlUtils::XmlNodeType_Element:
                writeStartTag(false);
                break;
            case XmlUtils::XmlNodeType_Text:
            case XmlUtils::XmlNodeType_CDATA:
            case XmlUtils::XmlNodeType_Whitespace:
            case XmlUtils::XmlNodeType_SignificantWhitespace:
                out += EscapeText(reader.GetNodeValue());
                break;
            case XmlUtils::XmlNodeType_EndElement:
                out += L"</";
                out += reader.GetNodeName();
                out += L'>';
                closed = reader.GetDepth() <= depth;
                break;
            default:
                break;
            }
        }
        if (!closed)
            return std::wstring();
    }
    if (reader.HasError())
        return std::wstring();
    out.insert(declarationsAt, MissingDeclarations(used, declaredOnRoot));
    return out;
}

std::wstring TablePropertyRawChild(const XmlUtils::CXmlNode& node)
{
    if (!node.IsValid())
        return std::wstring();
    const std::wstring xml = node.GetXml();
    // The text is the tree's own writing: every "<" opens a tag, attribute
    // values stand in double quotes and hold no raw "<" or quote.
    std::set<std::wstring> prefixes;
    std::set<std::wstring> declared;
    std::size_t i = 0;
    const auto isNameEnd = [&](wchar_t c) { return c == L' ' || c == L'>' || c == L'/' || c == L'='; };
    while ((i = xml.find(L'<', i)) != std::wstring::npos) {
        ++i;
        if (i < xml.size() && xml[i] == L'/')
            continue;
        std::size_t start = i;
        while (i < xml.size() && !isNameEnd(xml[i]))
            ++i;
        prefixes.insert(PrefixOf(xml.substr(start, i - start)));
        for (;;) {
            while (i < xml.size() && xml[i] == L' ')
                ++i;
            if (i >= xml.size() || xml[i] == L'>' || xml[i] == L'/')
                break;
            start = i;
            while (i < xml.size() && !isNameEnd(xml[i]))
                ++i;
            const std::wstring attribute = xml.substr(start, i - start);
            if (attribute.rfind(L"xmlns:", 0) == 0)
                declared.insert(attribute.substr(6));
            else if (attribute == L"xmlns")
                declared.insert(std::wstring());
            else
                prefixes.insert(PrefixOf(attribute));
            const std::size_t open = xml.find(L'"', i);
            const std::size_t close = open == std::wstring::npos ? open : xml.find(L'"', open + 1);
            if (close == std::wstring::npos)
                return std::wstring();
            i = close + 1;
        }
    }
    // Declarations anywhere in the subtree count as present: good enough for
    // the flat extension children kept here.
    std::map<std::wstring, std::wstring> used;
    for (const std::wstring& prefix : prefixes) {
        if (prefix.empty() || prefix == L"xml" || prefix == L"xmlns" || declared.count(prefix) != 0)
            continue;
        const wchar_t* uri = ConventionalUri(prefix);
        if (uri == nullptr)
            return std::wstring();
        used.emplace(prefix, uri);
    }
    const std::size_t nameEnd = xml.find_first_of(L" />", 1);
    if (nameEnd == std::wstring::npos)
        return std::wstring();
    std::wstring out = xml;
    out.insert(nameEnd, MissingDeclarations(used, {}));
    return out;
}

} // namespace Logic
} // namespace OOX
