// Part types and [Content_Types].xml.
#include "ooxml/package/ContentTypes.h"
#include "PackageTestSupport.h"
#include "ooxml/package/FileType.h"

#include <gtest/gtest.h>

namespace {

using namespace PackageTest;

const wchar_t kInitialDefaults[] =
    L"<Default  Extension=\"bin\" ContentType=\"application/vnd.openxmlformats-officedocument.oleObject\" />"
    L"<Default  Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\" "
    L"/>"
    L"<Default  Extension=\"bmp\" ContentType=\"image/bmp\" />"
    L"<Default  Extension=\"jpg\" ContentType=\"image/jpeg\" />"
    L"<Default  Extension=\"jpeg\" ContentType=\"image/jpeg\" />"
    L"<Default  Extension=\"jpe\" ContentType=\"image/jpeg\" />"
    L"<Default  Extension=\"png\" ContentType=\"image/png\" />"
    L"<Default  Extension=\"gif\" ContentType=\"image/gif\" />"
    L"<Default  Extension=\"emf\" ContentType=\"image/x-emf\" />"
    L"<Default  Extension=\"wmf\" ContentType=\"image/x-wmf\" />"
    L"<Default  Extension=\"xlsx\" "
    L"ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\" />";

TEST(FileType, EqualityIsTheRelationshipType)
{
    EXPECT_EQ(OOX::FileTypes::Theme, OOX::FileTypes::ThemePresentation);
    EXPECT_EQ(OOX::FileTypes::Document, OOX::FileTypes::Presentation);
    EXPECT_NE(OOX::FileTypes::Header, OOX::FileTypes::Footer);
    EXPECT_EQ(OOX::Spreadsheet::FileTypes::Comments.DefaultDirectory().GetPath(), L"..\\");
    EXPECT_EQ(OOX::Spreadsheet::FileTypes::Chart.DefaultDirectory().GetPath(), L"..\\charts");
    EXPECT_EQ(PPTX::FileTypes::Slide.DefaultDirectory().GetPath(), L"ppt/slides");
    EXPECT_TRUE(OOX::Spreadsheet::FileTypes::Chart.EnumeratedGlobal());
}

TEST(FileType, NoPlaceholderContentTypes)
{
    // A placeholder text would go into [Content_Types].xml.
    EXPECT_EQ(OOX::FileTypes::Bibliography.OverrideType(), L"application/xml");
    EXPECT_EQ(PPTX::FileTypes::CustomXml.OverrideType(), L"application/xml");
    // A PowerPoint 97-2003 binary is not typed as a spreadsheet.
    EXPECT_EQ(OOX::FileTypes::EmbeddedPowerPoint97Presentation.DefaultFileName().GetExtention(false), L"ppt");
}

TEST(FileType, MatchesOnTheLastSegment)
{
    EXPECT_TRUE(OOX::RelationTypeMatches(L"http://purl.oclc.org/ooxml/officeDocument/relationships/styles",
                                         OOX::FileTypes::Styles));
    EXPECT_FALSE(OOX::RelationTypeMatches(L"styles", OOX::FileTypes::Styles));
    EXPECT_FALSE(OOX::RelationTypeMatches(L"", OOX::FileTypes::Unknow));
}

TEST(CContentTypes, EmptyModel)
{
    OOX::CContentTypes content;
    EXPECT_EQ(content.toXML(),
              std::wstring(L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Types "
                           L"xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">") +
                  kInitialDefaults + L"</Types>");
}

TEST(CContentTypes, RegistrationAndOrder)
{
    OOX::CContentTypes content;
    content.Registration(OOX::FileTypes::Document.OverrideType(), OOX::CFilePath(L"word"),
                         OOX::CFilePath(L"document.xml"));
    content.Registration(L"second", OOX::CFilePath(L"docProps"), OOX::CFilePath(L"core.xml"));
    content.Registration(L"first", OOX::CFilePath(L"docProps"), OOX::CFilePath(L"app.xml"));
    content.Registration(L"replaced", OOX::CFilePath(L"word"), OOX::CFilePath(L"Document.xml"));
    const std::wstring xml = content.toXML();
    const std::size_t app = xml.find(L"PartName=\"/docProps/app.xml\"");
    const std::size_t core = xml.find(L"PartName=\"/docProps/core.xml\"");
    const std::size_t document = xml.find(L"PartName=\"/word/Document.xml\" ContentType=\"replaced\"");
    EXPECT_NE(app, std::wstring::npos);
    EXPECT_LT(app, core);
    EXPECT_LT(core, document);
    EXPECT_EQ(xml.find(L"/word/document.xml"), std::wstring::npos);
    EXPECT_NE(xml.find(L"<Default  Extension=\"xml\" ContentType=\"application/xml\" />"),
              std::wstring::npos);
}

TEST(CContentTypes, DefaultsByExtension)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* extension;   // nullptr: no Default added
        const wchar_t* contentType; // of the added Default
    };
    const Case cases[] = {
        {L"media\\image1.PNG", nullptr, nullptr}, // the png Default covers it
        {L"media\\a.TIFF", L"TIFF", L"image/tiff"}, {L"media\\a.svg", L"svg", L"application/octet-stream"},
        {L"x.d\\media\\image", nullptr, nullptr}, // a "." in a folder is no extension
        {L"media\\noextension", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        OOX::CContentTypes content;
        const std::size_t before = content.m_arrDefault.size();
        content.AddDefault(OOX::CFilePath(c.path));
        if (c.extension == nullptr) {
            EXPECT_EQ(content.m_arrDefault.size(), before) << Utf8(c.path);
            continue;
        }
        ASSERT_EQ(content.m_arrDefault.size(), before + 1) << Utf8(c.path);
        EXPECT_EQ(content.m_arrDefault.back().m_sExtension, c.extension);
        EXPECT_EQ(content.m_arrDefault.back().m_sContentType, c.contentType);
    }
}

TEST(CContentTypes, EscapesPartNames)
{
    OOX::CContentTypes content;
    content.Registration(L"a\"b", OOX::CFilePath(L"media"), OOX::CFilePath(L"a&b.xml"));
    EXPECT_NE(content.toXML().find(L"PartName=\"/media/a&amp;b.xml\" ContentType=\"a&quot;b\""),
              std::wstring::npos);
}

TEST(CContentTypes, ReadsAPackage)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(scratch.Path(), L"[Content_Types].xml",
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"XML\" ContentType=\"application/xml\"/>"
                        "<Default Extension=\"svg\" ContentType=\"image/svg+xml\"/>"
                        "<Override PartName=\"/word/document.xml\" ContentType=\"main\"/></Types>"));
    OOX::CContentTypes content;
    ASSERT_TRUE(content.Read(OOX::CFilePath(scratch.Path())));
    EXPECT_EQ(content.FindContentType(L"word/document.xml"), L"main");
    EXPECT_EQ(content.FindContentType(L"WORD/Document.XML"), L"main");
    EXPECT_EQ(content.FindContentType(L"word/styles.xml"), L"application/xml");
    EXPECT_EQ(content.FindContentType(L"word/media/a.SVG"), L"image/svg+xml");
    EXPECT_EQ(content.FindContentType(L"word/media/a.png"), L"");

    // A writer that knows the source's Defaults keeps them for new extensions.
    OOX::CContentTypes written;
    written.AddKnownDefaults(content);
    written.AddDefault(OOX::CFilePath(L"word\\media\\b.svg"));
    EXPECT_EQ(written.m_arrDefault.back().m_sContentType, L"image/svg+xml");
}

TEST(CContentTypes, EmptyContentTypesReadAreNeverWritten)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(scratch.Path(), L"[Content_Types].xml",
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"png\" ContentType=\"\"/>"
                        "<Default Extension=\"qqq\" ContentType=\"\"/>"
                        "<Override PartName=\"/word/document.xml\" ContentType=\"\"/></Types>"));
    OOX::CContentTypes content;
    ASSERT_TRUE(content.Read(OOX::CFilePath(scratch.Path())));
    EXPECT_EQ(content.FindContentType(L"word/media/a.png"), L"image/png");
    EXPECT_EQ(content.FindContentType(L"x.qqq"), L"application/octet-stream");
    EXPECT_EQ(content.toXML().find(L"ContentType=\"\""), std::wstring::npos);
}

TEST(CContentTypes, WriteFailsIntoAnUnwritableFolder)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(scratch.Path(), L"file", "x"));
    OOX::CContentTypes content;
    EXPECT_TRUE(content.Write(OOX::CFilePath(scratch.Path())));
    EXPECT_FALSE(content.Write(OOX::CFilePath(scratch / L"file")));
}

TEST(CPackageWriteState, UniqueNames)
{
    OOX::CPackageWriteState state;
    EXPECT_EQ(state.ClaimUniqueName(L"word/header.xml"), L"word/header.xml");
    EXPECT_EQ(state.ClaimUniqueName(L"word/header.xml"), L"word/header2.xml");
    EXPECT_EQ(state.ClaimUniqueName(L"word/Header.xml"), L"word/Header3.xml");
    EXPECT_EQ(state.ClaimUniqueName(L"word/media/image"), L"word/media/image");
    EXPECT_EQ(state.ClaimUniqueName(L"word/media/image"), L"word/media/image2");
    EXPECT_EQ(state.ClaimUniqueName(L".rels"), L".rels");
    EXPECT_EQ(state.ClaimUniqueName(L".rels"), L".rels2");
}

} // namespace

// A package of very many parts is read in linear time, and one that lists
// more entries than a zip archive may hold is refused.
TEST(CContentTypes, EntryCountIsCapped)
{
    struct Case
    {
        std::size_t overrides;
        bool read;
    };
    const Case cases[] = {{OOX::CContentTypes::kMaxEntries - 1, true},
                          {OOX::CContentTypes::kMaxEntries, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overrides);
        std::string xml = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
        for (std::size_t i = 0; i < c.overrides; ++i)
            xml += "<Override PartName=\"/p/part" + std::to_string(i) + ".xml\" ContentType=\"t" +
                   std::to_string(i) + "\"/>";
        xml += "</Types>";
        ScratchFolder scratch;
        ASSERT_TRUE(PutFile(scratch.Path(), L"[Content_Types].xml", xml));
        OOX::CContentTypes content;
        EXPECT_EQ(c.read, content.Read(OOX::CFilePath(scratch.Path())));
        if (!c.read)
            continue;
        EXPECT_EQ(content.m_mapOverrides.size(), c.overrides);
        EXPECT_EQ(content.FindContentType(L"p/part0.xml"), L"t0");
        const std::string last = std::to_string(c.overrides - 1);
        EXPECT_EQ(content.FindContentType(NSCommon::Utf8ToWide("P/PART" + last + ".XML")),
                  NSCommon::Utf8ToWide("t" + last));
        EXPECT_EQ(content.FindContentType(L"p/other.xml"), L"application/xml");
    }
}
