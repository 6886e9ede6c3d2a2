#include "common/UnicodeConverter.h"

#include <gtest/gtest.h>

#include <string>

using NSUnicodeConverter::CodePageOfCharsetName;
using NSUnicodeConverter::CodePageOfName;
using NSUnicodeConverter::ConverterStatus;
using NSUnicodeConverter::CUnicodeConverter;

namespace {

struct ExactCase
{
    const char* page;
    std::string bytes;
    std::wstring text;
};

// Pairs that convert exactly both ways; several hold characters that only
// the Windows variant of the page defines.
const ExactCase kExactCases[] = {
    {"windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2 \x88", L"\x041F\x0440\x0438\x0432\x0435\x0442 \x20AC"},
    {"Shift_JIS", "\x87\x40", L"\x2460"}, // NEC circled digit one
    {"Shift_JIS", "\x81\xCA", L"\xFFE2"}, // fullwidth not sign
    {"Shift_JIS", "\xFB\xFC", L"\x9AD9"}, // IBM extension kanji
    {"Shift_JIS", "\x82\xA0\xB6", L"\x3042\xFF76"},
    {"Big5", "\xA4\xA4\xA4\xE5 \xA3\xE1", L"\x4E2D\x6587 \x20AC"},
    {"GB2312", "\xD6\xD0 \x80", L"\x4E2D \x20AC"},
    {"KS_C_5601-1987", "\xB0\xA1\x81\x41", L"\xAC00\xAC02"}, // the second only in the Windows page
    {"EUC-KR", "\xB0\xA1", L"\xAC00"},
    {"KOI8-R", "\xF0\xD2\xC9", L"\x041F\x0440\x0438"},
    {"IBM437", "\xC9\xCD\xBB", L"\x2554\x2550\x2557"},
    {"ISO-8859-1", "caf\xE9", L"caf\xE9"},
    {"UTF-8", "a\xC3\xA9\xF0\x9F\x98\x80", L"a\xE9\xD83D\xDE00"},
    {"UTF-8", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    {"UTF-16", std::string("a\0=\xD8\x00\xDE", 6), L"a\xD83D\xDE00"},
    {"UTF-16BE", std::string("\0a\xD8=\xDE\0", 6), L"a\xD83D\xDE00"},
    {"UTF-32", std::string("\x00\xF6\x01\x00", 4), L"\xD83D\xDE00"},
    {"UTF-32BE", std::string("\x00\x00\x00\x61\x00\x01\xF6\x00", 8), L"a\xD83D\xDE00"},
    {"UTF-7", "a+IKw-", L"a\x20AC"},
    {"cp1250", "\x8A", L"\x0160"},
    {"windows-1252", "\x80\x9F", L"\x20AC\x0178"},
};

class ExactConversion : public ::testing::TestWithParam<ExactCase>
{
};

TEST_P(ExactConversion, DecodesAndEncodesBack)
{
    const ExactCase& c = GetParam();
    CUnicodeConverter converter;
    EXPECT_EQ(converter.toUnicode(c.bytes, c.page), c.text) << c.page;
    EXPECT_TRUE(converter.IsOk());
    EXPECT_EQ(converter.fromUnicode(c.text, c.page), c.bytes) << c.page;
    EXPECT_TRUE(converter.IsOk());
}

INSTANTIATE_TEST_SUITE_P(UnicodeConverter, ExactConversion, ::testing::ValuesIn(kExactCases));

struct DecodeCase
{
    const char* page;
    std::string bytes;
    std::wstring text;
};

// Bytes a page does not define, cut sequences and lone surrogates: each
// becomes U+FFFD and the rest of the text stays.
const DecodeCase kDecodeCases[] = {
    {"Shift_JIS", "\xFA\x54", L"\xFFE2"}, // the IBM duplicate of 0x81CA
    {"Shift_JIS", "a\x81", L"a\xFFFD"},
    {"Shift_JIS", "\xA0", L"\xFFFD"}, // single undefined byte, not U+001A
    {"ISO-8859-8", "a\xA1z",
     L"a\xFFFD"
     L"z"},
    {"windows-1255", "\xD9", L"\xFFFD"},
    {"UTF-8", "ok\xC3(x", L"ok\xFFFD(x"},
    {"UTF-8", "\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
    {"UTF-16", std::string("\x3D\xD8\x61\x00", 4),
     L"\xFFFD"
     L"a"},
    {"UTF-16", std::string("\x61\x00\x62", 3), L"a\xFFFD"},
    {"UTF-32", std::string("\x00\x00\x11\x00", 4), L"\xFFFD"},
    {"UTF-32", std::string("\x00\xD8\x00\x00", 4), L"\xFFFD"},
    {"EUC-JP", "\xA4\xA2", L"\x3042"}, // no Windows page: ICU's alias
};

class DecodeReplacement : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeReplacement, ReplacesOnlyTheBadPart)
{
    const DecodeCase& c = GetParam();
    CUnicodeConverter converter;
    EXPECT_EQ(converter.toUnicode(c.bytes, c.page), c.text) << c.page;
    EXPECT_TRUE(converter.IsOk());
}

INSTANTIATE_TEST_SUITE_P(UnicodeConverter, DecodeReplacement, ::testing::ValuesIn(kDecodeCases));

struct EncodeCase
{
    const char* page;
    std::wstring text;
    std::string bytes;
};

const EncodeCase kEncodeCases[] = {
    {"windows-1251",
     L"a\x4E2D"
     L"b",
     "a?b"},
    {"Shift_JIS", L"\x0100", "?"},
    {"IBM437", L"\xD83D\xDE00", "?"}, // a pair is one character
    {"windows-1252", L"\xD800x", "?x"},
    {"UTF-8", L"\xDC00", "\xEF\xBF\xBD"},
    {"UTF-16", L"\xDC00", "\xFD\xFF"},
    {"UTF-32BE", L"\xD800", std::string("\x00\x00\xFF\xFD", 4)},
    {"UTF-7", L"\xD800", "+//0-"},
};

class EncodeReplacement : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(EncodeReplacement, WritesQuestionMarkOrReplacement)
{
    const EncodeCase& c = GetParam();
    CUnicodeConverter converter;
    EXPECT_EQ(converter.fromUnicode(c.text, c.page), c.bytes) << c.page;
    EXPECT_TRUE(converter.IsOk());
}

INSTANTIATE_TEST_SUITE_P(UnicodeConverter, EncodeReplacement, ::testing::ValuesIn(kEncodeCases));

TEST(UnicodeConverter, UnknownPageFailsWithEmptyOutput)
{
    CUnicodeConverter converter;
    for (const char* page : {"no-such-page", "", "windows-99999"}) {
        EXPECT_TRUE(converter.toUnicode(std::string_view("abc"), page).empty()) << page;
        EXPECT_EQ(converter.GetStatus(), ConverterStatus::UnknownCodePage) << page;
        EXPECT_TRUE(converter.fromUnicode(std::wstring_view(L"abc"), page).empty()) << page;
        EXPECT_EQ(converter.GetStatus(), ConverterStatus::UnknownCodePage) << page;
    }
    EXPECT_TRUE(converter.toUnicode(nullptr, 3, "UTF-8").empty());
    EXPECT_TRUE(converter.IsOk());
    EXPECT_TRUE(converter.toUnicode(std::string_view("abc"), 12345).empty());
    EXPECT_EQ(converter.GetStatus(), ConverterStatus::UnknownCodePage);
}

TEST(UnicodeConverter, LongTextCrossesTheInternalChunks)
{
    // More than one ICU buffer each way, and a surrogate pair astride the
    // boundary of the encoder's chunks.
    const std::string bytes(100000, '\xE0');
    CUnicodeConverter converter;
    EXPECT_EQ(converter.toUnicode(bytes, 1251), std::wstring(100000, L'\x0430'));
    std::wstring text(8191, L'a');
    text += L"\xD83D\xDE00z";
    EXPECT_EQ(converter.fromUnicode(text, 936), std::string(8191, 'a') + "?z");
    EXPECT_EQ(converter.toUnicode(converter.fromUnicode(text, "UTF-7"), "UTF-7"), text);
}

struct NameCase
{
    const char* name;
    int codePage;
};

const NameCase kNameCases[] = {
    {"Shift_JIS", 932},     {"shift-jis", 932},  {"SJIS", 932},
    {"windows-1251", 1251}, {"CP1251", 1251},    {"cp1250", 1250},
    {"IBM437", 437},        {"ibm-437", 437},    {"KS_C_5601-1987", 949},
    {"GB2312", 936},        {"Big5", 950},       {"UTF-16", 1200},
    {"utf8", 65001},        {"UTF-32BE", 12001}, {"x-mac-cyrillic", 10007},
    {"windows-874", 874},   {"ibm1251", 0},      {"nonsense", 0},
    {"cp99999", 0},         {"windows-", 0},     {"", 0},
};

TEST(UnicodeConverter, NamesResolveToWindowsPages)
{
    for (const NameCase& c : kNameCases)
        EXPECT_EQ(CodePageOfName(c.name), c.codePage) << c.name;
}

TEST(UnicodeConverter, LocaleCharsetNames)
{
    const NameCase cases[] = {
        {"UTF-8", 65001},  {"ISO-8859-1", 28591}, {"CP1251", 1251},      {"KOI8-R", 20866},
        {"EUC-KR", 51949}, {"BIG5", 950},         {"GB2312", 936},       {"ISO-8859-15", 28605},
        {"TIS-620", 874},  {"csKOI8R", 20866},    {"ANSI_X3.4-1968", 0}, {"EUC-JP", 0},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(CodePageOfCharsetName(c.name), c.codePage) << c.name;
    const int locale = NSUnicodeConverter::GetLocaleCodePage();
    EXPECT_NE(locale, 0);
    CUnicodeConverter converter;
    converter.toUnicode(std::string_view("abc"), locale);
    EXPECT_TRUE(converter.IsOk());
}

} // namespace
