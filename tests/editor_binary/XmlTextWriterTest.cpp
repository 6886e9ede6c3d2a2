#include "editor_binary/stream/XmlTextWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using NSEditorBinary::CXmlTextWriter;

namespace {

struct Item
{
    std::wstring name;
    void toXmlWriter(CXmlTextWriter* w) const { w->WriteString(L"<" + name + L"/>"); }
    std::wstring toXML() const { return L"<" + name + L"/>"; }
};

struct WriteCase
{
    const char* what;
    std::function<void(CXmlTextWriter&)> write;
    std::wstring xml;
};

const WriteCase kWriteCases[] = {
    {"escaped attribute", [](auto& w) { w.WriteEscapedAttribute(L"a", L"x<y&z'"); }, L" a=\"x&lt;y&amp;z'\""},
    {"quote in a value", [](auto& w) { w.WriteEscapedAttribute(L"a", L"\"q\""); }, L" a=\"&quot;q&quot;\""},
    // Values are plain text, so the plain form escapes as well (once).
    {"plain attribute escapes too", [](auto& w) { w.WriteAttribute(L"a", L"x<y&z'"); },
     L" a=\"x&lt;y&amp;z'\""},
    {"already escaped text is escaped once more, as text", [](auto& w) { w.WriteAttribute(L"a", L"&amp;"); },
     L" a=\"&amp;amp;\""},
    {"U+0001 never written", [](auto& w) { w.WriteEscapedString(L"a\x01z"); }, L"a z"},
    {"lone surrogate never written", [](auto& w) { w.WriteEscapedString(L"a\xD800z"); }, L"a\xFFFDz"},
    {"surrogate pair kept", [](auto& w) { w.WriteEscapedString(L"\xD83D\xDE00"); }, L"\xD83D\xDE00"},
    {"node value escaped, forbidden characters out", [](auto& w) { w.WriteNodeValue(L"a:t", L"1 < 2\x0B"); },
     L"<a:t>1 &lt; 2 </a:t>"},
    {"text node",
     [](auto& w) {
         w.StartNodeEx(L"a:t", false);
         w.WriteEscapedString(L"1 < 2");
         w.EndNode(L"a:t", false, false);
     },
     L"<a:t>1 &lt; 2</a:t>"},
    {"self-closing element",
     [](auto& w) {
         w.StartNode(L"a:off");
         w.WriteIntAttribute(L"x", 0);
         w.WriteIntAttribute(L"y", 1);
         w.EndNode(L"a:off", true, true);
     },
     L"<a:off x=\"0\" y=\"1\"/>"},
    {"empty, not self-closed", [](auto& w) { w.EndNode(L"x", true, false); }, L">"},
    {"negative int attribute", [](auto& w) { w.WriteIntAttribute(L"id", -5); }, L" id=\"-5\""},
    {"bool attribute and value",
     [](auto& w) {
         w.WriteBoolAttribute(L"b", true);
         w.WriteBool(false);
         w.WriteINT(-3);
     },
     L" b=\"1\"0-3"},
    {"int and bool node values",
     [](auto& w) {
         w.WriteNodeValue(L"n", int32_t(42));
         w.WriteNodeValue(L"b", true);
     },
     L"<n>42</n><b>1</b>"},
    {"unset optional forms write nothing",
     [](auto& w) {
         w.WriteOptionalAttribute(L"a", {});
         w.WriteOptionalEscapedAttribute(L"a", {});
         w.WriteOptionalIntAttribute(L"a", {});
         w.WriteOptionalBoolAttribute(L"a", {});
         w.WriteOptionalNodeValue(L"a", NSCommon::nullable_string());
         w.WriteOptionalNodeValue(L"a", NSCommon::nullable<int32_t>());
         w.WriteOptionalNodeValue(L"a", NSCommon::nullable<bool>());
         w.WriteNullable(NSCommon::nullable<Item>());
     },
     L""},
    {"set optional forms",
     [](auto& w) {
         w.WriteOptionalAttribute(L"a", std::wstring(L"<"));
         w.WriteOptionalIntAttribute(L"i", int32_t(3));
         w.WriteOptionalNodeValue(L"v", std::wstring(L"&"));
         w.WriteNullable(NSCommon::nullable<Item>(Item{L"n"}));
     },
     L" a=\"&lt;\" i=\"3\"<v>&amp;</v><n/>"},
    {"named array",
     [](auto& w) {
         w.WriteArray(L"p:l", std::vector<Item>{{L"a"}, {L"b"}});
     },
     L"<p:l><a/><b/></p:l>"},
    {"named empty array writes nothing", [](auto& w) { w.WriteArray(L"p:l", std::vector<Item>()); }, L""},
    {"unnamed array", [](auto& w) { w.WriteArray(std::vector<Item>{{L"a"}}); }, L"<a/>"},
};

TEST(EditorBinaryXmlTextWriter, Writes)
{
    for (const WriteCase& c : kWriteCases) {
        CXmlTextWriter w;
        c.write(w);
        EXPECT_EQ(w.GetXmlString(), c.xml) << c.what;
    }
}

TEST(EditorBinaryXmlTextWriter, ArrayToString)
{
    std::wstring out;
    CXmlTextWriter::WriteArrayToString(out, L"l", std::vector<Item>());
    EXPECT_EQ(out, L"<l></l>");
    CXmlTextWriter::WriteArrayToString(out, std::vector<Item>{{L"a"}});
    CXmlTextWriter::WriteNullableToString(out, NSCommon::nullable<Item>(Item{L"b"}));
    CXmlTextWriter::WriteNullableToString(out, NSCommon::nullable<Item>());
    EXPECT_EQ(out, L"<l></l><a/><b/>");
}

TEST(EditorBinaryXmlTextWriter, GrowthAndClear)
{
    CXmlTextWriter w;
    w.WriteString(std::wstring(1500, L'x'));
    EXPECT_EQ(w.GetCapacity(), 1500u);
    w.WriteString(L"y");
    EXPECT_EQ(w.GetCapacity(), 2524u);
    w.Clear();
    EXPECT_EQ(w.GetXmlString(), L"");
    EXPECT_EQ(w.GetCapacity(), 2524u); // the buffer stays
}

} // namespace
