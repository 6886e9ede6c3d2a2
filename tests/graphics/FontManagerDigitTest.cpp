#include "FontOracle.h"
#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontDigitSize.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::wstring kManagerFonts = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/fonts/manager");
const std::string kEmptyFolder = DORVEX_TEST_DATA "/graphics/fonts/empty";
const std::string kLiberationSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

std::vector<std::string> Words(const std::string& command)
{
    return fontoracle::Words(fontoracle::RunCommand(command));
}

TEST(FontManagerDigit, WidestDigitAdvanceOfTheTestFont)
{
    CApplicationFonts fonts;
    fonts.GetList()->LoadFromFolder(kManagerFonts);
    // '4' is 740 units wide, every other digit 560 or less; bold is
    // synthetic and adds one pixel to the advance.
    struct Row
    {
        double size;
        double dpi;
        int style;
        double width;
    } rows[] = {{11, 96, 0, 740 * 11 * 96 / 72.0 / 1000},
                {10, 72, 0, 7.4},
                {11, 96, 1, 740 * 11 * 96 / 72.0 / 1000 + 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const auto measured =
            GetMaxDigitSizePixels(L"Dorvex Test Sans", row.size, row.dpi, row.style, &fonts);
        EXPECT_NEAR(measured.first, row.width, 1e-4);
        // "x" is 500 units high: grid-fitted whole pixels.
        EXPECT_GE(measured.second, 500 * row.size * row.dpi / 72 / 1000);
        EXPECT_LE(measured.second, 500 * row.size * row.dpi / 72 / 1000 + 1);
    }
}

TEST(FontManagerDigit, FallbackWithoutFonts)
{
    EXPECT_EQ(GetMaxDigitSizePixels(L"Liberation Sans", 11, 96, 0, nullptr), std::make_pair(7.0f, 8.0f));
    CApplicationFonts empty;
    EXPECT_EQ(GetMaxDigitSizePixels(L"Liberation Sans", 11, 96, 0, &empty), std::make_pair(7.0f, 8.0f));
}

TEST(FontManagerDigit, GfxprobeDigitPrintsTheWidestDigitOfLiberationSans)
{
    const auto oracle =
        Words("/usr/bin/python3 '" DORVEX_SOURCE_DIR "/tools/fixtures/font_oracle.py' maxdigit '" +
              kLiberationSans + "'");
    ASSERT_EQ(oracle.size(), 2u);
    const double width = std::stod(oracle[0]) * 11 * 96 / 72 / std::stod(oracle[1]);

    const auto measured = Words(std::string(DORVEX_GFXPROBE) + " digit 'Liberation Sans' 11");
    ASSERT_EQ(measured.size(), 2u);
    EXPECT_NEAR(std::stod(measured[0]), width, 1e-3);
    EXPECT_GT(std::stod(measured[1]), 5);

    const auto fallback =
        Words(std::string(DORVEX_GFXPROBE) + " digit 'Liberation Sans' 11 --folder '" + kEmptyFolder + "'");
    EXPECT_EQ(fallback, (std::vector<std::string>{"7.0000", "8.0000"}));
}

} // namespace
