#include "ooxml/types/ComplexTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring kRootStart =
    L"<w:root xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">";

// Reads the first child of a root that declares the usual prefixes, then
// checks that the reader ends on the element (its end tag, or the start tag
// of an empty element) by reading the sibling that follows.
template <class T> std::wstring ViaReader(const std::wstring& fragment)
{
    XmlUtils::CXmlLiteReader reader;
    EXPECT_TRUE(reader.FromString(kRootStart + fragment + L"<w:next/></w:root>"));
    EXPECT_TRUE(reader.ReadNextElement());
    EXPECT_TRUE(reader.ReadNextElement());
    T value(reader);
    EXPECT_TRUE(reader.ReadNextChildAtDepth(0));
    EXPECT_EQ(L"w:next", reader.GetNodeName()) << "the reader went past the element";
    return value.ToString();
}

template <class T> std::wstring ViaNode(const std::wstring& fragment)
{
    XmlUtils::CXmlNode root;
    EXPECT_TRUE(root.FromXmlString(kRootStart + fragment + L"</w:root>"));
    XmlUtils::CXmlNodeList children;
    root.GetNodes(L"*", children);
    EXPECT_EQ(1u, children.GetCount());
    T value(children[0]);
    return value.ToString();
}

struct Row
{
    const char* what;
    std::wstring (*viaReader)(const std::wstring&);
    std::wstring (*viaNode)(const std::wstring&);
    std::wstring xml;
    std::wstring expected;
};

template <class T> Row Case(const char* what, std::wstring xml, std::wstring expected)
{
    return Row{what, &ViaReader<T>, &ViaNode<T>, std::move(xml), std::move(expected)};
}

using namespace ComplexTypes;

const std::wstring kLongHelp(300, L'h');

const Row kRows[] = {
    Case<Word::CColor>("colour without attributes", L"<w:color/>", L""),
    Case<Word::CColor>("colour", L"<w:color w:val=\"ff0000\" w:themeColor=\"accent1\" w:themeShade=\"bf\"/>",
                       L"w:themeColor=\"accent1\" w:themeShade=\"BF\" w:val=\"FF0000\" "),
    Case<Word::CColor>("colour auto", L"<w:color w:val=\"auto\"/>", L"w:val=\"auto\" "),
    Case<Word::CColor>("attribute without prefix is not read", L"<w:color val=\"FF0000\"/>", L""),
    Case<Word::CUnderline>("underline in member order", L"<w:u w:val=\"single\" w:color=\"auto\"/>",
                           L"w:color=\"auto\" w:val=\"single\" "),
    Case<Word::CFonts>("fonts with content and an ampersand",
                       L"<w:rFonts w:ascii=\"A&amp;B\" w:hint=\"eastAsia\"><w:x/>text</w:rFonts>",
                       L"w:ascii=\"A&amp;B\" w:hint=\"eastAsia\" "),
    Case<Word::CFonts>(
        "all fonts",
        L"<w:rFonts w:hAnsi=\"H\" w:cs=\"C\" w:eastAsia=\"E\" w:ascii=\"A\" w:asciiTheme=\"minorHAnsi\"/>",
        L"w:ascii=\"A\" w:asciiTheme=\"minorHAnsi\" w:cs=\"C\" w:eastAsia=\"E\" w:hAnsi=\"H\" "),
    Case<Word::CFFHelpText>("help text writes val first", L"<w:helpText w:type=\"text\" w:val=\"Help\"/>",
                            L"w:val=\"Help\" w:type=\"text\" "),
    Case<Word::CFFHelpText>("help text cut to 256", L"<w:helpText w:val=\"" + kLongHelp + L"\"/>",
                            L"w:val=\"" + std::wstring(256, L'h') + L"\" "),
    Case<Word::CFFStatusText>("status text", L"<w:statusText w:val=\"S&lt;\" w:type=\"autoText\"/>",
                              L"w:val=\"S&lt;\" w:type=\"autoText\" "),
    Case<Word::CEastAsianLayout>("east asian layout", L"<w:eastAsianLayout w:id=\"3\" w:combine=\"1\"/>",
                                 L"w:combine=\"true\" w:id=\"3\" "),
    Case<Word::COnOff2>("on/off without val", L"<w:b/>", L"w:val=\"true\" "),
    Case<Word::COnOff2>("on/off 0", L"<w:b w:val=\"0\"/>", L"w:val=\"false\" "),
    Case<Word::COnOff2>("on/off off", L"<w:b w:val=\"off\"></w:b>", L"w:val=\"false\" "),
    Case<Word::CLock>("lock has no trailing blank", L"<w:lock w:val=\"sdtLocked\"/>", L"w:val=\"sdtLocked\""),
    Case<Word::CCalendarType>("calendar", L"<w:calendar w:val=\"hijri\"/>", L"w:val=\"hijri\""),
    Case<Word::CSdtText>("sdt text", L"<w:text w:multiLine=\"1\"/>", L"w:multiLine=\"true\""),
    Case<Word::CSdtText>("sdt text default", L"<w:text/>", L"w:multiLine=\"false\""),
    Case<Word::CBorder>(
        "border", L"<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"FF0000\" w:shadow=\"1\"/>",
        L"w:color=\"FF0000\" w:shadow=\"true\" w:space=\"0\" w:sz=\"4\" w:val=\"single\" "),
    Case<Word::CShading>(
        "shading", L"<w:shd w:val=\"clear\" w:fill=\"00FF00\" w:color=\"auto\" w:themeFillTint=\"66\"/>",
        L"w:color=\"auto\" w:fill=\"00FF00\" w:themeFillTint=\"66\" w:val=\"clear\" "),
    Case<Word::CLanguage>("language", L"<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/>",
                          L"w:bidi=\"ar-SA\" w:eastAsia=\"zh-CN\" w:val=\"en-US\" "),
    Case<Word::CFitText>("fit text", L"<w:fitText w:val=\"1440\" w:id=\"7\"/>",
                         L"w:id=\"7\" w:val=\"1440\" "),
    Case<Word::CDataBinding>(
        "data binding",
        L"<w:dataBinding w:xpath=\"/a[1]\" w:storeItemID=\"{X&amp;Y}\" w:prefixMappings=\"xmlns:n='u'\"/>",
        L"w:prefixMappings=\"xmlns:n='u'\" w:storeItemID=\"{X&amp;Y}\" w:xpath=\"/a[1]\" "),
    Case<Word::CSdtListItem>("list item", L"<w:listItem w:value=\"1\" w:displayText=\"One &amp; only\"/>",
                             L"w:displayText=\"One &amp; only\" w:value=\"1\" "),
    Case<Word::CTrackChange>(
        "revision attributes, every text escaped",
        L"<w:ins w:id=\"5\" w:author=\"A &amp; B\" w:date=\"2024&amp;\" qxuserid=\"u&quot;1\"/>",
        L"w:author=\"A &amp; B\" w:date=\"2024&amp;\" w:id=\"5\" qxuserid=\"u&quot;1\" "),
    Case<Word::CHighlight>("highlight", L"<w:highlight w:val=\"yellow\"/>", L"w:val=\"yellow\" "),
    Case<Word::CEm>("emphasis mark", L"<w:em w:val=\"dot\"/>", L"w:val=\"dot\" "),
    Case<Word::CVerticalAlignRun>("vertical alignment", L"<w:vertAlign w:val=\"superscript\"/>",
                                  L"w:val=\"superscript\" "),
    Case<Word::CUnsignedDecimalNumber>("unsigned number never negative", L"<w:x w:val=\"-5\"/>",
                                       L"w:val=\"0\" "),
    Case<Word::CHpsMeasure>("half points", L"<w:sz w:val=\"24\"/>", L"w:val=\"24\" "),
    Case<Word::CSignedTwipsMeasure>("signed twips", L"<w:spacing w:val=\"-20\"/>", L"w:val=\"-20\" "),
    Case<Word::CString_>("string with ampersand", L"<w:pStyle w:val=\"Heading&amp;1\"/>",
                         L"w:val=\"Heading&amp;1\" "),
    Case<Word::CString_>("empty string is kept", L"<w:pStyle w:val=\"\"/>", L"w:val=\"\" "),
    Case<Word::CLang>("language tag", L"<w:lang w:val=\"de-DE\"/>", L"w:val=\"de-DE\" "),
    Case<Word::CFFName>("form field name", L"<w:name w:val=\"Text1\"/>", L"w:val=\"Text1\" "),
    Case<Word::CTextScale>("text scale", L"<w:w w:val=\"150\"/>", L"w:val=\"150\" "),
    Case<Drawing::CPoint2D>("point", L"<a:off y=\"-5\" x=\"914400\"/>", L"x=\"914400\" y=\"-5\" "),
    Case<Drawing::CPoint2D>("point without attributes", L"<a:off/>", L"x=\"0\" y=\"0\" "),
    Case<Drawing::CPositiveSize2D>("size", L"<a:ext cx=\"100\" cy=\"200\"/>", L"cx=\"100\" cy=\"200\" "),
};

class ComplexTypeRows : public ::testing::TestWithParam<Row>
{
};

TEST_P(ComplexTypeRows, BothReadersWriteTheSameAttributes)
{
    const Row& row = GetParam();
    EXPECT_EQ(row.expected, row.viaReader(row.xml)) << row.what << " (pull reader)";
    EXPECT_EQ(row.expected, row.viaNode(row.xml)) << row.what << " (node)";
}

INSTANTIATE_TEST_SUITE_P(Word, ComplexTypeRows, ::testing::ValuesIn(kRows));

TEST(ComplexTypes, NamesAreMatchedByNamespaceNotPrefix)
{
    const std::wstring otherPrefix =
        L"<ns0:color xmlns:ns0=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"ns0:val=\"00FF00\"/>";
    EXPECT_EQ(L"w:val=\"00FF00\" ", ViaReader<Word::CColor>(otherPrefix));
    const std::wstring strict =
        L"<s:color xmlns:s=\"http://purl.oclc.org/ooxml/wordprocessingml/main\" s:val=\"0000FF\"/>";
    EXPECT_EQ(L"w:val=\"0000FF\" ", ViaReader<Word::CColor>(strict));
    // "w" bound to another namespace is not WordprocessingML.
    const std::wstring rebound = L"<x:color xmlns:x=\"urn:other\" xmlns:w=\"urn:other\" w:val=\"0000FF\"/>";
    EXPECT_EQ(L"", ViaReader<Word::CColor>(rebound));
    EXPECT_EQ(L"", ViaNode<Word::CColor>(rebound));
}

TEST(ComplexTypes, ReadingAgainReplacesOnlyWhatTheInputNames)
{
    XmlUtils::CXmlNode first, second;
    ASSERT_TRUE(
        first.FromXmlString(L"<w:u xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                            L"w:val=\"double\" w:color=\"FF0000\"/>"));
    ASSERT_TRUE(
        second.FromXmlString(L"<w:u xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                             L"w:val=\"dash\"/>"));
    Word::CUnderline underline(first);
    underline.FromXML(second);
    EXPECT_EQ(L"w:color=\"FF0000\" w:val=\"dash\" ", underline.ToString());
}

TEST(ComplexTypes, CopiesAreDeep)
{
    Word::CFonts fonts;
    fonts.m_sAscii = std::wstring(L"Arial");
    Word::CFonts copy(fonts);
    fonts.m_sAscii.reset();
    EXPECT_EQ(L"w:ascii=\"Arial\" ", copy.ToString());
    copy = copy;
    EXPECT_EQ(L"w:ascii=\"Arial\" ", copy.ToString());
}

TEST(ComplexTypes, ReaderWithoutDocumentReadsNothing)
{
    XmlUtils::CXmlLiteReader reader;
    Word::CColor color(reader);
    EXPECT_EQ(L"", color.ToString());
    Word::COnOff2 onOff(reader);
    EXPECT_EQ(L"w:val=\"true\" ", onOff.ToString());
}

// The attribute text a complex type writes straight into the sink is the
// text ToString gives; a type whose own class shapes that text otherwise
// (CLock drops the trailing blank through its base) keeps ToString.
template <class T> void ExpectSinkText(bool direct, const std::wstring& fragment)
{
    EXPECT_EQ(direct, WritesOwnAttributeSet<T>::value) << std::string(fragment.begin(), fragment.end());
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(kRootStart + fragment + L"</w:root>"));
    ASSERT_TRUE(reader.ReadNextElement());
    ASSERT_TRUE(reader.ReadNextElement());
    const T value(reader);
    if constexpr (WritesOwnAttributeSet<T>::value) {
        XmlUtils::CXmlSink sink;
        sink.AppendUtf8("<");
        value.WriteAttributes(sink);
        EXPECT_EQ(L"<" + value.ToString(), sink.ToWide()) << std::string(fragment.begin(), fragment.end());
    }
}

TEST(ComplexTypes, SinkTextIsTheAttributeText)
{
    ExpectSinkText<Word::CColor>(true, L"<w:color w:val=\"ff0000\" w:themeShade=\"bf\"/>");
    ExpectSinkText<Word::CColor>(true, L"<w:color/>");
    ExpectSinkText<Word::CFonts>(true, L"<w:rFonts w:ascii=\"A&amp;B&#10;\" w:cs=\"\xE9\xD83D\xDE00\"/>");
    ExpectSinkText<Word::CTrackChange>(true, L"<w:ins w:id=\"5\" w:author=\"A &lt; B\" qxuserid=\"u\"/>");
    ExpectSinkText<Word::CSdtText>(true, L"<w:text w:multiLine=\"1\"/>");
    ExpectSinkText<Drawing::CPoint2D>(true, L"<a:off y=\"-5\" x=\"914400\"/>");
    ExpectSinkText<Word::CLock>(false, L"<w:lock w:val=\"sdtLocked\"/>");
}

} // namespace
