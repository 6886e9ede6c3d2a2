// Document-property parts and the built-in theme.
#include "ooxml/package/DocProps.h"
#include "PackageTestSupport.h"
#include "common/XmlNode.h"

#include <gtest/gtest.h>

namespace {

using namespace PackageTest;

TEST(CApp, ReadsByNamespaceAndWritesBack)
{
    ScratchFolder scratch;
    // Another prefix for the same namespace is the same document.
    ASSERT_TRUE(PutFile(scratch.Path(), L"app.xml",
                        "<ep:Properties xmlns:ep=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "extended-properties\"><ep:Application>A &amp; B</ep:Application><ep:ScaleCrop>1"
                        "</ep:ScaleCrop><ep:Pages>99999999999</ep:Pages><ep:Words>x</ep:Words>"
                        "<ep:SharedDoc>yes</ep:SharedDoc><ep:Template/></ep:Properties>"));
    OOX::CApp app(OOX::CFilePath(scratch / L"app.xml"));
    ASSERT_TRUE(app.m_sApplication);
    EXPECT_EQ(*app.m_sApplication, L"A & B");
    EXPECT_EQ(app.m_bScaleCrop, std::optional<bool>(true));
    EXPECT_EQ(app.m_nPages, std::optional<int32_t>(2147483647));
    EXPECT_EQ(app.m_nWords, std::optional<int32_t>(0));
    EXPECT_EQ(app.m_bSharedDoc, std::optional<bool>(false));
    EXPECT_EQ(app.m_sTemplate, std::optional<std::wstring>(L""));
    EXPECT_FALSE(app.m_sCompany);

    OOX::CContentTypes content;
    ASSERT_TRUE(app.write(OOX::CFilePath(scratch / L"app.xml"), OOX::CFilePath(L"docProps"), content));
    const std::string xml = GetFile(scratch / L"app.xml");
    EXPECT_NE(xml.find("<Application>A &amp; B</Application>"), std::string::npos);
    EXPECT_NE(xml.find("<Pages>2147483647</Pages><ScaleCrop>true</ScaleCrop><SharedDoc>false</SharedDoc>"
                       "<Template></Template><Words>0</Words></Properties>"),
              std::string::npos);
    EXPECT_NE(content.toXML().find(L"<Override  PartName=\"/docProps/app.xml\" ContentType=\"application/"
                                   L"vnd.openxmlformats-officedocument.extended-properties+xml\" />"),
              std::wstring::npos);
}

// Children the model does not hold (HeadingPairs, TitlesOfParts) come back
// as read; each declares what it uses from the source root, so it stands on
// its own.
const std::string kKeptDeclarations =
    " xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\""
    " xmlns:v=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\"";

TEST(CApp, KeepsHeadingPairsAndTitlesOfParts)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(
        scratch.Path(), L"app.xml",
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\""
        " xmlns:v=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
        "<Pages>2</Pages><HeadingPairs><v:vector size=\"2\" baseType=\"variant\"><v:variant><v:lpstr>"
        "Title</v:lpstr></v:variant><v:variant><v:i4>1</v:i4></v:variant></v:vector></HeadingPairs>"
        "<TitlesOfParts><v:vector size=\"1\" baseType=\"lpstr\"><v:lpstr>A &amp; B</v:lpstr>"
        "</v:vector></TitlesOfParts></Properties>"));
    OOX::CApp app(OOX::CFilePath(scratch / L"app.xml"));
    EXPECT_EQ(app.m_nPages, std::optional<int32_t>(2));
    ASSERT_EQ(app.m_arrOther.size(), 2u);
    OOX::CContentTypes content;
    ASSERT_TRUE(app.write(OOX::CFilePath(scratch / L"app.xml"), OOX::CFilePath(L"docProps"), content));
    const std::string xml = GetFile(scratch / L"app.xml");
    EXPECT_NE(xml.find("<v:vector size=\"2\" baseType=\"variant\"><v:variant>"
                       "<v:lpstr>Title</v:lpstr></v:variant><v:variant><v:i4>1</v:i4></v:variant></v:vector>"
                       "</HeadingPairs><TitlesOfParts" +
                       kKeptDeclarations +
                       "><v:vector size=\"1\" baseType=\"lpstr\">"
                       "<v:lpstr>A &amp; B</v:lpstr></v:vector></TitlesOfParts></Properties>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("xmlns:v=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\""),
              std::string::npos);
    XmlUtils::CXmlNode parsed;
    EXPECT_TRUE(parsed.FromXmlFile(scratch / L"app.xml"));
}

TEST(CApp, OtherRootLeavesMembersAbsent)
{
    ScratchFolder scratch;
    const char* documents[] = {
        "<Other xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
        "<Application>x</Application></Other>",
        "<Properties xmlns=\"urn:other\"><Application>x</Application></Properties>",
        "<Properties><Application>x",
    };
    for (const char* document : documents) {
        ASSERT_TRUE(PutFile(scratch.Path(), L"app.xml", document));
        OOX::CApp app;
        EXPECT_FALSE(app.read(OOX::CFilePath(scratch / L"app.xml"))) << document;
        EXPECT_FALSE(app.m_sApplication) << document;
    }
}

TEST(CApp, NewPackageValues)
{
    ScratchFolder scratch;
    OOX::CApp app;
    app.m_sApplication = L"Velmora";
    app.m_sAppVersion = L"3.0000";
    app.SetDocSecurity(0);
    app.SetHyperlinksChanged(false);
    app.SetLinksUpToDate(false);
    app.SetScaleCrop(false);
    app.SetSharedDoc(false);
    EXPECT_EQ(app.toXML(),
              L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Properties "
              L"xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
              L"xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
              L"<Application>Velmora</Application><AppVersion>3.0000</AppVersion><DocSecurity>0</DocSecurity>"
              L"<HyperlinksChanged>false</HyperlinksChanged><LinksUpToDate>false</LinksUpToDate>"
              L"<ScaleCrop>false</ScaleCrop><SharedDoc>false</SharedDoc></Properties>");
    OOX::CCore core;
    EXPECT_EQ(core.toXML().find(L"<dc:creator>"), std::wstring::npos);
    core.SetCreator(L"");
    core.SetLastModifiedBy(L"");
    EXPECT_NE(core.toXML().find(
                  L"<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy></cp:coreProperties>"),
              std::wstring::npos);
}

TEST(CCore, ReadsByNamespaceAndWritesDates)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(scratch.Path(), L"core.xml",
                        "<c:coreProperties xmlns:c=\"http://schemas.openxmlformats.org/package/2006/metadata/"
                        "core-properties\" xmlns:d=\"http://purl.org/dc/elements/1.1/\" "
                        "xmlns:t=\"http://purl.org/dc/terms/\"><t:created>2024-01-02T03:04:05Z</t:created>"
                        "<d:title>T &lt; 1 \xF0\x9F\x98\x80</d:title><c:revision>7</c:revision>"
                        "<d:creator>one</d:creator><d:creator>two</d:creator></c:coreProperties>"));
    OOX::CCore core(OOX::CFilePath(scratch / L"core.xml"));
    EXPECT_EQ(core.m_sCreated, std::optional<std::wstring>(L"2024-01-02T03:04:05Z"));
    EXPECT_EQ(core.m_sTitle, std::optional<std::wstring>(L"T < 1 \xD83D\xDE00"));
    EXPECT_EQ(core.m_sRevision, std::optional<std::wstring>(L"7"));
    EXPECT_EQ(core.m_sCreator, std::optional<std::wstring>(L"one"));
    EXPECT_FALSE(core.m_sModified);

    const std::wstring xml = core.toXML();
    EXPECT_NE(xml.find(L"<dcterms:created xsi:type=\"dcterms:W3CDTF\">2024-01-02T03:04:05Z</dcterms:created>"
                       L"<dc:creator>one</dc:creator>"),
              std::wstring::npos);
    EXPECT_NE(xml.find(L"<dc:title>T &lt; 1 \xD83D\xDE00</dc:title>"), std::wstring::npos);
    XmlUtils::CXmlNode node;
    EXPECT_TRUE(node.FromXmlString(xml));
}

} // namespace
