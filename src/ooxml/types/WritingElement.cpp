#include "ooxml/types/WritingElement.h"

#include "common/WideString.h"
#include "ooxml/types/ElementType.h"

#include <cstdint>
#include <iterator>

namespace OOX {

void WritingElement::fromXML(XmlUtils::CXmlLiteReader&) {}

void WritingElement::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += toXML();
}

std::wstring WritingElement::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

EElementType WritingElement::getType() const
{
    return et_Unknown;
}

// ---------------------------------------------------------------- namespaces

namespace {

// The one namespace registry. Rows in the order producers of word-processing
// documents declare them on a part's root; the first rows of the DrawingML and
// package families follow.
constexpr NamespaceInfo kNamespaces[] = {
    {ENamespace::Wpc, L"wpc", L"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas", L"",
     false},
    {ENamespace::Cx, L"cx", L"http://schemas.microsoft.com/office/drawing/2014/chartex", L"", false},
    {ENamespace::MC, L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006", L"", true},
    {ENamespace::Aink, L"aink", L"http://schemas.microsoft.com/office/drawing/2016/ink", L"", false},
    {ENamespace::Am3d, L"am3d", L"http://schemas.microsoft.com/office/drawing/2017/model3d", L"", false},
    {ENamespace::O, L"o", L"urn:schemas-microsoft-com:office:office", L"", true},
    {ENamespace::R, L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
     L"http://purl.oclc.org/ooxml/officeDocument/relationships", true},
    {ENamespace::M, L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math",
     L"http://purl.oclc.org/ooxml/officeDocument/math", true},
    {ENamespace::V, L"v", L"urn:schemas-microsoft-com:vml", L"", true},
    {ENamespace::WP14, L"wp14", L"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing", L"",
     false},
    {ENamespace::WP, L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
     L"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", true},
    {ENamespace::W10, L"w10", L"urn:schemas-microsoft-com:office:word", L"", true},
    {ENamespace::W, L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main",
     L"http://purl.oclc.org/ooxml/wordprocessingml/main", true},
    {ENamespace::W14, L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml", L"", true},
    {ENamespace::W15, L"w15", L"http://schemas.microsoft.com/office/word/2012/wordml", L"", false},
    {ENamespace::W16Cex, L"w16cex", L"http://schemas.microsoft.com/office/word/2018/wordml/cex", L"", false},
    {ENamespace::W16Cid, L"w16cid", L"http://schemas.microsoft.com/office/word/2016/wordml/cid", L"", false},
    {ENamespace::W16, L"w16", L"http://schemas.microsoft.com/office/word/2018/wordml", L"", false},
    {ENamespace::W16SdtDh, L"w16sdtdh", L"http://schemas.microsoft.com/office/word/2020/wordml/sdtdatahash",
     L"", false},
    {ENamespace::W16Se, L"w16se", L"http://schemas.microsoft.com/office/word/2015/wordml/symex", L"", false},
    {ENamespace::Wpg, L"wpg", L"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", L"",
     false},
    {ENamespace::Wpi, L"wpi", L"http://schemas.microsoft.com/office/word/2010/wordprocessingInk", L"", false},
    {ENamespace::Wne, L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml", L"", false},
    {ENamespace::Wps, L"wps", L"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", L"",
     false},
    {ENamespace::A, L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main",
     L"http://purl.oclc.org/ooxml/drawingml/main", true},
    {ENamespace::A14, L"a14", L"http://schemas.microsoft.com/office/drawing/2010/main", L"", false},
    {ENamespace::Pic, L"pic", L"http://schemas.openxmlformats.org/drawingml/2006/picture",
     L"http://purl.oclc.org/ooxml/drawingml/picture", true},
    {ENamespace::C, L"c", L"http://schemas.openxmlformats.org/drawingml/2006/chart",
     L"http://purl.oclc.org/ooxml/drawingml/chart", false},
    {ENamespace::Dgm, L"dgm", L"http://schemas.openxmlformats.org/drawingml/2006/diagram",
     L"http://purl.oclc.org/ooxml/drawingml/diagram", false},
    {ENamespace::Dsp, L"dsp", L"http://schemas.microsoft.com/office/drawing/2008/diagram", L"", false},
    {ENamespace::Lc, L"lc", L"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas",
     L"http://purl.oclc.org/ooxml/drawingml/lockedCanvas", false},
    {ENamespace::B, L"b", L"http://schemas.openxmlformats.org/officeDocument/2006/bibliography",
     L"http://purl.oclc.org/ooxml/officeDocument/bibliography", false},
    {ENamespace::Sl, L"sl", L"http://schemas.openxmlformats.org/schemaLibrary/2006/main",
     L"http://purl.oclc.org/ooxml/schemaLibrary/main", false},
    {ENamespace::Ds, L"ds", L"http://schemas.openxmlformats.org/officeDocument/2006/customXml",
     L"http://purl.oclc.org/ooxml/officeDocument/customXml", false},
    {ENamespace::Wx, L"wx", L"http://schemas.microsoft.com/office/word/2003/auxHint", L"", false},
    {ENamespace::X, L"x", L"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
     L"http://purl.oclc.org/ooxml/spreadsheetml/main", true},
};

// Each row is the only one of its namespace, prefix and URIs.
constexpr bool RegistryRowsAreUnique()
{
    constexpr std::size_t count = sizeof(kNamespaces) / sizeof(kNamespaces[0]);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j) {
            const NamespaceInfo& a = kNamespaces[i];
            const NamespaceInfo& b = kNamespaces[j];
            if (a.ns == b.ns || a.prefix == b.prefix || a.transitional == b.transitional ||
                (!a.strict.empty() && a.strict == b.strict))
                return false;
        }
    return true;
}
static_assert(RegistryRowsAreUnique(), "a namespace, prefix or URI stands twice in the registry");
static_assert(sizeof(kNamespaces) / sizeof(kNamespaces[0]) == static_cast<std::size_t>(ENamespace::X) - 1,
              "every namespace enumerator has one registry row");

constexpr std::size_t kNamespaceCount = static_cast<std::size_t>(ENamespace::X) + 1;

// The row of each enumerator, by its value: writers look prefixes up for
// every attribute.
struct RowIndex
{
    std::size_t row[kNamespaceCount];
};
constexpr RowIndex MakeRowIndex()
{
    RowIndex index{};
    for (std::size_t i = 0; i < kNamespaceCount; ++i)
        index.row[i] = kNamespaceCount;
    for (std::size_t r = 0; r < sizeof(kNamespaces) / sizeof(kNamespaces[0]); ++r)
        index.row[static_cast<std::size_t>(kNamespaces[r].ns)] = r;
    return index;
}
constexpr RowIndex kRowIndex = MakeRowIndex();

const NamespaceInfo* FindRow(ENamespace ns)
{
    const auto value = static_cast<std::size_t>(ns);
    if (value >= kNamespaceCount || kRowIndex.row[value] >= kNamespaceCount)
        return nullptr;
    return &kNamespaces[kRowIndex.row[value]];
}

// The one URI lookup, on wide or UTF-8 text: `same` compares the text with a
// URI of the table.
template <class Same> ENamespace FindUri(bool empty, Same&& same)
{
    if (empty)
        return ENamespace::None;
    for (const auto& row : kNamespaces)
        if (same(row.transitional) || (!row.strict.empty() && same(row.strict)))
            return row.ns;
    return ENamespace::Other;
}

// The table's URIs are ASCII, so a UTF-8 URI equals one exactly when its
// bytes equal the characters.
bool SameUri(std::string_view utf8, std::wstring_view uri)
{
    if (utf8.size() != uri.size())
        return false;
    for (std::size_t i = 0; i < uri.size(); ++i)
        if (static_cast<unsigned char>(utf8[i]) != static_cast<std::uint32_t>(uri[i]))
            return false;
    return true;
}

constexpr std::wstring_view kXmlnsUri = L"http://www.w3.org/2000/xmlns/";

std::wstring_view PrefixOf(const std::wstring& qualifiedName, std::wstring_view& local)
{
    const std::size_t colon = qualifiedName.find(L':');
    if (colon == std::wstring::npos) {
        local = qualifiedName;
        return {};
    }
    local = std::wstring_view(qualifiedName).substr(colon + 1);
    return std::wstring_view(qualifiedName).substr(0, colon);
}

// What follows resolves names of nodes made by hand, whose names were never
// resolved by the reader: through declarations on the node itself (and its
// parent), else the conventional prefixes.

// Declared on the node itself: "xmlns:p" (or "xmlns" for the empty prefix).
bool DeclaredUri(const XmlUtils::CXmlNode& node, std::wstring_view prefix, std::wstring& uri)
{
    std::wstring attribute = L"xmlns";
    if (!prefix.empty()) {
        attribute += L':';
        attribute += prefix;
    }
    return node.GetAttributeIfExist(attribute, uri);
}

// An element prefix, resolved on the node, then on its parent, then by
// convention. An element without prefix is in the default namespace when one
// is declared there, else in none.
ENamespace ResolveElementPrefix(std::wstring_view prefix, const XmlUtils::CXmlNode& node,
                                const XmlUtils::CXmlNode* parent)
{
    std::wstring uri;
    if (DeclaredUri(node, prefix, uri) || (parent != nullptr && DeclaredUri(*parent, prefix, uri)))
        return NamespaceFromUri(uri);
    return prefix.empty() ? ENamespace::None : NamespaceFromConventionalPrefix(prefix);
}

bool GetUnresolvedNodeAttribute(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local,
                                std::wstring& value)
{
    if (ns == ENamespace::None)
        return node.GetAttributeIfExist(std::wstring(local), value);
    const std::wstring_view prefix = ConventionalPrefix(ns);
    if (prefix.empty())
        return false;
    // A node that binds the conventional prefix to another namespace means
    // something else by it.
    std::wstring uri;
    if (DeclaredUri(node, prefix, uri) && NamespaceFromUri(uri) != ns)
        return false;
    std::wstring qualified(prefix);
    qualified += L':';
    qualified += local;
    return node.GetAttributeIfExist(qualified, value);
}

XmlName NodeNameIn(const XmlUtils::CXmlNode& node, const XmlUtils::CXmlNode* parent)
{
    XmlName name;
    if (node.HasNamespaceInfo()) {
        name.ns = NamespaceFromUri(node.GetNamespaceURI());
        name.local = node.GetLocalName();
        return name;
    }
    const std::wstring qualified = node.GetName();
    std::wstring_view local;
    const std::wstring_view prefix = PrefixOf(qualified, local);
    name.ns = ResolveElementPrefix(prefix, node, parent);
    name.local = std::wstring(local);
    return name;
}

} // namespace

NamespaceRows NamespaceRegistry()
{
    return {std::begin(kNamespaces), std::end(kNamespaces)};
}

ENamespace NamespaceFromUri(std::wstring_view uri)
{
    return FindUri(uri.empty(), [uri](std::wstring_view known) { return uri == known; });
}

ENamespace NamespaceFromUtf8Uri(std::string_view uri)
{
    // Readers ask for the namespace of every element and attribute, and a
    // part mostly uses one or two: the last answers are kept (by their text,
    // as the reader's storage is reused), which spares the walk of the
    // registry.
    struct Answer
    {
        std::string uri;
        ENamespace ns = ENamespace::None;
    };
    thread_local Answer last[2];
    for (const Answer& answer : last)
        if (!answer.uri.empty() && answer.uri == uri)
            return answer.ns;
    const ENamespace ns =
        FindUri(uri.empty(), [uri](std::wstring_view known) { return SameUri(uri, known); });
    if (!uri.empty()) {
        last[1] = std::move(last[0]);
        last[0].uri.assign(uri);
        last[0].ns = ns;
    }
    return ns;
}

std::wstring_view ConventionalPrefix(ENamespace ns)
{
    const NamespaceInfo* row = FindRow(ns);
    return row != nullptr ? row->prefix : std::wstring_view();
}

std::wstring_view NamespaceUri(ENamespace ns)
{
    const NamespaceInfo* row = FindRow(ns);
    return row != nullptr ? row->transitional : std::wstring_view();
}

ENamespace NamespaceFromConventionalPrefix(std::wstring_view prefix)
{
    for (const auto& row : kNamespaces)
        if (row.prefix == prefix)
            return row.ns;
    return ENamespace::Other;
}

bool IsModelledNamespace(ENamespace ns)
{
    const NamespaceInfo* row = FindRow(ns);
    return row != nullptr && row->modelled;
}

namespace {

template <class Out> void AppendDeclaration(Out& out, const NamespaceInfo& row)
{
    out += L" xmlns:";
    out += row.prefix;
    out += L"=\"";
    out += row.transitional;
    out += L'"';
}

} // namespace

void AppendNamespaceDeclarations(std::wstring& out, std::initializer_list<ENamespace> namespaces)
{
    for (ENamespace ns : namespaces)
        if (const NamespaceInfo* row = FindRow(ns))
            AppendDeclaration(out, *row);
}

void AppendNamespaceDeclarations(std::wstring& out)
{
    for (const NamespaceInfo& row : kNamespaces)
        AppendDeclaration(out, row);
}

void AppendNamespaceDeclarations(XmlUtils::CXmlSink& out, std::initializer_list<ENamespace> namespaces)
{
    for (ENamespace ns : namespaces)
        if (const NamespaceInfo* row = FindRow(ns))
            AppendDeclaration(out, *row);
}

void AppendNamespaceDeclarations(XmlUtils::CXmlSink& out)
{
    for (const NamespaceInfo& row : kNamespaces)
        AppendDeclaration(out, row);
}

XmlName ReaderName(const XmlUtils::CXmlLiteReader& reader)
{
    XmlName name;
    name.ns = NamespaceFromUtf8Uri(reader.GetNamespaceUriView());
    name.local = reader.GetNodeLocalName();
    return name;
}

XmlNameView ReaderNameView(const XmlUtils::CXmlLiteReader& reader)
{
    return XmlNameView{NamespaceFromUtf8Uri(reader.GetNamespaceUriView()), reader.GetLocalNameView()};
}

bool XmlNameView::SameLocalName(std::wstring_view name) const
{
    // Names of the schema are ASCII: up to a name's first other unit, the two
    // texts are equal exactly when their units are.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto unit = static_cast<std::uint32_t>(name[i]);
        if (unit >= 0x80)
            return NSCommon::Utf8ToWide(local) == name;
        if (i >= local.size() || static_cast<unsigned char>(local[i]) != unit)
            return false;
    }
    return local.size() == name.size();
}

bool XmlNameView::SameLocalName(const wchar_t* name) const
{
    // The same walk up to the literal's end, without counting it first.
    for (std::size_t i = 0; name[i] != L'\0'; ++i) {
        const auto unit = static_cast<std::uint32_t>(name[i]);
        if (unit >= 0x80)
            return SameLocalName(std::wstring_view(name));
        if (i >= local.size() || static_cast<unsigned char>(local[i]) != unit)
            return false;
        if (i + 1 == local.size())
            return name[i + 1] == L'\0';
    }
    return local.empty();
}

XmlName XmlNameView::Decoded() const
{
    XmlName name;
    name.ns = ns;
    name.local = NSCommon::Utf8ToWide(local);
    return name;
}

bool IsNamespaceDeclaration(const XmlUtils::CXmlLiteReader& reader)
{
    return SameUri(reader.GetNamespaceUriView(), kXmlnsUri);
}

XmlName NodeName(const XmlUtils::CXmlNode& node)
{
    return NodeNameIn(node, nullptr);
}

bool GetNodeAttribute(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local,
                      std::wstring& value)
{
    if (!node.IsValid())
        return false;
    if (!node.HasNamespaceInfo())
        return GetUnresolvedNodeAttribute(node, ns, local, value);
    const std::string localUtf8 = NSCommon::WideToUtf8(local);
    bool found = false;
    // As on the pull road: declarations are no attributes, and of one name
    // written twice under two prefixes bound to one namespace the later wins.
    node.ForEachAttribute([&](const XmlUtils::CXmlAttributeView& attribute) {
        if (attribute.localName != localUtf8 || attribute.namespaceUri == kXmlnsUri ||
            NamespaceFromUri(attribute.namespaceUri) != ns)
            return;
        value = NSCommon::Utf8ToWide(attribute.value);
        found = true;
    });
    return found;
}

std::vector<XmlUtils::CXmlNode> GetChildNodes(const XmlUtils::CXmlNode& node, ENamespace ns,
                                              std::wstring_view local)
{
    std::vector<XmlUtils::CXmlNode> found;
    XmlUtils::CXmlNodeList children;
    if (!node.IsValid() || !node.GetNodes(L"*", children))
        return found;
    for (const XmlUtils::CXmlNode& child : children)
        if (NodeNameIn(child, &node).Is(ns, local))
            found.push_back(child);
    return found;
}

XmlUtils::CXmlNode GetChildNode(const XmlUtils::CXmlNode& node, ENamespace ns, std::wstring_view local)
{
    XmlUtils::CXmlNodeList children;
    if (node.IsValid() && node.GetNodes(L"*", children))
        for (const XmlUtils::CXmlNode& child : children)
            if (NodeNameIn(child, &node).Is(ns, local))
                return child;
    return XmlUtils::CXmlNode();
}

// ------------------------------------------------------------------- writing

std::wstring EscapeAttributeValue(std::wstring_view value)
{
    return NSCommon::EscapeXmlText(value);
}

void WriteAttribute(std::wstring& out, std::wstring_view name, std::wstring_view value)
{
    out += name;
    out += L"=\"";
    out += EscapeAttributeValue(value);
    out += L"\" ";
}

void WriteAttribute(std::wstring& out, ENamespace ns, std::wstring_view local, std::wstring_view value)
{
    const std::wstring_view prefix = ConventionalPrefix(ns);
    if (!prefix.empty()) {
        out += prefix;
        out += L':';
    }
    WriteAttribute(out, local, value);
}

void WriteAttributeAfterBlank(std::wstring& out, std::wstring_view name, std::wstring_view value)
{
    out += L' ';
    out += name;
    out += L"=\"";
    out += EscapeAttributeValue(value);
    out += L'"';
}

void AppendName(XmlUtils::CXmlSink& out, const WrittenName& name)
{
    const std::wstring_view prefix = ConventionalPrefix(name.ns);
    // Names are short and nearly always ASCII: the qualified name goes to
    // the sink in one piece, as it is written for every element.
    char ascii[64];
    std::size_t used = 0;
    const auto take = [&](std::wstring_view text) {
        for (const wchar_t unit : text) {
            if (used == sizeof ascii || static_cast<std::uint32_t>(unit) >= 0x80)
                return false;
            ascii[used++] = static_cast<char>(unit);
        }
        return true;
    };
    if (take(prefix) && (prefix.empty() || take(L":")) && take(name.local)) {
        out.AppendUtf8(std::string_view(ascii, used));
        return;
    }
    if (!prefix.empty()) {
        out += prefix;
        out += L':';
    }
    out += name.local;
}

void WriteAttributeAfterBlank(XmlUtils::CXmlSink& out, const WrittenName& name, std::wstring_view value)
{
    out += L' ';
    AppendName(out, name);
    out += L"=\"";
    out.WriteEscaped(value, NSCommon::XmlEscapeContext::Attribute);
    out += L'"';
}

void WriteAttribute(XmlUtils::CXmlSink& out, ENamespace ns, std::wstring_view local, std::wstring_view value)
{
    AppendName(out, WrittenName{ns, local});
    out += L"=\"";
    out.WriteEscaped(value, NSCommon::XmlEscapeContext::Attribute);
    out += L"\" ";
}

} // namespace OOX
