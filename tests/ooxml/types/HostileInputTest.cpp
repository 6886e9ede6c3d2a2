// Every value class of this folder's number, measure, VML, picture and
// spreadsheet-colour families meets texts that no producer should write. The
// build runs under AddressSanitizer and UndefinedBehaviorSanitizer, so
// surviving is half of the check; the other half is that every value stays
// finite and inside the range its class promises.
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/PictureKind.h"
#include "ooxml/types/SpreadsheetColor.h"
#include "ooxml/types/VmlStyle.h"
#include "ooxml/types/VmlVectors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace SimpleTypes;
using namespace SimpleTypes::Vml;

namespace {

std::vector<std::wstring> HostileTexts()
{
    std::vector<std::wstring> t = {
        L"",
        L" ",
        L"-",
        L"+",
        L".",
        L"e",
        L"nan",
        L"NaN",
        L"-nan",
        L"inf",
        L"-inf",
        L"infinity",
        L"1e999",
        L"-1e999",
        L"1e-999",
        L"1e99999999999999999999",
        L"0x1p1000",
        L"99999999999",
        L"-99999999999",
        L"9223372036854775808",
        L"-9223372036854775809",
        L"99999999999999999999999999999999999999",
        L"1.7976931348623157e308",
        L"-2147483648",
        L"1e999pt",
        L"-1e999in",
        L"1e999cm",
        L"1e308pc",
        L"1e999%",
        L"-1e999%",
        L"1e999f",
        L"-1e999f",
        L"99999999999f",
        L"%",
        L"%%",
        L"f",
        L"ff",
        L"pt",
        L"in",
        L"@",
        L"#",
        L"@@,@@",
        L"#,#",
        L"@-1,#-1",
        L",",
        L",,",
        L",,,,,,,,",
        L";",
        L":",
        L";:;:",
        L"a:b:c;d:e",
        L"width:1e999in",
        L"rotation:1e999fd",
        L"z-index:-99999999999",
        L"font-family:\xD800",
        L"1,2,3",
        L"center,topleft",
        L"{",
        L"{}",
        std::wstring(1, L'\0'),
        std::wstring(L"12\0pt", 5),
        L"\xD800",
        L"\xDC00",
        L"\xDBFF\xDBFF,\xDC00",
        L"\xD83D\xDE00",
        L"\xFFFF",
        L"\x7F",
        L"\t\n\r",
        L"\x3000"
        L"1",
    };
    t.push_back(std::wstring(10000, L'9'));
    t.push_back(L"-" + std::wstring(10000, L'9'));
    t.push_back(L"0." + std::wstring(10000, L'0') + L"1");
    t.push_back(L"1e" + std::wstring(10000, L'9'));
    t.push_back(std::wstring(10000, L'a'));
    t.push_back(std::wstring(10000, L','));
    t.push_back(std::wstring(10000, L';'));
    t.push_back(std::wstring(10000, L':'));
    t.push_back(std::wstring(10000, L'\xD800'));
    t.push_back(std::wstring(10000, L'@'));
    std::wstring pairs;
    for (int i = 0; i < 2500; ++i)
        pairs += L"1,";
    t.push_back(pairs);
    std::wstring style;
    for (int i = 0; i < 700; ++i)
        style += L"width:1in;";
    t.push_back(style);
    std::wstring surrogateName(64, L'a');
    surrogateName += L"\xD83D\xDE00";
    t.push_back(surrogateName);
    return t;
}

bool Finite(double v)
{
    return std::isfinite(v);
}

TEST(HostileInput, NumbersAndTexts)
{
    for (const auto& text : HostileTexts()) {
        SCOPED_TRACE(testing::Message() << "length " << text.size());
        COnOff<onoffTrue> t;
        COnOff<onoffFalse> f;
        t.FromString(text);
        f.FromString(text);
        EXPECT_FALSE(t.ToString().empty());
        EXPECT_FALSE(f.ToStringMode(2).empty());
        CDecimalNumber<8> d;
        d.FromString(text);
        d.ToString();
        CUnsignedDecimalNumber u;
        EXPECT_GE(u.FromString(text), 0);
        CEighthPointMeasure e;
        e.FromString(text);
        CLongHexNumber lh;
        lh.FromString(text);
        EXPECT_EQ(lh.ToString().size(), 8u);
        CUcharHexNumber ch;
        ch.FromString(text);
        EXPECT_EQ(ch.ToString().size(), 2u);
        CDouble db;
        EXPECT_TRUE(Finite(db.FromString(text)));
        db.ToString();
        EXPECT_LE(CFFName(text).ToString().size(), 65u);
        EXPECT_LE(CFFHelpTextVal(text).ToString().size(), 256u);
        EXPECT_LE(CFFStatusTextVal(text).ToString().size(), 140u);
        EXPECT_LE(CMacroName(text).ToString().size(), 33u);
        EXPECT_EQ(CPanose(text).ToString().size(), 20u);
        EXPECT_EQ(CLang(text).ToString(), text);
        CGuid g;
        g.FromString(text);
        EXPECT_EQ(g.ToString().size(), 38u);
    }
}

TEST(HostileInput, MeasuresPercentagesAndAngles)
{
    for (const auto& text : HostileTexts()) {
        SCOPED_TRACE(testing::Message() << "length " << text.size());
        CPoint pt;
        CTwipsMeasure tw;
        CSignedTwipsMeasure stw;
        CHpsMeasure hps;
        CSignedHpsMeasure shps;
        CCoordinate co;
        CEmu emu;
        CInch inch;
        CAdjCoordinate adj;
        CUniversalMeasure* all[] = {&pt, &tw, &stw, &hps, &shps, &co, &emu, &inch, &adj};
        for (CUniversalMeasure* m : all) {
            EXPECT_TRUE(Finite(m->FromString(text)));
            EXPECT_FALSE(m->ToString().empty() && !adj.IsName());
        }
        EXPECT_GE(tw.GetValue(), 0.0);
        EXPECT_GE(hps.GetValue(), 0.0);
        emu.ToEmu();
        emu.ToPx();
        emu.ToMm();
        co.ToEmu();
        adj.ToEmu();

        CPercentage p;
        EXPECT_TRUE(Finite(p.FromString(text)));
        p.ToString();
        p.ToStringThousandths();
        CFixedPercentage fp;
        fp.FromString(text);
        EXPECT_TRUE(fp.GetValue() >= -100.0 && fp.GetValue() <= 100.0);
        CPositivePercentage pp;
        pp.FromString(text);
        EXPECT_GE(pp.GetValue(), 0.0);
        CPositiveFixedPercentage pfp;
        pfp.FromString(text);
        EXPECT_TRUE(pfp.GetValue() >= 0.0 && pfp.GetValue() <= 100.0);
        CTextFontScalePercentOrPercentString fs;
        EXPECT_TRUE(Finite(fs.FromString(text)));
        CTextSpacingPercentOrPercentString sp;
        EXPECT_TRUE(Finite(sp.FromString(text)));
        fs.ToString();
        sp.ToString();

        CAngle a;
        a.FromString(text);
        a.ToString();
        CPositiveFixedAngle pfa;
        pfa.FromString(text);
        EXPECT_TRUE(pfa.GetValue() >= 0 && pfa.GetValue() <= 21600000);
        CAdjAngle aa;
        aa.FromString(text);
        EXPECT_EQ(aa.ToString().empty(), aa.IsName() && text.empty());
    }
}

TEST(HostileInput, VmlValues)
{
    for (const auto& text : HostileTexts()) {
        SCOPED_TRACE(testing::Message() << "length " << text.size());
        CVml_1_65536 fr;
        CVml_1_65536_Or_Percentage frp;
        fr.FromString(text);
        frp.FromString(text);
        EXPECT_TRUE(fr.GetValue() >= 0.0 && fr.GetValue() <= 1.0);
        EXPECT_TRUE(frp.GetValue() >= 0.0 && frp.GetValue() <= 1.0);
        fr.ToString();

        CVml_Vector2D v2(text);
        v2.ToString();
        CVml_Vector2D_F vf(text);
        CVml_Vector2D_1_65536 vq(text);
        CVml_Vector2D_Percentage vp(text);
        CVml_Vector2D_Units vu(text);
        CVml_Vector2D_Units_Or_Percentage vup(text);
        CVml_Vector2D_F* pairs[] = {&vf, &vq, &vp, &vu, &vup};
        for (CVml_Vector2D_F* v : pairs) {
            EXPECT_TRUE(Finite(v->GetX()) && Finite(v->GetY()));
            v->ToString();
        }
        CVml_Vector3D v3(text);
        v3.ToString();
        CVml_Matrix mx(text);
        mx.ToString();
        CVml_Polygon2D poly(text);
        EXPECT_LE(poly.m_arrPoints.size(), text.size());
        poly.ToString();
        CVml_Polygon2D_Units polyUnits;
        polyUnits.SetDelimiter(L' ');
        polyUnits.FromString(text);
        EXPECT_LE(polyUnits.m_arrPoints.size(), text.size());
        for (const auto& p : polyUnits.m_arrPoints)
            EXPECT_TRUE(Finite(p.x) && Finite(p.y));
        polyUnits.ToString();
        CVml_TextBoxInset inset(text);
        EXPECT_TRUE(Finite(inset.m_dLeft) && Finite(inset.m_dTop) && Finite(inset.m_dRight) &&
                    Finite(inset.m_dBottom));
        inset.ToString();
        CVml_HandlePosition hp(text);
        EXPECT_TRUE(Finite(hp.m_oX.number) && Finite(hp.m_oY.number));
        hp.ToString();

        CCssStyle style(text);
        EXPECT_EQ(style.ToString(), text);
        for (const auto& prop : style.m_arrProperties) {
            EXPECT_NE(prop.GetType(), cssptUnknown);
            EXPECT_TRUE(Finite(prop.GetDouble()));
            EXPECT_TRUE(Finite(prop.GetLength().value));
            EXPECT_LE(prop.GetText().size(), text.size());
        }
        std::wstring appended;
        AppendCssProperty(appended, text, text);
        EXPECT_LE(CCssStyle(appended).m_arrProperties.size(), 1u);
    }
}

TEST(HostileInput, SpreadsheetColourAndPictureBytes)
{
    for (const auto& text : HostileTexts()) {
        SimpleTypes::Spreadsheet::CHexColor c(text);
        EXPECT_EQ(c.ToString().size(), 8u);
        // The text as raw bytes: any prefix is a picture of some kind.
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        const std::size_t size = text.size() * sizeof(wchar_t);
        const int kind = BlipTypeOfDib(bytes, size);
        EXPECT_TRUE(kind == 3 || kind == 6 || kind == 7);
    }
    uint8_t r = 0, g = 0, b = 0, a = 0;
    for (int index : {INT32_MIN, -1, 66, 255, INT32_MAX})
        EXPECT_FALSE(SimpleTypes::Spreadsheet::CHexColor::IndexedColorToRgb(index, r, g, b, a));
}

} // namespace
