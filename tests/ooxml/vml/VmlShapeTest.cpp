// Reading and writing VML shapes and their sub-elements: what was read comes
// back (attributes as read, children in document order, unknown attributes
// and children kept), nothing absent is invented, and the defaults VML gives
// absent attributes are there for computing.
#include "../RoundTrip.h"
#include "ooxml/vml/VmlShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX::Vml;
using DorvexTest::ElementXml;

struct ShapeCase
{
    const char* what;
    const wchar_t* in;
    const wchar_t* out; // null: the same as in
};

// Reads the fragment's first element as a shape or group.
std::unique_ptr<OOX::WritingElement> ReadShape(const std::wstring& fragment)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(DorvexTest::WrapFragment(fragment)) || !reader.ReadNextElement() ||
        !reader.ReadNextChildAtDepth(0))
        return nullptr;
    auto shape = CreateVmlShape(reader);
    if (shape && (!reader.ReadNextChildAtDepth(0) || reader.GetNodeName() != DorvexTest::kSentinel))
        return nullptr; // the reader must end on the shape's last node
    return shape;
}

const ShapeCase kShapeCases[] = {
    {"an empty shape gains no attribute", L"<v:shape/>", L"<v:shape></v:shape>"},
    {"an empty group gains no attribute", L"<v:group/>", L"<v:group></v:group>"},
    {"attributes keep their text",
     L"<v:shape filled=\"true\" stroked=\"f\" o:allowoverlap=\"f\" strokeweight=\"1.5pt\" print=\"1\" "
     L"fillcolor=\"#4472c4 [3204]\" coordsize=\"21600,21600\" o:spt=\"202\" "
     L"path=\"m,l,21600r21600,l21600,xe\"/>",
     nullptr},
    {"children keep their order, twice the same kind included",
     L"<v:shape><v:stroke color=\"red\"/><v:fill on=\"f\"/><v:stroke weight=\"2pt\"/></v:shape>", nullptr},
    {"extension children and unknown attributes are kept in place",
     L"<v:rect id=\"shape_0\" ID=\"Red box\" xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/"
     L"wordprocessingDrawing\" wp14:anchorId=\"0A1B2C3D\" o:gfxdata=\"UEsDBBQ\"><w10:wrap type=\"none\"/>"
     L"<v:fill type=\"solid\"/><o:lock v:ext=\"edit\" aspectratio=\"t\"/><w10:anchorlock/></v:rect>",
     nullptr},
    {"a group holds shapes, nested groups and a shape type",
     L"<v:group coordsize=\"100,100\" editas=\"canvas\" o:tablelimits=\"1in 36pt\"><v:shapetype id=\"t1\" "
     L"o:master=\"t\"/><v:oval/><v:group><v:line from=\"0,0\" to=\"10pt,10pt\"/></v:group>"
     L"<v:polyline points=\"0,0 100,200\"/><w10:wrap type=\"square\"/></v:group>",
     nullptr},
    {"a capitalised arc angle is written in the schema's spelling", L"<v:arc startAngle=\"45\"/>",
     L"<v:arc startangle=\"45\"></v:arc>"},
    {"picture data without the o: prefix on althref gains it",
     L"<v:image><v:imagedata althref=\"a.wmf\" "
     L"r:id=\"rId3\" o:title=\"\"/></v:image>",
     L"<v:image><v:imagedata o:althref=\"a.wmf\" r:id=\"rId3\" o:title=\"\"/></v:image>"},
    {"a text box inset mode without the o: prefix gains it",
     L"<v:shape><v:textbox insetmode=\"auto\" inset=\"0,0,0,0\"/></v:shape>",
     L"<v:shape><v:textbox o:insetmode=\"auto\" inset=\"0,0,0,0\"/></v:shape>"},
    {"a text box keeps its block content",
     L"<v:shape><v:textbox "
     L"style=\"mso-fit-shape-to-text:t\"><w:txbxContent><w:p><w:r><w:t>Hi</w:t></w:r></w:p>"
     L"<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl></w:txbxContent></v:textbox></v:shape>",
     nullptr},
    {"a handle without map gains none; formulas keep their order",
     L"<v:shapetype><v:formulas><v:f eqn=\"val #0\"/><!-- c --><v:f eqn=\"sum @0 0 10\"/></v:formulas>"
     L"<v:handles><v:h position=\"@0,center\" xrange=\"0,10800\"/></v:handles></v:shapetype>",
     L"<v:shapetype><v:formulas><v:f eqn=\"val #0\"/><v:f eqn=\"sum @0 0 10\"/></v:formulas>"
     L"<v:handles><v:h position=\"@0,center\" xrange=\"0,10800\"/></v:handles></v:shapetype>"},
    {"a shadow without attributes stays without", L"<v:oval><v:shadow/><v:path/></v:oval>", nullptr},
    {"a text path keeps its text and the next sibling is read",
     L"<v:shape><v:textpath on=\"t\" string=\"DRAFT\">Word&amp;Art</v:textpath><v:fill/></v:shape>", nullptr},
    {"a markup-compatibility block inside a shape is kept",
     L"<v:shape><mc:AlternateContent><mc:Choice Requires=\"w14\"><w14:x/></mc:Choice></mc:AlternateContent>"
     L"</v:shape>",
     nullptr},
    {"a fill keeps its gradient colours and its o:fill",
     L"<v:fill type=\"gradient\" colors=\"0 red;.5 #00ff00;1 blue\" focus=\"100%\"><o:fill v:ext=\"view\" "
     L"type=\"gradientUnscaled\"/></v:fill>",
     nullptr},
};

TEST(VmlShapes, RoundTrip)
{
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.what);
        const std::wstring expected = c.out != nullptr ? c.out : c.in;
        const auto shape = ReadShape(c.in);
        if (shape == nullptr) { // a lone sub-element
            EXPECT_TRUE((DorvexTest::RoundTrip<CFill>(c.in, expected, ElementXml())));
            continue;
        }
        const std::wstring written = shape->toXML();
        EXPECT_TRUE(DorvexTest::XmlEquivalent(expected, written));
        const auto again = ReadShape(written);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(written, again->toXML()) << "a second pass changes the text";
    }
}

TEST(VmlShapes, DefaultsServeComputation)
{
    auto read = [](const wchar_t* xml) { return ReadShape(xml); };
    const auto arc = read(L"<v:arc/>");
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(static_cast<CArc&>(*arc).GetStartAngle(), 0);
    EXPECT_EQ(static_cast<CArc&>(*arc).GetEndAngle(), 90);
    const auto arc2 = read(L"<v:arc startangle=\"10\" startAngle=\"20\"/>");
    EXPECT_EQ(static_cast<CArc&>(*arc2).GetStartAngle(), 20) << "the later spelling wins";

    const auto line = read(L"<v:line/>");
    EXPECT_EQ(static_cast<CLine&>(*line).GetTo().GetX(), 10.0);
    const auto line2 = read(L"<v:line to=\"1in,2cm\"/>");
    EXPECT_EQ(static_cast<CLine&>(*line2).GetTo().GetX(), 72.0);

    EXPECT_DOUBLE_EQ(static_cast<CRoundRect&>(*read(L"<v:roundrect/>")).GetArcSize(), 0.2);
    EXPECT_DOUBLE_EQ(static_cast<CRoundRect&>(*read(L"<v:roundrect arcsize=\"10923f\"/>")).GetArcSize(),
                     10923.0 / 65536.0);

    const auto shape = read(L"<v:shape><v:shadow/><v:textbox/><v:shadow offset=\"3pt,1pt\"/></v:shape>");
    ASSERT_EQ(static_cast<CShape&>(*shape).items.size(), 3u);
    const auto& items = static_cast<CShape&>(*shape).items;
    EXPECT_EQ(static_cast<CShadow&>(*items[0]).GetOffsetX(), 2.0);
    EXPECT_EQ(static_cast<CShadow&>(*items[0]).GetOffset2X(), -2.0);
    EXPECT_EQ(static_cast<CShadow&>(*items[2]).GetOffsetX(), 3.0);
    const auto inset = static_cast<CTextbox&>(*items[1]).GetInset();
    EXPECT_EQ(inset.m_dLeft, 7.2);
    EXPECT_EQ(inset.m_dTop, 3.6);
}

TEST(VmlShapes, ChildrenAreTheirClasses)
{
    const auto shape = ReadShape(L"<v:shape><v:fill/><v:stroke/><v:textbox/><v:imagedata/><o:lock/><v:path/>"
                                 L"<v:shadow/><v:textpath/><v:formulas/><v:handles/><w10:wrap/></v:shape>");
    ASSERT_NE(shape, nullptr);
    const OOX::EElementType expected[] = {OOX::et_Vml_Fill,      OOX::et_Vml_Stroke,     OOX::et_Vml_Textbox,
                                          OOX::et_Vml_ImageData, OOX::et_VmlOffice_Lock, OOX::et_Vml_Path,
                                          OOX::et_Vml_Shadow,    OOX::et_Vml_TextPath,   OOX::et_Vml_Formulas,
                                          OOX::et_Vml_Handles,   OOX::et_VmlWord_Wrap};
    const auto& items = static_cast<CShape&>(*shape).items;
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->getType(), expected[i]) << i;
}

} // namespace
