// The document binary: framing loops, main table and sections both ways, and
// the dorvex directions between DOCX and Editor.bin.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "EditorBinaryDump.h"
#include "EditorTestFiles.h"

#include "common/Directory.h"
#include "editor_binary/document/DocumentFraming.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using EditorTest::DecodedDocumentBinary;
using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;
namespace fs = std::filesystem;

std::vector<uint8_t> Long(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct LoopCase
{
    const char* name;
    bool properties;
    std::vector<uint8_t> bytes;
    int answer; // what the callback answers for every element
    int result;
    std::vector<std::pair<int, int32_t>> seen; // (type, size) per call
};

TEST(DocumentFraming, LoopsBoundEveryLength)
{
    const LoopCase cases[] = {
        {"two items, next read after a body the callback left alone",
         false,
         Cat({{1}, Long(2), {9, 9}, {2}, Long(0)}),
         kRecordRead,
         0,
         {{1, 2}, {2, 0}}},
        {"skipped item", false, Cat({{7}, Long(1), {0}, {3}, Long(0)}), kRecordSkip, 0, {{7, 1}, {3, 0}}},
        {"negative item length", false, Cat({{1}, Long(-1)}), kRecordRead, kReadCut, {}},
        {"item past its enclosing length", false, Cat({{1}, Long(4), {0, 0}}), kRecordRead, kReadCut, {}},
        {"item header cut", false, {1, 0, 0}, kRecordRead, kReadCut, {}},
        {"callback failure passes through", false, Cat({{1}, Long(0), {2}, Long(0)}), 42, 42, {{1, 0}}},
        {"property kinds give their sizes",
         true,
         Cat({{1, 1, 5}, {2, 4}, Long(9), {3, 0}}),
         kRecordRead,
         0,
         {{1, 1}, {2, 4}, {3, 0}}},
        {"variable property of length 0",
         true,
         Cat({{4, 6}, Long(0), {5, 3, 1, 2, 3}}),
         kRecordSkip,
         0,
         {{4, 0}, {5, 3}}},
        {"unknown length kind", true, {1, 9, 0, 0}, kRecordRead, kReadBadLengthKind, {}},
        {"variable property past the data", true, Cat({{1, 6}, Long(100)}), kRecordRead, kReadCut, {}},
        {"fixed value cut", true, {1, 4, 0, 0}, kRecordRead, kReadCut, {}},
    };
    for (const LoopCase& c : cases) {
        CBinaryStreamReader stream;
        ASSERT_TRUE(stream.Init(c.bytes.data(), 0, static_cast<int32_t>(c.bytes.size()))) << c.name;
        CRecordReader reader(stream);
        std::vector<std::pair<int, int32_t>> seen;
        const auto callback = [&](uint8_t type, int32_t size) {
            seen.emplace_back(type, size);
            return c.answer;
        };
        const auto length = static_cast<int32_t>(c.bytes.size());
        const int result = c.properties ? reader.ReadPropertiesLoop(length, callback)
                                        : reader.ReadRecordsLoop(length, callback);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(seen, c.seen) << c.name;
        if (result == 0)
            EXPECT_EQ(stream.GetPosition(), length) << c.name;
        else
            EXPECT_GE(reader.FailureOffset(), 0) << c.name;
    }
}

TEST(DocumentFraming, NestingIsBoundedByOneCounter)
{
    // Three levels of items, each the only item of the one around it: four
    // loops with the one over the innermost (empty) body.
    const std::vector<uint8_t> bytes = Cat({{0}, Long(10), {0}, Long(5), {0}, Long(0)});
    for (int maxDepth : {3, 4}) {
        CBinaryStreamReader stream;
        ASSERT_TRUE(stream.Init(bytes.data(), 0, static_cast<int32_t>(bytes.size())));
        CRecordReader reader(stream, maxDepth);
        std::function<int(uint8_t, int32_t)> nested = [&](uint8_t, int32_t size) {
            return reader.ReadRecordsLoop(size, nested);
        };
        EXPECT_EQ(reader.ReadRecordsLoop(static_cast<int32_t>(bytes.size()), nested),
                  maxDepth == 4 ? 0 : kReadTooDeep)
            << maxDepth;
    }
}

// Entry types of a bare binary's main table, in table order.
std::vector<int> EntryTypes(const std::vector<uint8_t>& raw)
{
    std::vector<int> types;
    if (raw.empty())
        return types;
    for (int i = 0; i < raw[0] && 6 + 5 * i <= static_cast<int>(raw.size()); ++i)
        types.push_back(raw[1 + 5 * i]);
    return types;
}

TEST(DocumentBinaryWriter, WithoutMainDocumentFailsAndWritesNothing)
{
    EditorTest::WorkFolder work;
    const std::wstring folder = work.Sub(L"package");
    ASSERT_TRUE(NSCommon::WriteAllBytes(folder + L"/[Content_Types].xml", "<Types/>", 8));
    const std::wstring binary = work.Path() + L"/Editor.bin";
    const NSCommon::Status status = ConvertDocxToBinary(binary, folder);
    EXPECT_EQ(status.code(), NSCommon::StatusCode::NoMainDocument);
    EXPECT_FALSE(NSCommon::FileExists(binary));
}

TEST(DocumentBinaryReader, EmptyTableGivesDefaultSettingsOnly)
{
    const uint8_t table[] = {0};
    OOX::Word::CDocxPackageWriter package(L"/nonexistent");
    ASSERT_TRUE(ReadDocumentBinary(table, 1, package).ok());
    EXPECT_NE(package.m_settings.m_settings.find(L"<w:defaultTabStop w:val=\"708\"/>"), std::wstring::npos);
    EXPECT_NE(package.m_settings.m_settings.find(L"w:followedHyperlink=\"followedHyperlink\"/>"),
              std::wstring::npos);
    EXPECT_TRUE(package.m_document.m_body.empty());

    // A settings section, even an empty one, replaces the defaults.
    const std::vector<uint8_t> withSettings = Cat({{1, 9}, Long(6), Long(0)});
    OOX::Word::CDocxPackageWriter other(L"/nonexistent");
    ASSERT_TRUE(ReadDocumentBinary(withSettings.data(), 10, other).ok());
    EXPECT_TRUE(other.m_settings.m_settings.empty());
}

class DocumentBinaryRun : public EditorTest::BinaryConversionTest
{
protected:
    std::string Data(const char* name) const
    {
        return std::string(DORVEX_TEST_DATA) + "/editor_binary/docbin/" + name;
    }
};

TEST_F(DocumentBinaryRun, EmptyDocumentGivesTheGoldenStreamEveryTime)
{
    for (const char* out : {"first.bin", "second.bin"}) {
        const auto run = Run({Data("empty.docx"), out});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(EndToEndSupport::ReadText(m_dir / out), EndToEndSupport::ReadText(Data("empty.bin")))
            << out;
        std::string report;
        EXPECT_EQ(RunEditorBinaryDump((m_dir / out).string(), &report), 0) << report;
    }
}

TEST_F(DocumentBinaryRun, SectionsFollowTheParts)
{
    const auto run = Run({Data("parts.docx"), "Editor.bin"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<uint8_t> raw = DecodedDocumentBinary(m_dir / "Editor.bin");
    // The comments part holds no comment, so it has no section: an empty
    // one would read back as nothing all the same.
    EXPECT_EQ(EntryTypes(raw), (std::vector<int>{0, 9, 5, 3, 6, 4, 7}));
    std::string report;
    EXPECT_EQ(RunEditorBinaryDump((m_dir / "Editor.bin").string(), &report), 0) << report;

    const auto back = Run({"Editor.bin", "back.docx"});
    EXPECT_EQ(back.status, 0) << back.err;
}

TEST_F(DocumentBinaryRun, DamagedBinariesFailWithoutDestination)
{
    const std::pair<const char*, const char*> cases[] = {
        {"cut-table.bin", "offset 6: broken file structure"},
        {"past-end.bin", "offset 650: broken file structure"},
        {"offset-past-end.bin", "offset 5000: broken file structure"},
    };
    for (const auto& [name, message] : cases) {
        fs::copy_file(Data(name), m_dir / "Editor.bin", fs::copy_options::overwrite_existing);
        const auto run = Run({"Editor.bin", "back.docx"});
        EXPECT_EQ(run.status, 80) << name;
        EXPECT_NE(run.err.find("Editor.bin"), std::string::npos) << name << ": " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << name << ": " << run.err;
        EXPECT_FALSE(fs::exists(m_dir / "back.docx")) << name;
    }
}

// Every part well-formed for xmllint (no message either) and every internal
// relationship target present.
void ExpectSoundPackage(const fs::path& archive, const fs::path& scratch)
{
    const auto entries = EndToEndSupport::PackageEntries(archive, scratch);
    ASSERT_FALSE(entries.empty());
    fs::create_directories(scratch);
    for (const auto& [name, bytes] : entries) {
        if (name.size() < 4 ||
            (name.compare(name.size() - 4, 4, ".xml") != 0 && name.compare(name.size() - 5, 5, ".rels") != 0))
            continue;
        EndToEndSupport::WriteText(scratch / "part.xml", bytes);
        const std::string command = "xmllint --noout " +
                                    EndToEndSupport::Quote((scratch / "part.xml").string()) + " 2>" +
                                    EndToEndSupport::Quote((scratch / "lint").string());
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
        EXPECT_EQ(EndToEndSupport::ReadText(scratch / "lint"), "") << name;
        if (name.size() < 5 || name.compare(name.size() - 5, 5, ".rels") != 0)
            continue;
        // The relationships of "dir/_rels/x.rels" resolve against "dir".
        const std::string base = name.substr(0, name.find("_rels/"));
        for (std::size_t at = bytes.find("Target=\""); at != std::string::npos;
             at = bytes.find("Target=\"", at + 1)) {
            const std::size_t start = at + 8;
            const std::string target = bytes.substr(start, bytes.find('"', start) - start);
            if (bytes.find("TargetMode=\"External\"", at) < bytes.find("/>", at))
                continue;
            const std::string resolved = target.front() == '/'
                                             ? target.substr(1)
                                             : fs::path(base + target).lexically_normal().string();
            EXPECT_TRUE(entries.count(resolved)) << name << " -> " << target;
        }
    }
    fs::remove_all(scratch);
}

TEST_F(DocumentBinaryRun, BackToDocxOpensAndPassesThroughTheContainer)
{
    fs::copy_file(Data("empty.bin"), m_dir / "Editor.bin");
    const auto back = Run({"Editor.bin", "back.docx"});
    ASSERT_EQ(back.status, 0) << back.err;
    ExpectSoundPackage(m_dir / "back.docx", m_dir / "unpacked");

    const auto toContainer = Run({Data("empty.docx"), "out.docq"});
    ASSERT_EQ(toContainer.status, 0) << toContainer.err;
    const auto fromContainer = Run({"out.docq", "again.docx"});
    ASSERT_EQ(fromContainer.status, 0) << fromContainer.err;
    ExpectSoundPackage(m_dir / "again.docx", m_dir / "unpacked");

    // LibreOffice as the reader of the result.
    const std::string profile = "file://" + (m_dir / "profile").string();
    const std::string command = "cd " + EndToEndSupport::Quote(m_dir.string()) +
                                " && timeout 120 soffice --headless -env:UserInstallation=" + profile +
                                " --convert-to odt back.docx >/dev/null 2>&1";
    std::system(command.c_str());
    ASSERT_TRUE(fs::exists(m_dir / "back.odt"));
    EXPECT_GT(fs::file_size(m_dir / "back.odt"), 0u);
}

TEST_F(DocumentBinaryRun, OneParagraphGivesTheGoldenStream)
{
    const auto run = Run({Data("ab.docx"), "ab.bin"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(EndToEndSupport::ReadText(m_dir / "ab.bin"), EndToEndSupport::ReadText(Data("ab.bin")));
    EXPECT_EQ(DecodedDocumentBinary(m_dir / "ab.bin").size(), 687u);
}

// Every content record, nested (a link holding an insertion holding a
// deletion), gives a package whose parts are well-formed.
TEST_F(DocumentBinaryRun, NestedContentRecordsGiveASoundPackage)
{
    fs::copy_file(Data("content.bin"), m_dir / "Editor.bin");
    const auto run = Run({"Editor.bin", "back.docx"});
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectSoundPackage(m_dir / "back.docx", m_dir / "unpacked");
    const auto entries = EndToEndSupport::PackageEntries(m_dir / "back.docx", m_dir / "unpacked");
    const std::string body =
        entries.count("word/document.xml") ? entries.at("word/document.xml") : std::string();
    EXPECT_NE(body.find("<w:hyperlink r:id=\"rId6\" w:tooltip=\"tip\" w:history=\"1\"><w:ins w:id=\"7\" "
                        "w:author=\"A\">"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("</w:del ></w:ins ></w:hyperlink><w:fldSimple w:instr=\"PAGE\">"), std::string::npos)
        << body;
}

// The format has no notes: the reference goes, the paragraph's text stays.
TEST_F(DocumentBinaryRun, FootnoteReferencesAreLeftOut)
{
    ASSERT_EQ(Run({Data("footnote.docx"), "Editor.bin"}).status, 0);
    ASSERT_EQ(Run({"Editor.bin", "back.docx"}).status, 0);
    const auto entries = EndToEndSupport::PackageEntries(m_dir / "back.docx", m_dir / "unpacked");
    const std::string body =
        entries.count("word/document.xml") ? entries.at("word/document.xml") : std::string();
    EXPECT_EQ(body.find("footnoteReference"), std::string::npos) << body;
    EXPECT_NE(body.find("Text with a note."), std::string::npos) << body;
    EXPECT_NE(body.find("More."), std::string::npos) << body;
}

// python3-docx's paragraph texts of a package, one per line, with the runs of
// hyperlinks, fields and insertions (its own text skips all but direct runs).
std::string PythonDocxTexts(const fs::path& docx)
{
    return EditorTest::RunCommand(
        "/usr/bin/python3 -c 'import docx, sys; from docx.oxml.ns import qn; from docx.text.run import Run; "
        "d = docx.Document(sys.argv[1]); "
        "print(\"\\n\".join(\"\".join(Run(r, p).text for r in p._p.iter(qn(\"w:r\"))) for p in "
        "d.paragraphs))' " +
        EndToEndSupport::Quote(docx.string()));
}

// DOCX to binary to DOCX, twice: the binary is a fixed point, the
// package is sound, and the oracles read the same text before and after
// (the hand-written fixture has symbols, which come back as text, so it is
// held to the fixed point and its links only).
TEST_F(DocumentBinaryRun, FixturesComeBackWithTheirText)
{
    const std::pair<const char*, bool> fixtures[] = {
        {"pandoc", true}, {"libreoffice", true}, {"controls", false}};
    std::string convert = "cd " + EndToEndSupport::Quote(m_dir.string()) +
                          " && timeout 300 soffice --headless -env:UserInstallation=file://" +
                          (m_dir / "profile").string() + " --convert-to txt:Text --outdir txt";
    for (const auto& [name, oracles] : fixtures) {
        const std::string source = Data((std::string(name) + ".docx").c_str());
        ASSERT_TRUE(ThroughBinaryThreeTimes(source, std::string(name) + "-"));
        const std::string back = std::string(name) + "-back.docx";
        ExpectSoundPackage(m_dir / back, m_dir / "unpacked");
        if (!oracles)
            continue;
        EXPECT_EQ(PythonDocxTexts(m_dir / back), PythonDocxTexts(source)) << name;
        fs::copy_file(source, m_dir / (std::string(name) + ".docx"));
        convert += " " + std::string(name) + ".docx " + back;
    }
    std::system((convert + " >/dev/null 2>&1").c_str());
    for (const char* name : {"pandoc", "libreoffice"}) {
        const fs::path original = m_dir / "txt" / (std::string(name) + ".txt");
        const fs::path back = m_dir / "txt" / (std::string(name) + "-back.txt");
        ASSERT_TRUE(fs::exists(original) && fs::exists(back)) << name;
        EXPECT_GT(fs::file_size(original), 0u) << name;
        EXPECT_EQ(EndToEndSupport::ReadText(back), EndToEndSupport::ReadText(original)) << name;
    }

    // The external link of the hand-written fixture keeps its address, once.
    const auto entries = EndToEndSupport::PackageEntries(m_dir / "controls-back.docx", m_dir / "unpacked");
    const std::string rels = entries.count("word/_rels/document.xml.rels")
                                 ? entries.at("word/_rels/document.xml.rels")
                                 : std::string();
    EXPECT_NE(rels.find("Target=\"https://example.org/?q=a&amp;r=b\" TargetMode=\"External\""),
              std::string::npos)
        << rels;
    const std::string body =
        entries.count("word/document.xml") ? entries.at("word/document.xml") : std::string();
    EXPECT_NE(body.find("w:tooltip=\"Say &quot;hi&quot;\""), std::string::npos) << body;
}

} // namespace
