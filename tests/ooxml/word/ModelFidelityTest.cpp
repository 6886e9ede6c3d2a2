// What the element model must keep of its input: ids and numbers in the
// forms Word writes, namespace declarations of alternate content, attribute
// spellings of other producers, extension attributes and children.
#include "../RoundTrip.h"
#include "PackageTestSupport.h"
#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/RangeMarkers.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/SectPr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using DorvexTest::ElementXml;
using DorvexTest::RoundTrip;
using namespace OOX::Logic;

// A paragraph id and the comments-extended entry that names it are read by
// one reader: the short form of either gives the same eight digits.
TEST(ModelFidelity, ShortLongHexFormsAgreeAcrossParts)
{
    EXPECT_TRUE(RoundTrip<CParagraph>(
        L"<w:p w14:paraId=\"3C01\" w14:textId=\"77\" w:rsidR=\"A1\"/>",
        L"<w:p w14:paraId=\"00003C01\" w14:textId=\"00000077\" w:rsidR=\"000000A1\"></w:p>", ElementXml()));
    EXPECT_TRUE(RoundTrip<OOX::CCommentExt>(
        L"<w15:commentEx w15:paraId=\"3C01\" w15:paraIdParent=\"1\"/>",
        L"<w15:commentEx w15:paraId=\"00003C01\" w15:paraIdParent=\"00000001\"/>", ElementXml()));
}

// Ids of 2^31 and above are the unsigned 32-bit values Word writes: two pairs
// of markers stay two pairs, and each id is written back as read.
TEST(ModelFidelity, LargeIdsStayDistinct)
{
    std::unique_ptr<CBookmarkStart> first;
    std::unique_ptr<CBookmarkStart> second;
    ASSERT_TRUE(
        DorvexTest::ReadFromPullReader(L"<w:bookmarkStart w:id=\"2147483648\" w:name=\"a\"/>", first));
    ASSERT_TRUE(
        DorvexTest::ReadFromPullReader(L"<w:bookmarkStart w:id=\"4294967295\" w:name=\"b\"/>", second));
    EXPECT_NE(first->m_oId->GetValue(), second->m_oId->GetValue());
    EXPECT_TRUE(
        RoundTrip<CBookmarkStart>(L"<w:bookmarkStart w:id=\"3000000000\" w:name=\"a\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CBookmarkEnd>(L"<w:bookmarkEnd w:id=\"3000000000\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CIns>(L"<w:ins w:id=\"2147483649\" w:author=\"A\"/>",
                                L"<w:ins w:id=\"2147483649\" w:author=\"A\"></w:ins>", ElementXml()));
}

// Word writes a negative grid pitch in its unsigned form.
TEST(ModelFidelity, CharacterSpacingKeepsItsUnsignedForm)
{
    std::unique_ptr<CSectionProperty> section;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:sectPr><w:docGrid w:type=\"linesAndChars\" "
                                               L"w:linePitch=\"312\" w:charSpace=\"4294965247\"/></w:sectPr>",
                                               section));
    ASSERT_TRUE(section->m_oDocGrid.IsInit());
    EXPECT_EQ(section->m_oDocGrid->m_oCharSpace->GetValue(), -2049);
    EXPECT_NE(section->toXML().find(L"w:charSpace=\"4294965247\""), std::wstring::npos);
}

class RunAlternateContent : public CAlternateContent
{
public:
    RunAlternateContent() : CAlternateContent(EContentLevel::Run) {}
};

// A prefix that only the choice (or the alternate content) binds stays bound
// where the choice is written.
TEST(ModelFidelity, ChoiceKeepsItsOwnDeclarations)
{
    const wchar_t* xml =
        L"<mc:AlternateContent xmlns:q=\"urn:example:q\"><mc:Choice xmlns:x=\"urn:example:x\" Requires=\"x\">"
        L"<w:t>x</w:t></mc:Choice><mc:Choice Requires=\"q\"><w:t>q</w:t></mc:Choice>"
        L"<mc:Fallback><w:t>f</w:t></mc:Fallback></mc:AlternateContent>";
    std::unique_ptr<RunAlternateContent> content;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(xml, content));
    const std::wstring written = content->toXML();
    EXPECT_NE(written.find(L"xmlns:x=\"urn:example:x\""), std::wstring::npos) << DorvexTest::Narrow(written);
    EXPECT_NE(written.find(L"xmlns:q=\"urn:example:q\""), std::wstring::npos) << DorvexTest::Narrow(written);
    // It parses on its own, with only w bound around it.
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(
        reader.FromString(L"<root xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
                          written + L"</root>"));
    while (reader.ReadNextNode()) {
    }
    EXPECT_FALSE(reader.HasError());
    // Copies keep them too.
    const RunAlternateContent copy(*content);
    EXPECT_EQ(copy.toXML(), written);
}

// w:displacedbyCustomXml, as some producers spell it, is kept in the
// schema's spelling; the schema's spelling wins when both are given.
TEST(ModelFidelity, DisplacedByCustomXmlInBothSpellings)
{
    EXPECT_TRUE(RoundTrip<CBookmarkEnd>(L"<w:bookmarkEnd w:id=\"1\" w:displacedbyCustomXml=\"next\"/>",
                                        L"<w:bookmarkEnd w:id=\"1\" w:displacedByCustomXml=\"next\"/>",
                                        ElementXml()));
    EXPECT_TRUE(RoundTrip<CBookmarkStart>(
        L"<w:bookmarkStart w:id=\"1\" w:name=\"a\" w:displacedbyCustomXml=\"prev\"/>",
        L"<w:bookmarkStart w:id=\"1\" w:name=\"a\" w:displacedByCustomXml=\"prev\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CPermEnd>(
        L"<w:permEnd w:id=\"p\" w:displacedbyCustomXml=\"prev\" w:displacedByCustomXml=\"next\"/>",
        L"<w:permEnd w:id=\"p\" w:displacedByCustomXml=\"next\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CMoveToRangeStart>(
        L"<w:moveToRangeStart w:id=\"2\" w:displacedbyCustomXml=\"next\"/>",
        L"<w:moveToRangeStart w:id=\"2\" w:displacedByCustomXml=\"next\"/>", ElementXml()));
}

// Extension attributes of the numbering definitions come back with their
// namespaces declared where they are written.
TEST(ModelFidelity, NumberingKeepsExtensionAttributes)
{
    EXPECT_TRUE(RoundTrip<OOX::Numbering::CAbstractNum>(
        L"<w:abstractNum w:abstractNumId=\"4\" w15:restartNumberingAfterBreak=\"0\" other=\"x\"><w:nsid "
        L"w:val=\"A\"/>"
        L"</w:abstractNum>",
        L"<w:abstractNum w:abstractNumId=\"4\" w15:restartNumberingAfterBreak=\"0\" other=\"x\"><w:nsid "
        L"w:val=\"0000000A\"/>"
        L"</w:abstractNum>",
        ElementXml()));
    std::unique_ptr<OOX::Numbering::CNum> num;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:num w:numId=\"1\" xmlns:w16cid=\"http://schemas.microsoft.com/office/word/2016/wordml/cid\" "
        L"w16cid:durableId=\"1781425664\"><w:abstractNumId w:val=\"4\"/></w:num>",
        num));
    EXPECT_EQ(num->toXML(),
              L"<w:num w:numId=\"1\" xmlns:w16cid=\"http://schemas.microsoft.com/office/word/2016/"
              L"wordml/cid\" w16cid:durableId=\"1781425664\"><w:abstractNumId w:val=\"4\" /></w:num>");
}

// A VML page background stays inside w:background, before w:drawing.
TEST(ModelFidelity, BackgroundKeepsItsVmlFill)
{
    EXPECT_TRUE(RoundTrip<CBackground>(
        L"<w:background w:color=\"FFFF00\"><v:background id=\"b\" o:bwmode=\"white\"><v:fill r:id=\"rId9\" "
        L"type=\"frame\"/></v:background></w:background>",
        ElementXml()));
}

} // namespace
