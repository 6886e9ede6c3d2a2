// Every literal of the paragraph and tab enumerations, the value a text that
// is not a literal gives, and the spelling printed for it.
#include "ooxml/word/ParagraphEnums.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct EnumCase
{
    const char* type;
    std::function<long long(const std::wstring&)> read;    // value of a fresh object after FromString
    std::function<std::wstring(const std::wstring&)> echo; // FromString then ToString
    long long freshValue;
    std::vector<std::pair<std::wstring, long long>> literals;
    long long unknownValue;
    std::wstring unknownPrinted;
};

template <class C>
EnumCase Make(const char* type, std::vector<std::pair<std::wstring, long long>> literals,
              long long unknownValue, std::wstring unknownPrinted)
{
    return EnumCase{type,
                    [](const std::wstring& t) { return static_cast<long long>(C().FromString(t)); },
                    [](const std::wstring& t) {
                        C c;
                        c.FromString(t);
                        return c.ToString();
                    },
                    static_cast<long long>(C().GetValue()),
                    std::move(literals),
                    unknownValue,
                    std::move(unknownPrinted)};
}

std::vector<EnumCase> Cases()
{
    using namespace SimpleTypes;
    return {
        Make<CDropCap>("CDropCap", {{L"none", 0}, {L"drop", 1}, {L"margin", 2}}, 0, L"none"),
        Make<CHAnchor>("CHAnchor", {{L"margin", 0}, {L"page", 1}, {L"text", 2}}, 2, L"text"),
        Make<CVAnchor>("CVAnchor", {{L"margin", 0}, {L"page", 1}, {L"text", 2}}, 2, L"text"),
        Make<CHeightRule>("CHeightRule", {{L"atLeast", 0}, {L"auto", 1}, {L"exact", 2}}, 1, L"auto"),
        Make<CLineSpacingRule>("CLineSpacingRule", {{L"atLeast", 0}, {L"auto", 1}, {L"exact", 2}}, 1,
                               L"auto"),
        Make<CWrap>(
            "CWrap",
            {{L"around", 0}, {L"auto", 1}, {L"none", 2}, {L"notBeside", 3}, {L"through", 4}, {L"tight", 5}},
            1, L"auto"),
        Make<CXAlign>("CXAlign",
                      {{L"center", 0}, {L"inside", 1}, {L"left", 2}, {L"outside", 3}, {L"right", 4}}, 2,
                      L"left"),
        Make<CYAlign>(
            "CYAlign",
            {{L"bottom", 0}, {L"center", 1}, {L"inline", 2}, {L"inside", 3}, {L"outside", 4}, {L"top", 5}}, 5,
            L"top"),
        Make<CJc>("CJc",
                  {{L"both", 0},
                   {L"center", 1},
                   {L"distribute", 2},
                   {L"end", 3},
                   {L"highKashida", 4},
                   {L"lowKashida", 5},
                   {L"mediumKashida", 6},
                   {L"numTab", 7},
                   {L"start", 8},
                   {L"thaiDistribute", 9},
                   {L"left", 10},
                   {L"right", 11}},
                  10, L"left"),
        Make<CTextAlignment>("CTextAlignment",
                             {{L"auto", 0}, {L"baseline", 1}, {L"bottom", 2}, {L"center", 3}, {L"top", 4}}, 0,
                             L"auto"),
        Make<CTextboxTightWrap>("CTextboxTightWrap",
                                {{L"allLines", 0},
                                 {L"firstAndLastLine", 1},
                                 {L"firstLineOnly", 2},
                                 {L"lastLineOnly", 3},
                                 {L"none", 4}},
                                4, L"none"),
        Make<CTabJc>("CTabJc",
                     {{L"bar", 0},
                      {L"center", 1},
                      {L"clear", 2},
                      {L"decimal", 3},
                      {L"end", 4},
                      {L"num", 5},
                      {L"start", 6},
                      {L"right", 7},
                      {L"left", 8}},
                     2, L"clear"),
        Make<CTabTlc>(
            "CTabTlc",
            {{L"dot", 0}, {L"heavy", 1}, {L"hyphen", 2}, {L"middleDot", 3}, {L"none", 4}, {L"underscore", 5}},
            4, L"none"),
    };
}

TEST(ParagraphEnums, EveryLiteralReadsAndPrintsItself)
{
    for (const auto& c : Cases())
        for (const auto& [text, value] : c.literals) {
            EXPECT_EQ(c.read(text), value) << c.type;
            EXPECT_EQ(c.echo(text), text) << c.type;
        }
}

TEST(ParagraphEnums, TextThatIsNoLiteralGivesTheFallback)
{
    // Case matters, blanks are not trimmed, and the empty text is no literal.
    for (const auto& c : Cases())
        for (const std::wstring text :
             {L"", L"Left", L" top", L"bogus", L"justify", L"Drop", L"column", L"square"}) {
            bool isLiteral = false;
            for (const auto& row : c.literals)
                isLiteral = isLiteral || row.first == text;
            if (isLiteral)
                continue;
            EXPECT_EQ(c.read(text), c.unknownValue) << c.type << " " << std::string(text.begin(), text.end());
            EXPECT_EQ(c.echo(text), c.unknownPrinted) << c.type;
        }
}

TEST(ParagraphEnums, FreshValues)
{
    const std::vector<std::pair<const char*, long long>> fresh = {
        {"CDropCap", 0},       {"CHAnchor", 2},          {"CVAnchor", 2},
        {"CHeightRule", 1},    {"CLineSpacingRule", 1},  {"CWrap", 1},
        {"CXAlign", 2},        {"CYAlign", 5},           {"CJc", 10},
        {"CTextAlignment", 0}, {"CTextboxTightWrap", 4}, {"CTabJc", 8},
        {"CTabTlc", 4}};
    const auto cases = Cases();
    ASSERT_EQ(cases.size(), fresh.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_STREQ(cases[i].type, fresh[i].first);
        EXPECT_EQ(cases[i].freshValue, fresh[i].second) << cases[i].type;
    }
}

TEST(ParagraphEnums, OldBottomSpellingIsReadButNeverWritten)
{
    SimpleTypes::CYAlign value;
    EXPECT_EQ(value.FromString(L"bot"), SimpleTypes::yalignBottom);
    EXPECT_EQ(value.ToString(), L"bottom");
}

TEST(ParagraphEnums, ValueWithoutSpellingPrintsTheFallback)
{
    SimpleTypes::CJc jc;
    jc.SetValue(static_cast<SimpleTypes::EJc>(99));
    EXPECT_EQ(jc.ToString(), L"left");
    SimpleTypes::CTabJc tab;
    tab.SetValue(static_cast<SimpleTypes::ETabJc>(-1));
    EXPECT_EQ(tab.ToString(), L"clear");
}

} // namespace
