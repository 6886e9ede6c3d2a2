#include "converter/ConversionDirection.h"
#include "converter/Dispatch.h"
#include "converter/FormatId.h"
#include "converter/ResultCodes.h"

#include "common/WideString.h"

#include <gtest/gtest.h>

using namespace NSConverter;

namespace {

std::wstring Fixture(const char* name)
{
    return NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/detect/" + name);
}

TEST(DirectionFromExtensions, PairTable)
{
    struct Case
    {
        int32_t format;
        const wchar_t* extension;
        int32_t direction;
    };
    const Case cases[] = {
        {Format::Docx, L".docq", 2},
        {Format::Docx, L".bin", 4},
        {Format::Docx, L".rtf", 39},
        {Format::Docx, L".odt", 50},
        {Format::Docx, L".pdf", 0},
        {Format::Doc, L".docx", 31},
        {Format::Doc, L".docq", 29},
        {Format::Doc, L".bin", 30},
        {Format::Ods, L".bin", 49},
        {Format::Odp, L".docq", 48},
        {Format::Odt, L".pptx", 47},
        {Format::Rtf, L".docx", 35},
        {Format::Rtf, L".docq", 36},
        {Format::Rtf, L".bin", 37},
        {Format::Txt, L".docx", 41},
        {Format::Txt, L".docq", 42},
        {Format::Txt, L".bin", 43},
        {Format::Pptx, L".bin", 12},
        {Format::Ppsx, L".pptq", 10},
        {Format::Ppsx, L".pptx", 25},
        {Format::Ppt, L".pptx", 26},
        {Format::Ppt, L".bin", 28},
        {Format::Ppt, L".pptq", 27},
        {Format::Xlsx, L".xlsq", 6},
        {Format::Xlsx, L".bin", 8},
        {Format::Xlsx, L".csv", 17},
        {Format::Xlsx, L".ods", 53},
        {Format::Xls, L".xlsx", 34},
        {Format::Xls, L".xlsq", 32},
        {Format::Xls, L".bin", 33},
        {Format::Csv, L".xlsx", 16},
        {Format::Csv, L".xlsq", 18},
        {Format::Csv, L".bin", 20},
        {Format::EncryptedPackage, L".docq", 59},
        {Format::EncryptedPackage, L".bin", 62},
        {Format::Docq, L".docx", 3},
        {Format::Docq, L".bin", 23},
        {Format::Docq, L".rtf", 38},
        {Format::Xlsq, L".csv", 19},
        {Format::Pptq, L".bin", 23},
        {Format::DocumentBinary, L".docq", 24},
        {Format::DocumentBinary, L".rtf", 40},
        {Format::SpreadsheetBinary, L".csv", 21},
        {Format::PresentationBinary, L".pptx", 13},
        {Format::DrawingCommandBinary, L".pdf", 22},
        {Format::Pdf, L".docx", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DirectionFromFormatAndExtension(c.format, c.extension), c.direction)
            << c.format << " " << NSCommon::WideToUtf8(c.extension);
}

TEST(DirectionFromExtensions, PathsAndContent)
{
    const std::wstring detect = Fixture("");
    struct Case
    {
        std::wstring from, to;
        int32_t direction;
    };
    const Case cases[] = {
        {Fixture("docx.docx"), L"/out/b.bin", 4},
        {Fixture("docx.docx"), L"/out/b.BIN", 4},
        {Fixture("docm.docm"), L"/out/b.docq", 2},
        {Fixture("rtf.rtf"), L"/out/b.docx", 35},
        {Fixture("table.csv"), L"/out/b.bin", 20},
        {Fixture("container.docq"), L"/out/Editor.bin", 23},
        {Fixture("document.bin"), L"/out/x.docq", 24},
        {Fixture("docx.docx"), L"/out/b.unknown", 0},
        {Fixture("docx.docx"), L"/out/folder", 15},
        {detect, L"/out/x.zip", 14},          // a folder without extension
        {L"/in/nothing", L"/out/nothing", 0}, // neither has an extension
        {L"/in/no-such-folder", L"/out/x.zip", 0},
        {Fixture("no-such.docx"), L"/out/x.bin", 0},
        {L"plain", L"other.docx", 0}, // no "." at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDirectionFromExtensions(c.from, c.to), c.direction)
            << NSCommon::WideToUtf8(c.from) << " -> " << NSCommon::WideToUtf8(c.to);
}

TEST(DirectionFromFormats, ParametersTable)
{
    struct Case
    {
        int32_t from, to;
        bool mailMerge;
        int32_t direction;
    };
    const Case cases[] = {
        {Format::Docx, Format::Pdf, true, 63},
        {Format::Docx, Format::DocumentBinary, false, 68},
        {Format::Txt, Format::Docx, false, 68},
        {Format::Csv, Format::Xlsx, false, 69},
        {Format::Ppsx, Format::Pptx, false, 70},
        {Format::Xlsq, Format::Xlsx, false, 64},
        {Format::DocumentBinary, Format::Docx, false, 65},
        {Format::SpreadsheetBinary, Format::Csv, false, 66},
        {Format::PresentationBinary, Format::Pptx, false, 67},
        {Format::Pdf, Format::DocumentBinary, false, 71},
        {Format::DrawingCommandBinary, Format::Pdf, false, 72},
        {Format::EncryptedPackage, Format::Docx, false, 58},
        {Format::FolderZip, 0, false, 15},
        {Format::FolderZip, Format::Docx, false, 1},
        {0, Format::FolderZip, false, 14},
        {0, Format::Docx, false, 1},
        {Format::Zip, Format::Docx, false, 1},
    };
    for (const auto& c : cases) {
        CConversionParams params;
        if (c.mailMerge)
            params.m_oMailMergeSend.emplace();
        EXPECT_EQ(DirectionFromFormats(params, c.from, c.to), c.direction) << c.from << " " << c.to;
    }
}

TEST(ConversionDirection, FormatsMissingOrDetected)
{
    CConversionParams params;
    EXPECT_EQ(GetConversionDirection(params), 0);
    params.m_sFileFrom = Fixture("docx.docx");
    params.m_sFileTo = L"/out/x.bin";
    EXPECT_EQ(GetConversionDirection(params), 1);

    // The content decides: an RTF given as DOCX is read as RTF.
    params.m_sFileFrom = Fixture("rtf.rtf");
    params.m_nFormatFrom = Format::Docx;
    params.m_nFormatTo = Format::FamilyEditorBinary;
    EXPECT_EQ(GetConversionDirection(params), 68);
    EXPECT_EQ(params.m_nFormatFrom, Format::Rtf);
    EXPECT_EQ(params.m_nFormatTo, Format::DocumentBinary);

    // A zip given for unpacking is not re-read as plain text from its extension.
    CConversionParams unpack;
    unpack.m_sFileFrom = Fixture("plain.zip");
    unpack.m_sFileTo = L"/out/folder";
    unpack.m_nFormatFrom = Format::FolderZip;
    unpack.m_nFormatTo = 0;
    EXPECT_EQ(GetConversionDirection(unpack), 15);
    EXPECT_EQ(unpack.m_nFormatFrom, Format::FolderZip);
}

TEST(ConversionDirection, ResolveFamilyTargets)
{
    struct Case
    {
        int32_t from, to;
        const wchar_t* fileTo;
        int32_t resolved;
        const wchar_t* resolvedFileTo;
    };
    const Case cases[] = {
        {Format::Docx, 0x2000, L"/o/r.bin", Format::DocumentBinary, L"/o/r.bin"},
        {Format::SpreadsheetBinary, 0x2000, L"/o/r.bin", Format::SpreadsheetBinary, L"/o/r.bin"},
        {Format::Pptq, 0x2000, L"/o/r.bin", Format::PresentationBinary, L"/o/r.bin"},
        {Format::Xlsx, 0x807, L"C:\\out\\result.zip", Format::Xlsx, L"C:\\out\\result.xlsx"},
        {Format::Ppt, 0x807, L"/o/result", Format::Pptx, L"/o/result.pptx"},
        {Format::Rtf, 0x807, L"/o/r.zip", Format::Docx, L"/o/r.docx"},
        {Format::Rtf, Format::Pdf, L"/o/r.zip", Format::Pdf, L"/o/r.zip"},
    };
    for (const auto& c : cases) {
        CConversionParams params;
        params.m_nFormatFrom = c.from;
        params.m_nFormatTo = c.to;
        params.m_sFileTo = c.fileTo;
        ResolveOutputFormat(params);
        EXPECT_EQ(params.m_nFormatTo, c.resolved);
        EXPECT_EQ(params.m_sFileTo, std::wstring(c.resolvedFileTo));
    }
}

TEST(TextOptions, ByteOrderMarks)
{
    const std::pair<std::string, int32_t> cases[] = {{"\xFF\xFE"
                                                      "a",
                                                      48},
                                                     {"\xFE\xFF", 49},
                                                     {"\xEF\xBB\xBF", 46},
                                                     {"\xEF\xBB", -1},
                                                     {"\xFF", -1},
                                                     {"ab", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TextEncodingFromBom(c.first), c.second);
}

TEST(TextOptions, CsvDelimiterOfFirstLine)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"a;b;c,d", 2}, {"a\tb,c", 1}, {"a:b", 3},        {"a,b,c", 4},
        {"a b", 5},     {"plain", 0},  {"x\na;b;c;d", 0}, {"a,b\n;;;;", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvDelimiterFromText(c.first), c.second) << c.first;
    EXPECT_EQ(MakeCsvSettingsJson(46, 4), "{\"codepage\":46,\"delimiter\":4}");
}

TEST(ExitStatus, FromResultCodes)
{
    const std::pair<ConversionResult, int> cases[] = {
        {kResultOk, 0},
        {kResultConvertFailed, 80},
        {kResultChangesPartial, 86},
        {kResultPasswordNeeded, 90},
        {kResultPasswordWrong, 91},
        {0x80041300, 80}, // would be status 0 by the plain sum
        {kReaderPasswordWrong, 80},
        {1, 80},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultToExitStatus(c.first), c.second) << std::hex << c.first;
}

TEST(Dispatch, EveryCodeHasItsStepOrNone)
{
    const int32_t noStep[] = {-1, 0, 1, 44, 45, 46, 51, 52, 54, 55, 56, 57, 73, 1000};
    for (int32_t code : noStep)
        EXPECT_EQ(FindDispatchRow(code), nullptr) << code;
    for (int32_t code = 2; code <= 72; ++code) {
        const bool unassigned =
            (code >= 44 && code <= 46) || code == 51 || code == 52 || (code >= 54 && code <= 57);
        if (!unassigned) {
            EXPECT_NE(FindDispatchRow(code), nullptr) << code;
        }
    }
    EXPECT_STREQ(FindDispatchRow(20)->stepName, "ConvertCsvToBin");
    EXPECT_STREQ(FindDispatchRow(30)->stepName, "ConvertDocFileToBin");
    EXPECT_STREQ(FindDispatchRow(64)->stepName, "ConvertEditorContainerToAny");
}

} // namespace
