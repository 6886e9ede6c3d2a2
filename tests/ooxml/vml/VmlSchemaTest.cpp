#include "../SchemaRoundTrip.h"
#include "ooxml/vml/VmlShapes.h"

using namespace OOX::Vml;

TEST(SchemaClasses, Vml)
{
    DorvexTest::ExpectSchemaRoundTrips<CFill, CStroke, CShadow, CPath, CF, CFormulas, CH, CHandles,
                                       CImageData, CTextPath, CTextbox, CBackground, CShape, CShapeType,
                                       CRect, COval, CRoundRect, CLine, CPolyLine, CArc, CCurve, CImage,
                                       CGroup>();
}
