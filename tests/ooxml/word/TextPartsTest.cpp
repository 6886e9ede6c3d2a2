// Element classes and part texts of the numbering, styles, notes, header and
// footer and comments parts.
#include "../RoundTrip.h"

#include "ooxml/word/Comments.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Styles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DorvexTest::ElementXml;
using DorvexTest::RoundTrip;
using DorvexTest::XmlEquivalent;

std::wstring WithoutDeclaration(const std::wstring& part)
{
    const std::size_t end = part.find(L"?>");
    return end == std::wstring::npos ? part : part.substr(end + 2);
}

struct ElementCase
{
    const wchar_t* input;
    const wchar_t* expected; // schema order
};

class LevelCases : public ::testing::TestWithParam<ElementCase>
{
};

TEST_P(LevelCases, WriteInSchemaOrder)
{
    EXPECT_TRUE(RoundTrip<OOX::Numbering::CLvl>(GetParam().input, GetParam().expected, ElementXml()));
}

INSTANTIATE_TEST_SUITE_P(
    Numbering, LevelCases,
    ::testing::Values(
        // w:start first, w:lvlJc before the properties.
        ElementCase{
            LR"(<w:lvl w:ilvl="0"><w:lvlJc w:val="left"/><w:lvlText w:val="%1."/><w:numFmt w:val="decimal"/><w:start w:val="1"/></w:lvl>)",
            LR"(<w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/><w:lvlJc w:val="left"/></w:lvl>)"},
        ElementCase{
            LR"(<w:lvl w:ilvl="1" w:tplc="0409000F" w:tentative="1"><w:rPr><w:sz w:val="20"/></w:rPr><w:pPr><w:spacing w:after="120"/></w:pPr><w:suff w:val="space"/><w:isLgl/><w:pStyle w:val="Heading2"/><w:lvlRestart w:val="0"/></w:lvl>)",
            LR"(<w:lvl w:ilvl="1" w:tplc="0409000F" w:tentative="true"><w:lvlRestart w:val="0"/><w:pStyle w:val="Heading2"/><w:isLgl w:val="true"/><w:suff w:val="space"/><w:pPr><w:spacing w:after="120"/></w:pPr><w:rPr><w:sz w:val="20"/></w:rPr></w:lvl>)"},
        // Plain text in the model, escaped once on output.
        ElementCase{
            LR"(<w:lvl w:ilvl="2"><w:lvlText w:val="%1&amp;%2&quot;"/><w:legacy w:legacy="1" w:legacyIndent="-360" w:legacySpace="120"/></w:lvl>)",
            LR"(<w:lvl w:ilvl="2"><w:lvlText w:val="%1&amp;%2&quot;"/><w:legacy w:legacy="true" w:legacySpace="120" w:legacyIndent="-360"/></w:lvl>)"},
        // Unknown text gives the default; a child of another namespace is kept.
        ElementCase{LR"(<w:lvl><w:suff w:val="Tab"/><w14:foo w14:val="1"/></w:lvl>)",
                    LR"(<w:lvl><w:suff w:val="nothing"/><w14:foo w14:val="1"/></w:lvl>)"}));

class NumberingElementCases : public ::testing::TestWithParam<ElementCase>
{
};

TEST_P(NumberingElementCases, WriteInSchemaOrder)
{
    const std::wstring input = GetParam().input;
    if (input.rfind(L"<w:abstractNum", 0) == 0)
        EXPECT_TRUE(RoundTrip<OOX::Numbering::CAbstractNum>(input, GetParam().expected, ElementXml()));
    else
        EXPECT_TRUE(RoundTrip<OOX::Numbering::CNum>(input, GetParam().expected, ElementXml()));
}

INSTANTIATE_TEST_SUITE_P(
    Numbering, NumberingElementCases,
    ::testing::Values(
        ElementCase{
            LR"(<w:abstractNum w:abstractNumId="3"><w:lvl w:ilvl="1"/><w:lvl w:ilvl="1"/><w:name w:val="A &lt;list&gt;"/><w:multiLevelType w:val="hybridMultilevel"/><w:nsid w:val="1A2B3C4D"/></w:abstractNum>)",
            LR"(<w:abstractNum w:abstractNumId="3"><w:nsid w:val="1A2B3C4D"/><w:multiLevelType w:val="hybridMultilevel"/><w:name w:val="A &lt;list&gt;"/><w:lvl w:ilvl="1"/><w:lvl w:ilvl="1"/></w:abstractNum>)"},
        ElementCase{LR"(<w:abstractNum><w:multiLevelType w:val="other"/></w:abstractNum>)",
                    LR"(<w:abstractNum><w:multiLevelType w:val="singleLevel"/></w:abstractNum>)"},
        ElementCase{
            LR"(<w:num w:numId="2"><w:lvlOverride w:ilvl="0"><w:lvl w:ilvl="0"><w:start w:val="5"/></w:lvl><w:startOverride w:val="4"/></w:lvlOverride><w:abstractNumId w:val="3"/></w:num>)",
            LR"(<w:num w:numId="2"><w:abstractNumId w:val="3"/><w:lvlOverride w:ilvl="0"><w:startOverride w:val="4"/><w:lvl w:ilvl="0"><w:start w:val="5"/></w:lvl></w:lvlOverride></w:num>)"}));

struct HexCase
{
    const wchar_t* text;
    uint32_t value;
    const wchar_t* printed;
};

class LongHexCases : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(LongHexCases, ReadShortFormsAndPrintEightDigits)
{
    const OOX::WordPart::CLongHex hex(GetParam().text);
    EXPECT_EQ(hex.GetValue(), GetParam().value);
    EXPECT_EQ(hex.ToString(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Numbering, LongHexCases,
                         ::testing::Values(HexCase{L"A990", 0xA990u, L"0000A990"},
                                           HexCase{L"1a2b3c4d", 0x1A2B3C4Du, L"1A2B3C4D"},
                                           HexCase{L"FFFFFFFF99", 0xFFFFFFFFu, L"FFFFFFFF"},
                                           HexCase{L"", 0u, L"00000000"}, HexCase{L"x1", 0u, L"00000000"}));

class StyleCases : public ::testing::TestWithParam<ElementCase>
{
};

TEST_P(StyleCases, WriteInSchemaOrder)
{
    EXPECT_TRUE(RoundTrip<OOX::CStyle>(GetParam().input, GetParam().expected, ElementXml()));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StyleCases,
    ::testing::Values(
        ElementCase{
            LR"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:qFormat/><w:pPr><w:spacing w:after="120"/></w:pPr><w:rPr><w:sz w:val="24"/></w:rPr><w:uiPriority w:val="1"/><w:name w:val="Normal"/></w:style>)",
            LR"(<w:style w:type="paragraph" w:styleId="Normal" w:default="true"><w:name w:val="Normal"/><w:uiPriority w:val="1"/><w:qFormat w:val="true"/><w:pPr><w:spacing w:after="120"/></w:pPr><w:rPr><w:sz w:val="24"/></w:rPr></w:style>)"},
        ElementCase{
            LR"(<w:style w:type="Table" w:styleId="A&amp;B"><w:link w:val="L"/><w:next w:val="N"/><w:basedOn w:val="B"/><w:aliases w:val="X,Y"/><w:rsid w:val="00AB12CD"/><w:locked w:val="0"/></w:style>)",
            LR"(<w:style w:type="paragraph" w:styleId="A&amp;B"><w:aliases w:val="X,Y"/><w:basedOn w:val="B"/><w:next w:val="N"/><w:link w:val="L"/><w:locked w:val="false"/><w:rsid w:val="00AB12CD"/></w:style>)"},
        ElementCase{
            LR"(<w:style w:type="table" w:styleId="Grid"><w:tblStylePr w:type="firstRow"><w:tcPr><w:shd w:val="clear" w:color="auto" w:fill="DDDDDD"/></w:tcPr><w:rPr><w:sz w:val="20"/></w:rPr></w:tblStylePr><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders></w:tblPr><w:name w:val="Grid"/><w:tblStylePr w:type="bogus"/></w:style>)",
            LR"(<w:style w:type="table" w:styleId="Grid"><w:name w:val="Grid"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders></w:tblPr><w:tblStylePr w:type="firstRow"><w:rPr><w:sz w:val="20"/></w:rPr><w:tcPr><w:shd w:val="clear" w:color="auto" w:fill="DDDDDD"/></w:tcPr></w:tblStylePr><w:tblStylePr w:type="wholeTable"></w:tblStylePr></w:style>)"}));

TEST(DocDefaults, RunDefaultsComeFirstAndEveryChildIsKept)
{
    EXPECT_TRUE(RoundTrip<OOX::CDocDefaults>(
        LR"(<w:docDefaults><w:pPrDefault><w:pPr><w:spacing w:after="160"/></w:pPr></w:pPrDefault><w:rPrDefault><w:rPr><w:sz w:val="22"/></w:rPr></w:rPrDefault></w:docDefaults>)",
        LR"(<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="160"/></w:pPr></w:pPrDefault></w:docDefaults>)",
        ElementXml()));
    // An empty wrapper and children the model does not know, at both levels.
    EXPECT_TRUE(RoundTrip<OOX::CDocDefaults>(
        LR"(<w:docDefaults><w:rPrDefault/></w:docDefaults>)",
        LR"(<w:docDefaults><w:rPrDefault></w:rPrDefault></w:docDefaults>)", ElementXml()));
    EXPECT_TRUE(RoundTrip<OOX::CDocDefaults>(
        LR"(<w:docDefaults><w14:x w14:v="1"/><w:pPrDefault><w15:y/></w:pPrDefault><w:rPrDefault><w:rPr><w:b/></w:rPr><w14:z/></w:rPrDefault></w:docDefaults>)",
        LR"(<w:docDefaults><w:rPrDefault><w:rPr><w:b w:val="true"/></w:rPr><w14:z/></w:rPrDefault><w:pPrDefault><w15:y/></w:pPrDefault><w14:x w14:v="1"/></w:docDefaults>)",
        ElementXml()));
}

TEST(LatentStyles, WriteOnlyWhatWasReadAndKeepExceptionsInOrder)
{
    EXPECT_TRUE(RoundTrip<OOX::CLatentStyles>(
        LR"(<w:latentStyles w:count="267"><w:lsdException w:name="Normal &amp; more" w:qFormat="1"/><w:lsdException w:name="heading 1" w:uiPriority="9"/></w:latentStyles>)",
        LR"(<w:latentStyles w:count="267"><w:lsdException w:name="Normal &amp; more" w:qFormat="true"/><w:lsdException w:name="heading 1" w:uiPriority="9"/></w:latentStyles>)",
        ElementXml()));
    const OOX::CLatentStyles empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.DefaultUiPriority(), 99);
}

// --------------------------------------------------------------- parts

TEST(CNumbering, WritesPictureBulletsFirstAndKeepsTheLastCleanupNumber)
{
    OOX::Word::CNumbering numbering;
    ASSERT_TRUE(numbering.ReadXml(
        LR"(<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num><w:numIdMacAtCleanup w:val="1"/><w:numIdMacAtCleanup w:val="2"/><w:abstractNum w:abstractNumId="0"/><w:numPicBullet w:numPicBulletId="3"><w:pict><v:shape xmlns:v="urn:schemas-microsoft-com:vml" id="s1"/></w:pict></w:numPicBullet></w:numbering>)"));
    const std::wstring xml = numbering.toXML();
    const std::size_t picture = xml.find(L"<w:numPicBullet");
    const std::size_t definition = xml.find(L"<w:abstractNum ");
    const std::size_t instance = xml.find(L"<w:num ");
    const std::size_t cleanup = xml.find(L"<w:numIdMacAtCleanup w:val=\"2\"");
    ASSERT_NE(picture, std::wstring::npos);
    EXPECT_LT(picture, definition);
    EXPECT_LT(definition, instance);
    EXPECT_LT(instance, cleanup);
    EXPECT_EQ(xml.find(L"w:val=\"1\"/>"), std::wstring::npos);
    EXPECT_NE(xml.find(L"<v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\" id=\"s1\"/>"),
              std::wstring::npos);
    EXPECT_EQ(xml, numbering.toXML());
}

TEST(CNumbering, ReadsByNamespaceAndRefusesOtherRoots)
{
    OOX::Word::CNumbering numbering;
    EXPECT_TRUE(numbering.ReadXml(
        LR"(<x:numbering xmlns:x="http://purl.oclc.org/ooxml/wordprocessingml/main"><x:abstractNum x:abstractNumId="7"/></x:numbering>)"));
    ASSERT_EQ(numbering.m_arrAbstractNum.size(), 1u);
    EXPECT_EQ(numbering.m_arrAbstractNum[0]->m_oAbstractNumId->GetValue(), 7);
    EXPECT_FALSE(numbering.ReadXml(
        L"<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>"));
    EXPECT_TRUE(numbering.m_arrAbstractNum.empty());
    EXPECT_FALSE(numbering.ReadXml(L"<w:numbering"));
}

TEST(CStyles, IndexesNamesAndWritesDefaultsLatentStylesStylesInOrder)
{
    OOX::Word::CStyles styles;
    ASSERT_TRUE(styles.ReadXml(
        LR"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:style w:styleId="A"><w:name w:val="Same"/></w:style><w:latentStyles w:count="1"/><w:style w:styleId="B"><w:name w:val="Same"/></w:style><w:style w:styleId="C"><w:name/></w:style><w:style w:styleId="D"/><w:docDefaults/></w:styles>)"));
    ASSERT_EQ(styles.m_arrStyle.size(), 4u);
    EXPECT_EQ(styles.m_mapStyleNames.size(), 2u);
    EXPECT_EQ(styles.m_mapStyleNames.at(L"Same"), 1u);
    EXPECT_EQ(styles.m_mapStyleNames.at(L""), 2u);
    const std::wstring xml = styles.toXML();
    EXPECT_LT(xml.find(L"<w:docDefaults"), xml.find(L"<w:latentStyles"));
    EXPECT_LT(xml.find(L"<w:latentStyles"), xml.find(L"<w:style "));
}

TEST(CFtnEdn, KindTypeAndContentComeBack)
{
    EXPECT_TRUE(RoundTrip<OOX::CFtnEdn>(
        LR"(<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>)",
        ElementXml()));
    EXPECT_TRUE(RoundTrip<OOX::CFtnEdn>(LR"(<w:endnote w:type="Separator" w:id="2"/>)",
                                        LR"(<w:endnote w:type="normal" w:id="2"></w:endnote>)",
                                        ElementXml()));
    // Tracked changes and equations in a note survive.
    EXPECT_TRUE(RoundTrip<OOX::CFtnEdn>(
        LR"(<w:footnote w:id="1"><w:p><w:ins w:id="5" w:author="A &amp; B" w:date="2024-01-02T03:04:05Z"><w:r><w:t>new</w:t></w:r></w:ins><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></w:p></w:footnote>)",
        ElementXml()));
    const OOX::CFtnEdn unread;
    EXPECT_EQ(unread.getType(), OOX::et_Unknown);
    EXPECT_TRUE(unread.toXML().empty());
}

TEST(CFtnEdn, CopiesAreDeepAndSelfAssignmentIsSafe)
{
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(
        LR"(<w:footnote xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" w:id="1"><w:p><w:r><w:t>t</w:t></w:r></w:p></w:footnote>)"));
    OOX::CFtnEdn note;
    note.fromXML(node);
    OOX::CFtnEdn copy(note);
    note.ClearItems();
    EXPECT_EQ(copy.getType(), OOX::et_w_footnote);
    EXPECT_EQ(copy.items.size(), 1u);
    const std::wstring before = copy.toXML();
    copy = *&copy;
    EXPECT_EQ(copy.toXML(), before);
}

TEST(CHdrFtr, KindFollowsTheRootAndOtherRootsDoNotRead)
{
    const wchar_t* body =
        LR"(<w:bookmarkStart w:id="0" w:name="b"/><w:p><w:r><w:t>Head</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:bookmarkEnd w:id="0"/>)";
    const std::wstring ns = L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    OOX::Word::CHdrFtr header;
    ASSERT_TRUE(header.ReadXml(L"<w:hdr" + ns + L">" + body + L"</w:hdr>"));
    EXPECT_EQ(header.m_eType, OOX::Word::CHdrFtr::kHeader);
    EXPECT_TRUE(header.type() == OOX::FileTypes::Header);
    EXPECT_EQ(header.m_arrItems.size(), 4u);
    const std::wstring xml = header.toXML();
    EXPECT_LT(xml.find(L"<w:bookmarkStart"), xml.find(L"<w:p>"));
    EXPECT_LT(xml.find(L"<w:p>"), xml.find(L"<w:tbl>"));

    OOX::Word::CHdrFtr footer;
    ASSERT_TRUE(footer.ReadXml(L"<w:ftr" + ns + L"/>"));
    EXPECT_TRUE(footer.type() == OOX::FileTypes::Footer);

    OOX::Word::CHdrFtr other;
    EXPECT_FALSE(other.ReadXml(L"<w:document" + ns + L"/>"));
    EXPECT_TRUE(other.type().RelationType().empty());
    OOX::CContentTypes content;
    EXPECT_FALSE(other.write(OOX::CFilePath(L"/nonexistent/header.xml"), OOX::CFilePath(L"word"), content));
}

TEST(CComment, KeepsAttributesAndBlockContent)
{
    EXPECT_TRUE(RoundTrip<OOX::CComment>(
        LR"(<w:comment w:id="0" w:author="A &amp; B" w:date="not a date" w:initials="AB"><w:p><w:r><w:t>x</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:bookmarkStart w:id="1" w:name="n"/></w:comment>)",
        ElementXml()));
    EXPECT_TRUE(RoundTrip<OOX::CComment>(LR"(<w:comment w:id="3"/>)", LR"(<w:comment w:id="3"></w:comment>)",
                                         ElementXml()));
}

TEST(CPeople, LastPresenceInfoWinsAndTextIsEscapedOnce)
{
    OOX::Word::CPeople people;
    ASSERT_TRUE(people.ReadXml(
        LR"(<w15:people xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml"><w15:person w15:author="A &amp; B"><w15:presenceInfo w15:providerId="One" w15:userId="1"/><w15:presenceInfo w15:providerId="Two" w15:userId="2"/></w15:person></w15:people>)"));
    ASSERT_EQ(people.m_arrPeoples.size(), 1u);
    EXPECT_EQ(*people.m_arrPeoples[0]->m_oAuthor, L"A & B");
    EXPECT_EQ(*people.m_arrPeoples[0]->m_oPresenceInfo->m_oProviderId, L"Two");
    EXPECT_TRUE(XmlEquivalent(
        LR"(<w15:people xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml"><w15:person w15:author="A &amp; B"><w15:presenceInfo w15:providerId="Two" w15:userId="2"/></w15:person></w15:people>)",
        WithoutDeclaration(people.toXML())));
}

TEST(CCommentsExt, KeepsRepliesAndDoneFlags)
{
    OOX::Word::CCommentsExt extended;
    ASSERT_TRUE(extended.ReadXml(
        LR"(<w15:commentsEx xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml"><w15:commentEx w15:paraId="0000000A" w15:done="0"/><w15:commentEx w15:paraId="0000000B" w15:paraIdParent="0000000A" w15:done="1"><w15:ignored/></w15:commentEx></w15:commentsEx>)"));
    ASSERT_EQ(extended.m_arrComments.size(), 2u);
    EXPECT_EQ(extended.m_arrComments[1]->m_oParaIdParent->GetValue(), 0x0Au);
    // A child the schema does not name is kept.
    const std::wstring xml = extended.toXML();
    const std::size_t reply =
        xml.find(LR"(<w15:commentEx w15:paraId="0000000B" w15:paraIdParent="0000000A" w15:done="true">)");
    ASSERT_NE(reply, std::wstring::npos);
    EXPECT_LT(reply, xml.find(L"<w15:ignored"));
}

} // namespace
