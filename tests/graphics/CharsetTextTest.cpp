#include "graphics/text/CharsetText.h"

#include "common/File.h"
#include "common/WideString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using NSGraphics::CharsetTextToWide;

std::wstring Decode(const std::string& bytes, int charset)
{
    return CharsetTextToWide(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), charset);
}

// ICU's own command-line converter as the oracle: the bytes through
// `uconv -f <name> -t UTF-16LE`, an undefined sequence replaced by U+FFFD.
bool Uconv(const std::string& bytes, const std::string& from, const std::string& to, std::string& out)
{
    // Named by process: other builds may run the same test at the same time.
    const std::string stem = testing::TempDir() + "charset-" + std::to_string(getpid()) + "-" + from;
    const std::string input = stem + ".in";
    const std::string output = stem + ".out";
    const std::string command = "uconv --callback substitute -f '" + from + "' -t '" + to + "' '" + input +
                                "' > '" + output + "' 2>/dev/null";
    std::vector<unsigned char> result;
    const bool ok = NSCommon::WriteAllBytes(NSCommon::Utf8ToWide(input), bytes.data(), bytes.size()) &&
                    std::system(command.c_str()) == 0 &&
                    NSCommon::ReadAllBytes(NSCommon::Utf8ToWide(output), result);
    std::remove(input.c_str());
    std::remove(output.c_str());
    out.assign(result.begin(), result.end());
    return ok;
}

std::wstring FromUtf16Le(const std::string& bytes)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

struct CodePageName
{
    int charset;
    const char* icuName;
};

TEST(CharsetText, SingleByteCharsetsEqualIcu)
{
    const CodePageName charsets[] = {
        {0, "windows-1252"},   {161, "windows-1253"}, {162, "windows-1254"}, {163, "windows-1258"},
        {177, "windows-1255"}, {178, "windows-1256"}, {186, "windows-1257"}, {204, "windows-1251"},
        {222, "windows-874"},  {238, "windows-1250"}, {255, "ibm-866"},
    };
    std::string all;
    for (int b = 0x01; b <= 0xFF; ++b)
        all.push_back(static_cast<char>(b));
    for (const auto& c : charsets) {
        std::string utf16;
        ASSERT_TRUE(Uconv(all, c.icuName, "UTF-16LE", utf16)) << c.icuName;
        const std::wstring expected = FromUtf16Le(utf16);
        const std::wstring decoded = Decode(all, c.charset);
        ASSERT_EQ(expected.size(), all.size()) << c.icuName;
        ASSERT_EQ(decoded.size(), all.size()) << c.icuName;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const unsigned char byte = static_cast<unsigned char>(all[i]);
            // Controls and DEL stay in place as in the Windows tables; ICU's
            // OEM table rotates 0x1A, 0x1C and 0x7F.
            const wchar_t want = (byte < 0x20 || byte == 0x7F) ? static_cast<wchar_t>(byte) : expected[i];
            EXPECT_EQ(static_cast<int>(decoded[i]), static_cast<int>(want))
                << c.icuName << " byte " << static_cast<int>(byte);
        }
    }
}

TEST(CharsetText, DoubleByteSamplesEqualIcu)
{
    struct Sample
    {
        int charset;
        const char* icuName;
        const char* utf8;
    };
    const Sample samples[] = {
        {128, "windows-932", u8"日本語のテキスト ABC ｱｲｳ ①"},
        {129, "windows-949", u8"한국어 텍스트 ABC 똠방각하 €"},
        {134, "windows-936", u8"简体中文文本 ABC €"},
        {136, "windows-950", u8"繁體中文文字 ABC"},
    };
    for (const auto& s : samples) {
        std::string encoded;
        ASSERT_TRUE(Uconv(s.utf8, "UTF-8", s.icuName, encoded)) << s.icuName;
        std::string utf16;
        ASSERT_TRUE(Uconv(encoded, s.icuName, "UTF-16LE", utf16)) << s.icuName;
        const std::wstring decoded = Decode(encoded, s.charset);
        EXPECT_EQ(decoded, FromUtf16Le(utf16)) << s.icuName;
        EXPECT_EQ(decoded, NSCommon::Utf8ToWide(s.utf8)) << s.icuName;
    }
}

TEST(CharsetText, EdgeCases)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int charset;
        std::wstring expected;
    };
    const Case cases[] = {
        {"euro in ANSI", "\x80", 0, L"\x20AC"},
        {"Latin-1 default", "\x80", 1, L"\x0080"},
        {"symbol", "\x80", 2, L"\xF080"},
        {"symbol below 0x20", "\x01", 2, L"\xF001"},
        {"unknown charset", "\xE9", 77, L"\x00E9"},
        {"OEM is code page 866", "\x80", 255, L"\x0410"},
        {"Greek", "\xC1\xE2", 161, L"\x0391\x03B2"},
        // An undefined byte no longer ends the text.
        {"undefined Greek byte",
         "A\xD2"
         "B",
         161,
         L"A\xFFFD"
         "B"},
        {"NUL ends the text", std::string("A\0B", 3), 0, L"A"},
        {"Shift-JIS pair", "\x82\xA0", 128, L"\x3042"},
        {"Shift-JIS undefined pair", "\x88\x40Z", 128,
         L"\xFFFD"
         "Z"},
        {"Shift-JIS lead byte last", "A\x82", 128, L"A\xFFFD"},
        {"Hangul euro", "\xA2\xE6", 129, L"\x20AC"},
        {"Johab lacks euro and registered", "\xA2\xE6\xA2\xE7\xB0\xA1", 130, L"\xFFFD\xFFFD\xAC00"},
        {"empty", "", 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.bytes, c.charset), c.expected) << c.name;
    EXPECT_EQ(CharsetTextToWide(nullptr, 5, 0), L"");
}

TEST(CharsetText, CodePoints)
{
    struct Case
    {
        std::wstring text;
        std::vector<uint32_t> codePoints;
    };
    const Case cases[] = {
        {L"\xD83D\xDE00\x0041", {0x1F600, 0x41}},
        {L"\xD83D\x0041", {0x41}},
        {L"\xDE00", {}},
        {L"\xD83D", {}},
        {L"", {}},
        {L"\xFFFF\xE000", {0xFFFF, 0xE000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSGraphics::Utf16ToCodePoints(c.text), c.codePoints);

    const uint32_t points[] = {0x1F600, 0x41, 0x10FFFF, 0x110000};
    EXPECT_EQ(NSGraphics::CodePointsToUtf16(points, 4),
              std::wstring(L"\xD83D\xDE00\x0041\xDBFF\xDFFF\xFFFD"));
    EXPECT_EQ(NSGraphics::CodePointsToUtf16(points, 0), L"");
    EXPECT_EQ(NSGraphics::CodePointsToUtf16(nullptr, 3), L"");
    EXPECT_EQ(NSGraphics::NarrowToWide("A\xE9\xFF"), L"A\x00E9\x00FF");
}

} // namespace
