// The main document part: body reading by namespace, the root written, the
// final section, failures, bounded nesting; and the round trip of the DOCX
// fixtures made by LibreOffice and pandoc, checked with LibreOffice.
#include "PackageTestSupport.h"

#include "common/Directory.h"
#include "common/File.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Drawing.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/Run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OOX::Logic::CDocumentContent;

const std::wstring kMainUri = L"http://schemas.openxmlformats.org/wordprocessingml/2006/main";

std::wstring Document(const std::wstring& body, const std::wstring& prefix = L"w")
{
    return L"<?xml version=\"1.0\"?><" + prefix + L":document xmlns:" + prefix + L"=\"" + kMainUri + L"\"><" +
           prefix + L":body>" + body + L"</" + prefix + L":body></" + prefix + L":document>";
}

std::wstring ParagraphText(const OOX::WritingElement& item)
{
    std::wstring text;
    if (item.getType() != OOX::et_Logic_Paragraph)
        return text;
    for (const auto& child : static_cast<const OOX::Logic::CParagraph&>(item).items)
        if (child && child->getType() == OOX::et_Logic_Run)
            text += static_cast<const OOX::Logic::CRun&>(*child).GetText();
    return text;
}

TEST(FlowDocument, ReadsAnyPrefixBoundToTheMainNamespace)
{
    CDocumentContent document;
    ASSERT_TRUE(
        document.ReadXml(Document(L"<ns0:p><ns0:r><ns0:t>one</ns0:t></ns0:r></ns0:p><ns0:unknownBlock/>"
                                  L"<ns0:p><ns0:r><ns0:t>two</ns0:t></ns0:r></ns0:p>",
                                  L"ns0")));
    ASSERT_EQ(document.m_arrItems.size(), 3u);
    EXPECT_EQ(ParagraphText(*document.m_arrItems[0]), L"one");
    EXPECT_EQ(ParagraphText(*document.m_arrItems[2]), L"two");
    // The unknown block stays where it was, with the prefix it was read under.
    EXPECT_NE(document.m_arrItems[1]->toXML().find(L"xmlns:ns0"), std::wstring::npos);
}

TEST(FlowDocument, WrappersSectionsAndBackground)
{
    CDocumentContent document;
    const std::wstring xml =
        L"<w:document xmlns:w=\"" + kMainUri +
        L"\" xmlns:wx=\"http://schemas.microsoft.com/office/word/2003/auxHint\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"w15\" "
        L"w:conformance=\"strict\"><w:background w:color=\"FF0000\"/><w:body>"
        L"<w:sectPr><w:pgSz w:w=\"100\" "
        L"w:h=\"200\"/></w:sectPr><wx:sect><w:p/><wx:pBdrGroup><w:p/></wx:pBdrGroup>"
        L"</wx:sect><w:sectPr><w:pgSz w:w=\"300\" w:h=\"400\"/></w:sectPr></w:body></w:document>";
    ASSERT_TRUE(document.ReadXml(xml));
    EXPECT_EQ(document.m_arrItems.size(), 2u);
    ASSERT_TRUE(document.m_oSectPr.IsInit());
    const std::wstring written = document.toXML();
    EXPECT_NE(written.find(L"w:w=\"300\""), std::wstring::npos);
    EXPECT_EQ(written.find(L"w:w=\"100\""), std::wstring::npos);
    EXPECT_NE(written.find(L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""),
              std::wstring::npos);
    EXPECT_NE(written.find(L"mc:Ignorable=\"w15\""), std::wstring::npos);
    EXPECT_EQ(written.find(L"conformance"), std::wstring::npos); // Transitional URIs are written
    EXPECT_LT(written.find(L"<w:background w:color=\"FF0000\"/>"), written.find(L"<w:body>"));

    CDocumentContent again;
    ASSERT_TRUE(again.ReadXml(written));
    EXPECT_EQ(again.toXML(), written);
}

TEST(FlowDocument, FailuresAreReported)
{
    struct Case
    {
        const char* what;
        std::wstring xml;
    };
    const Case cases[] = {
        {"not XML", L"plain text"},
        {"another root", L"<w:styles xmlns:w=\"" + kMainUri + L"\"/>"},
        {"main names under another namespace", L"<w:document xmlns:w=\"urn:other\"><w:body/></w:document>"},
        {"cut short", L"<w:document xmlns:w=\"" + kMainUri + L"\"><w:body><w:p><w:r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDocumentContent document;
        EXPECT_FALSE(document.ReadXml(c.xml));
    }
}

TEST(FlowDocument, DeepNestingStopsAtTheParserLimit)
{
    std::wstring body;
    const int depth = 5000;
    for (int i = 0; i < depth; ++i)
        body += L"<w:hyperlink>";
    body += L"<w:r><w:t>deep</w:t></w:r>";
    for (int i = 0; i < depth; ++i)
        body += L"</w:hyperlink>";
    CDocumentContent document;
    EXPECT_FALSE(document.ReadXml(Document(L"<w:p>" + body + L"</w:p>")));
}

// A document read without its body hands out, block by block, the blocks a
// whole read keeps, and keeps what stands around them.
TEST(FlowDocument, BodyHandedBlockByBlockIsTheBodyRead)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"flow-blocks-");
    ASSERT_FALSE(work.empty());
    const std::string wrapped =
        "<w:document xmlns:w=\"" + DorvexTest::Narrow(kMainUri) +
        "\" xmlns:wx=\"http://schemas.microsoft.com/office/word/2003/auxHint\"><w:background "
        "w:color=\"FF0000\"/><w:body><w:p><w:r><w:t>one</w:t></w:r></w:p><wx:sect><w:p/"
        "><w:tbl><w:tr><w:tc><w:p/>"
        "</w:tc></w:tr></w:tbl></wx:sect><w:sectPr><w:pgSz w:w=\"300\"/></w:sectPr></w:body></w:document>";
    const std::string fixture = DorvexTest::DocumentXmlOf(
        DorvexTest::Wide(std::string(DORVEX_TEST_DATA) + "/word/flow/libreoffice-flow.docx"));
    ASSERT_FALSE(fixture.empty());
    for (const std::string& xml : {wrapped, fixture}) {
        const std::wstring path = work + L"/document.xml";
        ASSERT_TRUE(NSCommon::WriteAllBytes(path, xml.data(), xml.size()));
        CDocumentContent whole;
        ASSERT_TRUE(whole.ReadFile(path));
        ASSERT_GT(whole.m_arrItems.size(), 2u);

        OOX::CDocument document;
        ASSERT_TRUE(document.ReadLeavingBody(OOX::CFilePath(path)));
        EXPECT_TRUE(document.m_arrItems.empty());
        EXPECT_EQ(document.m_oBackground.IsInit(), whole.m_oBackground.IsInit());
        std::vector<std::wstring> handed;
        const NSCommon::Status read = document.ForEachBodyBlock([&handed](const OOX::WritingElement& block) {
            handed.push_back(block.toXML());
            return true;
        });
        ASSERT_TRUE(read.ok()) << read.Message();
        ASSERT_EQ(handed.size(), whole.m_arrItems.size());
        for (std::size_t i = 0; i < handed.size(); ++i)
            EXPECT_EQ(handed[i], whole.m_arrItems[i]->toXML()) << "block " << i;
        EXPECT_TRUE(document.m_arrItems.empty()) << "the blocks are not kept";
        ASSERT_TRUE(document.m_oSectPr.IsInit());
        EXPECT_EQ(document.m_oSectPr->toXML(), whole.m_oSectPr->toXML());

        // The handler may stop the reading: no failure, nothing further.
        int seen = 0;
        EXPECT_TRUE(
            document.ForEachBodyBlock([&seen](const OOX::WritingElement&) { return ++seen < 2; }).ok());
        EXPECT_EQ(seen, 2);
        // Written, the body read from its file gives the part a whole read
        // writes.
        ASSERT_TRUE(whole.WriteFile(work + L"/whole.xml"));
        OOX::CContentTypes content;
        ASSERT_TRUE(document.write(OOX::CFilePath(work + L"/streamed.xml"), OOX::CFilePath(work), content));
        EXPECT_EQ(DorvexTest::ReadText(work + L"/streamed.xml"), DorvexTest::ReadText(work + L"/whole.xml"));
    }

    struct Failure
    {
        const char* what;
        std::string xml;
        bool rootReads;
        NSCommon::StatusCode code;
    };
    const Failure failures[] = {
        {"body cut short", "<w:document xmlns:w=\"" + DorvexTest::Narrow(kMainUri) + "\"><w:body><w:p><w:r>",
         true, NSCommon::StatusCode::NotWellFormed},
        {"another root", "<w:styles xmlns:w=\"" + DorvexTest::Narrow(kMainUri) + "\"/>", false,
         NSCommon::StatusCode::BadFormat},
        {"not XML", "plain text", false, NSCommon::StatusCode::NotWellFormed},
    };
    for (const Failure& c : failures) {
        SCOPED_TRACE(c.what);
        const std::wstring path = work + L"/broken.xml";
        ASSERT_TRUE(NSCommon::WriteAllBytes(path, c.xml.data(), c.xml.size()));
        OOX::CDocument document;
        EXPECT_EQ(document.ReadLeavingBody(OOX::CFilePath(path)), c.rootReads);
        EXPECT_EQ(
            document.ReadFileHandingBlocks(path, [](const OOX::WritingElement&) { return true; }).code(),
            c.code);
        // A body that cannot be read is not written in part.
        if (c.rootReads) {
            OOX::CContentTypes content;
            EXPECT_FALSE(document.write(OOX::CFilePath(work + L"/cut.xml"), OOX::CFilePath(work), content));
            EXPECT_FALSE(NSCommon::FileExists(work + L"/cut.xml"));
        }
    }
    OOX::CDocument gone;
    EXPECT_EQ(
        gone.ReadFileHandingBlocks(work + L"/missing.xml", [](const OOX::WritingElement&) { return true; })
            .code(),
        NSCommon::StatusCode::CannotRead);
    NSCommon::DeleteDirectory(work, true);
}

// The drawings of a body read after its package's load get the ids they
// would have got among the drawings the load had seen, on every reading.
TEST(FlowDocument, BodyReadLaterGoesOnWithTheLoadsDrawingIds)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"flow-ids-");
    ASSERT_FALSE(work.empty());
    const auto drawing = [](const char* id) {
        return std::string("<w:p><w:r><w:drawing><wp:inline><wp:docPr id=\"") + id +
               "\" name=\"d\"/></wp:inline></w:drawing></w:r></w:p>";
    };
    const auto document = [&](const std::string& body) {
        return "<w:document xmlns:w=\"" + DorvexTest::Narrow(kMainUri) +
               "\" "
               "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/"
               "wordprocessingDrawing\"><w:body>" +
               body + "</w:body></w:document>";
    };
    const std::string other = document(drawing("1"));
    const std::string main = document(drawing("1") + drawing("5"));
    ASSERT_TRUE(NSCommon::WriteAllBytes(work + L"/other.xml", other.data(), other.size()));
    ASSERT_TRUE(NSCommon::WriteAllBytes(work + L"/main.xml", main.data(), main.size()));

    OOX::CDocument later;
    {
        const OOX::Logic::CDrawingIdScope load;
        ASSERT_TRUE(later.ReadLeavingBody(OOX::CFilePath(work + L"/main.xml")));
        CDocumentContent seenFirst; // a part the load reads after the main document's root
        ASSERT_TRUE(seenFirst.ReadFile(work + L"/other.xml"));
    }
    for (int reading = 0; reading < 2; ++reading) {
        std::wstring blocks;
        ASSERT_TRUE(later
                        .ForEachBodyBlock([&blocks](const OOX::WritingElement& block) {
                            blocks += block.toXML();
                            return true;
                        })
                        .ok());
        EXPECT_NE(blocks.find(L"id=\"2\""), std::wstring::npos) << "reading " << reading;
        EXPECT_NE(blocks.find(L"id=\"5\""), std::wstring::npos);
        EXPECT_EQ(blocks.find(L"id=\"1\""), std::wstring::npos);
    }
    NSCommon::DeleteDirectory(work, true);
}

// --------------------------------------------------------------- end to end

using DorvexTest::DocumentXmlOf;
using DorvexTest::Narrow;
using DorvexTest::ReadText;
using DorvexTest::RoundTripPackage;
using DorvexTest::Shell;
using DorvexTest::Wide;

TEST(FlowDocument, FixturesSurviveARoundTripInLibreOffice)
{
    if (Shell("command -v soffice >/dev/null 2>&1 && command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice or xmllint is not installed";
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"flow-e2e-");
    ASSERT_FALSE(work.empty());
    const std::string w = Narrow(work);
    const std::string data = std::string(DORVEX_TEST_DATA) + "/word/flow/";
    const char* fixtures[] = {"libreoffice-flow", "pandoc-flow"};
    std::string sources;
    for (const char* name : fixtures) {
        SCOPED_TRACE(name);
        const std::wstring source = Wide(data + name + ".docx");
        const std::wstring once = work + L"/" + Wide(name) + L"-rt.docx";
        const std::wstring twice = work + L"/" + Wide(name) + L"-rt2.docx";
        ASSERT_TRUE(RoundTripPackage(source, once, work));
        ASSERT_TRUE(RoundTripPackage(once, twice, work));
        const std::string xml = DocumentXmlOf(once);
        ASSERT_FALSE(xml.empty());
        EXPECT_EQ(xml, DocumentXmlOf(twice)) << "a second round trip changes the XML";
        ASSERT_TRUE(NSCommon::WriteAllBytes(work + L"/" + Wide(name) + L".xml", xml.data(), xml.size()));
        EXPECT_EQ(Shell("xmllint --noout '" + w + "/" + name + ".xml' 2>'" + w + "/" + name + ".lint'"), 0);
        EXPECT_EQ(ReadText(work + L"/" + Wide(name) + L".lint"), "");
        sources += " '" + data + name + ".docx' '" + w + "/" + name + "-rt.docx'";
    }
    // One LibreOffice process with a private profile converts all of them.
    const std::string command = "cd '" + w + "' && timeout 240 soffice -env:UserInstallation=file://" + w +
                                "/profile --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" + w +
                                "/txt'" + sources + " >/dev/null 2>&1";
    Shell(command);
    for (const char* name : fixtures) {
        SCOPED_TRACE(name);
        const std::string expected = ReadText(work + L"/txt/" + Wide(name) + L".txt");
        const std::string actual = ReadText(work + L"/txt/" + Wide(name) + L"-rt.txt");
        ASSERT_FALSE(expected.empty()) << "LibreOffice made no text of the source";
        ASSERT_FALSE(actual.empty()) << "LibreOffice made no text of the round trip";
        EXPECT_EQ(actual, expected);
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
