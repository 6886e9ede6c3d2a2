#include "txt/CodePageTable.h"
#include "common/UnicodeConverter.h"
#include "txt/TxtXmlEvent.h"

#include <gtest/gtest.h>

#include <climits>

using namespace TxtXml;

namespace {

TEST(CodePageTable, EveryRowNameIsTheWindowsPageOfItsRow)
{
    // The converter must take each name as the row's Windows page, not as
    // the strict standard page of the same name.
    for (const CodePageRow& row : CodePageTable) {
        EXPECT_EQ(NSUnicodeConverter::CodePageOfName(row.name), row.codePage) << row.name;
        EXPECT_FALSE(row.displayName.empty());
    }
    EXPECT_EQ(CodePageTable[27].name, "Shift_JIS");
    EXPECT_EQ(CodePageTable[18].displayName, L"Central (GB2312 Simplified)");
}

TEST(CodePageTable, EveryRowConvertsBothWays)
{
    const std::wstring text = L"Hello, 1 + 2 = 3\t(ok)";
    NSUnicodeConverter::CUnicodeConverter converter;
    for (const CodePageRow& row : CodePageTable) {
        const std::string bytes = converter.fromUnicode(text, row.name);
        ASSERT_TRUE(converter.IsOk()) << row.name;
        EXPECT_EQ(converter.toUnicode(bytes, row.name), text) << row.name;
        ASSERT_TRUE(converter.IsOk()) << row.name;
    }
}

struct CodeCase
{
    int code;
    std::optional<int> row;
};

TEST(CodePageTable, EncodingCodesAreValidated)
{
    const CodeCase cases[] = {
        {-1, 46},
        {0, 0},
        {14, 14},
        {46, 46},
        {51, 51},
        {52, std::nullopt},
        {-2, std::nullopt},
        {65001, 46},
        {1200, 48},
        {1201, 49},
        {12000, 50},
        {1251, 14},
        {932, 27},
        {949, 28},
        {437, 43},
        {65002, std::nullopt},
        {999, std::nullopt},
        {INT_MAX, std::nullopt},
        {INT_MIN, std::nullopt},
    };
    for (const CodeCase& c : cases) {
        const auto encoding = ResolveEncodingCode(c.code);
        ASSERT_EQ(encoding.has_value(), c.row.has_value()) << c.code;
        if (encoding) {
            EXPECT_EQ(encoding->row, *c.row) << c.code;
            EXPECT_TRUE(encoding->byteOrderMark) << c.code;
        }
    }
    const auto locale = ResolveEncodingCode(kEncodingLocale);
    ASSERT_TRUE(locale.has_value());
    EXPECT_EQ(locale->row, LocaleEncodingRow());
    EXPECT_FALSE(locale->byteOrderMark);
    EXPECT_EQ(CodePageTable[LocaleEncodingRow()].codePage,
              RowOfCodePage(NSUnicodeConverter::GetLocaleCodePage()) ? NSUnicodeConverter::GetLocaleCodePage()
                                                                     : 65001);
}

struct OptionsCase
{
    const wchar_t* xml;
    int encoding;
};

TEST(CodePageTable, ReadsTheEncodingOption)
{
    const OptionsCase cases[] = {
        {L"<xmlOptions><fileOptions fileType='1' codePage='65001' delimiter=',' /><TXTOptions><Encoding>14"
         L"</Encoding></TXTOptions></xmlOptions>",
         14},
        {L"<a><TXTOptions><Encoding>65001</Encoding></TXTOptions></a>", 65001},
        {L"<a><TXTOptions><Encoding> -1x</Encoding></TXTOptions></a>", -1},
        {L"<a><TXTOptions><Encoding>12abc</Encoding></TXTOptions></a>", 12},
        {L"<a><TXTOptions><Encoding/></TXTOptions></a>", 0},
        {L"<a><TXTOptions><Encoding>99999999999</Encoding></TXTOptions></a>", INT_MAX},
        {L"<a><TXTOptions><Encoding>3</Encoding><Encoding>4</Encoding></TXTOptions>"
         L"<TXTOptions><Other/><Encoding>5</Encoding></TXTOptions></a>",
         5},
        {L"<a><TXTOptions><Encoding>7</Encoding></TXTOptions><TXTOptions/></a>", 7},
        {L"<a><txtoptions><Encoding>3</Encoding></txtoptions></a>", -1},
        {L"<a><b><TXTOptions><Encoding>3</Encoding></TXTOptions></b></a>", -1},
        {L"<a><TXTOptions><b><Encoding>3</Encoding></b></TXTOptions></a>", -1},
        {L"<a/>", -1},
        {L"", -1},
        {L"<a><TXTOptions>", -1},
    };
    for (const OptionsCase& c : cases)
        EXPECT_EQ(ReadTxtOptionsEncoding(c.xml), c.encoding) << std::string(c.xml, c.xml + wcslen(c.xml));
}

TEST(TxtProgress, KeepsTheValueWithinItsRange)
{
    CTxtProgress progress;
    EXPECT_EQ(progress.GetProgress(), 0);
    EXPECT_FALSE(progress.OnProgress(0, 100000));
    progress.AddProgress(250);
    EXPECT_EQ(progress.GetProgress(), 100250);
    progress.AddProgress(INT_MAX);
    progress.AddProgress(INT_MAX);
    EXPECT_EQ(progress.GetProgress(), kProgressEnd);
    EXPECT_FALSE(progress.OnProgress(0, -5));
    EXPECT_EQ(progress.GetProgress(), 0);
}

} // namespace
