// The settings, font table, web settings and smaller parts: read by meaning,
// written whole and in schema order, and round trips of real packages.
#include "../RoundTrip.h"
#include "../package/PackageTestSupport.h"

#include "ooxml/word/Docx.h"
#include "ooxml/word/FontTable.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/SmallParts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DorvexTest::XmlEquivalent;
using PackageTest::GetFile;
using PackageTest::Native;
using PackageTest::PutFile;
using PackageTest::RunCommand;
using PackageTest::ScratchFolder;

const std::wstring kW = L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

std::wstring Settings(const std::wstring& children, const std::wstring& extra = L"")
{
    return L"<w:settings " + kW + extra + L">" + children + L"</w:settings>";
}

// The text between the root's start tag and its end tag.
std::wstring Body(const std::wstring& xml, const std::wstring& root)
{
    const std::size_t start = xml.find(L'>', xml.find(L"<" + root)) + 1;
    const std::size_t end = xml.rfind(L"</" + root + L">");
    return xml.substr(start, end - start);
}

struct SettingsCase
{
    const char* what;
    std::wstring input;    // children of w:settings
    std::wstring expected; // children written
};

TEST(CSettings, WritesChildrenInSchemaOrder)
{
    const SettingsCase cases[] = {
        {"schema order", L"<w:defaultTabStop w:val=\"708\"/><w:zoom w:percent=\"100\"/><w:compat/>",
         L"<w:zoom w:percent=\"100\"/><w:defaultTabStop w:val=\"708\" /><w:compat/>"},
        {"on/off without value", L"<w:mirrorMargins/>", L"<w:mirrorMargins w:val=\"true\" />"},
        {"marker", L"<w:forceUpgrade/>", L"<w:forceUpgrade/>"},
        {"one writing style per language",
         L"<w:activeWritingStyle w:lang=\"en-US\"/><w:activeWritingStyle w:lang=\"de-DE\"/>",
         L"<w:activeWritingStyle w:lang=\"en-US\"/><w:activeWritingStyle w:lang=\"de-DE\"/>"},
        {"smart tag types in order",
         L"<w:smartTagType w:name=\"a\"/><w:smartTagType w:name=\"b\"/><w:smartTagType w:name=\"c\"/>",
         L"<w:smartTagType w:name=\"a\"/><w:smartTagType w:name=\"b\"/><w:smartTagType w:name=\"c\"/>"},
        {"note properties: position first, special notes last",
         L"<w:footnotePr><w:footnote w:id=\"0\"/><w:footnote w:id=\"1\"/><w:pos w:val=\"pageBottom\"/>"
         L"<w:numFmt w:val=\"decimal\"/></w:footnotePr>",
         L"<w:footnotePr><w:pos w:val=\"pageBottom\"/><w:numFmt w:val=\"decimal\"/><w:footnote w:id=\"0\"/>"
         L"<w:footnote w:id=\"1\"/></w:footnotePr>"},
        {"compatibility options in schema order, settings after them",
         L"<w:compat><w:compatSetting w:name=\"compatibilityMode\" w:val=\"15\"/><w:applyBreakingRules/>"
         L"<w:spaceForUL/></w:compat>",
         L"<w:compat><w:spaceForUL/><w:applyBreakingRules/><w:compatSetting w:name=\"compatibilityMode\" "
         L"w:val=\"15\"/></w:compat>"},
        {"values escaped once",
         L"<w:docVars><w:docVar w:name=\"a&amp;b\" w:val=\"say &quot;hi&quot;\"/></w:docVars>",
         L"<w:docVars><w:docVar w:name=\"a&amp;b\" w:val=\"say &quot;hi&quot;\"/></w:docVars>"},
        {"revision identifiers",
         L"<w:rsids><w:rsid w:val=\"00A1B2C3\"/><w:rsidRoot w:val=\"00112233\"/></w:rsids>",
         L"<w:rsids><w:rsidRoot w:val=\"00112233\"/><w:rsid w:val=\"00A1B2C3\"/></w:rsids>"},
        {"line-breaking rules keep both attributes", L"<w:noLineBreaksBefore w:val=\"(\"/>",
         L"<w:noLineBreaksBefore w:lang=\"\" w:val=\"(\"/>"},
        {"protection", L"<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\"/>",
         L"<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"true\"/>"},
        {"math settings modelled, under the part's own declaration",
         L"<m:mathPr xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\">"
         L"<m:mathFont m:val=\"Cambria Math\"/></m:mathPr><w:decimalSymbol w:val=\",\"/>",
         L"<m:mathPr><m:mathFont m:val=\"Cambria Math\"/></m:mathPr><w:decimalSymbol w:val=\",\" />"},
        {"captions",
         L"<w:captions><w:caption w:pos=\"below\" w:name=\"Figure\"/><w:autoCaptions/></w:captions>",
         L"<w:captions><w:caption w:name=\"Figure\" "
         L"w:pos=\"below\"/><w:autoCaptions/></w:captions>"},
    };
    for (const SettingsCase& c : cases) {
        OOX::CSettings settings;
        ASSERT_TRUE(settings.ReadXml(Settings(c.input))) << c.what;
        EXPECT_EQ(Body(settings.toXML(), L"w:settings"), c.expected) << c.what;
    }
}

TEST(CSettings, KeepsExtensionChildrenWithTheirNamespacesLast)
{
    OOX::CSettings settings;
    ASSERT_TRUE(settings.ReadXml(
        Settings(L"<w15:docId w15:val=\"{1}\"/><w:zoom w:percent=\"90\"/><w14:docId w14:val=\"2\"/>",
                 L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
                 L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""
                 L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
                 L"mc:Ignorable=\"w14 w15\"")));
    const std::wstring xml = settings.toXML();
    // Kept children carry the declarations they need, so they stand on
    // their own wherever they are written.
    EXPECT_EQ(
        Body(xml, L"w:settings"),
        L"<w:zoom w:percent=\"90\"/><w15:docId xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/"
        L"wordml\" w15:val=\"{1}\"/><w14:docId xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/"
        L"wordml\" w14:val=\"2\"/>");
    EXPECT_NE(xml.find(L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""),
              std::wstring::npos);
    EXPECT_NE(xml.find(L"mc:Ignorable=\"w14 w15\""), std::wstring::npos);
}

TEST(CSettings, ReadsByNamespaceNotPrefix)
{
    OOX::CSettings settings;
    ASSERT_TRUE(settings.ReadXml(
        L"<x:settings xmlns:x=\"http://purl.oclc.org/ooxml/wordprocessingml/main\"><x:evenAndOddHeaders/>"
        L"<x:defaultTabStop x:val=\"720\"/></x:settings>"));
    ASSERT_TRUE(settings.m_oEvenAndOddHeaders.IsInit());
    ASSERT_TRUE(settings.m_oDefaultTabStop.IsInit());
    EXPECT_EQ(settings.m_oDefaultTabStop->m_oVal->ToTwips(), 720);
}

TEST(CSettings, RefusesOtherRootsAndEmptyRootWritesNothing)
{
    OOX::CSettings settings;
    EXPECT_FALSE(settings.ReadXml(L"<w:styles " + kW + L"><w:zoom w:percent=\"1\"/></w:styles>"));
    EXPECT_FALSE(settings.m_oZoom.IsInit());
    EXPECT_FALSE(settings.ReadXml(L"<w:settings " + kW + L"><w:zoom"));
    ASSERT_TRUE(settings.ReadXml(L"<w:settings " + kW + L"/>"));
    EXPECT_EQ(Body(settings.toXML(), L"w:settings"), L"");
}

TEST(CFontTable, WritesFontChildrenInSchemaOrderAndKeepsEmbeddedFonts)
{
    OOX::CFontTable fonts;
    ASSERT_TRUE(fonts.ReadXml(
        L"<w:fonts " + kW +
        L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        L"<w:font w:name=\"Liberation Serif\"><w:charset w:val=\"00\"/><w:family w:val=\"roman\"/>"
        L"<w:altName w:val=\"Times New Roman\"/><w:pitch w:val=\"variable\"/>"
        L"<w:sig w:usb0=\"e0002aff\" w:usb1=\"C000247B\" w:usb2=\"00000009\" w:usb3=\"00000000\" "
        L"w:csb0=\"000001FF\" w:csb1=\"00000000\"/>"
        L"<w:embedRegular r:id=\"rId1\" w:fontKey=\"{A}\"/></w:font>"
        L"<w:font/><w:latentStyles/></w:fonts>"));
    ASSERT_EQ(fonts.m_arrFonts.size(), 2u);
    EXPECT_EQ(fonts.m_arrFonts[1].m_oName.m_sValue, L"Arial");
    ASSERT_NE(fonts.Find(L"Liberation Serif"), nullptr);
    EXPECT_TRUE(XmlEquivalent(
        L"<w:font w:name=\"Liberation Serif\"><w:altName w:val=\"Times New Roman\"/>"
        L"<w:charset w:val=\"00\"/><w:family w:val=\"roman\"/><w:pitch w:val=\"variable\"/>"
        L"<w:sig w:usb0=\"E0002AFF\" w:usb1=\"C000247B\" w:usb2=\"00000009\" w:usb3=\"00000000\" "
        L"w:csb0=\"000001FF\" w:csb1=\"00000000\"/><w:embedRegular r:id=\"rId1\" "
        L"w:fontKey=\"{A}\"/></w:font>",
        fonts.m_arrFonts[0].toXML()));
    // A signature without all its required attributes is not written.
    ASSERT_TRUE(
        fonts.ReadXml(L"<w:fonts " + kW + L"><w:font w:name=\"F\"><w:sig w:usb0=\"1\"/></w:font></w:fonts>"));
    ASSERT_EQ(fonts.m_arrFonts.size(), 1u);
    EXPECT_TRUE(XmlEquivalent(L"<w:font w:name=\"F\"/>", fonts.m_arrFonts[0].toXML()));
}

TEST(SmallParts, WriteWhatTheyRead)
{
    OOX::CWebSettings web;
    ASSERT_TRUE(
        web.ReadXml(L"<w:webSettings " + kW +
                    L"><w:allowPNG/><w:optimizeForBrowser/><w:encoding w:val=\"utf-8\"/></w:webSettings>"));
    EXPECT_TRUE(
        XmlEquivalent(L"<w:encoding w:val=\"utf-8\"/><w:optimizeForBrowser/><w:allowPNG w:val=\"true\"/>",
                      Body(web.toXML(), L"w:webSettings")));

    const std::wstring bibliographyUri =
        L"http://schemas.openxmlformats.org/officeDocument/2006/bibliography";
    OOX::CBibliography bibliography;
    ASSERT_TRUE(
        bibliography.ReadXml(L"<b:Sources SelectedStyle=\"\\style.xsl\" StyleName=\"A&amp;B\" xmlns:b=\"" +
                             bibliographyUri + L"\"><b:Source><b:Tag>X</b:Tag></b:Source></b:Sources>"));
    const std::wstring sources = bibliography.toXML();
    EXPECT_NE(sources.find(L"<b:Sources SelectedStyle=\"\\style.xsl\" StyleName=\"A&amp;B\" xmlns:b="),
              std::wstring::npos);
    EXPECT_TRUE(XmlEquivalent(L"<b:Source><b:Tag>X</b:Tag></b:Source>", Body(sources, L"b:Sources")));

    OOX::CThemeOverride theme;
    ASSERT_TRUE(
        theme.ReadXml(L"<a:themeOverride xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                      L"<a:fmtScheme name=\"f\"/><a:clrScheme name=\"c\"/></a:themeOverride>"));
    EXPECT_TRUE(XmlEquivalent(L"<a:clrScheme name=\"c\"/><a:fmtScheme name=\"f\"/>",
                              Body(theme.toXML(), L"a:themeOverride")));

    OOX::CDiagramDrawing drawing;
    ASSERT_TRUE(drawing.ReadXml(
        L"<dsp:drawing xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\">"
        L"<dsp:spTree><dsp:nvGrpSpPr/></dsp:spTree></dsp:drawing>"));
    EXPECT_TRUE(
        XmlEquivalent(L"<dsp:spTree><dsp:nvGrpSpPr/></dsp:spTree>", Body(drawing.toXML(), L"dsp:drawing")));
}

// ------------------------------------------------------------ writing parts

TEST(CWordPartFile, FailedWriteRegistersNothing)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(scratch.Path(), L"file", "x"));
    OOX::CSettings settings;
    ASSERT_TRUE(settings.ReadXml(Settings(L"<w:zoom w:percent=\"100\"/>")));
    OOX::CContentTypes content;
    EXPECT_FALSE(
        settings.write(OOX::CFilePath(scratch / L"file/settings.xml"), OOX::CFilePath(L"word"), content));
    EXPECT_TRUE(content.m_mapOverrides.empty());

    EXPECT_TRUE(settings.write(OOX::CFilePath(scratch / L"settings.xml"), OOX::CFilePath(L"word"), content));
    EXPECT_EQ(content.m_mapOverrides.size(), 1u);
    OOX::CSettings again;
    ASSERT_TRUE(again.read(OOX::CFilePath(scratch / L"settings.xml")));
    EXPECT_EQ(again.toXML(), settings.toXML());
}

// ------------------------------------------------------- package round trips

class WordPartsFixture : public ::testing::TestWithParam<const char*>
{
};

std::wstring Fixture(const char* name)
{
    return NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/package/" + name);
}

TEST_P(WordPartsFixture, RoundTripKeepsSettingsFontsAndWebSettings)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    ASSERT_TRUE(PackageTest::Unpack(Fixture(GetParam()), in));

    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_NE(docx.m_pSettings, nullptr);
    ASSERT_NE(docx.m_pFontTable, nullptr);
    EXPECT_FALSE(docx.m_pFontTable->m_arrFonts.empty());

    const std::wstring first = scratch / L"first";
    const std::wstring second = scratch / L"second";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(first)));
    OOX::CDocx reread;
    ASSERT_TRUE(reread.Read(OOX::CFilePath(first)));
    ASSERT_TRUE(reread.Write(OOX::CFilePath(second)));

    for (const wchar_t* part : {L"word/settings.xml", L"word/fontTable.xml", L"word/webSettings.xml"}) {
        if (!NSCommon::FileExists(in + L"/" + part))
            continue;
        const std::string written = GetFile(first + L"/" + part);
        ASSERT_FALSE(written.empty()) << Native(part);
        EXPECT_EQ(GetFile(second + L"/" + part), written) << Native(part);
        int status = -1;
        const std::string errors =
            RunCommand("xmllint --noout '" + Native(first + L"/" + part) + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << Native(part);
        EXPECT_EQ(errors, "") << Native(part);
        const std::string differences = RunCommand(
            "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) + "/tests/ooxml/word/compare_parts.py' '" +
                Native(in) + "' '" + Native(first) + "' '" + Native(part) + "' 2>&1",
            &status);
        EXPECT_EQ(status, 0) << Native(part) << "\n" << differences;
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, WordPartsFixture,
                         ::testing::Values("lo_basic.docx", "lo_links.docx", "pandoc.docx"));

TEST(WordParts, UnreadableSettingsFailTheLoadAndAreKeptAsBytes)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    ASSERT_TRUE(PackageTest::Unpack(Fixture("pandoc.docx"), in));
    ASSERT_TRUE(PutFile(in, L"word/settings.xml", "not XML"));
    OOX::CDocx docx;
    EXPECT_FALSE(docx.Read(OOX::CFilePath(in)));
    EXPECT_EQ(docx.ReadStatus().Message(), "word/settings.xml: not well-formed");
    EXPECT_EQ(docx.m_pSettings, nullptr);
    ASSERT_TRUE(docx.Write(OOX::CFilePath(scratch / L"out")));
    EXPECT_EQ(GetFile(scratch / L"out/word/settings.xml"), "not XML");
}

TEST(WordParts, WriteUnderARegularFileFails)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    ASSERT_TRUE(PackageTest::Unpack(Fixture("lo_basic.docx"), in));
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_TRUE(PutFile(scratch.Path(), L"blocker", "x"));
    EXPECT_FALSE(docx.Write(OOX::CFilePath(scratch / L"blocker/out")));
}

} // namespace
