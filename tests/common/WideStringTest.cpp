#include "common/WideString.h"
#include "common/NativePath.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace NSCommon;

namespace {

std::wstring Units(std::initializer_list<unsigned> units)
{
    std::wstring text;
    for (unsigned u : units)
        text.push_back(static_cast<wchar_t>(u));
    return text;
}

std::vector<unsigned char> Bytes(std::initializer_list<unsigned> bytes)
{
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::wstring Decode(const std::vector<unsigned char>& bytes)
{
    // An exact-size heap copy, so ASan sees any read past the end.
    std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return DecodeUtf8ToWide(exact.get(), bytes.size());
}

} // namespace

TEST(WideStringBuilder, GrowsFromOneThousandByDoubling)
{
    CWideStringBuilder builder;
    EXPECT_EQ(builder.GetCapacity(), 0u);
    builder.AddSize(10);
    EXPECT_EQ(builder.GetCapacity(), 1000u);
    builder.WriteString(std::wstring(1000, L'x'));
    EXPECT_EQ(builder.GetCapacity(), 1000u); // exactly full is fine
    builder.AddSize(1);
    EXPECT_EQ(builder.GetCapacity(), 2000u);
    builder.WriteString(std::wstring(5000, L'y'));
    EXPECT_EQ(builder.GetCapacity(), 8000u);
    EXPECT_EQ(builder.GetCurSize(), 6000u);
    EXPECT_EQ(builder.GetData().substr(998, 4), L"xxyy");

    CWideStringBuilder large;
    large.AddSize(5000);
    EXPECT_EQ(large.GetCapacity(), 5000u);
}

TEST(WideStringBuilder, AddIntWritesDecimalAndGrowsByItself)
{
    struct Case
    {
        int32_t value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {std::numeric_limits<int32_t>::min(), L"-2147483648"},
        {std::numeric_limits<int32_t>::max(), L"2147483647"},
        {0, L"0"},
        {105, L"105"},
        {-7, L"-7"},
    };
    for (const auto& c : cases) {
        CWideStringBuilder builder; // no AddSize first
        builder.AddInt(c.value);
        EXPECT_EQ(builder.GetData(), c.text);
    }
}

TEST(WideStringBuilder, WriteEncodeXmlStringEscapesTheFiveMarkupCharacters)
{
    struct Case
    {
        const wchar_t* text;
        std::ptrdiff_t count;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"a<b&c", -1, L"a&lt;b&amp;c"},  {L"a<b&c", 2, L"a&lt;"},
        {L"\"'>", -1, L"&quot;'&gt;"},    {L"\x01\t", -1, L" &#9;"}, // safe in an attribute value
        {L"a\r\nb", -1, L"a&#13;&#10;b"}, {L"", -1, L""},
    };
    for (const auto& c : cases) {
        CWideStringBuilder builder;
        builder.WriteEncodeXmlString(c.text, c.count);
        EXPECT_EQ(builder.GetData(), c.expected) << c.text;
    }
}

TEST(Utf8, EncodesWideText)
{
    struct Case
    {
        std::wstring text;
        bool bom;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {Units({0xD83D, 0xDE00}), false, Bytes({0xF0, 0x9F, 0x98, 0x80})},
        {Units({0x00E9}), false, Bytes({0xC3, 0xA9})},
        {Units({0x00E9}), true, Bytes({0xEF, 0xBB, 0xBF, 0xC3, 0xA9})},
        {Units({0x41, 0x7FF, 0x800, 0xFFFF}), false,
         Bytes({0x41, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF})},
        {Units({0xDBFF, 0xDFFF}), false, Bytes({0xF4, 0x8F, 0xBF, 0xBF})},
        // A surrogate without its partner becomes U+FFFD; the next unit survives.
        {Units({0xD800, 0x41}), false, Bytes({0xEF, 0xBF, 0xBD, 0x41})},
        {Units({0xDE00, 0xD83D}), false, Bytes({0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD})},
        {Units({0x41, 0xD83D}), false, Bytes({0x41, 0xEF, 0xBF, 0xBD})},
        {Units({}), true, Bytes({0xEF, 0xBB, 0xBF})},
    };
    for (const auto& c : cases) {
        std::string out;
        const std::size_t length = EncodeWideToUtf8(c.text.data(), c.text.size(), out, c.bom);
        EXPECT_EQ(length, c.bytes.size());
        EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.end()), c.bytes);
        EXPECT_EQ(WideToUtf8String(c.text, c.bom), out);

        // The fixed buffer of the old interface: 6 * count + 4 is enough.
        std::vector<unsigned char> buffer(6 * c.text.size() + 4, 0xCC);
        std::size_t written = 0;
        ASSERT_TRUE(
            EncodeWideToUtf8(c.text.data(), c.text.size(), buffer.data(), buffer.size(), &written, c.bom));
        EXPECT_EQ(written, c.bytes.size());
        EXPECT_EQ(buffer[written], 0);
    }
    unsigned char small[2];
    std::size_t written = 99;
    EXPECT_FALSE(EncodeWideToUtf8(L"abc", 3, small, sizeof(small), &written));
    EXPECT_EQ(written, 0u);
}

TEST(Utf8, DecodesWithoutReadingPastTheInput)
{
    const unsigned R = 0xFFFD;
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"four-byte to pair", Bytes({0xF0, 0x9F, 0x98, 0x80}), Units({0xD83D, 0xDE00})},
        {"two-byte", Bytes({0xC3, 0xA9}), Units({0xE9})},
        {"zero ends the text", Bytes({0x41, 0x00, 0x42}), L"A"},
        {"largest", Bytes({0xF4, 0x8F, 0xBF, 0xBF}), Units({0xDBFF, 0xDFFF})},
        {"cut two-byte", Bytes({0x41, 0xC3}), Units({0x41, R})},
        {"cut three-byte", Bytes({0x41, 0xE2, 0x82}), Units({0x41, R})},
        {"cut four-byte", Bytes({0xF0, 0x9F, 0x98}), Units({R})},
        {"lone continuation", Bytes({0x80, 0x41}), Units({R, 0x41})},
        {"bad second byte keeps it", Bytes({0xC3, 0x41}), Units({R, 0x41})},
        {"overlong slash", Bytes({0xC0, 0xAF}), Units({R, R})},
        {"overlong three-byte", Bytes({0xE0, 0x80, 0xAF}), Units({R, R, R})},
        {"above U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), Units({R, R, R, R})},
        {"legacy six-byte", Bytes({0xFC, 0x80, 0x80, 0x80, 0x81, 0x81, 0x41}),
         Units({R, R, R, R, R, R, 0x41})},
        {"lone encoded surrogate", Bytes({0xED, 0xA0, 0x80, 0x41}), Units({R, R, R, 0x41})},
        {"surrogates as two three-byte sequences", Bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}),
         Units({0xD83D, 0xDE00})},
        {"empty", Bytes({}), L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.text) << c.name;
    EXPECT_EQ(DecodeUtf8ToWide(nullptr, 0), L"");
    EXPECT_EQ(GetWideFromUtf8(reinterpret_cast<const unsigned char*>("ab"), 2), L"ab");
}

TEST(Utf8, NonBmpCharactersSurviveTheRoundTrip)
{
    const std::wstring text = Units({0x41, 0xD83D, 0xDE00, 0x4E2D, 0xD800, 0xDC00, 0xE9, 0xDBFF, 0xDFFF});
    EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
    EXPECT_EQ(GetWideFromSystemCodePage("caf\xC3\xA9 \xFF"), Units({0x63, 0x61, 0x66, 0xE9, 0x20, 0xFFFD}));
}

TEST(Utf8, ReferenceConversionsReportWhereTheyStop)
{
    struct Case
    {
        const char* name;
        std::wstring source;
        std::size_t targetSize;
        ConversionFlags flags;
        ConversionResult result;
        std::size_t consumed;
        std::string bytes;
    };
    const Case cases[] = {
        {"pair", Units({0xD83D, 0xDE00}), 8, strictConversion, conversionOK, 2, "\xF0\x9F\x98\x80"},
        {"high at end", Units({0x41, 0xD83D}), 8, strictConversion, sourceExhausted, 1, "A"},
        {"unpaired strict", Units({0x41, 0xDE00, 0x42}), 8, strictConversion, sourceIllegal, 1, "A"},
        {"unpaired lenient", Units({0xDE00, 0x42}), 8, lenientConversion, conversionOK, 2,
         "\xED\xB8\x80"
         "B"},
        {"target full", Units({0x41, 0xE9}), 2, strictConversion, targetExhausted, 1, "A"},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> target(c.targetSize);
        const wchar_t* source = c.source.data();
        unsigned char* out = target.data();
        EXPECT_EQ(ConvertUtf16ToUtf8(&source, source + c.source.size(), &out, out + target.size(), c.flags),
                  c.result)
            << c.name;
        EXPECT_EQ(static_cast<std::size_t>(source - c.source.data()), c.consumed) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(target.data()),
                              static_cast<std::size_t>(out - target.data())),
                  c.bytes)
            << c.name;
    }
}

TEST(Utf8, ReferenceConversionToUtf16)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> source;
        std::size_t targetSize;
        ConversionResult result;
        std::size_t consumed;
        std::wstring units;
    };
    const Case cases[] = {
        {"four-byte", Bytes({0xF0, 0x9F, 0x98, 0x80}), 4, conversionOK, 4, Units({0xD83D, 0xDE00})},
        {"cut", Bytes({0x41, 0xF0, 0x9F}), 4, sourceExhausted, 1, L"A"},
        {"illegal", Bytes({0x41, 0xC0, 0x80}), 4, sourceIllegal, 1, L"A"},
        {"five-byte never legal", Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), 4, sourceIllegal, 0, L""},
        {"encoded surrogate", Bytes({0xED, 0xA0, 0x80}), 4, sourceIllegal, 0, L""},
        {"pair needs two units", Bytes({0x41, 0xF0, 0x9F, 0x98, 0x80}), 2, targetExhausted, 1, L"A"},
        {"target full", Bytes({0x41, 0x42}), 1, targetExhausted, 1, L"A"},
    };
    for (const auto& c : cases) {
        std::vector<wchar_t> target(c.targetSize);
        const unsigned char* source = c.source.data();
        wchar_t* out = target.data();
        EXPECT_EQ(ConvertUtf8ToUtf16(&source, source + c.source.size(), &out, out + target.size(),
                                     strictConversion),
                  c.result)
            << c.name;
        EXPECT_EQ(static_cast<std::size_t>(source - c.source.data()), c.consumed) << c.name;
        EXPECT_EQ(std::wstring(target.data(), static_cast<std::size_t>(out - target.data())), c.units)
            << c.name;
    }
}

TEST(Utf8, IsLegalUtf8FollowsTheWellFormedTable)
{
    struct Case
    {
        std::vector<unsigned char> bytes;
        bool legal;
    };
    const Case cases[] = {
        {Bytes({0x41}), true},
        {Bytes({0x80}), false},
        {Bytes({0xC1, 0xBF}), false},
        {Bytes({0xC2, 0x80}), true},
        {Bytes({0xE0, 0x9F, 0x80}), false},
        {Bytes({0xE0, 0xA0, 0x80}), true},
        {Bytes({0xED, 0x9F, 0xBF}), true},
        {Bytes({0xED, 0xA0, 0x80}), false},
        {Bytes({0xF0, 0x8F, 0x80, 0x80}), false},
        {Bytes({0xF0, 0x90, 0x80, 0x80}), true},
        {Bytes({0xF4, 0x8F, 0xBF, 0xBF}), true},
        {Bytes({0xF4, 0x90, 0x80, 0x80}), false},
        {Bytes({0xF5, 0x80, 0x80, 0x80}), false},
        {Bytes({0xE2, 0x82, 0x41}), false},
        {Bytes({0xED, 0x61, 0x80}), false},
        {Bytes({0xF4, 0x41, 0x80, 0x80}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLegalUtf8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.legal)
            << std::hex << static_cast<unsigned>(c.bytes[0]);
    const unsigned char five[] = {0xF8, 0x88, 0x80, 0x80, 0x80};
    EXPECT_FALSE(IsLegalUtf8(five, 5));
}

TEST(XmlText, EscapeKeepsPairsAndCleansWhatXmlForbids)
{
    struct Case
    {
        const char* name;
        std::wstring text;
        std::wstring dropped;
        std::wstring blanked;
    };
    const Case cases[] = {
        {"control", Units({0x41, 0x01, 0x42}), L"AB", L"A B"},
        {"whitespace as references", L"a\tb\nc\rd", L"a&#9;b&#10;c&#13;d", L"a&#9;b&#10;c&#13;d"},
        {"lone high then letter", Units({0xD800, 0x78}), Units({0xFFFD, 0x78}), Units({0xFFFD, 0x78})},
        {"lone surrogate at end", Units({0x41, 0xDC00}), Units({0x41, 0xFFFD}), Units({0x41, 0xFFFD})},
        {"pair kept", Units({0xD83D, 0xDE00}), Units({0xD83D, 0xDE00}), Units({0xD83D, 0xDE00})},
        {"low before a pair", Units({0xDC00, 0xD83D, 0xDE00}), Units({0xFFFD, 0xD83D, 0xDE00}),
         Units({0xFFFD, 0xD83D, 0xDE00})},
        {"non-characters", Units({0xFFFE, 0xFFFF, 0xFFFD}), Units({0xFFFD}), Units({0x20, 0x20, 0xFFFD})},
        {"markup characters", L"<a href=\"x\">&'", L"&lt;a href=&quot;x&quot;&gt;&amp;'",
         L"&lt;a href=&quot;x&quot;&gt;&amp;'"},
        {"entity escaped once", L"&amp;", L"&amp;amp;", L"&amp;amp;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeXmlText(c.text, true), c.dropped) << c.name;
        EXPECT_EQ(EscapeXmlText(c.text, false), c.blanked) << c.name;
    }
}

// A reader turns TAB, LF and CR in attribute values into blanks and CR in
// content into LF; written as references they come back as they were.
TEST(XmlText, EscapeKeepsWhitespaceThroughAReadersNormalisation)
{
    struct Case
    {
        XmlEscapeContext context;
        const wchar_t* text;
        const wchar_t* escaped;
    };
    const Case cases[] = {
        {XmlEscapeContext::Attribute, L"a\tb", L"a&#9;b"},
        {XmlEscapeContext::Attribute, L"line 1\r\nline 2\n", L"line 1&#13;&#10;line 2&#10;"},
        {XmlEscapeContext::Text, L"a\tb\nc", L"a\tb\nc"},
        {XmlEscapeContext::Text, L"a\rb\r\n", L"a&#13;b&#13;\n"},
        // Quotes need no reference in content; in a value only the delimiter does.
        {XmlEscapeContext::Text, L"<\"'&>", L"&lt;\"'&amp;&gt;"},
        {XmlEscapeContext::Attribute, L"<\"'&>", L"&lt;&quot;'&amp;&gt;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeXmlText(c.text, c.context), c.escaped) << c.text;
}

TEST(Utf8, GetUnicodeFromBytesDecodesOrWidens)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        long count; // -1: all of bytes
        bool utf8;
        std::wstring expected;
    };
    const Case cases[] = {
        {"UTF-8", "caf\xC3\xA9", -1, true, L"caf\x00E9"},
        {"four bytes to a pair", "\xF0\x9F\x98\x80", -1, true, Units({0xD83D, 0xDE00})},
        {"ill-formed byte", "a\xFFz", -1, true, L"a\xFFFDz"},
        {"cut sequence stays inside count", "ab\xC3\xA9", 3, true, L"ab\xFFFD"},
        {"widened", "caf\xC3\xA9", -1, false, L"caf\x00C3\x00A9"},
        {"widened high byte", "\xFF", -1, false, L"\x00FF"},
        {"count limits", "abcdef", 2, false, L"ab"},
        {"zero count", "abc", 0, true, L""},
        {"negative count", "abc", -5, false, L""},
    };
    for (const auto& c : cases) {
        const long count = c.count == -1 ? static_cast<long>(c.bytes.size()) : c.count;
        EXPECT_EQ(GetUnicodeFromBytes(reinterpret_cast<const unsigned char*>(c.bytes.data()), count, c.utf8),
                  c.expected)
            << c.name;
    }
    EXPECT_EQ(GetUnicodeFromBytes(nullptr, 4, true), L"");
    EXPECT_EQ(GetUnicodeFromBytes(nullptr, 4, false), L"");
}

TEST(XmlText, GetIntegerReadsLikeTheCRuntime)
{
    struct Case
    {
        const wchar_t* text;
        int32_t value;
    };
    const Case cases[] = {
        {L"", 0},   {L" 42x", 42}, {L"-7", -7},
        {L"+3", 3}, {L"x1", 0},    {L"99999999999", std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlUtils::GetInteger(c.text), c.value) << c.text;
}

TEST(NativePath, ConvertsSeparatorsAndEncoding)
{
    EXPECT_EQ(ToNativePath(std::wstring(L"C:\\dir/a\x00E9.docx")), "C:/dir/a\xC3\xA9.docx");
    EXPECT_EQ(FromNativePath(std::string("/tmp/\xF0\x9F\x98\x80")),
              Units({0x2F, 0x74, 0x6D, 0x70, 0x2F, 0xD83D, 0xDE00}));
    std::string native;
    EXPECT_FALSE(ToNativePathChecked(std::wstring(L"a\0b", 3), native));
    EXPECT_FALSE(ToNativePathChecked(L"", native));
    EXPECT_TRUE(ToNativePathChecked(L"a\\b", native));
    EXPECT_EQ(native, "a/b");
}
