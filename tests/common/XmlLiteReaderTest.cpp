#include "common/XmlLiteReader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using XmlUtils::CXmlLiteReader;

namespace {

// Walks the element's children with the usual depth loop and records
// "name" for each, recursing into the ones named in `descend`.
void Walk(CXmlLiteReader& r, std::wstring& trace, const std::wstring& descend)
{
    if (r.IsEmptyElement())
        return;
    const int depth = r.GetDepth();
    while (r.ReadNextChildAtDepth(depth)) {
        const std::wstring name = r.GetNodeName();
        trace += name + L";";
        if (descend.find(name) != std::wstring::npos) {
            trace += L"[";
            Walk(r, trace, descend);
            trace += L"]";
        }
    }
}

std::string Repeat(const std::string& chunk, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += chunk;
    return s;
}

struct TempDir
{
    std::filesystem::path path;
    TempDir()
    {
        path =
            std::filesystem::temp_directory_path() / ("dorvex-xmlreader-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(path);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::wstring Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
        const std::string full = (path / name).string();
        return std::wstring(full.begin(), full.end()); // the temp path is ASCII
    }
};

} // namespace

TEST(XmlLiteReader, ChildrenByDepth)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* descend;
        const wchar_t* trace;
    };
    const Case cases[] = {
        {L"<r><a/><b>t</b></r>", L"", L"a;b;"},
        {L"<r><a><x/></a><b/></r>", L"", L"a;b;"},
        {L"<r><a><x/></a><b/></r>", L"a", L"a;[x;]b;"},
        {L"<r>\n  <!-- c --><?pi x?><a/>text<![CDATA[<z/>]]><b></b>\n</r>", L"", L"a;b;"},
        {L"<w:r xmlns:w=\"u\"><w:t>x</w:t><w:tab/></w:r>", L"", L"w:t;w:tab;"},
        {L"<r/>", L"", L""},
        {L"<r><a><b><c/></b></a><d/></r>", L"ab", L"a;[b;[c;]]d;"},
    };
    for (const auto& c : cases) {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromString(c.xml)) << c.xml;
        ASSERT_TRUE(r.ReadNextElement()) << c.xml;
        EXPECT_EQ(r.GetDepth(), 0);
        std::wstring trace;
        Walk(r, trace, c.descend);
        EXPECT_EQ(trace, c.trace) << c.xml;
        EXPECT_FALSE(r.ReadNextElement()) << c.xml;
        EXPECT_FALSE(r.HasError()) << c.xml;
    }
}

TEST(XmlLiteReader, Attributes)
{
    CXmlLiteReader r;
    ASSERT_TRUE(
        r.FromString(L"<w:p xmlns:w=\"urn:w\" w:val=\"1&amp;2\" plain='\xE9\xD83D\xDE00' empty=\"\"/>"));
    ASSERT_TRUE(r.ReadNextElement());
    EXPECT_EQ(r.GetAttributesCount(), 4); // the namespace declaration counts
    std::vector<std::pair<std::wstring, std::wstring>> seen;
    if (r.GetAttributesCount() > 0 && r.MoveToFirstAttribute()) {
        do {
            seen.emplace_back(r.GetNodeName(), r.GetNodeValue());
        } while (r.MoveToNextAttribute());
        r.MoveToElement();
    }
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"xmlns:w", L"urn:w"}, {L"w:val", L"1&2"}, {L"plain", L"\xE9\xD83D\xDE00"}, {L"empty", L""}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(r.GetNodeName(), L"w:p");
    EXPECT_TRUE(r.IsEmptyElement());
    EXPECT_EQ(r.GetNameUtf8(), "w:p");
    EXPECT_EQ(r.GetNodeLocalName(), L"p");
    EXPECT_EQ(r.GetNamespaceURI(), L"urn:w");
    EXPECT_TRUE(r.IsNode("urn:w", "p"));
    EXPECT_FALSE(r.IsNode("", "p"));
}

TEST(XmlLiteReader, NamespacesByUriNotPrefix)
{
    // Two producers, two prefixes, one meaning.
    const wchar_t* docs[] = {L"<w:t xmlns:w=\"urn:main\"/>", L"<x:t xmlns:x=\"urn:main\"/>",
                             L"<t xmlns=\"urn:main\"/>"};
    for (const wchar_t* xml : docs) {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromString(xml));
        ASSERT_TRUE(r.ReadNextElement());
        EXPECT_TRUE(r.IsNode("urn:main", "t")) << xml;
        EXPECT_EQ(XmlUtils::GetLocalName(r.GetNodeName()), L"t") << xml;
    }
}

TEST(XmlLiteReader, ElementText)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* text;
        int typeAfter; // where the reader stands afterwards
    };
    const Case cases[] = {
        {L"<t/>", L"", XmlUtils::XmlNodeType_Element},
        {L"<t>a&amp;b</t>", L"a&b", XmlUtils::XmlNodeType_EndElement},
        {L"<a>x<b>y</b>z</a>", L"xy", XmlUtils::XmlNodeType_EndElement},
        {L"<w:t xmlns:w=\"u\" xml:space=\"preserve\"> a </w:t>", L" a ", XmlUtils::XmlNodeType_EndElement},
        {L"<t>a<!--c-->b<![CDATA[skipped]]>c</t>", L"abc", XmlUtils::XmlNodeType_EndElement},
        {L"<t>\xD83D\xDE00&#x1F600;&#233;</t>", L"\xD83D\xDE00\xD83D\xDE00\xE9",
         XmlUtils::XmlNodeType_EndElement},
    };
    for (const auto& c : cases) {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromString(c.xml));
        ASSERT_TRUE(r.ReadNextElement());
        EXPECT_EQ(r.GetElementText(), c.text) << c.xml;
        EXPECT_EQ(r.GetNodeType(), c.typeAfter) << c.xml;
    }
}

TEST(XmlLiteReader, OuterAndInnerXml)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* outer;
        const wchar_t* inner;
    };
    const Case cases[] = {
        {L"<p a=\"1&amp;2\"><q/>x</p>", L"<p a=\"1&amp;2\"><q/>x</p>", L"<q/>x"},
        {L"<p><!-- c --><![CDATA[d]]><?pi?>e</p>", L"<p>e</p>", L"e"},
        {L"<p/>", L"<p/>", L""},
        {L"<p></p>", L"<p></p>", L""},
        {L"<w:p xmlns:w=\"u\" w:x='&lt;&quot;'><w:r><w:t>a&gt;</w:t></w:r></w:p>",
         L"<w:p xmlns:w=\"u\" w:x=\"&lt;&quot;\"><w:r><w:t>a&gt;</w:t></w:r></w:p>",
         L"<w:r><w:t>a&gt;</w:t></w:r>"},
        {L"<p>\xD83D\xDE00</p>", L"<p>\xD83D\xDE00</p>", L"\xD83D\xDE00"},
    };
    for (const auto& c : cases) {
        CXmlLiteReader outer;
        ASSERT_TRUE(outer.FromString(c.xml));
        ASSERT_TRUE(outer.ReadNextElement());
        EXPECT_EQ(outer.GetOuterXml(), c.outer) << c.xml;

        CXmlLiteReader inner;
        ASSERT_TRUE(inner.FromString(c.xml));
        ASSERT_TRUE(inner.ReadNextElement());
        EXPECT_EQ(inner.GetInnerXml(), c.inner) << c.xml;
    }

    // On a nested element, only that element is rebuilt and reading goes on after it.
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r><a k=\"v\"><b/></a><c/></r>"));
    ASSERT_TRUE(r.ReadNextElement());
    ASSERT_TRUE(r.ReadNextChildAtDepth(0));
    EXPECT_EQ(r.GetOuterXml(), L"<a k=\"v\"><b/></a>");
    ASSERT_TRUE(r.ReadNextChildAtDepth(0));
    EXPECT_EQ(r.GetNodeName(), L"c");
    EXPECT_FALSE(r.ReadNextChildAtDepth(0));
}

TEST(XmlLiteReader, SkipToElementEnd)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r><e/><a><b/></a><z/></r>"));
    ASSERT_TRUE(r.ReadNextElement());
    ASSERT_TRUE(r.ReadNextChildAtDepth(0));
    EXPECT_EQ(r.GetNodeName(), L"e");
    EXPECT_TRUE(r.SkipToElementEnd(r.GetDepth())); // empty: nothing to skip
    EXPECT_EQ(r.GetNodeName(), L"e");
    ASSERT_TRUE(r.ReadNextChildAtDepth(0));
    EXPECT_EQ(r.GetNodeName(), L"a");
    EXPECT_TRUE(r.SkipToElementEnd());
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    EXPECT_EQ(r.GetNodeName(), L"a");
    ASSERT_TRUE(r.ReadNextChildAtDepth(0));
    EXPECT_EQ(r.GetNodeName(), L"z");
}

TEST(XmlLiteReader, WithoutDocument)
{
    CXmlLiteReader r;
    EXPECT_FALSE(r.ReadNextElement());
    EXPECT_FALSE(r.ReadNextChildAtDepth(0));
    EXPECT_FALSE(r.SkipToElementEnd());
    EXPECT_EQ(r.GetDepth(), -1);
    EXPECT_EQ(r.GetAttributesCount(), 0);
    EXPECT_FALSE(r.IsEmptyElement());
    EXPECT_FALSE(r.MoveToFirstAttribute());
    EXPECT_EQ(r.GetNodeName(), L"");
    EXPECT_EQ(r.GetNodeValue(), L"");
    EXPECT_EQ(r.GetElementText(), L"");
    EXPECT_EQ(r.GetOuterXml(), L"");
    EXPECT_EQ(r.GetInnerXml(), L"");

    CXmlLiteReader empty;
    empty.FromString(L"");
    EXPECT_FALSE(empty.ReadNextElement());
}

TEST(XmlLiteReader, ReloadDiscardsFirstDocument)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<first><x/></first>"));
    ASSERT_TRUE(r.ReadNextElement());
    ASSERT_TRUE(r.FromString(L"<second/>"));
    ASSERT_TRUE(r.ReadNextElement());
    EXPECT_EQ(r.GetNodeName(), L"second");
    EXPECT_FALSE(r.ReadNextElement());
}

TEST(XmlLiteReader, MalformedInputStopsEveryLoop)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", "<r><a><b>text"},
        {"mismatched", "<r><a></b></r>"},
        {"bad utf-8", "<r><a>\xC3\x28\xFF</a><b/></r>"},
        {"too deep", Repeat("<a>", 5000)},
        {"garbage", "\x01\x02\x03<<<>>>"},
        {"two roots then junk", "<r/><q/>&"},
        // libxml2 reports this one only on its generic channel.
        {"undecodable in declared encoding",
         std::string("<?xml version=\"1.0\" encoding=\"UTF7\"?><r><a>") + '\0'},
    };
    for (const auto& c : cases) {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromBytes(c.bytes.data(), c.bytes.size())) << c.what;
        int elements = 0;
        while (r.ReadNextElement()) {
            ASSERT_LT(++elements, 10000) << c.what;
            if (!r.IsEmptyElement()) {
                const int depth = r.GetDepth();
                while (r.ReadNextChildAtDepth(depth))
                    ASSERT_LT(++elements, 10000) << c.what;
            }
        }
        EXPECT_FALSE(r.ReadNextNode()) << c.what;
        EXPECT_TRUE(r.HasError()) << c.what;
    }
}

TEST(XmlLiteReader, UndeclaredPrefixIsNotFatal)
{
    // Sloppy producers leave prefixes undeclared; the content is still read.
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<w:r><w:t>x</w:t></w:r>"));
    ASSERT_TRUE(r.ReadNextElement());
    ASSERT_TRUE(r.ReadNextChildAtDepth(0));
    EXPECT_EQ(r.GetNodeName(), L"w:t");
    EXPECT_EQ(r.GetElementText(), L"x");
    EXPECT_FALSE(r.HasError());
}

TEST(XmlLiteReader, FromFileAndEncodings)
{
    static const char kUtf16Doc[] = "\xFF\xFE<\0t\0>\0\xE9\0<\0/\0t\0>\0";
    TempDir dir;
    struct Case
    {
        const char* name;
        std::string bytes;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><t>\xC3\xA9\xF0\x9F\x98\x80</t>",
         L"\xE9\xD83D\xDE00"},
        {"bom.xml", "\xEF\xBB\xBF<t>a</t>", L"a"},
        {"utf16.xml", std::string(kUtf16Doc, sizeof(kUtf16Doc) - 1), L"\xE9"},
        {"latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><t>\xE9</t>", L"\xE9"},
    };
    for (const auto& c : cases) {
        const std::wstring path = dir.Write(c.name, c.bytes);
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromFile(path)) << c.name;
        ASSERT_TRUE(r.ReadNextElement()) << c.name;
        EXPECT_EQ(r.GetElementText(), c.text) << c.name;
    }

    CXmlLiteReader r;
    EXPECT_FALSE(r.FromFile(dir.Write("x.xml", "<x/>") + L".missing"));
    EXPECT_FALSE(r.ReadNextElement());
    const std::string folder = dir.path.string();
    EXPECT_FALSE(r.FromFile(std::wstring(folder.begin(), folder.end()))); // a folder is not a file
    // Backslash separators are accepted.
    std::wstring backslashed = dir.Write("b.xml", "<b/>");
    for (auto& ch : backslashed)
        if (ch == L'/')
            ch = L'\\';
    EXPECT_TRUE(r.FromFile(backslashed));
}

TEST(XmlLiteReader, StringIgnoresDeclaredEncoding)
{
    // The wide text was decoded already; its declaration describes old bytes.
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><t>\xE9\x4E2D</t>"));
    ASSERT_TRUE(r.ReadNextElement());
    EXPECT_EQ(r.GetElementText(), L"\xE9\x4E2D");
}

TEST(XmlLiteReader, ExternalEntityIsNeverLoaded)
{
    TempDir dir;
    const std::wstring secretPath = dir.Write("secret.txt", "SECRET-CONTENT");
    const std::string secret(secretPath.begin(), secretPath.end());
    const std::string docs[] = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r><t>a&e;b</t><u k=\"v\"/></r>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + secret + "\">]><r><t>a&e;b</t><u k=\"v\"/></r>",
        "<!DOCTYPE r SYSTEM \"" + secret + "\"><r><t>a&e;b</t><u k=\"v\"/></r>",
    };
    for (const auto& doc : docs) {
        const std::wstring path = dir.Write("doc.xml", doc);
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromFile(path));
        ASSERT_TRUE(r.ReadNextElement());
        std::wstring all;
        const int depth = r.GetDepth();
        while (r.ReadNextChildAtDepth(depth))
            all += r.GetNodeName() + L"=" + r.GetOuterXml() + L";";
        EXPECT_EQ(all.find(L"SECRET"), std::wstring::npos) << doc;
        EXPECT_NE(all.find(L"u=<u k=\"v\"/>"), std::wstring::npos) << doc; // the rest still reads
    }
}

TEST(XmlLiteReader, LocalNames)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* local;
    };
    const Case cases[] = {
        {L"w:rPr", L"rPr"}, {L"val", L"val"}, {L"a:b:c", L"b:c"}, {L"", L""}, {L":x", L"x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(XmlUtils::GetLocalName(c.name), c.local) << c.name;
        EXPECT_STREQ(XmlUtils::SkipNamespacePrefix(c.name), c.local) << c.name;
    }
}

// The converter's standard error carries its own messages only: libxml2's
// diagnostics on an undecodable input must not reach it.
TEST(XmlLiteReader, UndecodableInputPrintsNothing)
{
    // A document that names UTF-7 and is cut off by zero bytes (found by fuzzing).
    std::ifstream in(DORVEX_SOURCE_DIR "/fuzz/corpus/word_document/crash-undecodable-encoding",
                     std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::fflush(stderr);
    char path[] = "/tmp/dorvex-stderr-XXXXXX";
    const int capture = ::mkstemp(path);
    ASSERT_GE(capture, 0);
    const int saved = ::dup(2);
    ::dup2(capture, 2);
    {
        XmlUtils::CXmlLiteReader reader;
        if (reader.FromBytes(bytes.data(), bytes.size()))
            while (reader.ReadNextNode()) {
            }
        EXPECT_TRUE(reader.HasError());
    }
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    const off_t written = ::lseek(capture, 0, SEEK_END);
    ::close(capture);
    ::unlink(path);
    EXPECT_EQ(written, 0);
}

// The namespace URI and local name as the reader holds them, for every kind
// of node and attribute the element readers meet.
TEST(XmlLiteReader, NameViewsOfEveryNode)
{
    CXmlLiteReader r;
    ASSERT_TRUE(
        r.FromString(L"<w:p xmlns:w=\"urn:w\" xmlns=\"urn:d\" w:a=\"1\" b=\"2\" xml:space=\"preserve\">"
                     L"<c>text</c><w:e/></w:p>"));
    std::vector<std::string> seen;
    auto note = [&](const char* kind) {
        seen.push_back(std::string(kind) + " {" + std::string(r.GetNamespaceUriView()) + "}" +
                       std::string(r.GetLocalNameView()));
    };
    while (r.ReadNextNode()) {
        note(r.GetNodeType() == XmlUtils::XmlNodeType_EndElement ? "end"
             : r.GetNodeType() == XmlUtils::XmlNodeType_Text     ? "text"
                                                                 : "element");
        if (r.GetNodeType() == XmlUtils::XmlNodeType_Element && r.MoveToFirstAttribute()) {
            do
                note("attribute");
            while (r.MoveToNextAttribute());
            r.MoveToElement();
        }
    }
    const std::vector<std::string> expected = {
        "element {urn:w}p",
        "attribute {http://www.w3.org/2000/xmlns/}w",
        "attribute {http://www.w3.org/2000/xmlns/}xmlns",
        "attribute {urn:w}a",
        "attribute {}b",
        "attribute {http://www.w3.org/XML/1998/namespace}space",
        "element {urn:d}c",
        "text {}#text",
        "end {urn:d}c",
        "element {urn:w}e",
        "end {urn:w}p",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(r.HasError());
}

// Values appended in place and the qualified name as libxml2 holds it: the
// same text GetNodeValue and GetNodeName give, ASCII or not.
TEST(XmlLiteReader, AppendedValuesAndNameViews)
{
    CXmlLiteReader r;
    const std::string xml =
        "<w:t xmlns:w=\"urn:w\" xml:space=\"preserve\" w:v=\"caf\xC3\xA9 \xF0\x9F\x98\x80\">"
        "a&amp;b</w:t>";
    ASSERT_TRUE(r.FromBytes(xml.data(), xml.size()));
    ASSERT_TRUE(r.ReadNextElement());
    EXPECT_EQ(r.GetNameUtf8View(), "w:t");
    std::vector<std::string> names;
    ASSERT_TRUE(r.MoveToFirstAttribute());
    do {
        names.emplace_back(r.GetNameUtf8View());
        std::wstring appended = L"<";
        r.AppendNodeValue(appended);
        EXPECT_EQ(appended, L"<" + r.GetNodeValue());
    } while (r.MoveToNextAttribute());
    r.MoveToElement();
    EXPECT_EQ(names, (std::vector<std::string>{"xmlns:w", "xml:space", "w:v"}));
    ASSERT_TRUE(r.ReadNextNode());
    std::wstring text = L"x";
    r.AppendNodeValue(text);
    EXPECT_EQ(text, L"xa&b");

    CXmlLiteReader closed;
    std::wstring untouched = L"kept";
    closed.AppendNodeValue(untouched);
    EXPECT_EQ(untouched, L"kept");
    EXPECT_TRUE(closed.GetNameUtf8View().empty());
}

// Every node the reader passes, with its depth, name and value.
std::vector<std::string> Trace(CXmlLiteReader& r)
{
    std::vector<std::string> trace;
    while (r.ReadNextNode()) {
        std::string node = std::to_string(r.GetNodeType()) + "/" + std::to_string(r.GetDepth()) + " " +
                           r.GetNameUtf8() + "=" + r.GetValueUtf8();
        if (r.GetNodeType() == XmlUtils::XmlNodeType_Element && r.MoveToFirstAttribute()) {
            do
                node += " " + r.GetNameUtf8() + "=" + r.GetValueUtf8();
            while (r.MoveToNextAttribute());
            r.MoveToElement();
        }
        trace.push_back(std::move(node));
    }
    return trace;
}

// A file is parsed a piece at a time: far larger than a piece, with text
// and names across the seams, it reads as the same bytes from memory do; the
// observer sees the file once, in order; a file cut anywhere is a fault.
TEST(XmlLiteReader, FileReadInPiecesReadsAsBytes)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document xmlns:w=\"urn:w\"><w:body>";
    for (int i = 0; i < 3000; ++i)
        xml += "<w:p w:id=\"" + std::to_string(i) + "\"><w:r><w:t xml:space=\"preserve\">caf\xC3\xA9 " +
               std::string(static_cast<std::size_t>(i % 97), 'x') +
               " &amp; \xF0\x9F\x98\x80</w:t></w:r></w:p>";
    xml += "<w:long>" + Repeat("0123456789", 30000) + "</w:long></w:body></w:document>\n";
    ASSERT_GT(xml.size(), 500000u);
    TempDir dir;
    CXmlLiteReader fromBytes;
    ASSERT_TRUE(fromBytes.FromBytes(xml.data(), xml.size()));
    const std::vector<std::string> expected = Trace(fromBytes);
    ASSERT_FALSE(fromBytes.HasError());
    ASSERT_EQ(expected.size(), 3000u * 7 + 7);

    std::string seen;
    std::size_t pieces = 0;
    CXmlLiteReader fromFile;
    ASSERT_TRUE(fromFile.FromFile(dir.Write("big.xml", xml), [&](std::string_view piece) {
        seen.append(piece);
        ++pieces;
    }));
    EXPECT_EQ(Trace(fromFile), expected);
    EXPECT_FALSE(fromFile.HasError());
    EXPECT_EQ(seen, xml);
    EXPECT_GT(pieces, 10u);

    for (const std::size_t cut : {xml.size() / 2, xml.size() - 20, std::size_t(3)}) {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromFile(dir.Write("cut.xml", xml.substr(0, cut)))) << cut;
        const std::vector<std::string> trace = Trace(r);
        EXPECT_TRUE(r.HasError()) << cut;
        EXPECT_FALSE(r.ReadNextElement()) << cut;
        EXPECT_LT(trace.size(), expected.size()) << cut;
    }
}

TEST(XmlLiteReader, FileOverTwoGibibytesIsRefused)
{
    TempDir dir;
    const std::wstring path = dir.Write("huge.xml", "<x/>");
    std::filesystem::resize_file(dir.path / "huge.xml", 0x80000000ull); // sparse: nothing is written
    CXmlLiteReader r;
    EXPECT_FALSE(r.FromFile(path));
    EXPECT_FALSE(r.IsOpen());
    std::filesystem::resize_file(dir.path / "huge.xml", 0x7FFFFFFFull);
    EXPECT_TRUE(r.FromFile(path)); // the largest one opens
}
