#include "ooxml/types/WordEnums.h"

#include "EnumProbe.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace SimpleTypes;
using EnumProbe::ExpectReads;

namespace {

// Each class with what unknown text reads as and what a value outside its
// table writes.
const std::vector<EnumProbe::ClassRow>& Classes()
{
    using EnumProbe::Row;
    static const std::vector<EnumProbe::ClassRow> rows = {
        Row<CBrClear>(brclearNone, L"all"),
        Row<CBrType>(brtypeTextWrapping, L"page"),
        Row<CCalendarType>(calendartypeGregorian, L"none"),
        Row<CCombineBrackets>(combinebracketsNone, L"none"),
        Row<CDisplacedByCustomXml>(displacedbycustomxmlNext, L"next"),
        Row<CEdGrp>(edgrpEveryone, L"everyone"),
        Row<CEm>(emNone, L"none"),
        Row<CFFTextType>(fftexttypeRegular, L"regular"),
        Row<CFldCharType>(fldchartypeBegin, L"begin"),
        Row<CHint>(hintDefault, L"default"),
        Row<CInfoTextType>(infotexttypeText, L"text"),
        Row<CLock>(lockUnlocked, L"unlocked"),
        Row<CPTabAlignment>(ptabalignmentLeft, L"left"),
        Row<CPTabLeader>(ptableaderNone, L"none"),
        Row<CPTabRelativeTo>(ptabrelativetoIndent, L"indent"),
        Row<CProofErr>(prooferrSpellStart, L"spellStart"),
        Row<CSdtDateMappingType>(sdtdatemappingtypeText, L"text"),
        Row<CShd>(shdSolid, L"solid"),
        Row<CTextEffect>(texteffectNone, L"none"),
        Row<CTheme>(themeMajorAscii, L"majorAscii"),
        Row<CUnderline>(underlineNone, L"none"),
        Row<CVerticalAlignRun>(verticalalignrunBaseline, L"baseline"),
        Row<CXmlSpace>(xmlspaceDefault, L"default"),
        Row<CConformanceClass>(conformanceclassTransitional, L"strict"),
        Row<CAlternateMathContentType>(alternatemathcontenttypeOfficeopenxmlmath, L"officeopenxmlmath"),
        Row<CMJc>(mjcCenterGroup, L"centerGroup"),
    };
    return rows;
}

// Classes with rules of their own, checked on their own below; the hostile
// sweep covers them with the rest.
std::vector<EnumProbe::ClassRow> AllClasses()
{
    using EnumProbe::Row;
    std::vector<EnumProbe::ClassRow> rows = Classes();
    rows.push_back(Row<CFontCharset<>>(fontcharsetANSI, L"00"));
    rows.push_back(Row<CFontCharset<fontcharsetDefault>>(fontcharsetANSI, L"00"));
    rows.push_back(Row<CPitchFamily>(pitchfamilyDontCareDefault, L"00"));
    return rows;
}

} // namespace

TEST(WordEnums, EveryLiteralReadsAndWritesBack)
{
    EnumProbe::CheckRows(Classes());
}

TEST(HostileInput, WordKeywordValues)
{
    EnumProbe::SweepRows(AllClasses());
}

TEST(WordEnums, CaseMattersAndOrderIsNotAlphabetical)
{
    ExpectReads<CFldCharType>({{L"Begin", fldchartypeBegin, L"begin"}, {L"end", fldchartypeEnd, L"end"}});
    ExpectReads<CUnderline>({{L"Single", underlineNone, L"none"}});
    ExpectReads<CShd>({{L"pct5", shdPct5, L"pct5"}, {L"pct45", shdPct45, L"pct45"}});
    EXPECT_EQ(shdPct5, 16);
    ExpectReads<CAlternateMathContentType>({{L"mathml", alternatemathcontenttypeMathml, L"mathml"}});
    CBrType br;
    EXPECT_EQ(br.ToString(), L"textWrapping");
}

// Unknown or empty math justification keeps the default centre-group
// alignment instead of turning right-aligned.
TEST(WordEnums, MathJustificationUnknownIsCenterGroup)
{
    ExpectReads<CMJc>({{L"right", mjcRight, L"right"},
                       {L"centerGroup", mjcCenterGroup, L"centerGroup"},
                       {L"", mjcCenterGroup, L"centerGroup"},
                       {L"Right", mjcCenterGroup, L"centerGroup"}});
    CMJc jc;
    jc.SetValue(static_cast<EMJc>(7));
    EXPECT_EQ(jc.ToString(), L"centerGroup");
}

TEST(WordEnums, FontCharsetIsAnyHexByte)
{
    for (const auto& row : NSCommon::EnumTable<EFontCharset>::rows) {
        CFontCharset<> charset;
        EXPECT_EQ(charset.FromString(std::wstring(row.text)), row.value);
        EXPECT_EQ(charset.ToString(), row.text);
    }
    struct Case
    {
        const wchar_t* text;
        int value;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"CC", 204, L"CC"}, {L"cc", 204, L"CC"}, {L"03", 3, L"03"}, {L"", 0, L"00"},
        {L"C", 0, L"00"},    {L"CCC", 0, L"00"},  {L"G0", 0, L"00"}, {L"-1", 0, L"00"},
    };
    for (const auto& c : cases) {
        CFontCharset<fontcharsetDefault> charset;
        EXPECT_EQ(charset.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(charset.ToString(), c.written) << c.text;
    }
    EXPECT_EQ(CFontCharset<fontcharsetDefault>().GetValue(), fontcharsetDefault);
    CFontCharset<> out;
    out.SetValue(static_cast<EFontCharset>(300));
    EXPECT_EQ(out.ToString(), L"00");
}

TEST(WordEnums, PitchFamilyReadsFirstTwoDigits)
{
    for (const auto& row : NSCommon::EnumTable<EPitchFamily>::rows) {
        CPitchFamily pitch;
        EXPECT_EQ(pitch.FromString(std::wstring(row.text)), row.value);
        EXPECT_EQ(pitch.ToString(), row.text);
    }
    struct Case
    {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {{L"22", 0x22}, {L"23", 0},       {L"60", 0}, {L"2", 0},
                          {L"", 0},      {L"52xyz", 0x52}, {L"0A", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CPitchFamily().FromString(c.text), c.value) << c.text;
    CPitchFamily out;
    out.SetValue(static_cast<EPitchFamily>(0x23));
    EXPECT_EQ(out.ToString(), L"00");
}
