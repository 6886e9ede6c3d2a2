// DOCX to text reads the package through the word-processing model only: the
// same text in a process where every part of the model was loaded before, a
// failed load that names its part, and identifiers given twice settled as
// the model keeps them (the first counts).
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "txt/DocxToText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Scratch
{
public:
    Scratch() : m_path(NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"dorvex-docx-text-")) {}
    ~Scratch() { NSCommon::DeleteDirectory(m_path, true); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::wstring operator/(const std::wstring& name) const { return m_path + L"/" + name; }

private:
    std::wstring m_path;
};

void Put(const std::wstring& path, const std::string& text)
{
    NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(path));
    ASSERT_TRUE(NSCommon::WriteAllBytes(path, text.data(), text.size()));
}

std::string Get(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    NSCommon::ReadAllBytes(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

std::wstring Fixture(const std::string& name)
{
    return NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/txt/docx/" + name);
}

// The lines of an expected text file (UTF-8 with a byte-order mark).
std::vector<std::wstring> ExpectedLines(const std::string& name)
{
    std::string text = Get(Fixture(name));
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(NSCommon::Utf8ToWide(line));
        start = end + 1;
    }
    return lines;
}

const char kW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
const char kRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// An unpacked package: the main document with body, and beside it the parts
// given as (relationship type, file name, text).
struct Part
{
    std::string type, name, text;
};

void WritePackage(const std::wstring& folder, const std::string& body, const std::vector<Part>& parts)
{
    Put(folder + L"/[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    Put(folder + L"/_rels/.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
            std::string(kRelationships) + "officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    Put(folder + L"/word/document.xml",
        std::string("<w:document ") + kW + "><w:body>" + body + "</w:body></w:document>");
    std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    int id = 0;
    for (const Part& part : parts) {
        rels += "<Relationship Id=\"rId" + std::to_string(++id) + "\" Type=\"" + kRelationships + part.type +
                "\" Target=\"" + part.name + "\"/>";
        Put(folder + L"/word/" + NSCommon::Utf8ToWide(part.name), part.text);
    }
    Put(folder + L"/word/_rels/document.xml.rels", rels + "</Relationships>");
}

std::vector<std::wstring> Convert(const std::wstring& folder)
{
    TxtXml::CDocxTextReader reader;
    std::vector<std::wstring> lines;
    const NSCommon::Status read = reader.ReadDocx(folder);
    EXPECT_TRUE(read.ok()) << read.Message();
    EXPECT_TRUE(reader.ConvertDocument(lines));
    return lines;
}

TEST(DocxTextModel, LabelsAndNotesAfterTheWholeModelWasLoaded)
{
    for (const std::string name : {"libreoffice", "pandoc"}) {
        SCOPED_TRACE(name);
        Scratch scratch;
        const std::wstring folder = scratch / L"docx";
        ASSERT_TRUE(NSCommon::CreateDirectories(folder));
        CArchiveHelper archive;
        ASSERT_EQ(archive.UnpackToFolder(Fixture(name + ".docx"), folder), 0);
        // Every part factory of the model has run in this process, and the
        // loaded package hands out numbering and notes as their model.
        OOX::CDocx docx;
        ASSERT_TRUE(docx.Read(OOX::CFilePath(folder))) << docx.ReadStatus().Message();
        ASSERT_NE(docx.m_pNumbering, nullptr);
        ASSERT_NE(docx.m_pFootnotes, nullptr);
        EXPECT_FALSE(docx.m_pNumbering->m_arrNum.empty());

        const std::vector<std::wstring> lines = Convert(folder);
        EXPECT_EQ(lines, ExpectedLines(name + ".expected.txt"));
        // What the comparison stands on: labels and a note.
        EXPECT_NE(std::find(lines.begin(), lines.end(), L"a. Nested a"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), L" The footnote text."), lines.end());
    }
}

TEST(DocxTextModel, FailedLoadNamesThePart)
{
    const std::string numbering = std::string("<w:numbering ") + kW + "/>";
    struct Case
    {
        const char* what;
        std::vector<Part> parts;
        bool brokenRelationships;
        const char* message;
    };
    const Case cases[] = {
        {"numbering cut short",
         {{"numbering", "numbering.xml", "<w:numbering " + std::string(kW) + "><w:num"}},
         false,
         "word/numbering.xml: not well-formed"},
        {"styles of another root",
         {{"styles", "styles.xml", numbering}},
         false,
         "word/styles.xml: broken file structure: not a styles part"},
        {"footnotes not XML",
         {{"footnotes", "footnotes.xml", "notes"}},
         false,
         "word/footnotes.xml: not well-formed"},
        {"relationships cut short",
         {},
         true,
         "word/_rels/document.xml.rels: cannot read: unreadable relationships"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch;
        const std::wstring folder = scratch / L"docx";
        WritePackage(folder, "<w:p><w:r><w:t>text</w:t></w:r></w:p>", c.parts);
        if (c.brokenRelationships)
            Put(folder + L"/word/_rels/document.xml.rels", "<Relationships><Relationship");
        TxtXml::CDocxTextReader reader;
        EXPECT_EQ(reader.ReadDocx(folder).Message(), c.message);
        // Nothing is converted after a failed load.
        std::vector<std::wstring> lines;
        EXPECT_FALSE(reader.ConvertDocument(lines));
        EXPECT_TRUE(lines.empty());
    }
    Scratch scratch;
    TxtXml::CDocxTextReader reader;
    EXPECT_EQ(reader.ReadDocx(scratch / L"nothing").code(), NSCommon::StatusCode::NoMainDocument);
}

TEST(DocxTextModel, TwiceGivenIdentifiersSettleAsTheModelKeepsThem)
{
    const std::string level = "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"%s\"/>"
                              "<w:lvlText w:val=\"%1.\"/></w:lvl>";
    auto abstract = [&](const char* id, const char* format) {
        std::string lvl = level;
        lvl.replace(lvl.find("%s"), 2, format);
        return std::string("<w:abstractNum w:abstractNumId=\"") + id + "\">" + lvl + "</w:abstractNum>";
    };
    const std::string numbering = std::string("<w:numbering ") + kW + ">" + abstract("1", "upperRoman") +
                                  abstract("1", "lowerLetter") +
                                  "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"1\"/></w:num>"
                                  "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"9\"/></w:num></w:numbering>";
    const std::string styles =
        std::string("<w:styles ") + kW +
        "><w:style w:type=\"paragraph\" w:styleId=\"L\"><w:pPr><w:numPr><w:numId w:val=\"5\"/></w:numPr>"
        "</w:pPr></w:style><w:style w:type=\"paragraph\" w:styleId=\"L\"/></w:styles>";
    const std::string footnotes =
        std::string("<w:footnotes ") + kW +
        "><w:footnote w:id=\"2\"><w:p><w:r><w:t>first</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id=\"2\"><w:p><w:r><w:t>second</w:t></w:r></w:p></w:footnote>"
        "</w:footnotes>";
    Scratch scratch;
    const std::wstring folder = scratch / L"docx";
    WritePackage(
        folder,
        "<w:p><w:pPr><w:pStyle w:val=\"L\"/></w:pPr><w:r><w:t>one</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:pStyle w:val=\"L\"/></w:pPr><w:r><w:t>two</w:t><w:footnoteReference w:id=\"2\"/>"
        "</w:r></w:p>",
        {{"numbering", "numbering.xml", numbering},
         {"styles", "styles.xml", styles},
         {"footnotes", "footnotes.xml", footnotes}});
    EXPECT_EQ(Convert(folder), (std::vector<std::wstring>{L"I. one", L"II. two[1]",
                                                          L"---------------------------", L"[1]", L"first"}));
}

TEST(DocxTextModel, WrappersGiveTheTextOfWhatTheyHold)
{
    const std::string r = "<w:r><w:t>x</w:t></w:r>";
    const std::string p = "<w:p>" + r + "</w:p>";
    struct Case
    {
        const char* what;
        std::string body;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {"positional tab",
         "<w:p><w:r><w:t>a</w:t><w:ptab w:relativeTo=\"margin\" w:alignment=\"right\" "
         "w:leader=\"none\"/><w:t>b</w:t></w:r></w:p>",
         {L"a\tb"}},
        {"direction wrappers",
         "<w:p><w:dir w:val=\"rtl\">" + r + "</w:dir><w:bdo w:val=\"ltr\">" + r + "</w:bdo></w:p>",
         {L"xx"}},
        {"inline custom XML, smart tag and simple field",
         "<w:p><w:customXml w:element=\"e\">" + r + "</w:customXml><w:smartTag w:element=\"s\">" + r +
             "</w:smartTag><w:fldSimple w:instr=\"PAGE\">" + r + "</w:fldSimple></w:p>",
         {L"xxx"}},
        {"moved to and away",
         "<w:p><w:moveTo w:id=\"1\">" + r + "</w:moveTo><w:moveFrom w:id=\"2\">" + r + "</w:moveFrom></w:p>",
         {L"x"}},
        {"inline content control",
         "<w:p><w:sdt><w:sdtContent>" + r + "</w:sdtContent></w:sdt></w:p>",
         {L"x"}},
        {"field instruction, bookmarks and marks",
         "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"b\"/><w:proofErr w:type=\"spellStart\"/><w:r>"
         "<w:fldChar w:fldCharType=\"begin\"/><w:instrText>PAGE</w:instrText><w:fldChar "
         "w:fldCharType=\"separate\"/><w:lastRenderedPageBreak/><w:t>7</w:t><w:fldChar "
         "w:fldCharType=\"end\"/></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>",
         {L"7"}},
        {"block wrappers",
         "<w:customXml w:element=\"c\">" + p + "</w:customXml><w:ins w:id=\"1\">" + p +
             "</w:ins><w:moveTo w:id=\"2\">" + p + "</w:moveTo><w:del w:id=\"3\">" + p +
             "</w:del><w:sdt>"
             "<w:sdtContent>" +
             p + "</w:sdtContent></w:sdt><w:tbl><w:tr><w:tc>" + p + p + "</w:tc></w:tr></w:tbl>",
         {L"x", L"x", L"x", L"x", L"x", L"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch;
        WritePackage(scratch / L"docx", c.body, {});
        EXPECT_EQ(Convert(scratch / L"docx"), c.lines);
    }
}

TEST(DocxTextModel, RefusedLineStopsTheConversion)
{
    const std::string footnotes = std::string("<w:footnotes ") + kW +
                                  "><w:footnote w:id=\"2\"><w:p><w:r><w:t>note</w:t></w:r></w:p></w:footnote>"
                                  "</w:footnotes>";
    Scratch scratch;
    const std::wstring folder = scratch / L"docx";
    WritePackage(folder,
                 "<w:p><w:r><w:t>one</w:t><w:br/><w:t>two</w:t></w:r></w:p><w:p><w:r><w:t>three</w:t>"
                 "<w:footnoteReference w:id=\"2\"/></w:r></w:p>",
                 {{"footnotes", "footnotes.xml", footnotes}});
    TxtXml::CDocxTextReader reader;
    ASSERT_TRUE(reader.ReadDocx(folder).ok());
    // Each line goes to the sink as it is made; the first refusal ends the
    // conversion, also inside a paragraph and before the notes.
    for (std::size_t refused = 1; refused <= 6; ++refused) {
        std::vector<std::wstring> seen;
        const bool converted = reader.ConvertDocument([&](std::wstring_view line) {
            seen.emplace_back(line);
            return seen.size() < refused;
        });
        EXPECT_FALSE(converted) << refused;
        EXPECT_EQ(seen.size(), refused);
    }
    const std::vector<std::wstring> all = {L"one", L"two", L"three[1]", L"---------------------------",
                                           L"[1]", L"note"};
    std::vector<std::wstring> lines;
    EXPECT_TRUE(reader.ConvertDocument(lines));
    EXPECT_EQ(lines, all);
}

} // namespace
