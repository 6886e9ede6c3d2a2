#include "ooxml/word/TablePropertyValues.h"
#include "ooxml/word/TableLook.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DorvexTest::AttributeElement;
using DorvexTest::RoundTrip;

template <class T> struct LiteralCase
{
    const wchar_t* text;
    typename T::ValueType value;
    const wchar_t* printed;
};

// Every literal reads to its value and prints back; other text gives the
// default, compared case-sensitively.
template <class T> void ExpectLiterals(const std::vector<LiteralCase<T>>& cases)
{
    for (const auto& c : cases) {
        T value;
        value.FromString(c.text);
        EXPECT_EQ(c.value, value.GetValue()) << "reading \"" << DorvexTest::Detail::Narrow(c.text) << "\"";
        EXPECT_EQ(std::wstring(c.printed), value.ToString()) << DorvexTest::Detail::Narrow(c.text);
    }
}

TEST(TablePropertyValues, EnumerationLiteralsAndFallbacks)
{
    using namespace SimpleTypes;
    ExpectLiterals<CTblWidth>({{L"auto", tblwidthAuto, L"auto"},
                               {L"dxa", tblwidthDxa, L"dxa"},
                               {L"nil", tblwidthNil, L"nil"},
                               {L"pct", tblwidthPct, L"pct"},
                               {L"percent", tblwidthAuto, L"auto"},
                               {L"DXA", tblwidthAuto, L"auto"},
                               {L"", tblwidthAuto, L"auto"}});
    ExpectLiterals<CJcTable>({{L"center", jctableCenter, L"center"},
                              {L"end", jctableEnd, L"end"},
                              {L"start", jctableStart, L"start"},
                              {L"left", jctableLeft, L"left"},
                              {L"right", jctableRight, L"right"},
                              {L"both", jctableLeft, L"left"},
                              {L"Center", jctableLeft, L"left"}});
    ExpectLiterals<CTblLayoutType>({{L"autofit", tbllayouttypeAutofit, L"autofit"},
                                    {L"fixed", tbllayouttypeFixed, L"fixed"},
                                    {L"Fixed", tbllayouttypeAutofit, L"autofit"}});
    ExpectLiterals<CTblOverlap>({{L"never", tbloverlapNever, L"never"},
                                 {L"overlap", tbloverlapOverlap, L"overlap"},
                                 {L"Never", tbloverlapOverlap, L"overlap"}});
    ExpectLiterals<CMerge>({{L"continue", mergeContinue, L"continue"},
                            {L"restart", mergeRestart, L"restart"},
                            {L"start", mergeContinue, L"continue"},
                            {L"", mergeContinue, L"continue"}});
    ExpectLiterals<CAnnotationVMerge>({{L"cont", annotationvmergeCont, L"cont"},
                                       {L"rest", annotationvmergeRest, L"rest"},
                                       {L"restart", annotationvmergeCont, L"cont"}});
}

TEST(TablePropertyValues, NumberOrPercentPrintForms)
{
    struct Case
    {
        const wchar_t* text;
        double value;
        bool percent;
        const wchar_t* printed;
    };
    const Case cases[] = {
        {L"5000", 5000, false, L"5000"},
        {L"50%", 50, true, L"50.000000%"},
        {L"-120.6", -120.6, false, L"-120"},
        {L"2500.9", 2500.9, false, L"2500"},
        {L"", 0, false, L"0"},
        {L"%", 0, true, L"0.000000%"},
        {L"abc", 0, false, L"0"},
        {L"  42x", 42, false, L"42"},
        // A length with a unit is held in twips.
        {L"2in", 2880, false, L"2880"},
        {L"144pt", 2880, false, L"2880"},
        {L"2.54cm", 1440, false, L"1440"},
        {L"-1pc", -240, false, L"-240"},
        // Huge numbers are clamped before they become integers.
        {L"1e20", 1e20, false, L"2147483647"},
        {L"-1e20", -1e20, false, L"-2147483648"},
        {L"1e999", 1.7976931348623157e308, false, L"2147483647"},
    };
    for (const auto& c : cases) {
        SimpleTypes::CDecimalNumberOrPercent value(c.text);
        EXPECT_DOUBLE_EQ(c.value, value.GetValue()) << DorvexTest::Detail::Narrow(c.text);
        EXPECT_EQ(c.percent, value.IsPercent()) << DorvexTest::Detail::Narrow(c.text);
        EXPECT_EQ(std::wstring(c.printed), value.ToString()) << DorvexTest::Detail::Narrow(c.text);
    }
}

TEST(TablePropertyValues, WidthsInPercentAndTwips)
{
    struct Case
    {
        const wchar_t* xml;
        bool isPercent;
        double percent;
        bool isTwips;
        int32_t twips;
    };
    const Case cases[] = {
        // A plain number of type pct counts fiftieths of a percent.
        {L"<w:tblW w:w=\"5000\" w:type=\"pct\"/>", true, 100, false, 0},
        {L"<w:tblW w:w=\"2500\" w:type=\"pct\"/>", true, 50, false, 0},
        {L"<w:tblW w:w=\"50%\" w:type=\"pct\"/>", true, 50, false, 0},
        {L"<w:tblW w:w=\"1e20\" w:type=\"pct\"/>", true, 2147483647 / 50.0, false, 0},
        {L"<w:tblW w:w=\"1440\" w:type=\"dxa\"/>", false, 0, true, 1440},
        {L"<w:tblW w:w=\"1440\"/>", false, 0, true, 1440},
        {L"<w:tblInd w:w=\"2in\" w:type=\"dxa\"/>", false, 0, true, 2880},
        {L"<w:tblW w:w=\"0\" w:type=\"auto\"/>", false, 0, false, 0},
        {L"<w:tblW w:type=\"pct\"/>", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ComplexTypes::Word::CTblWidth> width;
        ASSERT_TRUE(DorvexTest::ReadFromNode(c.xml, width));
        double percent = 0;
        int32_t twips = 0;
        EXPECT_EQ(c.isPercent, width->GetPercent(percent)) << DorvexTest::Detail::Narrow(c.xml);
        if (c.isPercent) {
            EXPECT_DOUBLE_EQ(c.percent, percent) << DorvexTest::Detail::Narrow(c.xml);
        }
        EXPECT_EQ(c.isTwips, width->GetTwips(twips)) << DorvexTest::Detail::Narrow(c.xml);
        if (c.isTwips) {
            EXPECT_EQ(c.twips, twips);
        }
    }
}

TEST(TablePropertyValues, ValueElementsRoundTrip)
{
    using namespace ComplexTypes::Word;
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case widths[] = {
        {L"<w:tblW w:w=\"50%\" w:type=\"pct\"/>", L"<w:tblW w:type=\"pct\" w:w=\"50.000000%\"/>"},
        {L"<w:tblW w:w=\"5000\" w:type=\"pct\"/>", L"<w:tblW w:type=\"pct\" w:w=\"5000\"/>"},
        {L"<w:tblW w:w=\"-120.6\" w:type=\"dxa\"/>", L"<w:tblW w:type=\"dxa\" w:w=\"-120\"/>"},
        {L"<w:tblW w:w=\"\" w:type=\"dxa\"/>", L"<w:tblW w:type=\"dxa\" w:w=\"0\"/>"},
        {L"<w:tblW w:type=\"percent\"/>", L"<w:tblW w:type=\"auto\"/>"},
        {L"<w:tblW/>", L"<w:tblW/>"},
    };
    for (const auto& c : widths)
        EXPECT_TRUE(RoundTrip<CTblWidth>(c.in, c.out, AttributeElement(L"w:tblW")));

    EXPECT_TRUE(
        RoundTrip<CJcTable>(L"<w:jc w:val=\"both\"/>", L"<w:jc w:val=\"left\"/>", AttributeElement(L"w:jc")));
    EXPECT_TRUE(
        RoundTrip<CTblLayoutType>(L"<w:tblLayout w:type=\"fixed\"/>", AttributeElement(L"w:tblLayout")));
    EXPECT_TRUE(
        RoundTrip<CTblOverlap>(L"<w:tblOverlap w:val=\"never\"/>", AttributeElement(L"w:tblOverlap")));

    const Case positions[] = {
        // Nothing is invented: what was absent stays absent.
        {L"<w:tblpPr/>", L"<w:tblpPr/>"},
        {L"<w:tblpPr w:tblpX=\"1440\" w:tblpYSpec=\"center\"/>",
         L"<w:tblpPr w:tblpX=\"1440\" w:tblpYSpec=\"center\"/>"},
        {L"<w:tblpPr w:leftFromText=\"180\" w:rightFromText=\"180\" w:vertAnchor=\"page\" "
         L"w:horzAnchor=\"margin\" "
         L"w:tblpXSpec=\"right\" w:tblpY=\"-200\" w:topFromText=\"10pt\" w:bottomFromText=\"-30\"/>",
         L"<w:tblpPr w:leftFromText=\"180\" w:rightFromText=\"180\" w:vertAnchor=\"page\" "
         L"w:horzAnchor=\"margin\" "
         L"w:tblpXSpec=\"right\" w:tblpY=\"-200\" w:topFromText=\"10.000000pt\" w:bottomFromText=\"30\"/>"},
        {L"<w:tblpPr w:horzAnchor=\"column\" w:tblpYSpec=\"bot\"/>",
         L"<w:tblpPr w:horzAnchor=\"text\" w:tblpYSpec=\"bottom\"/>"},
    };
    for (const auto& c : positions)
        EXPECT_TRUE(RoundTrip<CTblPPr>(c.in, c.out, AttributeElement(L"w:tblpPr")));

    const Case heights[] = {
        {L"<w:trHeight w:val=\"300\"/>", L"<w:trHeight w:val=\"300\"/>"},
        {L"<w:trHeight w:hRule=\"exact\" w:val=\"240\"/>", L"<w:trHeight w:hRule=\"exact\" w:val=\"240\"/>"},
        {L"<w:trHeight/>", L"<w:trHeight/>"},
    };
    for (const auto& c : heights)
        EXPECT_TRUE(RoundTrip<CHeight>(c.in, c.out, AttributeElement(L"w:trHeight")));

    const Case merges[] = {
        {L"<w:cellMerge w:vMerge=\"rest\" w:vMergeOrig=\"cont\"/>",
         L"<w:cellMerge w:vMerge=\"rest\" w:vMergeOrig=\"cont\"/>"},
        {L"<w:cellMerge w:vMerge=\"restart\"/>", L"<w:cellMerge w:vMerge=\"cont\"/>"},
        // Texts come back escaped once and read to the same name.
        {L"<w:cellMerge w:author=\"A &amp; &quot;B&quot; &lt;c&gt;\" w:id=\"3\" "
         L"w:date=\"2024-01-02T00:00:00Z\" "
         L"qxuserid=\"u&amp;1\"/>",
         L"<w:cellMerge w:author=\"A &amp; &quot;B&quot; &lt;c&gt;\" w:id=\"3\" "
         L"w:date=\"2024-01-02T00:00:00Z\" "
         L"qxuserid=\"u&amp;1\"/>"},
    };
    for (const auto& c : merges)
        EXPECT_TRUE(RoundTrip<CCellMergeTrackChange>(c.in, c.out, AttributeElement(L"w:cellMerge")));
}

TEST(TablePropertyValues, FloatingPositionDefaultsOnRequest)
{
    ComplexTypes::Word::CTblPPr empty;
    empty.FillDefaults();
    EXPECT_TRUE(DorvexTest::XmlEquivalent(
        L"<w:tblpPr w:horzAnchor=\"text\" w:tblpXSpec=\"left\" w:tblpY=\"0\" w:vertAnchor=\"margin\"/>",
        L"<w:tblpPr " + empty.ToString() + L"/>"));

    std::unique_ptr<ComplexTypes::Word::CTblPPr> placed;
    ASSERT_TRUE(DorvexTest::ReadFromNode(L"<w:tblpPr w:tblpX=\"1440\" w:tblpYSpec=\"center\"/>", placed));
    placed->FillDefaults();
    EXPECT_TRUE(
        DorvexTest::XmlEquivalent(L"<w:tblpPr w:horzAnchor=\"text\" w:tblpX=\"1440\" w:tblpYSpec=\"center\" "
                                  L"w:vertAnchor=\"margin\"/>",
                                  L"<w:tblpPr " + placed->ToString() + L"/>"));
}

TEST(TableLook, MaskAndWrittenForms)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
        int mask;
    };
    const Case cases[] = {
        {L"<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"1\" w:lastColumn=\"0\" "
         L"w:noHBand=\"0\" w:noVBand=\"1\"/>",
         L"<w:tblLook w:firstColumn=\"true\" w:firstRow=\"true\" w:lastColumn=\"false\" w:lastRow=\"false\" "
         L"w:noHBand=\"false\" w:noVBand=\"true\" w:val=\"04A0\"/>",
         0x04A0},
        {L"<w:tblLook w:val=\"4a0\"/>", L"<w:tblLook w:val=\"04A0\"/>", 0x04A0},
        {L"<w:tblLook w:firstRow=\"1\" w:noVBand=\"1\"/>",
         L"<w:tblLook w:firstRow=\"true\" w:noVBand=\"true\"/>", 0x0420},
        {L"<w:tblLook w:lastRow=\"on\" w:lastColumn=\"t\" w:firstColumn=\"True\" w:noHBand=\"true\"/>",
         L"<w:tblLook w:lastRow=\"true\" w:lastColumn=\"true\" w:firstColumn=\"true\" w:noHBand=\"true\"/>",
         0x0040 | 0x0100 | 0x0080 | 0x0200},
        {L"<w:tblLook w:val=\"0000\" w:firstRow=\"1\"/>", L"<w:tblLook w:val=\"0000\" w:firstRow=\"true\"/>",
         0},
        {L"<w:tblLook w:firstRow=\"yes\"/>", L"<w:tblLook w:firstRow=\"false\"/>", 0},
        {L"<w:tblLook w:val=\"zz\"/>", L"<w:tblLook w:val=\"0000\"/>", 0},
        {L"<w:tblLook/>", L"<w:tblLook/>", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(RoundTrip<ComplexTypes::Word::CTblLook>(c.in, c.out, AttributeElement(L"w:tblLook")));
        std::unique_ptr<ComplexTypes::Word::CTblLook> look;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(c.in, look));
        EXPECT_EQ(c.mask, look->GetValue()) << DorvexTest::Detail::Narrow(c.in);
    }
}

TEST(TableLook, ConditionalFormatBits)
{
    struct Case
    {
        const wchar_t* text;
        uint16_t bits;
        const wchar_t* printed;
    };
    const Case cases[] = {
        {L"0101", 0x000A, L"010100000000"},
        {L"10x1", 0x0001, L"100000000000"},
        {L"1111111111111", 0x0FFF, L"111111111111"},
        {L"100000000001", 0x0801, L"100000000001"},
        {L"", 0, L"000000000000"},
        {L"x1", 0, L"000000000000"},
    };
    for (const auto& c : cases) {
        SimpleTypes::CCnf value(c.text);
        EXPECT_EQ(c.bits, value.GetValue()) << DorvexTest::Detail::Narrow(c.text);
        EXPECT_EQ(std::wstring(c.printed), value.ToString());
    }
    EXPECT_TRUE(RoundTrip<ComplexTypes::Word::CCnf>(
        L"<w:cnfStyle w:oddVBand=\"1\" w:evenHBand=\"1\" w:val=\"000000000000\"/>",
        L"<w:cnfStyle w:evenHBand=\"true\" w:oddVBand=\"true\" w:val=\"000000000000\"/>",
        AttributeElement(L"w:cnfStyle")));
    EXPECT_TRUE(RoundTrip<ComplexTypes::Word::CCnf>(
        L"<w:cnfStyle w:firstRowFirstColumn=\"1\" w:firstRowLastColumn=\"0\" w:lastRowFirstColumn=\"1\" "
        L"w:lastRowLastColumn=\"0\" w:evenVBand=\"1\" w:oddHBand=\"0\" w:firstRow=\"1\" w:lastRow=\"0\" "
        L"w:firstColumn=\"1\" w:lastColumn=\"0\"/>",
        L"<w:cnfStyle w:firstRowFirstColumn=\"true\" w:firstRowLastColumn=\"false\" "
        L"w:lastRowFirstColumn=\"true\" "
        L"w:lastRowLastColumn=\"false\" w:evenVBand=\"true\" w:oddHBand=\"false\" w:firstRow=\"true\" "
        L"w:lastRow=\"false\" w:firstColumn=\"true\" w:lastColumn=\"false\"/>",
        AttributeElement(L"w:cnfStyle")));
}

} // namespace
