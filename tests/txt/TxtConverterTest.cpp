#include "common/File.h"
#include "common/NativePath.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/word/DocxPackageWriter.h"
#include "ooxml/word/Numbering.h"
#include "txt/DocxToText.h"
#include "txt/TxtNumbering.h"
#include "txt/TxtXmlFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace TxtXml;
using NSCommon::Status;
using NSCommon::StatusCode;
using OOX::Word::CDocxPackageWriter;
namespace fs = std::filesystem;

namespace {

class TempDir
{
public:
    TempDir()
    {
        m_path = fs::temp_directory_path() /
                 ("dorvex-txt-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempDir() { fs::remove_all(m_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path operator/(const std::string& name) const { return m_path / name; }
    const fs::path& Path() const { return m_path; }

private:
    static inline int s_counter = 0;
    fs::path m_path;
};

std::wstring Wide(const fs::path& path)
{
    return NSCommon::FromNativePath(path.string());
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

fs::path Data(const std::string& name)
{
    return fs::path(DORVEX_TEST_DATA) / "txt" / name;
}

// True when the bytes are well-formed XML (prefixes unchecked: see
// XmllintQuiet).
bool WellFormed(const std::string& bytes)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(bytes.data(), bytes.size()))
        return false;
    while (reader.ReadNextNode()) {
    }
    return !reader.HasError();
}

// True when xmllint finds the file well-formed and namespace-correct (it
// reports an undeclared prefix only as a message).
bool XmllintQuiet(const fs::path& file)
{
    const std::string err = file.string() + ".xmllint";
    const std::string command = "xmllint --noout '" + file.string() + "' 2>'" + err + "'";
    const bool quiet = std::system(command.c_str()) == 0 && fs::file_size(err) == 0;
    fs::remove(err);
    return quiet;
}

// Unzips a package into a folder with the Debian unzip tool.
void Unzip(const fs::path& zip, const fs::path& folder)
{
    const std::string command = "unzip -qo '" + zip.string() + "' -d '" + folder.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

const char kW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
const char kOfficeDocument[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

// An unpacked package of a main document whose w:body holds body, with a
// numbering part when numbering is given.
void WritePackage(const fs::path& folder, const std::string& body, const std::string& numbering = "")
{
    fs::create_directories(folder / "_rels");
    fs::create_directories(folder / "word/_rels");
    WriteFile(folder / "[Content_Types].xml",
              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" "
              "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    WriteFile(folder / "_rels/.rels",
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"" +
                  std::string(kOfficeDocument) + "\" Target=\"word/document.xml\"/></Relationships>");
    WriteFile(folder / "word/document.xml",
              std::string("<w:document ") + kW +
                  " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
                  " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
                  " xmlns:w16se=\"http://schemas.microsoft.com/office/word/2015/wordml/symex\""
                  " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">" +
                  body + "</w:document>");
    std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    if (!numbering.empty()) {
        WriteFile(folder / "word/numbering.xml",
                  std::string("<w:numbering ") + kW + ">" + numbering + "</w:numbering>");
        rels += "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "relationships/numbering\" Target=\"numbering.xml\"/>";
    }
    WriteFile(folder / "word/_rels/document.xml.rels", rels + "</Relationships>");
}

// The list labels of a numbering part's text, read through its model.
bool ReadLabels(const std::string& numberingXml, CTxtNumbering& labels)
{
    OOX::Word::CNumbering numbering;
    if (!numbering.ReadXml(NSCommon::Utf8ToWide(numberingXml)))
        return false;
    labels.Read(numbering);
    return true;
}

std::vector<std::wstring> TextLines(const fs::path& folder)
{
    CDocxTextReader reader;
    std::vector<std::wstring> lines;
    EXPECT_TRUE(reader.ReadDocx(Wide(folder)).ok());
    EXPECT_TRUE(reader.ConvertDocument(lines));
    return lines;
}

} // namespace

TEST(TxtLabels, FormatsNumbers)
{
    struct Case
    {
        int number;
        const wchar_t* format;
        const wchar_t* text;
    };
    const Case cases[] = {
        {1, L"lowerLetter", L"a"},
        {26, L"lowerLetter", L"z"},
        {27, L"lowerLetter", L"aa"},
        {53, L"upperLetter", L"AAA"},
        {0, L"lowerLetter", L""},
        {1994, L"lowerRoman", L"mcmxciv"},
        {4, L"upperRoman", L"IV"},
        {9, L"upperRoman", L"IX"},
        {3999, L"upperRoman", L"MMMCMXCIX"},
        {0, L"lowerRoman", L""},
        {12, L"decimal", L"12"},
        {7, L"decimalZero", L"07"},
        {7, L"ordinal", L"7"},
        {3, L"none", L""},
        // Huge values from a document would make huge labels: decimal instead.
        {2000000000, L"lowerLetter", L"2000000000"},
        {2000000000, L"upperRoman", L"2000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatListNumber(c.number, c.format), c.text) << c.number << " " << c.format;
}

TEST(TxtLabels, CountsPerDefinitionWithOverrides)
{
    const std::string numbering =
        R"x(<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)x"
        R"x(<w:abstractNum w:abstractNumId="4"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="upperRoman"/>)x"
        R"x(<w:lvlText w:val="%1)"/></w:lvl><w:lvl w:ilvl="1"><w:start w:val="1"/><w:numFmt w:val="lowerLetter"/>)x"
        R"x(<w:lvlText w:val="%1.%2."/></w:lvl><w:lvl w:ilvl="2"><w:numFmt w:val="decimal"/><w:lvlRestart w:val="0"/>)x"
        R"x(<w:lvlText w:val="%3"/></w:lvl></w:abstractNum>)x"
        R"x(<w:abstractNum w:abstractNumId="7"><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/><w:lvlText w:val=""/></w:lvl>)x"
        R"x(<w:lvl w:ilvl="1"><w:numFmt w:val="bullet"/><w:lvlText w:val="&#xF0B7;"/></w:lvl>)x"
        R"x(<w:lvl w:ilvl="2"><w:numFmt w:val="bullet"/><w:lvlText w:val="-"/></w:lvl></w:abstractNum>)x"
        R"x(<w:num w:numId="1"><w:abstractNumId w:val="4"/></w:num>)x"
        R"x(<w:num w:numId="2"><w:abstractNumId w:val="4"/><w:lvlOverride w:ilvl="0"><w:startOverride w:val="1"/>)x"
        R"x(</w:lvlOverride></w:num>)x"
        R"x(<w:num w:numId="3"><w:abstractNumId w:val="7"/></w:num>)x"
        R"x(<w:num w:numId="4"><w:abstractNumId w:val="99"/></w:num>)x"
        R"x(</w:numbering>)x";
    CTxtNumbering labels;
    ASSERT_TRUE(ReadLabels(numbering, labels));
    struct Step
    {
        int numId, level;
        const wchar_t* label;
    };
    const Step steps[] = {
        {1, 0, L"I) "},     {1, 0, L"II) "},  {1, 1, L"II.a. "}, {3, 0, L"* "}, // empty bullet text
        {1, 1, L"II.b. "},                                   // a list continues across other lists
        {1, 2, L"1 "},      {1, 0, L"III) "}, {1, 2, L"2 "}, // w:lvlRestart 0: never restarts
        {1, 1, L"III.a. "}, {2, 0, L"I) "},                  // same definition, start overridden on first use
        {2, 0, L"II) "},    {1, 0, L"III) "},                // instances of one definition share the counters
        {3, 1, L"* "},                                       // a symbol-font bullet means nothing as text
        {3, 2, L"- "},      {4, 0, L""},                     // no such definition
        {9, 0, L""},                                         // no such instance
        {1, 9, L""},                                         // no such level
    };
    for (const Step& step : steps)
        EXPECT_EQ(labels.NextLabel(step.numId, step.level), step.label) << step.numId << "/" << step.level;
}

TEST(TxtLabels, InstancesAndDefinitionsFoundByValue)
{
    // Identifiers neither contiguous nor in the order of their elements.
    const std::string numbering =
        std::string("<w:numbering ") + kW + ">" +
        R"x(<w:abstractNum w:abstractNumId="40"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/>)x"
        R"x(<w:lvlText w:val="%1."/></w:lvl></w:abstractNum>)x"
        R"x(<w:abstractNum w:abstractNumId="7"><w:lvl w:ilvl="0"><w:start w:val="3"/><w:numFmt w:val="lowerLetter"/>)x"
        R"x(<w:lvlText w:val="%1)"/></w:lvl></w:abstractNum>)x"
        R"x(<w:num w:numId="12"><w:abstractNumId w:val="40"/></w:num>)x"
        R"x(<w:num w:numId="3"><w:abstractNumId w:val="7"/></w:num>)x"
        "</w:numbering>";
    CTxtNumbering labels;
    ASSERT_TRUE(ReadLabels(numbering, labels));
    struct Step
    {
        int numId;
        const wchar_t* label;
    };
    const Step steps[] = {{12, L"1. "}, {3, L"c) "}, {12, L"2. "}, {3, L"d) "}, {0, L""}, {1, L""}, {2, L""}};
    for (const Step& step : steps)
        EXPECT_EQ(labels.NextLabel(step.numId, 0), step.label) << step.numId;
}

TEST(TxtParagraphs, OneParagraphPerLine)
{
    const CTxtParagraphBuilder builder;
    const std::wstring properties =
        L"<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\" /><w:rPr><w:rFonts "
        L"w:ascii=\"Courier New\" w:cs=\"Courier New\" w:hAnsi=\"Courier New\" /></w:rPr></w:pPr>";
    const std::wstring run = L"<w:r><w:rPr><w:rFonts w:ascii=\"Courier New\" w:cs=\"Courier New\" "
                             L"w:hAnsi=\"Courier New\" /></w:rPr><w:t xml:space=\"preserve\">";
    const std::wstring tab = L"<w:r><w:tab/></w:r>";
    struct Case
    {
        std::wstring line;
        std::wstring body;
    };
    const Case cases[] = {
        {L"", L""},
        {L"a\tb", run + L"a</w:t></w:r>" + tab + run + L"b</w:t></w:r>"},
        {L"\t\t\t", tab + tab + tab},
        {L"x\by", run + L"xy</w:t></w:r>"},
        {L"<&>\"' ", run + L"&lt;&amp;&gt;&quot;' </w:t></w:r>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(builder.ParagraphXml(c.line), L"<w:p>" + properties + c.body + L"</w:p>");
}

// Lines the reader hands over as UTF-8 are escaped without decoding; the
// paragraph must be the one their decoded form gives.
TEST(TxtParagraphs, Utf8LineWritesWhatTheDecodedLineWrites)
{
    const CTxtParagraphBuilder builder;
    const std::string lines[] = {
        "",
        "plain",
        "a\tb\t",
        "<&>\"' \xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
        "\xEF\xBF\xBE not a character",
        "ill-formed \xFF\xC3(\xED\xA0\x80",
    };
    for (const std::string& line : lines) {
        XmlUtils::CXmlSink direct;
        builder.WriteParagraph(direct, std::string_view(line));
        XmlUtils::CXmlSink decoded;
        builder.WriteParagraph(decoded, std::wstring_view(NSCommon::Utf8ToWide(line)));
        EXPECT_EQ(direct.Bytes(), decoded.Bytes()) << line;
    }
}

TEST(TxtPackage, EmptyPackageIsComplete)
{
    TempDir dir;
    CDocxPackageWriter writer(Wide(dir.Path()));
    ASSERT_TRUE(writer.WritePackage());
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
        files.push_back(fs::relative(entry.path(), dir.Path()).generic_string());
    std::sort(files.begin(), files.end());
    const std::vector<std::string> expected = {
        "[Content_Types].xml",
        "_rels",
        "_rels/.rels",
        "docProps",
        "docProps/app.xml",
        "docProps/core.xml",
        "word",
        "word/_rels",
        "word/_rels/document.xml.rels",
        "word/document.xml",
        "word/fontTable.xml",
        "word/settings.xml",
        "word/styles.xml",
        "word/theme",
        "word/theme/_rels",
        "word/theme/theme1.xml",
        "word/webSettings.xml",
    };
    EXPECT_EQ(files, expected);
    for (const std::string& file : files) {
        if (fs::is_regular_file(dir / file)) {
            EXPECT_TRUE(XmllintQuiet(dir / file)) << file;
        }
    }

    const std::string rels = ReadFile(dir / "word/_rels/document.xml.rels");
    for (const char* target :
         {"styles.xml", "settings.xml", "webSettings.xml", "fontTable.xml", "theme/theme1.xml"})
        EXPECT_NE(rels.find(std::string("Target=\"") + target + "\""), std::string::npos) << target;
    EXPECT_NE(
        ReadFile(dir / "word/document.xml").find("<w:body><w:sectPr ></w:sectPr></w:body></w:document>"),
        std::string::npos);
    const std::string fonts = ReadFile(dir / "word/fontTable.xml");
    EXPECT_LT(fonts.find("Calibri"), fonts.find("Times New Roman"));
    EXPECT_LT(fonts.find("Times New Roman"), fonts.find("Cambria"));
    const std::string styles = ReadFile(dir / "word/styles.xml");
    std::size_t exceptions = 0;
    for (std::size_t at = styles.find("<w:lsdException"); at != std::string::npos;
         at = styles.find("<w:lsdException", at + 1))
        ++exceptions;
    EXPECT_EQ(exceptions, 137u);
    EXPECT_NE(ReadFile(dir / "docProps/app.xml").find("Velmora"), std::string::npos);
}

TEST(TxtPackage, FilledWritersEscapeOnceAndRegisterOnce)
{
    TempDir dir;
    CDocxPackageWriter writer(Wide(dir.Path()));
    writer.m_fontTable.m_fonts = {L"Cambria", L"A&B"};
    writer.m_styles.m_runDefaults = L"<w:rPr><w:sz w:val=\"20\"/></w:rPr>";
    writer.m_numbering.m_numberingInstances = L"<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>";
    writer.m_headersFooters.m_headers.push_back({L"header1.xml", L"<w:p/>", L"rId20", 2});
    writer.m_headersFooters.m_footers.push_back({L"footer1.xml", L"<w:p/>", L"rId21", 1});
    writer.m_contentTypes.AddOverride(L"/word/a&b.xml", L"application/x-test");
    ASSERT_TRUE(writer.WritePackage());
    ASSERT_TRUE(writer.WritePackage()); // writing again declares nothing twice

    const std::string fonts = ReadFile(dir / "word/fontTable.xml");
    EXPECT_NE(fonts.find("w:name=\"A&amp;B\""), std::string::npos);
    EXPECT_EQ(fonts.find("Cambria"), fonts.rfind("Cambria"));
    EXPECT_NE(fonts.find("Calibri"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "word/numbering.xml")); // instances without definitions
    const std::string styles = ReadFile(dir / "word/styles.xml");
    EXPECT_NE(styles.find("<w:rPrDefault><w:rPr><w:sz w:val=\"20\"/></w:rPr></w:rPrDefault>"),
              std::string::npos);
    EXPECT_NE(styles.find("w:after=\"200\""), std::string::npos);

    const std::string types = ReadFile(dir / "[Content_Types].xml");
    EXPECT_TRUE(WellFormed(types));
    EXPECT_NE(types.find("PartName=\"/word/a&amp;b.xml\""), std::string::npos);
    EXPECT_EQ(types.find("/word/header1.xml"), types.rfind("/word/header1.xml"));
    const std::string document = ReadFile(dir / "word/document.xml");
    EXPECT_NE(document.find("<w:sectPr ><w:headerReference w:type=\"first\" r:id=\"rId20\"/>"
                            "<w:footerReference w:type=\"even\" r:id=\"rId21\"/><w:titlePg/></w:sectPr>"),
              std::string::npos);
    EXPECT_NE(ReadFile(dir / "word/settings.xml").find("<w:evenAndOddHeaders"), std::string::npos);
    const std::string rels = ReadFile(dir / "word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Id=\"rId20\""), std::string::npos);
    EXPECT_EQ(rels.find("Id=\"rId20\""), rels.rfind("Id=\"rId20\""));

    // A newer editor binary carries its own header and footer information.
    writer.m_editorVersion = 5;
    ASSERT_TRUE(writer.m_document.Write());
    ASSERT_TRUE(writer.m_settings.Write());
    EXPECT_EQ(ReadFile(dir / "word/document.xml").find("headerReference"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "word/settings.xml").find("evenAndOddHeaders"), std::string::npos);
}

TEST(TxtPackage, SettingsDeclareThePrefixesAddedSettingsUse)
{
    TempDir dir;
    CDocxPackageWriter writer(Wide(dir.Path()));
    writer.m_settings.AddSetting(
        L"<w:attachedTemplate r:id=\"rId1\"/><w14:docId w14:val=\"1A2B3C4D\"/>"
        L"<w15:chartTrackingRefBased/><w:rsids><w:rsidRoot w:val=\"00A1\"/></w:rsids>"
        L"<m:mathPr><m:mathFont m:val=\"Cambria Math\"/></m:mathPr>"
        L"<mc:AlternateContent><mc:Choice Requires=\"wps\"><wps:x/></mc:Choice>"
        L"</mc:AlternateContent>");
    ASSERT_TRUE(writer.WritePackage());
    EXPECT_TRUE(XmllintQuiet(dir / "word/settings.xml"));
}

TEST(TxtPackage, FailedWriteIsReported)
{
    TempDir dir;
    WriteFile(dir / "file", "not a folder");
    CDocxPackageWriter writer(Wide(dir / "file"));
    EXPECT_FALSE(writer.WritePackage());
    CTxtXmlFile converter;
    WriteFile(dir / "in.txt", "text\n");
    EXPECT_EQ(converter.TxtToDocx(Wide(dir / "in.txt"), Wide(dir / "file"), L"").code(),
              StatusCode::CannotWrite);
}

TEST(TxtConverter, DocxFixturesGiveExpectedText)
{
    for (const std::string name : {"pandoc", "libreoffice", "flow", "cyrillic"}) {
        TempDir dir;
        Unzip(Data("docx/" + name + ".docx"), dir / "docx");
        CTxtXmlFile converter;
        ASSERT_EQ(converter.DocxToTxt(Wide(dir / "docx"), Wide(dir / "out.txt"), L"").code(), StatusCode::Ok)
            << name;
        EXPECT_EQ(ReadFile(dir / "out.txt"), ReadFile(Data("docx/" + name + ".expected.txt"))) << name;
    }
}

TEST(TxtConverter, DocxToTextFailures)
{
    TempDir dir;
    fs::create_directories(dir / "empty");
    CTxtXmlFile converter;
    // No main document: nothing to convert is a failure, and no file appears.
    EXPECT_FALSE(converter.DocxToTxt(Wide(dir / "empty"), Wide(dir / "out.txt"), L"").ok());
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
    Unzip(Data("docx/flow.docx"), dir / "docx");
    const std::wstring unknownEncoding =
        L"<xmlOptions><TXTOptions><Encoding>12345</Encoding></TXTOptions></xmlOptions>";
    const Status unknown = converter.DocxToTxt(Wide(dir / "docx"), Wide(dir / "out.txt"), unknownEncoding);
    EXPECT_EQ(unknown.Message(), (dir / "out.txt").string() + ": unknown encoding: code 12345");
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
    // A relationship part that cannot be read: its numbering would be lost.
    const std::string rels = ReadFile(dir / "docx/word/_rels/document.xml.rels");
    WriteFile(dir / "docx/word/_rels/document.xml.rels", rels.substr(0, rels.size() / 2));
    EXPECT_FALSE(converter.DocxToTxt(Wide(dir / "docx"), Wide(dir / "out.txt"), L"").ok());
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
    WriteFile(dir / "docx/word/_rels/document.xml.rels", rels);
    // A main document that is not well-formed.
    WriteFile(dir / "docx/word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                              "wordprocessingml/2006/main\"><w:body><w:p>");
    const Status broken = converter.DocxToTxt(Wide(dir / "docx"), Wide(dir / "out.txt"), L"");
    EXPECT_EQ(broken.code(), StatusCode::NotWellFormed);
    EXPECT_EQ(broken.where(), "word/document.xml");
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
}

TEST(TxtConverter, TextToDocxEdgeCases)
{
    struct Case
    {
        std::string source;
        std::vector<std::wstring> lines; // of the text read back
    };
    const Case cases[] = {
        {"", {L""}},
        {"a\r\n", {L"a"}},
        {"a\r\r\nb", {L"a", L"", L"b"}},
        {"\t\t\t", {L"\t\t\t"}},
        {"x\by\fz\x01", {L"xyz"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "in.txt", c.source);
        CTxtXmlFile converter;
        ASSERT_EQ(converter.TxtToDocx(Wide(dir / "in.txt"), Wide(dir / "docx"), L"").code(), StatusCode::Ok);
        EXPECT_EQ(converter.GetProgress(), kProgressEnd);
        const std::string document = ReadFile(dir / "docx/word/document.xml");
        EXPECT_TRUE(WellFormed(document));
        CDocxTextReader reader;
        ASSERT_TRUE(reader.ReadDocx(Wide(dir / "docx")).ok());
        std::vector<std::wstring> lines;
        ASSERT_TRUE(reader.ConvertDocument(lines));
        EXPECT_EQ(lines, c.lines) << c.source;
    }
    TempDir dir;
    CTxtXmlFile converter;
    EXPECT_EQ(converter.TxtToDocx(Wide(dir / "missing.txt"), Wide(dir / "docx"), L"").code(),
              StatusCode::NotFound);
    EXPECT_FALSE(fs::exists(dir / "docx"));
}

TEST(TxtConverter, DocxToTextReadsWrappedText)
{
    struct Case
    {
        const char* name;
        std::string body;
        std::vector<std::wstring> lines;
    };
    const std::string p = "<w:p><w:r><w:t>";
    const std::string pEnd = "</w:t></w:r></w:p>";
    const Case cases[] = {
        {"symbol choice the model does not read, text fallback",
         "<w:body><w:p><w:r><w:t>a</w:t><mc:AlternateContent><mc:Choice Requires=\"w16se\">"
         "<w16se:symEx w16se:font=\"Segoe UI Emoji\" w16se:char=\"1F600\"/></mc:Choice>"
         "<mc:Fallback><w:t>\xF0\x9F\x98\x80</w:t></mc:Fallback></mc:AlternateContent><w:t>b</w:t></w:r></"
         "w:p></w:body>",
         {L"a\xD83D\xDE00"
          L"b"}},
        {"understood choice in a paragraph",
         "<w:body><w:p><mc:AlternateContent><mc:Choice "
         "Requires=\"w14\"><w:r><w:t>choice</w:t></w:r></mc:Choice>"
         "<mc:Fallback><w:r><w:t>fallback</w:t></w:r></mc:Fallback></mc:AlternateContent></w:p></w:body>",
         {L"choice"}},
        {"blocks: first choice not understood, second understood",
         "<w:body><mc:AlternateContent><mc:Choice Requires=\"wps\">" + p + "shape" + pEnd +
             "</mc:Choice><mc:Choice Requires=\"w14\">" + p + "one" + pEnd + p + "two" + pEnd +
             "</mc:Choice><mc:Fallback>" + p + "fallback" + pEnd + "</mc:Fallback></mc:AlternateContent>" +
             p + "after" + pEnd + "</w:body>",
         {L"one", L"two", L"after"}},
        {"blocks: fallback only",
         "<w:body><mc:AlternateContent><mc:Choice Requires=\"wps\">" + p + "shape" + pEnd +
             "</mc:Choice><mc:Fallback>" + p + "fallback" + pEnd +
             "</mc:Fallback></mc:AlternateContent></w:body>",
         {L"fallback"}},
        {"ruby keeps its base text",
         "<w:body><w:p><w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"distributeSpace\"/></w:rubyPr>"
         "<w:rt><w:r><w:t>\xE3\x81\xA8\xE3\x81\x86</w:t></w:r></w:rt>"
         "<w:rubyBase><w:r><w:t>\xE6\x9D\xB1\xE4\xBA\xAC</w:t></w:r></w:rubyBase></w:ruby></w:r>"
         "<w:r><w:t>!</w:t></w:r></w:p></w:body>",
         {L"\u6771\u4EAC!"}},
        {"every body",
         "<w:body>" + p + "first" + pEnd + "</w:body><w:body>" + p + "second" + pEnd + "</w:body>",
         {L"first", L"second"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WritePackage(dir / "docx", c.body);
        EXPECT_EQ(TextLines(dir / "docx"), c.lines) << c.name;
    }
}
