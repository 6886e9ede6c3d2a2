#include "ooxml/types/VmlEnums.h"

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
        Row<CBWMode>(bwmodeAuto, L"auto"),
        Row<CColorMode>(colormodeAuto, L"auto"),
        Row<CConnectType>(connecttypeNone, L"none"),
        Row<CExt>(extView, L"view"),
        Row<CExtrusionPlane>(extrusionplaneXY, L"XY"),
        Row<CExtrusionRender>(extrusionrenderSolid, L"solid"),
        Row<CExtrusionType>(extrusiontypeParallel, L"parallel"),
        Row<CFillMethod>(fillmethodSigma, L"none"),
        Row<CFillType<>>(filltypeSolid, L"solid"),
        Row<CHow>(howTop, L"top"),
        Row<CHrAlign>(hralignLeft, L"left"),
        Row<CImageAspect>(imageaspectIgnore, L"ignore"),
        Row<CInsetMode<>>(insetmodeAuto, L"auto"),
        Row<COLEDrawAspect>(oledrawaspectIcon, L"Content"),
        Row<COLELinkType>(olelinktypeBitmap, L"Bitmap"),
        Row<COLEType>(oletypeEmbed, L"embed"),
        Row<COLEUpdateMode>(oleupdatemodeAlways, L"Always"),
        Row<CRType>(rtypeAlign, L"align"),
        Row<CScreenSize>(screensize640x480, L"640,480"),
        Row<CShadowType>(shadowtypeSingle, L"single"),
        Row<CStrokeArrowLength>(strokearrowlengthMedium, L"medium"),
        Row<CStrokeArrowType>(strokearrowtypeNone, L"none"),
        Row<CStrokeArrowWidth>(strokearrowwidthMedium, L"medium"),
        Row<CStrokeEndCap<>>(strokeendcapFlat, L"round"),
        Row<CStrokeJoinStyle>(strokejoinstyleRound, L"round"),
        Row<CStrokeLineStyle>(strokelinestyleSingle, L"single"),
        Row<CTrueFalse<>>(truefalseFalse, L"f"),
        Row<CVmlAngle>(vmlangleAuto, L"auto"),
        Row<Vml::CVmlCalloutType>(Vml::vmlcallouttypeRectangle, L"rectangle"),
        Row<CInsetMode<insetmodeCustom>>(insetmodeCustom, L"auto"),
        Row<CStrokeEndCap<strokeendcapRound>>(strokeendcapRound, L"round"),
    };
    return rows;
}

// Classes with rules of their own, checked on their own below; the hostile
// sweep covers them with the rest.
std::vector<EnumProbe::ClassRow> AllClasses()
{
    using EnumProbe::Row;
    std::vector<EnumProbe::ClassRow> rows = Classes();
    rows.push_back(Row<CFillType<filltypeSolid, 0>>(filltypeSolid, L"solid"));
    rows.push_back(Row<CTrueFalse<truefalseTrue>>(truefalseFalse, L"f"));
    rows.push_back(Row<Vml::CVmlDashStyle>(Vml::vmldashstyleSolid, L"solid"));
    return rows;
}

} // namespace

TEST(VmlEnums, EveryLiteralReadsAndWritesBack)
{
    EnumProbe::CheckRows(Classes());
}

TEST(HostileInput, VmlKeywordValues)
{
    EnumProbe::SweepRows(AllClasses());
}

TEST(VmlEnums, EdgeCases)
{
    ExpectReads<CFillMethod>({{L"linear sigma", fillmethodLinearSigma, L"linear sigma"},
                              {L"linearSigma", fillmethodSigma, L"sigma"}});
    ExpectReads<CStrokeJoinStyle>(
        {{L"bevel", strokejoinstyleBevel, L"bevel"}, {L"miter", strokejoinstyleMiter, L"miter"}});
    ExpectReads<CExtrusionPlane>({{L"yz", extrusionplaneYZ, L"YZ"}, {L"Xy", extrusionplaneXY, L"XY"}});
    ExpectReads<COLEDrawAspect>(
        {{L"icon", oledrawaspectIcon, L"Icon"}, {L"content", oledrawaspectIcon, L"Icon"}});
    ExpectReads<CTrueFalse<truefalseTrue>>({{L"True", truefalseTrue, L"t"},
                                            {L"TRUE", truefalseFalse, L"f"},
                                            {L"", truefalseFalse, L"f"},
                                            {L"False", truefalseFalse, L"f"}});
    EXPECT_EQ(CTrueFalse<truefalseTrue>().GetValue(), truefalseTrue);
}

TEST(VmlEnums, NarrowFillTypeSet)
{
    using Narrow = CFillType<filltypeSolid, 0>;
    ExpectReads<Narrow>({{L"frame", filltypeFrame, L"frame"},
                         {L"gradientRadial", filltypeGradientRadial, L"gradientRadial"},
                         {L"tile", filltypeTile, L"tile"},
                         {L"gradientCenter", filltypeSolid, L"solid"},
                         {L"background", filltypeSolid, L"solid"}});
    Narrow fill;
    EXPECT_EQ(fill.SetValue(filltypeGradientCenter), filltypeSolid);
    EXPECT_EQ(fill.SetValue(filltypePattern), filltypePattern);
    EXPECT_EQ(fill.ToString(), L"pattern");
    ExpectReads<CFillType<>>({{L"background", filltypeBackground, L"background"}});
}

TEST(VmlEnums, DashStyle)
{
    using Vml::CVmlDashStyle;
    for (const auto& row : NSCommon::EnumTable<Vml::EVmlDashStyle>::rows) {
        CVmlDashStyle dash;
        EXPECT_EQ(dash.FromString(std::wstring(row.text)), row.value);
        EXPECT_EQ(dash.ToString(), row.text);
    }
    struct Case
    {
        const wchar_t* text;
        Vml::EVmlDashStyle value;
        std::size_t count;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"LongDash", Vml::vmldashstyleLongDash, 0, L"longdash"},
        {L"dashes", Vml::vmldashstyleSolid, 0, L"solid"},
        {L"", Vml::vmldashstyleSolid, 0, L"solid"},
        {L"4 2 1 2", Vml::vmldashstyleCustom, 4, L"4.000000 2.000000 1.000000 2.000000 "},
        {L"1.5  x", Vml::vmldashstyleCustom, 2, L"1.500000 0.000000 "},
        // Nothing to write as a pattern: kept solid rather than written empty.
        {L"   ", Vml::vmldashstyleSolid, 0, L"solid"},
    };
    for (const auto& c : cases) {
        CVmlDashStyle dash;
        EXPECT_EQ(dash.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(dash.GetDashes().size(), c.count) << c.text;
        EXPECT_EQ(dash.ToString(), c.written) << c.text;
    }
    // The caller's text is left as it was.
    const std::wstring mixed = L"ShortDot";
    CVmlDashStyle dash;
    EXPECT_EQ(dash.FromString(mixed), Vml::vmldashstyleShortDot);
    EXPECT_EQ(mixed, L"ShortDot");
    std::wstring forty;
    for (int i = 1; i <= 40; ++i)
        forty += std::to_wstring(i) + L" ";
    EXPECT_EQ(dash.FromString(forty), Vml::vmldashstyleCustom);
    ASSERT_EQ(dash.GetDashes().size(), CVmlDashStyle::MaxDashes);
    EXPECT_EQ(dash.GetDashes().back(), 32.0);
}
