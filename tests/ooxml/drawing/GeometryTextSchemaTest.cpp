#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/TextBody.h"

#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX::Drawing;

TEST(SchemaClasses, DrawingGeometry)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CAdjPoint2D, CAdjPosition, CGeomGuide, CAdjustValueList, CGeomGuideList, CGeomRect, CXYAdjustHandle,
        CPolarAdjustHandle, CAdjustHandleList, CConnectionSite, CConnectionSiteList, CPath2DMoveTo,
        CPath2DLineTo, CPath2DArcTo, CPath2DQuadBezierTo, CPath2DCubicBezierTo, CPath2DClose, CPath2D,
        CPath2DList, CCustomGeometry2D, CPresetGeometry2D, CPresetTextShape, CPoint2D, CChildOffset,
        CPositiveSize2D, CChildExtent, CTransform2D, CGroupTransform2D, CShapeProperties, CWpsShapeProperties,
        CPictureShapeProperties>();
}

TEST(SchemaClasses, DrawingText)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CLatinFont, CEastAsianFont, CComplexScriptFont, CSymbolFont, CBulletFont, CHyperlink, CHyperlinkHover,
        CHyperlinkMouseOver, CHighlightColor, CRunProperty, CDefaultRunProperty, CEndParagraphRunProperty,
        CRun, CTextLineBreak, CLineSpacingPercent, CLineSpacingPoints, CLineSpacing, CSpaceBefore,
        CSpaceAfter, CBulletColorFollowText, CBulletColor, CBulletSizeFollowText, CBulletSizePercent,
        CBulletSizePoints, CBulletFontFollowText, CNoBullet, CAutonumberBullet, CCharacterBullet,
        CTextTabStop, CTextTabStopList, CParagraphProperty, CDefaultParagraphProperty,
        CLevel1ParagraphProperty, CLevel9ParagraphProperty, CTextListStyle, CTextField, CParagraph,
        CTextNoAutofit, CTextShapeAutofit, CTextNormalAutofit, CTextBodyProperties, CWpsTextBodyProperties,
        CTxBody>();
}

} // namespace
