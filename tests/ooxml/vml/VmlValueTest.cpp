// The value types of VML shapes: the path and formula texts of a shape type
// and what the kept attribute texts mean (lengths by their units, colours by
// their forms), while the text itself is written back unchanged.
#include "../RoundTrip.h"
#include "ooxml/types/VmlPath.h"
#include "ooxml/vml/VmlShapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SimpleTypes::Vml;

// "m0,0" is written "m 0 0"; "@3" and "#1" keep their sign.
std::wstring Describe(const std::vector<TVmlOperand>& operands)
{
    std::wstring out;
    for (const TVmlOperand& operand : operands) {
        out += L' ';
        if (operand.kind == vmloperandFormula)
            out += L'@';
        else if (operand.kind == vmloperandAdjust)
            out += L'#';
        out += operand.kind == vmloperandNamed ? operand.name : std::to_wstring(operand.value);
    }
    return out;
}

std::wstring Describe(const CVmlPath& path)
{
    std::wstring out;
    for (const TVmlPathCommand& command : path.GetCommands()) {
        if (!out.empty())
            out += L'|';
        out += NSCommon::PrintEnum(command.command);
        out += Describe(command.operands);
    }
    return out;
}

TEST(VmlPathText, ReadsCommandsAndOperands)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* commands;
    } const cases[] = {
        {L"m,l,21600l21600,21600l21600,xe", L"m 0 0|l 0 21600|l 21600 21600|l 21600 0|x|e"},
        {L"m@9,l@10,em@11,21600l@12,21600e", L"m @9 0|l @10 0|e|m @11 21600|l @12 21600|e"},
        {L"m@0,10800qy@22@23qx@24@25xe", L"m @0 10800|qy @22 @23|qx @24 @25|x|e"},
        {L"m 10 20 l 30 -40 x e", L"m 10 20|l 30 -40|x|e"},
        {L"at#0#1#2#3,0,0nfns", L"at #0 #1 #2 #3 0 0|nf|ns"},
        {L"wr0,0,10,10,5,0,0,5 ae1,2,3,4,5,6 al7,8,9,1,2,3",
         L"wr 0 0 10 10 5 0 0 5|ae 1 2 3 4 5 6|al 7 8 9 1 2 3"},
        {L"l1.5,2.75", L"l 1 2"},
        {L"", L""},
        {L"zz m1,1", L"m 1 1"},
        {L"c1,2,3,4,5,6v1,2,3,4,5,6t1,1r2,2qb1,1,2,2", L"c 1 2 3 4 5 6|v 1 2 3 4 5 6|t 1 1|r 2 2|qb 1 1 2 2"},
        {L"m99999999999,0", L"m 2147483647 0"},
    };
    for (const Case& c : cases) {
        const CVmlPath path(c.text);
        EXPECT_EQ(Describe(path), c.commands) << DorvexTest::Detail::Narrow(c.text);
        EXPECT_EQ(path.ToString(), c.text) << "the text is written back as read";
    }
}

TEST(VmlFormulaText, ReadsOperationAndOperands)
{
    struct Case
    {
        const wchar_t* text;
        bool valid;
        EVmlFormulaOperation operation;
        const wchar_t* operands;
    } const cases[] = {
        {L"val #0", true, vmlformulaVal, L" #0"},
        {L"sum @1 3784 4096", true, vmlformulaSum, L" @1 3784 4096"},
        {L"prod @1 -2896 4096", true, vmlformulaProd, L" @1 -2896 4096"},
        {L"  if  @0 width height ", true, vmlformulaIf, L" @0 width height"},
        {L"cosatan2 10 @2 @3", true, vmlformulaCosatan2, L" 10 @2 @3"},
        {L"sumangle #0 90 0", true, vmlformulaSumangle, L" #0 90 0"},
        {L"ellipse @1 21600 10800", true, vmlformulaEllipse, L" @1 21600 10800"},
        {L"Sum 1 2 3", false, vmlformulaVal, L""}, // operations are lower case
        {L"sum 1 2 3 4", false, vmlformulaVal, L""},
        {L"sum 12ab 1 1", false, vmlformulaVal, L""},
        {L"", false, vmlformulaVal, L""},
    };
    for (const Case& c : cases) {
        const CVmlFormula formula(c.text);
        SCOPED_TRACE(DorvexTest::Detail::Narrow(c.text));
        EXPECT_EQ(formula.IsValid(), c.valid);
        EXPECT_EQ(formula.GetOperation(), c.operation);
        EXPECT_EQ(Describe(formula.GetOperands()), c.operands);
        EXPECT_EQ(formula.ToString(), c.text);
    }
}

// Attribute texts as a shape reads them: the meaning for computing, the
// text for writing back.
TEST(VmlAttributeText, KeepsTheTextAndReadsTheMeaning)
{
    struct Case
    {
        const wchar_t* attributes;
        double strokeWeightPoints;
        uint32_t fillRgb;
        bool fillKnown;
    } const cases[] = {
        {L"strokeweight=\"1.5pt\" fillcolor=\"#4472c4 [3204]\"", 1.5, 0x4472C4, true},
        {L"strokeweight=\"12700\" fillcolor=\"red\"", 1.0, 0xFF0000, true},
        {L"strokeweight=\"1mm\" fillcolor=\"darkBlue\"", 72.0 / 25.4, 0x00008B, true},
        {L"strokeweight=\"0.25in\" fillcolor=\"#F80\"", 18.0, 0xFF8800, true},
        {L"strokeweight=\"2pt\" fillcolor=\"lightgray\"", 2.0, 0xD3D3D3, true},
        {L"strokeweight=\"2pt\" fillcolor=\"buttonFace\"", 2.0, 0xF0F0F0, true},
        {L"strokeweight=\"2pt\" fillcolor=\"no such colour\"", 2.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DorvexTest::Detail::Narrow(c.attributes));
        const std::wstring fragment = std::wstring(L"<v:rect ") + c.attributes + L"/>";
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(DorvexTest::WrapFragment(fragment)) && reader.ReadNextElement() &&
                    reader.ReadNextChildAtDepth(0));
        const auto shape = OOX::Vml::CreateVmlShape(reader);
        ASSERT_NE(shape, nullptr);
        const auto& rect = static_cast<const OOX::Vml::CRect&>(*shape);
        ASSERT_TRUE(rect.m_oStrokeWeight.IsInit() && rect.m_oFillColor.IsInit());
        EXPECT_NEAR(rect.m_oStrokeWeight->Get().ToPoints(), c.strokeWeightPoints, 1e-9);
        EXPECT_EQ(rect.m_oFillColor->GetRgb(), c.fillRgb);
        EXPECT_EQ(rect.m_oFillColor->GetValue() != SimpleTypes::colortypeNone, c.fillKnown);
        EXPECT_TRUE(DorvexTest::XmlEquivalent(std::wstring(L"<v:rect ") + c.attributes + L"></v:rect>",
                                              shape->toXML()));
    }
}

} // namespace
