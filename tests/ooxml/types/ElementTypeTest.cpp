#include "ooxml/types/ElementType.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX;

TEST(ElementType, CodesKeepTheirStoredValues)
{
    struct Case
    {
        EElementType type;
        int code;
        const char* className;
    };
    const Case cases[] = {
        {et_ContentTypes_Default, 1, "OOX::ContentTypes::CDefault"},
        {et_ContentTypes_Override, 2, "OOX::ContentTypes::COverride"},
        {et_a_bevel, 27, "OOX::Drawing::CBevel"},
        {et_a_latin, 118, "OOX::Drawing::CTextFont"},
        {et_m_sup, 333, "OOX::Logic::CMathArgNodes"},
        {et_m_jc, 270, "OOX::Logic::CMathBottomNodesEx<SimpleTypes::CMJc<1>, 270>"},
        {et_Logic_Ins, 486, "OOX::Logic::CIns"},
        {et_Drawing_SizeRelH, 583, "OOX::Drawing::CSizeRelH"},
        {et_w_footnote, 477, "OOX::CFtnEdn"},
        {et_wpg_grpSpPr, 600, "OOX::Drawing::CGroupShapeProperties"},
        {et_w_ftr, 481, "OOX::Word::CHdrFtr"},
        {et_w_hdr, 482, "OOX::Word::CHdrFtr"},
        {et_Logic_ConnectionNonVisualConnShapeProps, 603, "OOX::Logic::CConnectionNonVisualConnShapeProps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.code) << c.className;
        ASSERT_NE(ElementTypeClassName(c.type), nullptr) << c.code;
        EXPECT_STREQ(ElementTypeClassName(c.type), c.className);
    }
}

// Each of these shared a code with another class; casting by code needs one
// class per code.
TEST(ElementType, ClassesOfOneSharedCodeGotCodesOfTheirOwn)
{
    struct Case
    {
        EElementType first;
        EElementType second;
        const char* secondClass;
    };
    const Case cases[] = {
        {et_Drawing_AlphaModulateEffect, et_Drawing_Colors_AlphaModTransform,
         "OOX::Drawing::Colors::CAlphaModTransform"},
        {et_a_bevel, et_Drawing_LineJoinBevel, "OOX::Drawing::CLineJoinBevel"},
        {et_Drawing_LuminanceEffect, et_Drawing_Colors_LumTransform, "OOX::Drawing::Colors::CLumTransform"},
        {et_Drawing_Path2D, et_Drawing_PathShadeProperties, "OOX::Drawing::CPathShadeProperties"},
        {et_Drawing_TintEffect, et_Drawing_Colors_TintTransform, "OOX::Drawing::Colors::CTintTransform"},
        {et_a_xfrm, et_Drawing_Transform2D, "OOX::Drawing::CTransform2D"},
        {et_a_xfrm, et_Drawing_TransformEffect, "OOX::Drawing::CTransformEffect"},
        {et_w_endnote, et_FtnEdnSepRef_endnote, "OOX::CFtnEdnSepRef"},
        {et_w_footnote, et_FtnEdnSepRef_footnote, "OOX::CFtnEdnSepRef"},
        {et_Logic_EdnProps, et_Settings_EdnDocProps, "OOX::Settings::CEdnDocProps"},
        {et_Logic_FtnProps, et_Settings_FtnDocProps, "OOX::Settings::CFtnDocProps"},
        {et_Logic_Ins, et_Logic_MDel, "OOX::Logic::CMDel"},
        {et_Logic_Ins, et_Logic_MIns, "OOX::Logic::CMIns"},
        {et_Settings_StyleSort, et_Settings_View, "OOX::Settings::CView"},
        {et_Drawing_SizeRelH, et_Drawing_SizeRelV, "OOX::Drawing::CSizeRelV"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.first, c.second) << c.secondClass;
        EXPECT_STREQ(ElementTypeClassName(c.second), c.secondClass);
        EXPECT_STRNE(ElementTypeClassName(c.first), c.secondClass);
    }
}

TEST(ElementType, ValuesNoClassReportsHaveNoClass)
{
    for (int code : {0, 604, -1, 100000})
        EXPECT_EQ(ElementTypeClassName(static_cast<EElementType>(code)), nullptr) << code;
}

} // namespace
