// Run properties: value elements, schema order, kept extension children, the
// revision record, the two roads, merging and copying.
#include "ooxml/word/RunProperty.h"
#include "PropertyTestSupport.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/Run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DorvexTest::ElementXml;
using DorvexTest::RoundTrip;
using OOX::Logic::CRPrChange;
using OOX::Logic::CRunProperty;

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

CRunProperty Pull(const std::wstring& fragment)
{
    return DorvexTest::PullAs<CRunProperty>(fragment);
}
CRunProperty FromNode(const std::wstring& fragment)
{
    return DorvexTest::FromNodeAs<CRunProperty>(fragment);
}

struct Case
{
    const wchar_t* input;
    const wchar_t* expected; // both roads
};

TEST(RunProperty, ValueElementsAndOrder)
{
    const std::vector<Case> cases = {
        {L"<w:rPr/>", L"<w:rPr></w:rPr>"},
        {L"<w:rPr><w:b/></w:rPr>", L"<w:rPr><w:b w:val=\"true\" /></w:rPr>"},
        {L"<w:rPr><w:b w:val=\"0\"/><w:i w:val=\"on\"/><w:caps w:val=\"maybe\"/><w:strike "
         L"w:val=\"off\"/></w:rPr>",
         L"<w:rPr><w:b w:val=\"false\" /><w:i w:val=\"true\" /><w:caps w:val=\"true\" /><w:strike "
         L"w:val=\"false\" />"
         L"</w:rPr>"},
        {L"<w:rPr><w:u w:val=\"wave\" w:color=\"FF0000\"/></w:rPr>",
         L"<w:rPr><w:u w:color=\"FF0000\" w:val=\"wave\" /></w:rPr>"},
        // Percent, half-points, twips.
        {L"<w:rPr><w:w w:val=\"700\"/><w:sz w:val=\"24\"/><w:spacing w:val=\"-29\"/><w:position "
         L"w:val=\"-6\"/>"
         L"<w:kern w:val=\"2\"/></w:rPr>",
         L"<w:rPr><w:spacing w:val=\"-29\" /><w:w w:val=\"600\" /><w:kern w:val=\"2\" /><w:position "
         L"w:val=\"-6\" />"
         L"<w:sz w:val=\"24\" /></w:rPr>"},
        {L"<w:rPr><w:w w:val=\"-5\"/></w:rPr>", L"<w:rPr><w:w w:val=\"0\" /></w:rPr>"},
        {L"<w:rPr><w:em w:val=\"star\"/><w:vertAlign w:val=\"top\"/><w:rFonts "
         L"w:asciiTheme=\"bodyFont\"/></w:rPr>",
         L"<w:rPr><w:rFonts w:asciiTheme=\"majorAscii\" /><w:vertAlign w:val=\"baseline\" /><w:em "
         L"w:val=\"none\" />"
         L"</w:rPr>"},
        {L"<w:rPr><w:eastAsianLayout w:id=\"3\" w:vert=\"1\" w:vertCompress=\"0\"/></w:rPr>",
         L"<w:rPr><w:eastAsianLayout w:id=\"3\" w:vert=\"true\" w:vertCompress=\"false\" /></w:rPr>"},
        {L"<w:rPr><w:color w:val=\"FF0000\"><w:x/></w:color><w:b/></w:rPr>",
         L"<w:rPr><w:b w:val=\"true\" /><w:color w:val=\"FF0000\" /></w:rPr>"},
        // Schema order whatever the input order; the mark's revisions first.
        {L"<w:rPr><w:oMath xmlns:w=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"/><w:lang "
         L"w:val=\"de-DE\"/>"
         L"<w:sz w:val=\"20\"/><w:rStyle w:val=\"Emph\"/><w:ins w:id=\"1\" w:author=\"A\"/><w:highlight "
         L"w:val=\"yellow\"/>"
         L"<w:vanish/><w:rFonts w:ascii=\"Arial\"/></w:rPr>",
         L"<w:rPr><w:ins w:author=\"A\" w:id=\"1\" /><w:rStyle w:val=\"Emph\" /><w:rFonts w:ascii=\"Arial\" "
         L"/>"
         L"<w:vanish w:val=\"true\" /><w:sz w:val=\"20\" /><w:highlight w:val=\"yellow\" /><w:lang "
         L"w:val=\"de-DE\" />"
         L"<w:oMath w:val=\"true\" /></w:rPr>"},
        {L"<w:rPr><w:moveTo w:id=\"2\"/><w:del w:id=\"1\"/><w:moveFrom w:id=\"3\"/></w:rPr>",
         L"<w:rPr><w:del w:id=\"1\" /><w:moveFrom w:id=\"3\" /><w:moveTo w:id=\"2\" /></w:rPr>"},
        // oMath belongs to the main namespace; the math spelling is read too.
        {L"<w:rPr><w:oMath/><w:i/></w:rPr>",
         L"<w:rPr><w:i w:val=\"true\" /><w:oMath w:val=\"true\" /></w:rPr>"},
        {L"<w:rPr><m:oMath w:val=\"0\"/></w:rPr>", L"<w:rPr><w:oMath w:val=\"false\" /></w:rPr>"},
        // Plain text in the model, escaped once on output.
        {L"<w:rPr><w:rFonts w:ascii=\"A&amp;B &quot;x&quot; &lt;y&gt;\"/></w:rPr>",
         L"<w:rPr><w:rFonts w:ascii=\"A&amp;B &quot;x&quot; &lt;y&gt;\" /></w:rPr>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(RoundTrip<CRunProperty>(c.input, c.expected, ElementXml())) << Narrow(c.input);
}

TEST(RunProperty, RepeatedChildAndStyleNames)
{
    // A repeated child keeps its last occurrence, on both roads.
    const std::wstring twice = L"<w:rPr><w:sz w:val=\"20\"/><w:sz w:val=\"24\"/></w:rPr>";
    EXPECT_EQ(Pull(twice).m_oSz->m_oVal->ToHps(), 24);
    EXPECT_EQ(FromNode(twice).m_oSz->m_oVal->ToHps(), 24);

    for (const std::wstring fragment : {L"<w:rPr><w:pStyle w:val=\"A\"/><w:rStyle w:val=\"B\"/></w:rPr>",
                                        L"<w:rPr><w:rStyle w:val=\"B\"/><w:pStyle w:val=\"A\"/></w:rPr>"}) {
        EXPECT_EQ(*Pull(fragment).m_oRStyle->m_oVal, L"B");
        EXPECT_EQ(*FromNode(fragment).m_oRStyle->m_oVal, L"B");
    }
    EXPECT_EQ(*Pull(L"<w:rPr><w:pStyle w:val=\"A\"/></w:rPr>").m_oRStyle->m_oVal, L"A");
    EXPECT_EQ(*FromNode(L"<w:rPr><w:pStyle w:val=\"A\"/></w:rPr>").m_oRStyle->m_oVal, L"A");
}

TEST(RunProperty, RevisionRecord)
{
    EXPECT_TRUE(RoundTrip<CRunProperty>(
        L"<w:rPr><w:rPrChange w:id=\"4\" w:author=\"J &amp; K\" w:date=\"2024-01-02T03:04:05Z\" "
        L"qxuserid=\"u\">"
        L"<w:rPr><w:b/><w:rPrChange w:id=\"5\"><w:rPr><w:i/></w:rPr></w:rPrChange></w:rPr></w:rPrChange>"
        L"<w:i/></w:rPr>",
        L"<w:rPr><w:i w:val=\"true\" /><w:rPrChange w:author=\"J &amp; K\" w:date=\"2024-01-02T03:04:05Z\" "
        L"w:id=\"4\""
        L" qxuserid=\"u\"><w:rPr><w:b w:val=\"true\" /></w:rPr></w:rPrChange></w:rPr>",
        ElementXml()));
    std::unique_ptr<CRPrChange> empty;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:rPrChange/>", empty));
    EXPECT_EQ(empty->toXML(), L"<w:rPrChange><w:rPr/></w:rPrChange>");
    EXPECT_TRUE(empty->m_pProperties->inRevision);
}

TEST(RunProperty, ExtensionChildrenAreKeptInTheirOrder)
{
    const wchar_t* outline =
        L"<w14:textOutline w14:w=\"9525\" w14:cap=\"flat\" w14:cmpd=\"sng\" w14:algn=\"ctr\"><w14:solidFill>"
        L"<w14:schemeClr w14:val=\"accent1\"/></w14:solidFill><w14:prstDash w14:val=\"solid\"/><w14:round/>"
        L"</w14:textOutline>";
    const wchar_t* fill =
        L"<w14:textFill><w14:gradFill><w14:gsLst><w14:gs w14:pos=\"0\"><w14:srgbClr "
        L"w14:val=\"FF0000\"/></w14:gs>"
        L"</w14:gsLst><w14:lin w14:ang=\"5400000\" w14:scaled=\"0\"/></w14:gradFill></w14:textFill>";
    const wchar_t* ligatures = L"<w14:ligatures w14:val=\"standard\"/>";
    const wchar_t* glow = L"<w14:glow w14:rad=\"63500\"><w14:srgbClr w14:val=\"00FF00\"/></w14:glow>";
    const std::wstring input = std::wstring(L"<w:rPr>") + ligatures + fill + L"<w:b/>" + outline + glow +
                               L"<w:rPrChange w:id=\"1\"/><w:sz w:val=\"20\"/></w:rPr>";
    const std::wstring expected = std::wstring(L"<w:rPr><w:b w:val=\"true\" /><w:sz w:val=\"20\" />") + glow +
                                  outline + fill + ligatures +
                                  L"<w:rPrChange w:id=\"1\"><w:rPr/></w:rPrChange></w:rPr>";
    EXPECT_TRUE(RoundTrip<CRunProperty>(input, expected, ElementXml()));
    EXPECT_EQ(Pull(input).m_arrExtensions.size(), 4u);
}

TEST(RunProperty, RepeatedExtensionChildrenAreAllKept)
{
    EXPECT_TRUE(RoundTrip<CRunProperty>(
        L"<w:rPr><w14:ligatures w14:val=\"standard\"/><w:b/><w15:x w15:n=\"1\"/><w14:ligatures "
        L"w14:val=\"all\"/>"
        L"<w15:x w15:n=\"2\"/></w:rPr>",
        L"<w:rPr><w:b w:val=\"true\" /><w14:ligatures w14:val=\"standard\"/><w14:ligatures w14:val=\"all\"/>"
        L"<w15:x w15:n=\"1\"/><w15:x w15:n=\"2\"/></w:rPr>",
        ElementXml()));
}

TEST(RunProperty, ExtensionUnderAnotherPrefixCarriesItsDeclaration)
{
    const std::wstring input =
        L"<w:rPr xmlns:x=\"http://schemas.microsoft.com/office/word/2010/wordml\"><x:ligatures "
        L"x:val=\"all\"/>"
        L"</w:rPr>";
    const std::wstring written = Pull(input).toXML();
    EXPECT_NE(written.find(L"xmlns:x=\"http://schemas.microsoft.com/office/word/2010/wordml\""),
              std::wstring::npos)
        << Narrow(written);
    // The written text stands on its own: it parses without the root's declarations.
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(
        L"<w:rPr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
        written.substr(7)));
    while (reader.ReadNextNode()) {
    }
    EXPECT_FALSE(reader.HasError());
}

TEST(RunProperty, MergeTakesWholeMembersFromTheSecond)
{
    const CRunProperty first = Pull(L"<w:rPr><w:rFonts w:ascii=\"Times\" w:eastAsia=\"SimSun\"/><w:b/><w:sz "
                                    L"w:val=\"24\"/><w:rPrChange w:id=\"1\"/>"
                                    L"<w14:textFill><w14:noFill/></w14:textFill></w:rPr>");
    const CRunProperty second =
        Pull(L"<w:rPr><w:rFonts w:ascii=\"Arial\"/><w:b w:val=\"0\"/><w14:textOutline/></w:rPr>");
    const std::wstring firstText = first.toXML();
    const std::wstring secondText = second.toXML();
    CRunProperty merged = CRunProperty::Merge(first, second);
    EXPECT_TRUE(DorvexTest::XmlEquivalent(
        L"<w:rPr><w:rFonts w:ascii=\"Arial\" /><w:b w:val=\"false\" /><w:sz w:val=\"24\" /></w:rPr>",
        merged.toXML()));
    EXPECT_FALSE(merged.inRevision);
    EXPECT_EQ(CRunProperty::Merge(CRunProperty(), CRunProperty()).toXML(), L"<w:rPr/>");

    // The result shares nothing with its arguments.
    merged.m_oRFonts->m_sAscii = std::wstring(L"Changed");
    merged.m_oSz->m_oVal = std::wstring(L"40");
    EXPECT_EQ(first.toXML(), firstText);
    EXPECT_EQ(second.toXML(), secondText);

    // The inner set of a revision merges into an ordinary set.
    const CRunProperty inner =
        *Pull(L"<w:rPr><w:rPrChange><w:rPr><w:i/></w:rPr></w:rPrChange></w:rPr>").m_oRPrChange->m_pProperties;
    ASSERT_TRUE(inner.inRevision);
    EXPECT_FALSE(CRunProperty::Merge(inner, CRunProperty()).inRevision);
}

// Runs with an empty w:rPr share one empty set while they are only read; a
// change made through one run leaves the others and the shared set empty.
TEST(RunProperty, EmptySetsAreSharedUntilOneIsChanged)
{
    std::unique_ptr<OOX::Logic::CParagraph> paragraph;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:p><w:pPr><w:rPr></w:rPr></w:pPr><w:r><w:rPr></w:rPr><w:t>a</w:t></w:r>"
        L"<w:r><w:rPr/><w:t>b</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>c</w:t></w:r></w:p>",
        paragraph));
    std::vector<OOX::Logic::CRun*> runs;
    for (const auto& item : paragraph->items)
        if (auto* run = dynamic_cast<OOX::Logic::CRun*>(item.get()))
            runs.push_back(run);
    ASSERT_EQ(runs.size(), 3u);
    const CRunProperty* shared = CRunProperty::SharedEmpty();
    const auto held = [](const NSCommon::nullable<CRunProperty>& properties) { return &*properties; };
    EXPECT_EQ(shared, held(paragraph->m_oParagraphProperty->m_oRPr));
    EXPECT_EQ(shared, held(runs[0]->m_oRunProperty));
    EXPECT_EQ(shared, held(runs[1]->m_oRunProperty));
    EXPECT_NE(shared, held(runs[2]->m_oRunProperty));
    // The inner set of a revision is never the shared one.
    EXPECT_NE(shared, held(Pull(L"<w:rPr><w:rPrChange w:id=\"1\"><w:rPr/></w:rPrChange></w:rPr>")
                               .m_oRPrChange->m_pProperties));

    runs[0]->m_oRunProperty->m_oBold.Init();
    EXPECT_TRUE(shared->IsEmpty());
    EXPECT_EQ(shared, held(runs[1]->m_oRunProperty));
    const std::wstring xml = paragraph->toXML();
    EXPECT_NE(xml.find(L"<w:r><w:rPr><w:b"), std::wstring::npos) << Narrow(xml);
    size_t bold = 0;
    for (size_t at = xml.find(L"<w:b"); at != std::wstring::npos; at = xml.find(L"<w:b", at + 1))
        ++bold;
    EXPECT_EQ(bold, 2u) << Narrow(xml); // the changed run and the third
}

TEST(RunProperty, CopiesAreDeepAndSelfAssignmentIsSafe)
{
    const std::wstring full = L"<w:rPr><w:b/><w:sz w:val=\"24\"/><w14:glow "
                              L"w14:rad=\"1\"/><w14:textFill><w14:noFill/></w14:textFill>"
                              L"<w:rPrChange w:id=\"1\"><w:rPr><w:i/></w:rPr></w:rPrChange></w:rPr>";
    CRunProperty original = Pull(full);
    const std::wstring text = original.toXML();

    CRunProperty& alias = original;
    original = alias;
    EXPECT_EQ(original.toXML(), text);
    original = *original.m_oRPrChange->m_pProperties; // a value the target owns
    EXPECT_TRUE(original.inRevision);
    EXPECT_EQ(original.toXML(), L"<w:rPr><w:i w:val=\"true\" /></w:rPr>");

    auto source = std::make_unique<CRunProperty>(Pull(full));
    CRunProperty copy(*source);
    source.reset(); // copy-then-destroy
    EXPECT_EQ(copy.toXML(), text);
    ASSERT_TRUE(copy.m_oRPrChange.IsInit());
    CRunProperty other = copy;
    other.m_oRPrChange->m_pProperties->m_oItalic->m_oVal.FromString(L"0");
    other.m_arrExtensions.clear();
    EXPECT_EQ(copy.toXML(), text);

    // Assigning an empty set empties every member and copies the flag.
    CRunProperty emptied = Pull(full);
    CRunProperty empty;
    empty.inRevision = true;
    emptied = empty;
    EXPECT_TRUE(emptied.inRevision);
    EXPECT_EQ(emptied.toXML(), L"<w:rPr/>");
}

} // namespace
