// Hand-written packages (tools/fixtures/make_fidelity_fixtures.py) read
// through the part container and the document model and written back: every
// written part is well-formed with every prefix it uses declared, and what
// Word writes beyond the modelled markup comes back.
#include "PackageTestSupport.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "ooxml/word/Docx.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DorvexTest::ReadText;

std::wstring Fixture(const char* name)
{
    return DorvexTest::Wide(std::string(DORVEX_TEST_DATA) + "/word/fidelity/" + name);
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Unpacks the fixture, loads it through the part container and writes it
// into `written`; the main document goes through the document model as the
// round-trip tool takes it.
class FidelityPackage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"fidelity-");
        ASSERT_FALSE(m_work.empty());
    }
    void TearDown() override
    {
        if (!m_work.empty())
            NSCommon::DeleteDirectory(m_work, true);
    }

    void RoundTrip(const char* fixture)
    {
        const std::wstring source = m_work + L"/source";
        written = m_work + L"/written";
        ASSERT_TRUE(NSCommon::CreateDirectories(source));
        CArchiveHelper archive;
        ASSERT_EQ(archive.UnpackToFolder(Fixture(fixture), source), 0);
        OOX::CDocx docx;
        ASSERT_TRUE(docx.Read(OOX::CFilePath(source)));
        ASSERT_TRUE(docx.Write(OOX::CFilePath(written)));
        OOX::Logic::CDocumentContent document;
        const std::wstring part = written + L"/word/document.xml";
        ASSERT_TRUE(document.ReadFile(part));
        ASSERT_TRUE(document.WriteFile(part));
    }

    std::string Part(const wchar_t* name) const { return ReadText(written + L"/" + name); }

    std::wstring m_work;
    std::wstring written;
};

TEST_F(FidelityPackage, EveryRunPropertyWritesWellFormedParts)
{
    RoundTrip("every-run-property.docx");
    DorvexTest::ExpectWellFormed(written);
    const std::string styles = Part(L"word/styles.xml");
    const std::string numbering = Part(L"word/numbering.xml");
    const std::string document = Part(L"word/document.xml");
    for (const std::string* part : {&styles, &numbering, &document}) {
        EXPECT_NE(part->find("<w:oMath"), std::string::npos);
        EXPECT_EQ(part->find("m:oMath"), std::string::npos);
    }
    // Defaults and the style: two sets, each with two w14:ligatures.
    EXPECT_EQ(Count(styles, "<w14:ligatures"), 4u);
    EXPECT_EQ(Count(styles, "w14:val=\"contextual\""), 2u);
}

TEST_F(FidelityPackage, ExtensionMarkupComesBack)
{
    RoundTrip("extensions.docx");
    DorvexTest::ExpectWellFormed(written);

    const std::string numbering = Part(L"word/numbering.xml");
    EXPECT_NE(numbering.find("w15:restartNumberingAfterBreak=\"0\""), std::string::npos);
    EXPECT_NE(numbering.find("w16cid:durableId=\"1781425664\""), std::string::npos);
    EXPECT_NE(numbering.find("<w:nsid w:val=\"00003C01\""), std::string::npos);

    const std::string app = Part(L"docProps/app.xml");
    EXPECT_NE(
        app.find(
            "<vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Title"
            "</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs>"),
        std::string::npos)
        << app;
    EXPECT_NE(app.find("<vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>Fidelity &lt;one&gt;"
                       "</vt:lpstr></vt:vector></TitlesOfParts>"),
              std::string::npos)
        << app;

    const std::string document = Part(L"word/document.xml");
    EXPECT_NE(document.find("<v:fill r:id=\"rId9\""), std::string::npos) << document;
    EXPECT_NE(document.find("o:targetscreensize=\"1024,768\""), std::string::npos);
    EXPECT_NE(document.find("w:charSpace=\"4294965247\""), std::string::npos);
    EXPECT_NE(Part(L"word/_rels/document.xml.rels").find("Id=\"rId9\""), std::string::npos);
    EXPECT_TRUE(NSCommon::FileExistsAtPath(written + L"/word/media/paper.png"));
}

} // namespace
