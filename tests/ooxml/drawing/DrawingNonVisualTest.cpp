#include "ooxml/drawing/NonVisual.h"

#include "../RoundTrip.h"
#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OOX::Drawing;

TEST(SchemaClasses, DrawingNonVisual)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CEmbeddedWAVAudioFile, CNonVisualDrawingProps, CPictureNonVisualDrawingProps,
        CWpsNonVisualDrawingProps, CDiagramNonVisualDrawingProps, CShapeNonVisualDrawingProps,
        CPictureLocking, CNonVisualPictureProperties, CShapeNonVisualPictureProperties,
        CGraphicalObjectFrameLocking, CNonVisualGraphicFrameProperties>();
}

struct Row
{
    const char* what;
    std::wstring in;
    std::wstring out;
    ::testing::AssertionResult (*check)(std::wstring_view in, std::wstring_view out);
};

template <class T>::testing::AssertionResult Check(std::wstring_view in, std::wstring_view out)
{
    return DorvexTest::RoundTrip<T>(in, out, DorvexTest::ElementXml());
}

const Row kRows[] = {
    {"markup characters in the description are escaped once",
     L"<wp:docPr id=\"1\" name=\"Picture 1\" descr=\"A&amp;B &quot;q&quot; &lt;x&gt;\"/>",
     L"<wp:docPr id=\"1\" name=\"Picture 1\" descr=\"A&amp;B &quot;q&quot; &lt;x&gt;\"/>",
     &Check<CNonVisualDrawingProps>},
    {"a hidden flag keeps its form and an id at or above 2^31 its digits",
     L"<pic:cNvPr id=\"4294967295\" name=\"\" hidden=\"1\"/>",
     L"<pic:cNvPr id=\"4294967295\" name=\"\" hidden=\"1\"/>", &Check<CPictureNonVisualDrawingProps>},
    {"hyperlinks in schema order, the click one with its sound before its extensions",
     L"<wps:cNvPr id=\"3\" name=\"s\"><a:hlinkHover r:id=\"rId2\"/><a:hlinkClick r:id=\"rId1\" "
     L"tooltip=\"t\"><a:extLst/><a:snd r:embed=\"rId9\" name=\"ding.wav\"/></a:hlinkClick></wps:cNvPr>",
     L"<wps:cNvPr id=\"3\" name=\"s\"><a:hlinkClick r:id=\"rId1\" tooltip=\"t\"><a:snd r:embed=\"rId9\" "
     L"name=\"ding.wav\"/><a:extLst/></a:hlinkClick><a:hlinkHover r:id=\"rId2\"/></wps:cNvPr>",
     &Check<CWpsNonVisualDrawingProps>},
    {"picture properties without attributes invent none",
     L"<pic:cNvPicPr><a:picLocks noChangeAspect=\"1\" noChangeArrowheads=\"1\"/></pic:cNvPicPr>",
     L"<pic:cNvPicPr><a:picLocks noChangeAspect=\"1\" noChangeArrowheads=\"1\"/></pic:cNvPicPr>",
     &Check<CNonVisualPictureProperties>},
    {"frame locks in schema order",
     L"<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\" "
     L"noGrp=\"true\"/></wp:cNvGraphicFramePr>",
     L"<wp:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"true\" "
     L"noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>",
     &Check<CNonVisualGraphicFrameProperties>},
};

class NonVisualRows : public ::testing::TestWithParam<Row>
{
};

TEST_P(NonVisualRows, ReadAndWriteBack)
{
    const Row& row = GetParam();
    EXPECT_TRUE(row.check(row.in, row.out)) << row.what;
}

INSTANTIATE_TEST_SUITE_P(DrawingNonVisual, NonVisualRows, ::testing::ValuesIn(kRows));

} // namespace
