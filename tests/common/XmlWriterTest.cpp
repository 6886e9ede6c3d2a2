#include "common/XmlWriter.h"
#include "common/XmlNode.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <vector>

using XmlUtils::CStringWriter;
using XmlUtils::CXmlTextBuffer;

namespace {

struct EscapeCase
{
    const char* what;
    std::wstring in;
    std::wstring out;
};

// One table for every escaping writer: they share the rule.
const EscapeCase kEscapeCases[] = {
    {"markup", L"a<b & c'd", L"a&lt;b &amp; c'd"},
    {"quote and gt", L"\"x>y\"", L"&quot;x&gt;y&quot;"},
    {"whitespace as references", L"a\tb\nc\rd", L"a&#9;b&#10;c&#13;d"},
    {"forbidden controls",
     std::wstring(L"a\x01"
                  L"b\x0B"
                  L"c\x1F"),
     L"a b c "},
    {"embedded zero", std::wstring(L"a\0b", 3), L"a b"},
    {"non-characters", L"\xFFFE\xFFFF\xFFFD", L"  \xFFFD"},
    {"surrogate pair kept", L"x\xD83D\xDE00y", L"x\xD83D\xDE00y"},
    {"lone high then letter", L"\xD800x", L"\xFFFDx"},
    {"lone low", L"a\xDC00", L"a\xFFFD"},
    {"reversed pair", L"\xDE00\xD83D", L"\xFFFD\xFFFD"},
    {"high at end", L"ab\xD83D", L"ab\xFFFD"},
    {"empty", L"", L""},
};

} // namespace

TEST(XmlWriter, StringWriterEscapes)
{
    for (const auto& c : kEscapeCases) {
        CStringWriter w;
        w.WriteEncodeXmlString(std::wstring_view(c.in));
        EXPECT_EQ(w.GetData(), c.out) << c.what;
    }
    CStringWriter zeroTerminated;
    zeroTerminated.WriteEncodeXmlString(L"a\0b"); // stops at the zero
    EXPECT_EQ(zeroTerminated.GetData(), L"a");
}

TEST(XmlWriter, StreamAndBufferEscapeAlike)
{
    for (const auto& c : kEscapeCases) {
        std::wostringstream out;
        xml_element_scope::write_escaped(out, c.in);
        EXPECT_EQ(out.str(), c.out) << c.what;

        CXmlTextBuffer b;
        b.WriteEscapedString(c.in);
        EXPECT_EQ(b.GetXmlString(), c.out) << c.what;

        XmlUtils::CXmlSink sink;
        sink.WriteEscaped(c.in);
        EXPECT_EQ(sink.ToWide(), c.out) << c.what;
    }
}

// The sink holds the text as UTF-8: markup is encoded as it is, pairs become
// one four-byte sequence, attributes are escaped, and a writer may take back
// what it wrote (an element without content closes as "/>").
TEST(XmlWriter, SinkWritesUtf8)
{
    XmlUtils::CXmlSink sink;
    sink += L"<w:t";
    sink.WriteAttribute(L"xml:space", L"a\"\xE9\n");
    const size_t open = sink.size();
    sink += L'>';
    sink.Truncate(open);
    sink += L"/>";
    sink += L'\xE9';
    sink.WriteEscaped(L"\xD83D\xDE00<", NSCommon::XmlEscapeContext::Text);
    EXPECT_EQ(sink.Bytes(), "<w:t xml:space=\"a&quot;\xC3\xA9&#10;\"/>\xC3\xA9\xF0\x9F\x98\x80&lt;");
    EXPECT_EQ(sink.Release().size(), 43u);
    EXPECT_TRUE(sink.empty());
}

// What the sink test above writes, with an element that closes as "/>" in
// the middle of other text.
void WriteSample(XmlUtils::CXmlSink& sink)
{
    sink += L"<w:t";
    sink.WriteAttribute(L"xml:space", L"a\"\xE9\n");
    const size_t open = sink.size();
    sink += L'>';
    sink += L"";
    sink.WriteEscaped(L"");
    sink.AppendUtf8("");
    if (sink.size() == open + 1) {
        sink.Truncate(open);
        sink += L"/>";
    }
    sink += L'\xE9';
    sink.WriteEscaped(L"\xD83D\xDE00<", NSCommon::XmlEscapeContext::Text);
    sink.AppendUtf8("<x/>");
}

// A spilling sink hands over the same bytes, in order, as one that holds
// everything, whatever its threshold; and size counts them all.
TEST(XmlWriter, SpilledBytesAreTheWholeText)
{
    XmlUtils::CXmlSink whole;
    WriteSample(whole);
    for (size_t threshold : {size_t(1), size_t(2), size_t(5), size_t(16), size_t(1000)}) {
        std::string spilled;
        XmlUtils::CXmlSink sink;
        sink.SpillTo(
            [&spilled](std::string_view bytes) {
                spilled.append(bytes);
                return true;
            },
            threshold);
        WriteSample(sink);
        EXPECT_EQ(sink.size(), whole.size()) << threshold;
        ASSERT_TRUE(sink.FinishSpill()) << threshold;
        EXPECT_EQ(spilled, whole.Bytes()) << threshold;
        EXPECT_TRUE(sink.Bytes().empty()) << threshold;
    }
}

// A target that fails, or a writer going back over bytes already spilled,
// fails the sink: its output is never taken as complete.
TEST(XmlWriter, SpillFailuresFailTheSink)
{
    int calls = 0;
    XmlUtils::CXmlSink refused;
    refused.SpillTo(
        [&calls](std::string_view) {
            ++calls;
            return false;
        },
        4);
    WriteSample(refused);
    EXPECT_TRUE(refused.Failed());
    EXPECT_FALSE(refused.FinishSpill());
    EXPECT_EQ(calls, 1); // nothing more is handed over after a failure

    XmlUtils::CXmlSink truncated;
    truncated.SpillTo([](std::string_view) { return true; }, 4);
    truncated += L"<a><b>";
    truncated += L"<c>";
    EXPECT_FALSE(truncated.Failed());
    truncated.Truncate(2);
    EXPECT_TRUE(truncated.Failed());
    EXPECT_FALSE(truncated.FinishSpill());
}

TEST(XmlWriter, GrowthRules)
{
    struct Case
    {
        const char* what;
        bool stepBuffer; // CXmlTextBuffer instead of CStringWriter
        std::vector<size_t> appends;
        std::vector<size_t> capacities;
    };
    const Case cases[] = {
        {"string writer doubles", false, {1500, 600}, {1500, 3000}},
        {"string writer starts at 1000", false, {10, 990, 1}, {1000, 1000, 2000}},
        {"text buffer steps", true, {1500, 600}, {1500, 2524}},
        {"text buffer starts at 1024", true, {10, 1014, 1, 2000}, {1024, 1024, 2048, 4048}},
    };
    for (const auto& c : cases) {
        CStringWriter w;
        CXmlTextBuffer b;
        size_t total = 0;
        for (size_t i = 0; i < c.appends.size(); ++i) {
            const std::wstring chunk(c.appends[i], L'x');
            total += chunk.size();
            if (c.stepBuffer) {
                b.WriteString(chunk);
                EXPECT_EQ(b.GetCapacity(), c.capacities[i]) << c.what << " step " << i;
                EXPECT_EQ(b.GetCurSize(), total) << c.what;
            } else {
                w.WriteString(chunk);
                EXPECT_EQ(w.GetCapacity(), c.capacities[i]) << c.what << " step " << i;
                EXPECT_EQ(w.GetCurSize(), total) << c.what;
            }
        }
        const std::wstring data = c.stepBuffer ? b.GetXmlString() : w.GetData();
        EXPECT_EQ(data, std::wstring(total, L'x')) << c.what;
    }
}

TEST(XmlWriter, TextBufferNodes)
{
    CXmlTextBuffer b;
    EXPECT_EQ(b.GetXmlString(), L"");
    b.StartNode(L"a:off");
    b.WriteIntAttribute(L"x", -5);
    b.WriteAttribute(L"raw", L"<ok>");
    b.WriteEscapedAttribute(L"esc", L"<ok>");
    b.WriteBoolAttribute(L"b", true);
    b.EndAttributes();
    b.WriteINT(std::numeric_limits<int32_t>::min());
    b.WriteNodeEnd(L"a:off");
    EXPECT_EQ(b.GetXmlString(),
              L"<a:off x=\"-5\" raw=\"<ok>\" esc=\"&lt;ok&gt;\" b=\"1\">-2147483648</a:off>");
    const size_t capacity = b.GetCapacity();
    b.ClearNoAttack();
    EXPECT_EQ(b.GetXmlString(), L"");
    EXPECT_EQ(b.GetCapacity(), capacity);
    b.WriteString(L"z");
    EXPECT_EQ(b.GetXmlString(), L"z");
}

TEST(XmlWriter, StreamWriterScopes)
{
    std::wostringstream out;
    xml_stream_writer w(out, true);
    EXPECT_TRUE(w.first_element_pending());
    {
        xml_element_scope root(w, L"root");
        EXPECT_FALSE(w.first_element_pending());
        EXPECT_EQ(w.level(), 1);
        root.add_attribute(L"n", -5);
        root.add_attribute(L"t", L"a\"b\x01");
        {
            xml_element_scope empty(w, L"e");
            EXPECT_EQ(w.level(), 2);
        }
        {
            xml_element_scope text(w, L"t");
            text.attr(L"k", L"v");
            text.text(L"1 < 2 \xD83D\xDE00");
            text.attr(L"late", L"dropped"); // the start tag is closed already
        }
        xml_element_scope::write_int_text(w, 42);
        xml_element_scope::write_narrow_text(w, "\xE9&");
    }
    EXPECT_EQ(w.level(), 0);
    EXPECT_EQ(out.str(),
              L"<root n=\"-5\" t=\"a&quot;b \"><e/><t k=\"v\">1 &lt; 2 \xD83D\xDE00</t>42\xE9&amp;</root>");
}

TEST(XmlWriter, StreamWriterContentStream)
{
    std::wostringstream out;
    xml_stream_writer w(out, false);
    w.close_pending_start_tag(); // nothing open: nothing written
    {
        xml_element_scope a(w, L"a");
        a.content_stream() << L"<raw/>";
    }
    EXPECT_EQ(out.str(), L"<a><raw/></a>");
}

// Whitespace in attribute values and CR in content are written as references,
// so a reader's normalisation gives back what was written.
TEST(XmlWriter, WhitespaceSurvivesReadingBack)
{
    const std::wstring value = L"line 1\r\nline 2\tend\n";
    const std::wstring text = L"a\rb\tc\nd";
    std::wostringstream out;
    {
        xml_stream_writer w(out, false);
        xml_element_scope root(w, L"root");
        root.attr(L"v", value);
        root.text(text);
    }
    EXPECT_EQ(out.str(), L"<root v=\"line 1&#13;&#10;line 2&#9;end&#10;\">a&#13;b\tc\nd</root>");

    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(out.str()));
    EXPECT_EQ(node.GetAttribute(L"v"), value);
    EXPECT_EQ(node.GetText(), text);
    // The node writes itself back the same way.
    const std::wstring again = node.GetXml();
    XmlUtils::CXmlNode reread;
    ASSERT_TRUE(reread.FromXmlString(again));
    EXPECT_EQ(reread.GetAttribute(L"v"), value);
    EXPECT_EQ(reread.GetText(), text);
}
