// The drawing fixtures (tools/fixtures/anchors_make_fixtures.sh: LibreOffice
// from flat ODT, pandoc from markdown, a hand-made canvas) through the
// package model as the round-trip tool takes them: every drawing comes back
// as the same XML, a second pass writes the same bytes, the ids of the
// drawings are unique, every picture the document refers to is in the
// written package, and LibreOffice reads as many frames, pictures and shapes
// and the same text-box text as from the source.
#include "PackageTestSupport.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Drawing.h"

#include "../OnOffSpelling.h"
#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using DorvexTest::Narrow;
using DorvexTest::ReadText;
using DorvexTest::Shell;
using DorvexTest::Wide;

const char* const kFixtures[] = {"drawings-libreoffice", "inline-pandoc"};

std::wstring Fixture(const std::string& name)
{
    return Wide(std::string(DORVEX_TEST_DATA) + "/word/drawing/" + name + ".docx");
}

// Unpacks, reads through the package model, writes and packs, as the
// round-trip tool does; the written folder is kept in `folder`.
bool RoundTrip(const std::wstring& source, const std::wstring& destination, const std::wstring& work,
               std::wstring& folder)
{
    const std::wstring unpacked = NSCommon::CreateUniqueFolder(work, L"in-");
    folder = NSCommon::CreateUniqueFolder(work, L"out-");
    CArchiveHelper archive;
    if (unpacked.empty() || folder.empty() || archive.UnpackToFolder(source, unpacked) != 0)
        return false;
    OOX::CDocx docx;
    return docx.Read(OOX::CFilePath(unpacked)) && docx.Write(OOX::CFilePath(folder)) &&
           archive.PackFolderOrFile(folder, destination) == 0;
}

// Every w:drawing element of a document part, as its text.
std::vector<std::wstring> Drawings(const std::string& xml)
{
    std::vector<std::wstring> found;
    const std::string open = "<w:drawing>";
    const std::string close = "</w:drawing>";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t end = xml.find(close, at);
        if (end == std::string::npos)
            break;
        found.push_back(Wide(xml.substr(at, end + close.size() - at)));
    }
    return found;
}

// The value of an attribute in every start tag that begins with `tag`
// (empty where the tag lacks it).
std::vector<std::string> AttributeValues(const std::string& text, const std::string& tag,
                                         const std::string& name)
{
    std::vector<std::string> values;
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        const std::string element = text.substr(at, text.find('>', at) - at);
        const std::size_t value = element.find(" " + name + "=\"");
        if (value == std::string::npos) {
            values.emplace_back();
            continue;
        }
        const std::size_t begin = value + name.size() + 3;
        values.push_back(element.substr(begin, element.find('"', begin) - begin));
    }
    return values;
}

TEST(DrawingFixtures, DrawingsComeBackWhole)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"drawing-fixtures-");
    ASSERT_FALSE(work.empty());
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::wstring once = work + L"/" + Wide(name) + L"-rt.docx";
        const std::wstring twice = work + L"/" + Wide(name) + L"-rt2.docx";
        std::wstring written, rewritten;
        ASSERT_TRUE(RoundTrip(Fixture(name), once, work, written));
        ASSERT_TRUE(RoundTrip(once, twice, work, rewritten));
        const std::string source = DorvexTest::DocumentXmlOf(Fixture(name));
        const std::string xml = DorvexTest::DocumentXmlOf(once);
        ASSERT_FALSE(xml.empty());
        EXPECT_EQ(xml, DorvexTest::DocumentXmlOf(twice)) << "a second pass changes the document";

        const std::vector<std::wstring> before = Drawings(source);
        const std::vector<std::wstring> after = Drawings(xml);
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(DorvexTest::XmlEquivalent(DorvexTest::OnOffAsDigits(before[i]),
                                                  DorvexTest::OnOffAsDigits(after[i])))
                << "drawing " << i;

        const std::vector<std::string> ids = AttributeValues(xml, "<wp:docPr ", "id");
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "a drawing id repeats";

        // Every picture the document shows is a relationship of the written
        // document whose file is in the written package.
        const std::string rels = ReadText(written + L"/word/_rels/document.xml.rels");
        const std::vector<std::string> relIds = AttributeValues(rels, "<Relationship ", "Id");
        const std::vector<std::string> targets = AttributeValues(rels, "<Relationship ", "Target");
        for (const std::string& id : AttributeValues(xml, "<a:blip ", "r:embed")) {
            std::string target;
            for (std::size_t i = 0; i < relIds.size() && i < targets.size(); ++i)
                if (relIds[i] == id)
                    target = targets[i];
            ASSERT_FALSE(target.empty()) << id;
            EXPECT_FALSE(ReadText(written + L"/word/" + Wide(target)).empty()) << target;
        }
    }
    NSCommon::DeleteDirectory(work, true);
}

void ReadDrawings(XmlUtils::CXmlLiteReader& reader, std::vector<std::unique_ptr<OOX::Logic::CDrawing>>& out)
{
    OOX::Logic::ForEachChildElement(reader, [&](const OOX::XmlName& name) {
        if (name.Is(OOX::ENamespace::W, L"drawing"))
            out.push_back(NSCommon::MakeFrom<OOX::Logic::CDrawing>(reader));
        else
            ReadDrawings(reader, out);
    });
}

// Every drawing of the fixtures is modelled: a frame with its graphic, each
// object of the graphic as its class, nothing kept as XML at these levels.
TEST(DrawingFixtures, EveryDrawingIsModelled)
{
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string xml = DorvexTest::DocumentXmlOf(Fixture(name));
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromBytes(xml.data(), xml.size()) && reader.ReadNextElement());
        std::vector<std::unique_ptr<OOX::Logic::CDrawing>> drawings;
        ReadDrawings(reader, drawings);
        ASSERT_FALSE(drawings.empty());
        std::set<OOX::EElementType> kinds;
        for (const auto& drawing : drawings) {
            EXPECT_TRUE(drawing->m_arrUnknown.empty());
            const auto& graphic =
                drawing->IsAnchor() ? drawing->m_oAnchor->m_oGraphic : drawing->m_oInline->m_oGraphic;
            ASSERT_TRUE(graphic.IsInit() && graphic->m_oGraphicData.IsInit() &&
                        graphic->m_arrUnknown.empty());
            ASSERT_FALSE(graphic->m_oGraphicData->items.empty());
            for (const auto& item : graphic->m_oGraphicData->items)
                kinds.insert(item->getType());
        }
        EXPECT_EQ(0u, kinds.count(OOX::et_Logic_RawElement));
        if (std::string(name) == "drawings-libreoffice") {
            EXPECT_EQ((std::set<OOX::EElementType>{OOX::et_Drawing_Picture, OOX::et_Drawing_Chart,
                                                   OOX::et_Logic_Shape, OOX::et_Logic_GroupShape,
                                                   OOX::et_Logic_LockedCanvas}),
                      kinds);
        }
    }
}

// A picture whose file is missing, or whose target leaves the package,
// keeps its frame; the document is still read and written, and nothing is
// read from or written to outside the package.
TEST(DrawingFixtures, AMissingOrOutsidePictureKeepsItsFrame)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"drawing-missing-");
    ASSERT_FALSE(work.empty());
    const std::wstring folder = work + L"/package";
    ASSERT_TRUE(NSCommon::CreateDirectories(folder));
    CArchiveHelper archive;
    ASSERT_EQ(archive.UnpackToFolder(Fixture("drawings-libreoffice"), folder), 0);
    ASSERT_EQ(std::remove(Narrow(folder + L"/word/media/image1.png").c_str()), 0);
    const std::wstring relsPath = folder + L"/word/_rels/document.xml.rels";
    std::string rels = ReadText(relsPath);
    const std::string image2 = "media/image2.png";
    ASSERT_NE(rels.find(image2), std::string::npos);
    rels.replace(rels.find(image2), image2.size(), "../../outside.png");
    ASSERT_TRUE(NSCommon::WriteAllBytes(relsPath, rels.data(), rels.size()));
    const std::string secret = "not a picture of the package";
    ASSERT_TRUE(NSCommon::WriteAllBytes(work + L"/outside.png", secret.data(), secret.size()));

    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(folder)));
    const std::wstring written = work + L"/written";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(written)));
    const std::string source = ReadText(folder + L"/word/document.xml");
    const std::string xml = ReadText(written + L"/word/document.xml");
    EXPECT_EQ(Drawings(xml).size(), Drawings(source).size());
    for (const std::wstring& file : DorvexTest::FilesUnder(written))
        EXPECT_NE(ReadText(written + L"/" + file), secret) << Narrow(file);
    NSCommon::DeleteDirectory(work, true);
}

// Counts of what LibreOffice makes of a package in flat ODT.
std::string Counts(const std::string& fodt)
{
    std::string counts;
    for (const char* what :
         {"<draw:frame ", "<draw:image ", "<draw:custom-shape ", "<draw:g ", "<draw:object ", "<table:table ",
          "cell one", "Box heading", "Fish &amp; chips &quot;to go&quot;"}) {
        std::size_t count = 0;
        for (std::size_t at = fodt.find(what); at != std::string::npos; at = fodt.find(what, at + 1))
            ++count;
        counts += std::string(what) + " " + std::to_string(count) + "\n";
    }
    return counts;
}

TEST(DrawingFixtures, LibreOfficeReadsTheSameDrawings)
{
    if (Shell("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"drawing-reimport-");
    ASSERT_FALSE(work.empty());
    const std::string w = Narrow(work);
    std::string sources;
    for (const char* name : kFixtures) {
        std::wstring written;
        ASSERT_TRUE(RoundTrip(Fixture(name), work + L"/" + Wide(name) + L"-rt.docx", work, written));
        sources += " '" + Narrow(Fixture(name)) + "' '" + w + "/" + name + "-rt.docx'";
    }
    Shell("cd '" + w + "' && timeout 240 soffice -env:UserInstallation=file://" + w +
          "/profile --headless --convert-to fodt --outdir '" + w + "/fodt'" + sources + " >/dev/null 2>&1");
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string expected = ReadText(work + L"/fodt/" + Wide(name) + L".fodt");
        const std::string actual = ReadText(work + L"/fodt/" + Wide(name) + L"-rt.fodt");
        ASSERT_FALSE(expected.empty()) << "LibreOffice made nothing of the source";
        ASSERT_FALSE(actual.empty()) << "LibreOffice made nothing of the round trip";
        EXPECT_EQ(Counts(actual), Counts(expected));
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
