// Drawings in the text: frames, wraps, positions, graphics and pictures read
// in place and written back whole; w:drawing in a run is modelled; ids of
// the drawings of one package stay unique.
#include "ooxml/word/Drawing.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/Run.h"

#include "../RoundTrip.h"
#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OOX::Drawing;
using OOX::Logic::CDrawing;

TEST(SchemaClasses, DrawingFrames)
{
    DorvexTest::ExpectSchemaRoundTrips<CPosH, CPosV, CSizeRelH, CSizeRelV, CEffectExtent, CWrapPath,
                                       CWrapNone, CWrapSquare, CWrapTight, CWrapThrough, CWrapTopBottom,
                                       CGraphic, CInline, CAnchor, CDrawing, CPictureNonVisual, CPicture,
                                       CChart, CDiagrammParts>();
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

const std::wstring kPicture =
    L"<pic:pic><pic:nvPicPr><pic:cNvPr id=\"2\" name=\"p\"/><pic:cNvPicPr><a:picLocks noChangeAspect=\"1\"/>"
    L"</pic:cNvPicPr></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rId5\"/><a:srcRect l=\"1000\" t=\"2000\" "
    L"r=\"3000\" b=\"4000\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm "
    L"rot=\"19800000\" flipH=\"1\"><a:off x=\"0\" y=\"0\"/><a:ext cx=\"720000\" cy=\"540000\"/></a:xfrm>"
    L"<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>";
const std::wstring kGraphic =
    L"<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/"
    L"picture\">" +
    kPicture + L"</a:graphicData></a:graphic>";
const std::wstring kOtherNs = L" xmlns:x=\"urn:dorvex:other\"";

const std::wstring kInline =
    L"<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent "
    L"cx=\"720000\" cy=\"540000\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
    L"<wp:docPr id=\"1\" name=\"Picture 1\" descr=\"A&amp;B &quot;q&quot;\"/>"
    L"<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
    L"</wp:cNvGraphicFramePr>" +
    kGraphic + L"</wp:inline></w:drawing>";

const std::wstring kAnchor =
    L"<w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" "
    L"relativeHeight=\"4294967295\" behindDoc=\"1\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\" "
    L"wp14:anchorId=\"1A2B3C4D\" wp14:editId=\"0F0E0D0C\"><wp:simplePos x=\"0\" y=\"0\"/><wp:positionH "
    L"relativeFrom=\"column\"><wp:posOffset>-12700</wp:posOffset></wp:positionH><wp:positionV "
    L"relativeFrom=\"paragraph\"><wp14:pctPosVOffset>25000</wp14:pctPosVOffset></wp:positionV><wp:extent "
    L"cx=\"720000\" cy=\"540000\"/><wp:effectExtent l=\"-1\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapTight "
    L"wrapText=\"bothSides\"><wp:wrapPolygon edited=\"0\"><wp:start x=\"0\" y=\"0\"/><wp:lineTo x=\"21600\" "
    L"y=\"0\"/><wp:lineTo x=\"0\" y=\"21600\"/></wp:wrapPolygon></wp:wrapTight><wp:docPr id=\"3\" "
    L"name=\"a\"/>"
    L"<wp:cNvGraphicFramePr/>" +
    kGraphic +
    L"<wp14:sizeRelH "
    L"relativeFrom=\"page\"><wp14:pctWidth>50000</wp14:pctWidth></wp14:sizeRelH><wp14:sizeRelV "
    L"relativeFrom=\"margin\"><wp14:pctHeight>0</wp14:pctHeight></wp14:sizeRelV></wp:anchor></w:drawing>";

const Row kRows[] = {
    {"an inline frame keeps its graphic, a picture its crop, rotation and flip; alternative text escaped "
     "once",
     kInline, kInline, &Check<CDrawing>},
    {"an anchor keeps its whole body, a tight wrap its polygon, relative sizes both ways", kAnchor, kAnchor,
     &Check<CDrawing>},
    {"square and top-and-bottom wraps keep their effect extents",
     L"<wp:anchor><wp:wrapSquare wrapText=\"largest\" distT=\"1\"><wp:effectExtent l=\"1\" t=\"2\" r=\"3\" "
     L"b=\"4\"/></wp:wrapSquare></wp:anchor>",
     L"<wp:anchor><wp:wrapSquare wrapText=\"largest\" distT=\"1\"><wp:effectExtent l=\"1\" t=\"2\" r=\"3\" "
     L"b=\"4\"/></wp:wrapSquare></wp:anchor>",
     &Check<CAnchor>},
    {"an alignment and a through wrap",
     L"<wp:anchor><wp:positionH relativeFrom=\"margin\"><wp:align>center</wp:align></wp:positionH>"
     L"<wp:wrapThrough wrapText=\"left\"><wp:wrapPolygon><wp:start x=\"1\" y=\"2\"/></wp:wrapPolygon>"
     L"</wp:wrapThrough></wp:anchor>",
     L"<wp:anchor><wp:positionH relativeFrom=\"margin\"><wp:align>center</wp:align></wp:positionH>"
     L"<wp:wrapThrough wrapText=\"left\"><wp:wrapPolygon><wp:start x=\"1\" y=\"2\"/></wp:wrapPolygon>"
     L"</wp:wrapThrough></wp:anchor>",
     &Check<CAnchor>},
    {"graphic data keeps its objects in document order, an unknown one in its place",
     L"<a:graphicData uri=\"u\"><c:chart r:id=\"rId7\"/><x:thing" + kOtherNs +
         L"><x:inner/></x:thing><dgm:relIds r:dm=\"rId1\" r:lo=\"rId2\" r:qs=\"rId3\" r:cs=\"rId4\"/>"
         L"</a:graphicData>",
     L"<a:graphicData uri=\"u\"><c:chart r:id=\"rId7\"/><x:thing" + kOtherNs +
         L"><x:inner/></x:thing><dgm:relIds r:dm=\"rId1\" r:lo=\"rId2\" r:qs=\"rId3\" r:cs=\"rId4\"/>"
         L"</a:graphicData>",
     &Check<CGraphicData>},
    {"a drawing without a frame keeps what it holds", L"<w:drawing><x:y" + kOtherNs + L"/></w:drawing>",
     L"<w:drawing><x:y" + kOtherNs + L"/></w:drawing>", &Check<CDrawing>},
};

class DrawingRows : public ::testing::TestWithParam<Row>
{
};

TEST_P(DrawingRows, ReadAndWriteBack)
{
    const Row& row = GetParam();
    EXPECT_TRUE(row.check(row.in, row.out)) << row.what;
}

INSTANTIATE_TEST_SUITE_P(WordDrawing, DrawingRows, ::testing::ValuesIn(kRows));

// Each kind of object a graphic's data holds is read as its class and
// written back as read.
TEST(WordDrawing, GraphicObjectsAreReadAsTheirClasses)
{
    const struct
    {
        std::wstring object;
        OOX::EElementType type;
    } objects[] = {
        {kPicture, OOX::et_Drawing_Picture},
        {L"<c:chart r:id=\"rId7\"/>", OOX::et_Drawing_Chart},
        {L"<dgm:relIds r:dm=\"rId1\" r:lo=\"rId2\" r:qs=\"rId3\" r:cs=\"rId4\"/>",
         OOX::et_Drawing_DiagrammParts},
        {L"<wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp>", OOX::et_Logic_Shape},
        {L"<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr/><wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp>"
         L"</wpg:wgp>",
         OOX::et_Logic_GroupShape},
        {L"<wpc:wpc><wpc:bg/><wpc:whole/><wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp></wpc:wpc>",
         OOX::et_Logic_LockedCanvas},
        {L"<lc:lockedCanvas><a:nvGrpSpPr><a:cNvPr id=\"1\" name=\"\"/><a:cNvGrpSpPr/></a:nvGrpSpPr>"
         L"<a:grpSpPr/><a:sp><a:spPr/></a:sp></lc:lockedCanvas>",
         OOX::et_Drawing_LockedCanvas},
    };
    for (const auto& row : objects) {
        const std::wstring data = L"<a:graphicData uri=\"u\">" + row.object + L"</a:graphicData>";
        SCOPED_TRACE(DorvexTest::Detail::Narrow(data));
        std::unique_ptr<CGraphicData> read;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(data, read));
        ASSERT_EQ(1u, read->items.size());
        EXPECT_EQ(row.type, read->items[0]->getType());
        EXPECT_TRUE(DorvexTest::XmlEquivalent(data, read->toXML()));
    }
}

TEST(WordDrawing, RelativeSizesHaveTheirOwnCodes)
{
    EXPECT_NE(CSizeRelH().getType(), CSizeRelV().getType());
    EXPECT_NE(CWrapTight().getType(), CWrapThrough().getType());
}

std::unique_ptr<OOX::Logic::CRun> ReadRun(const std::wstring& run)
{
    std::unique_ptr<OOX::Logic::CRun> out;
    EXPECT_TRUE(DorvexTest::ReadFromPullReader(run, out));
    return out;
}

TEST(WordDrawing, ARunReadsItsDrawingIntoTheModel)
{
    const auto run = ReadRun(L"<w:r>" + kInline + L"</w:r>");
    ASSERT_TRUE(run);
    ASSERT_EQ(run->items.size(), 1u);
    ASSERT_EQ(run->items[0]->getType(), OOX::et_Logic_Drawing);
    const auto& drawing = static_cast<const CDrawing&>(*run->items[0]);
    ASSERT_TRUE(drawing.m_oInline.IsInit());
    ASSERT_TRUE(drawing.m_oInline->m_oGraphic.IsInit());
    const CGraphicData& data = *drawing.m_oInline->m_oGraphic->m_oGraphicData;
    const CPicture* picture = data.Find<CPicture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(*picture->m_oBlipFill->m_oBlip->m_sEmbed, L"rId5");
    EXPECT_EQ(*drawing.m_oInline->m_oDocPr->m_sDescr, L"A&B \"q\"");
}

// Drawings read while a scope lives keep unique ids: a repeated or missing
// id takes the next one above all seen; outside a scope ids stay as read.
TEST(WordDrawing, IdsStayUniqueWithinAScope)
{
    const std::wstring run =
        L"<w:r><w:drawing><wp:inline><wp:docPr id=\"7\" name=\"a\"/></wp:inline></w:drawing>"
        L"<w:drawing><wp:anchor><wp:docPr id=\"7\" name=\"b\"/></wp:anchor></w:drawing>"
        L"<w:drawing><wp:inline><wp:docPr name=\"c\"/></wp:inline></w:drawing>"
        L"<w:drawing><wp:inline><wp:docPr id=\"3\" name=\"d\"/></wp:inline></w:drawing></w:r>";
    auto ids = [](const OOX::Logic::CRun& read) {
        std::wstring text;
        for (const auto& item : read.items) {
            auto* properties = static_cast<CDrawing&>(*item).DocPr();
            text += properties->m_oId.IsInit() ? properties->m_oId->ToString() : L"-";
            text += L' ';
        }
        return text;
    };
    {
        const OOX::Logic::CDrawingIdScope scope;
        const auto read = ReadRun(run);
        ASSERT_TRUE(read);
        EXPECT_EQ(ids(*read), L"7 8 9 3 ");
    }
    const auto plain = ReadRun(run);
    ASSERT_TRUE(plain);
    EXPECT_EQ(ids(*plain), L"7 7 - 3 ");
}

} // namespace
