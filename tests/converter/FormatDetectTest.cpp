#include "converter/FormatChecker.h"
#include "converter/FormatId.h"

#include "common/WideString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace NSConverter;

namespace {

std::wstring DetectPath(const char* name)
{
    const std::string path = std::string(DORVEX_TEST_DATA) + "/detect/" + name;
    return NSCommon::Utf8ToWide(path);
}

struct FixtureCase
{
    const char* file;
    int32_t format;
    bool byExtension;
};

class DetectFixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(DetectFixture, GivesFormatOfContent)
{
    const FixtureCase& c = GetParam();
    CFileFormatChecker checker;
    ASSERT_TRUE(checker.CheckFile(DetectPath(c.file))) << c.file;
    EXPECT_EQ(checker.m_nFileType, c.format) << c.file;
    EXPECT_EQ(checker.DetectedByExtensionOnly(), c.byExtension) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DetectFixture,
    ::testing::Values(
        FixtureCase{"docx.docx", Format::Docx, false}, FixtureCase{"docm.docm", Format::Docx, false},
        FixtureCase{"dotx.dotx", Format::Docx, false}, FixtureCase{"dotm.dotm", Format::Docx, false},
        FixtureCase{"xlsx.xlsx", Format::Xlsx, false}, FixtureCase{"pptx.pptx", Format::Pptx, false},
        FixtureCase{"ppsm.ppsm", Format::Pptx, false}, FixtureCase{"ppsx.ppsx", Format::Ppsx, false},
        FixtureCase{"odt.odt", Format::Odt, false}, FixtureCase{"ods.ods", Format::Ods, false},
        FixtureCase{"odp.odp", Format::Odp, false}, FixtureCase{"doc.doc", Format::Doc, false},
        FixtureCase{"xls.xls", Format::Xls, false}, FixtureCase{"ppt.ppt", Format::Ppt, false},
        FixtureCase{"encrypted.docx", Format::EncryptedPackage, false},
        FixtureCase{"doc-with-dataspaces.doc", Format::EncryptedPackage, false},
        // An empty Word stream settles nothing, and a compound file is never text.
        FixtureCase{"empty-worddocument.doc", 0, false}, FixtureCase{"rtf.rtf", Format::Rtf, false},
        FixtureCase{"document.bin", Format::DocumentBinary, false},
        FixtureCase{"spreadsheet.bin", Format::SpreadsheetBinary, false},
        FixtureCase{"presentation.bin", Format::PresentationBinary, false},
        FixtureCase{"drawing.bin", Format::DrawingCommandBinary, true},
        FixtureCase{"container.docq", Format::Docq, false},
        FixtureCase{"container.xlsq", Format::Xlsq, false},
        FixtureCase{"container.pptq", Format::Pptq, false}, FixtureCase{"pdf-blanks.pdf", Format::Pdf, false},
        FixtureCase{"pdf-too-late.pdf", 0, false}, FixtureCase{"page.html", Format::Html, false},
        FixtureCase{"plain.txt", Format::Txt, true}, FixtureCase{"table.csv", Format::Csv, true},
        FixtureCase{"plain.zip", Format::Txt, true}));

// Files that no reader takes are never plain text: the checker settles on no
// format and says why, while text under any other name stays text.
TEST(DetectFile, UnreadableContentIsNeverText)
{
    char pattern[] = "/tmp/dorvex-detect-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    struct Case
    {
        const char* name;
        std::string bytes;
        bool unreadable;
    };
    const std::string compound = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0');
    const Case cases[] = {
        {"damaged.doc", compound, true},
        {"damaged.txt", compound, true},
        {"word2.doc", std::string("\xDB\xA5\x2D\x00", 4) + std::string(200, 'a'), true},
        {"word2.txt", std::string("\xDB\xA5\x2D\x00", 4) + std::string(200, 'a'), true},
        {"empty.doc", "", true},
        {"text.docx", "plain words", true},
        {"Report.PPSX", "PK not really", true},
        {"empty.txt", "", false},
        {"notes.txt", "plain words", false},
        {"noextension", "plain words", false},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name;
        {
            std::ofstream out(path, std::ios::binary);
            out << c.bytes;
        }
        CFileFormatChecker checker;
        ASSERT_TRUE(checker.CheckFile(NSCommon::Utf8ToWide(path))) << c.name;
        EXPECT_EQ(checker.UnreadableReason() != nullptr, c.unreadable) << c.name;
        EXPECT_EQ(checker.m_nFileType, c.unreadable ? 0 : Format::Txt) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(DetectFile, MissingFileAndFolderAreNotRead)
{
    CFileFormatChecker checker;
    EXPECT_FALSE(checker.CheckFile(DetectPath("no-such-file.docx")));
    EXPECT_FALSE(checker.CheckFile(DetectPath("")));
    EXPECT_EQ(checker.m_nFileType, 0);
}

struct BytesCase
{
    std::string bytes;
    int32_t format;
};

TEST(DetectLeadingBytes, Table)
{
    const BytesCase cases[] = {
        {"{\\rtf", Format::Rtf},
        {"{\\rt", 0},
        {"ZEZA", Format::DocumentBinary},
        {"VUZA;v2", Format::SpreadsheetBinary},
        {"DADI", Format::PresentationBinary},
        {"ZEZ", 0},
        {std::string(14, ' ') + "%PDF-1.7", Format::Pdf},
        {std::string(15, ' ') + "%PDF-1.7", 0},
        {"%PDF-", 0}, // the search window of a short file stops one byte early
        {"%PDF-1", Format::Pdf},
        {std::string("\0%PDF-1.7", 9), 0},
        {"", 0},
        {"AT&TFORM", Format::Djvu},
        {"<HTML><body>", Format::Html},
        {"<!DOCTYPE html>\n", Format::Html},
        {"html without any tag around it", 0},
        {"<x>html</x> and more", 0},
        {"<FictionBook xmlns=\"\">", Format::Fb2},
        {"<fictionbook xmlns=\"\">", 0},
        {std::string(120, ' ') + "<html>", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSFormatDetect::FromLeadingBytes(c.bytes), c.format) << c.bytes;
}

TEST(DetectExtension, Table)
{
    const std::pair<const wchar_t*, int32_t> cases[] = {
        {L"a.MHT", Format::Mht},
        {L"a.csv", Format::Csv},
        {L"a.htm", Format::Html},
        {L"a.Html", Format::Html},
        {L"x.bin", Format::DrawingCommandBinary},
        {L"x.docq", Format::Docq},
        {L"report.docx", Format::Txt},
        {L"noextension", Format::Txt},
        {L"C:\\x.y\\data", Format::Txt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSFormatDetect::FromExtension(c.first), c.second);
}

TEST(DetectPackageParts, ContentTypesGroupsInOrder)
{
    // A package naming both a document and a sheet main part is a document.
    const std::string both =
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml "
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    EXPECT_EQ(NSFormatDetect::FromContentTypes(both), Format::Docx);
    EXPECT_EQ(NSFormatDetect::FromContentTypes("application/vnd.ms-excel.template.macroEnabled.main+xml"),
              Format::Xlsx);
    EXPECT_EQ(NSFormatDetect::FromContentTypes("application/xml"), 0);
}

TEST(DetectPackageParts, OpenDocument)
{
    EXPECT_EQ(NSFormatDetect::FromOdfMimetype("application/vnd.oasis.opendocument.chart"), 0);
    EXPECT_EQ(NSFormatDetect::FromOdfMimetype("application/epub+zip"), Format::Epub);
    EXPECT_EQ(NSFormatDetect::FromOdfManifest("application/vnd.oasis.opendocument.presentation ... "
                                              "application/vnd.oasis.opendocument.text"),
              Format::Odp);
    EXPECT_EQ(NSFormatDetect::FromOdfManifest("nothing"), 0);
    EXPECT_EQ(NSFormatDetect::FromEditorContainerHead("VUZ"), 0);
    EXPECT_TRUE(NSFormatDetect::IsXpsRootRelationships(
        "Type=\"http://schemas.microsoft.com/xps/2005/06/fixedrepresentation\""));
}

TEST(FormatIds, ExtensionsAndFamilies)
{
    EXPECT_EQ(FormatIdToExtension(Format::Xlsx), L".xlsx");
    EXPECT_EQ(FormatIdToExtension(Format::EncryptedPackage), L"");
    EXPECT_EQ(FormatIdToExtension(Format::DrawingCommandBinary), L"");
    EXPECT_EQ(FormatIdToExtension(Format::SpreadsheetBinary), L".bin");
    EXPECT_EQ(FormatFamily(Format::Ppsx), Format::FamilyPresentation);
    EXPECT_EQ(FormatFamily(Format::Pptq), Format::FamilyContainer);
    EXPECT_EQ(FormatFamily(0), 0);
}

} // namespace
