#include "ooxml/drawing/Colors.h"
#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/drawing/Scene3D.h"

#include "../RoundTrip.h"
#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX::Drawing;

TEST(SchemaClasses, DrawingColorsAndFills)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CSRgbColor, CScRgbColor, CHslColor, CSystemColor, CSchemeColor, CPresetColor,
        CSolidColorFillProperties, CNoFillProperties, CGroupFillProperties, CFillRect, CFillToRect, CTileRect,
        CSrcRect, CGradientStop, CGradientStopList, CLinearShadeProperties, CPathShadeProperties,
        CGradientFillProperties, CTileInfoProperties, CStretchInfoProperties, CBlip, CBlipFill,
        CPictureBlipFill, CPatternFillProperties, CForegroundColor, CBackgroundColor>();
}

TEST(SchemaClasses, DrawingLines)
{
    DorvexTest::ExpectSchemaRoundTrips<CDashStop, CDashStopList, CPresetLineDashProperties,
                                       CLineJoinMiterProperties, CLineJoinRound, CLineJoinBevel, CHeadEnd,
                                       CTailEnd, CLineProperties>();
}

TEST(SchemaClasses, DrawingEffects)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CEffectCont, CEffectDag, CAlphaBiLevelEffect, CBiLevelEffect, CAlphaModulateFixedEffect,
        CAlphaOutsetEffect, CAlphaReplaceEffect, CSoftEdgesEffect, CAlphaCeilingEffect, CAlphaFloorEffect,
        CGrayscaleEffect, CAlphaInverseEffect, CColorReplaceEffect, CAlphaModulateEffect, CBlendEffect,
        CBlurEffect, CColorChangeEffect, CClrFrom, CClrTo, CDuotoneEffect, CFillEffect, CFillOverlayEffect,
        CGlowEffect, CHSLEffect, CInnerShadowEffect, CLuminanceEffect, COuterShadowEffect,
        CPresetShadowEffect, CReflectionEffect, CRelativeOffsetEffect, CTintEffect, CTransformEffect,
        CEffectReference, CEffectList>();
}

TEST(SchemaClasses, Drawing3DAndExtensions)
{
    DorvexTest::ExpectSchemaRoundTrips<CSphereCoords, CCamera, CLightRig, CPoint3D, CNormalVector, CUpVector,
                                       CBackdrop, CScene3D, CBevelT, CBevelB, CShapeBevel, CShape3D,
                                       CContourColor, CExtrusionColor, CFlatText, CCompatExt,
                                       COfficeArtExtension, COfficeArtExtensionList>();
}

} // namespace
