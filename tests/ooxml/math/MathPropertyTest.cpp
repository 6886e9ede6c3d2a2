// The 63 one-value property elements: each reads m:val into its value type
// and writes it back under its own name, an element without m:val is written
// without it, and an m:val in no namespace is not the math one. Then the
// schema round trip of every math property class.
#include "ooxml/math/MathProperty.h"
#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using namespace OOX;
using namespace OOX::Logic;

struct PropertyCase
{
    EElementType type;
    const wchar_t* name; // qualified
    const wchar_t* read; // m:val in the document
    const wchar_t* written;
};

// Each row a text that the value type changes where it can, so a row written
// back unchanged by the wrong value type shows.
const PropertyCase kProperties[] = {
    {et_m_aln, L"m:aln", L"1", L"true"},
    {et_m_alnScr, L"m:alnScr", L"on", L"true"},
    {et_m_argSz, L"m:argSz", L"5", L"2"},
    {et_m_baseJc, L"m:baseJc", L"bot", L"bottom"},
    {et_m_begChr, L"m:begChr", L"<", L"<"},
    {et_m_brkBin, L"m:brkBin", L"Before", L"repeat"},
    {et_m_brkBinSub, L"m:brkBinSub", L"-+", L"-+"},
    {et_m_cGp, L"m:cGp", L"-3", L"-3"},
    {et_m_cGpRule, L"m:cGpRule", L"9", L"4"},
    {et_m_chr, L"m:chr", L"\u2211", L"\u2211"},
    {et_m_count, L"m:count", L"0", L"1"},
    {et_m_cSp, L"m:cSp", L"120", L"120"},
    {et_m_defJc, L"m:defJc", L"middle", L"centerGroup"},
    {et_m_degHide, L"m:degHide", L"t", L"true"},
    {et_m_diff, L"m:diff", L"off", L"false"},
    {et_m_dispDef, L"m:dispDef", L"0", L"false"},
    {et_m_endChr, L"m:endChr", L"", L""},
    {et_m_grow, L"m:grow", L"yes", L"false"},
    {et_m_hideBot, L"m:hideBot", L"1", L"true"},
    {et_m_hideLeft, L"m:hideLeft", L"1", L"true"},
    {et_m_hideRight, L"m:hideRight", L"1", L"true"},
    {et_m_hideTop, L"m:hideTop", L"1", L"true"},
    {et_m_interSp, L"m:interSp", L"1pt", L"1.000000pt"},
    {et_m_intLim, L"m:intLim", L"x", L"undOvr"},
    {et_m_intraSp, L"m:intraSp", L"20", L"20"},
    {et_m_jc, L"m:jc", L"left", L"left"},
    {et_m_limLoc, L"m:limLoc", L"subSup", L"subSup"},
    {et_m_lit, L"m:lit", L"1", L"true"},
    {et_m_lMargin, L"m:lMargin", L"-5", L"5"},
    {et_m_maxDist, L"m:maxDist", L"1", L"true"},
    {et_m_mcJc, L"m:mcJc", L"middle", L"left"},
    {et_m_naryLim, L"m:naryLim", L"undOvr", L"undOvr"},
    {et_m_noBreak, L"m:noBreak", L"1", L"true"},
    {et_m_nor, L"m:nor", L"1", L"true"},
    {et_m_objDist, L"m:objDist", L"1", L"true"},
    {et_m_opEmu, L"m:opEmu", L"1", L"true"},
    {et_m_plcHide, L"m:plcHide", L"1", L"true"},
    {et_m_pos, L"m:pos", L"bottom", L"bot"},
    {et_m_postSp, L"m:postSp", L"0", L"0"},
    {et_m_preSp, L"m:preSp", L"30", L"30"},
    {et_m_rMargin, L"m:rMargin", L"1440", L"1440"},
    {et_m_rSp, L"m:rSp", L"-3", L"-3"},
    {et_m_rSpRule, L"m:rSpRule", L"-1", L"0"},
    {et_m_scr, L"m:scr", L"", L"script"},
    {et_m_sepChr, L"m:sepChr", L"|", L"|"},
    {et_m_show, L"m:show", L"0", L"false"},
    {et_m_shp, L"m:shp", L"match", L"match"},
    {et_m_smallFrac, L"m:smallFrac", L"1", L"true"},
    {et_m_strikeBLTR, L"m:strikeBLTR", L"1", L"true"},
    {et_m_strikeH, L"m:strikeH", L"1", L"true"},
    {et_m_strikeTLBR, L"m:strikeTLBR", L"1", L"true"},
    {et_m_strikeV, L"m:strikeV", L"1", L"true"},
    {et_m_sty, L"m:sty", L"bold", L"p"},
    {et_m_subHide, L"m:subHide", L"1", L"true"},
    {et_m_supHide, L"m:supHide", L"1", L"true"},
    {et_m_transp, L"m:transp", L"1", L"true"},
    {et_m_type, L"m:type", L"Bar", L"skw"},
    {et_m_vertJc, L"m:vertJc", L"top", L"top"},
    {et_m_wrapIndent, L"m:wrapIndent", L"1440", L"1440"},
    {et_m_wrapRight, L"m:wrapRight", L"1", L"true"},
    {et_m_zeroAsc, L"m:zeroAsc", L"1", L"true"},
    {et_m_zeroDesc, L"m:zeroDesc", L"1", L"true"},
    {et_m_zeroWid, L"m:zeroWid", L"1", L"true"},
};

const PropertyCase* CaseOf(EElementType type)
{
    for (const PropertyCase& c : kProperties)
        if (c.type == type)
            return &c;
    return nullptr;
}

std::wstring WithVal(const std::wstring& name, const std::wstring& attribute, const std::wstring& value)
{
    return L"<" + name + L" " + attribute + L"=\"" + EscapeAttributeValue(value) + L"\"/>";
}

template <class C> void ExpectProperty(std::set<EElementType>& seen)
{
    const PropertyCase* c = CaseOf(C::kType);
    ASSERT_NE(c, nullptr) << "no row for code " << static_cast<int>(C::kType);
    seen.insert(C::kType);
    const std::wstring name = c->name;
    SCOPED_TRACE(DorvexTest::Detail::Narrow(name));

    std::unique_ptr<C> element;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(WithVal(name, L"m:val", c->read), element));
    EXPECT_EQ(element->getType(), c->type);
    EXPECT_EQ(element->toXML(), WithVal(name, L"m:val", c->written));

    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<" + name + L"/>", element));
    EXPECT_FALSE(element->m_oVal.IsInit());
    EXPECT_EQ(element->toXML(), L"<" + name + L"/>");

    ASSERT_TRUE(DorvexTest::ReadFromPullReader(WithVal(name, L"val", c->read), element));
    EXPECT_FALSE(element->m_oVal.IsInit()) << "an m:val in no namespace read";
}

template <std::size_t... I> void ExpectAll(std::set<EElementType>& seen, std::index_sequence<I...>)
{
    (ExpectProperty<std::tuple_element_t<I, MathPropertyElements>>(seen), ...);
}

TEST(MathProperties, EveryElementReadsAndWritesItsValue)
{
    constexpr std::size_t count = std::tuple_size<MathPropertyElements>::value;
    static_assert(count == 63, "63 one-value property elements");
    std::set<EElementType> seen;
    ExpectAll(seen, std::make_index_sequence<count>());
    EXPECT_EQ(seen.size(), std::size(kProperties)) << "a row without an element, or an element twice";
}

TEST(MathProperties, ElementNameComesFromTheCode)
{
    // Whatever the document called it, the element is written under the name
    // of its class's code, and a name the map lacks is none.
    std::unique_ptr<CMathProperty<et_m_jc>> jc;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<m:other m:val=\"right\"><m:ext/></m:other>", jc));
    EXPECT_EQ(jc->getType(), et_m_jc);
    EXPECT_TRUE(DorvexTest::XmlEquivalent(L"<m:jc m:val=\"right\"><m:ext/></m:jc>", jc->toXML()));
    EXPECT_EQ(MathElementLocalName(et_m_deg), std::wstring(L"deg"));
    EXPECT_EQ(MathElementLocalName(et_Logic_ArgPr), nullptr);
    EXPECT_EQ(MathElementLocalName(et_Unknown), nullptr);
}

TEST(SchemaClasses, MathProperties)
{
    DorvexTest::ExpectSchemaRoundTrips<CMathProperty<et_m_chr>, CMathProperty<et_m_lMargin>, CMathFont, CBrk,
                                       CMRPr, CMathControlIns, CMathControlDel, CCtrlPr, COMathParaPr,
                                       CMathPr>();
}

} // namespace
