// The Office (o:), word-processing (w10:) and spreadsheet (x:) extensions of
// VML, and the run-level wrappers that hold VML (w:pict, w:object,
// w:control, w:contentPart) and the settings' shape defaults: what was read
// comes back (attributes as read, children in document order, unknown
// attributes and children kept), each element becomes its class, and the
// values converters use mean what the text says.
#include "ooxml/vml/VmlOffice.h"
#include "../RoundTrip.h"
#include "../SchemaRoundTrip.h"
#include "ooxml/vml/VmlClientData.h"
#include "ooxml/vml/VmlWord.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/RunObjects.h"
#include "ooxml/word/ShapeDefaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace OOX;
using DorvexTest::XmlEquivalent;

// Reads the fragment's first element as the model does where it stands: a
// run's content, the settings' shape defaults, or a VML element.
std::unique_ptr<WritingElement> Read(const std::wstring& fragment)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(DorvexTest::WrapFragment(fragment)) || !reader.ReadNextElement() ||
        !reader.ReadNextChildAtDepth(0))
        return nullptr;
    const XmlName name = ReaderName(reader);
    std::unique_ptr<WritingElement> element;
    if (name.Is(ENamespace::W, L"shapeDefaults") || name.Is(ENamespace::W, L"hdrShapeDefaults"))
        element = NSCommon::MakeFrom<Settings::CShapeDefaults>(reader);
    else if (name.ns == ENamespace::W)
        element = Logic::CreateRunContent(reader);
    else
        element = Vml::CreateVmlElement(reader, name);
    if (element && (!reader.ReadNextChildAtDepth(0) || reader.GetNodeName() != DorvexTest::kSentinel))
        return nullptr; // the reader must end on the element's last node
    return element;
}

struct Case
{
    const char* what;
    EElementType type;
    const wchar_t* in;
    const wchar_t* out; // null: the same as in
};

const Case kCases[] = {
    {"an embedded object keeps its attributes as written and its children", et_VmlOffice_OLEObject,
     L"<o:OLEObject Type=\"Embed\" ProgID=\"Excel.Sheet.12\" ShapeID=\"ole_rId2\" DrawAspect=\"Content\" "
     L"ObjectID=\"_190544697\" r:id=\"rId2\" Extra=\"x\"><o:LinkType>EnhancedMetaFile</o:LinkType>"
     L"<o:LockedField>false</o:LockedField><o:FieldCodes>\\f 0 &amp; more</o:FieldCodes></o:OLEObject>",
     nullptr},
    {"a linked object", et_VmlOffice_OLEObject,
     L"<o:OLEObject Type=\"Link\" ProgID=\"Word.Document.12\" r:id=\"rId9\" UpdateMode=\"OnCall\"/>",
     nullptr},
    {"equation markup is kept", et_VmlOffice_EquationXml,
     L"<o:equationxml contentType=\"officeopenxmlmath\"><m:oMathPara><m:oMath><m:r><m:t>x&lt;1</m:t></m:r>"
     L"</m:oMath></m:oMathPara></o:equationxml>",
     nullptr},
    {"equation text is kept", et_VmlOffice_EquationXml,
     L"<o:equationxml contentType=\"mathml\">&lt;math&gt;x&lt;/math&gt;</o:equationxml>", nullptr},
    {"a lock keeps its flags; an unprefixed ext is another attribute", et_VmlOffice_Lock,
     L"<o:lock v:ext=\"edit\" position=\"t\" verticies=\"true\" aspectratio=\"f\" ext=\"view\"/>", nullptr},
    {"an extrusion keeps lengths in their units", et_VmlOffice_Extrusion,
     L"<o:extrusion v:ext=\"view\" on=\"t\" backdepth=\"20pt\" viewpoint=\"0,0\" viewpointorigin=\"0,0\" "
     L"skewangle=\"-90\" skewamt=\"30%\" color=\"#f00\" lightposition=\"-50000,-50000\"/>",
     nullptr},
    {"a callout", et_VmlOffice_Callout,
     L"<o:callout v:ext=\"edit\" on=\"t\" type=\"oneSegment\" gap=\"1mm\" angle=\"30\" drop=\"center\" "
     L"minusy=\"t\"/>",
     nullptr},
    {"a signature line keeps its ids as written", et_VmlOffice_SignatureLine,
     L"<o:signatureline v:ext=\"edit\" id=\"{8A3C6E4F-12B0-4D7A-9C55-0F1E2D3C4B5A}\" provid=\"not a guid\" "
     L"o:suggestedsigner=\"A &amp; B\" issignatureline=\"t\"/>",
     nullptr},
    {"skew, clip path, complex and ink", et_VmlOffice_Skew,
     L"<o:skew v:ext=\"edit\" on=\"t\" matrix=\"1,0,0,1,0,0\" offset=\"-.5,0\"/>", nullptr},
    {"a clip path", et_VmlOffice_ClipPath, L"<o:clippath o:v=\"m0,0l10,10x\"/>", nullptr},
    {"a complex", et_VmlOffice_Complex, L"<o:complex v:ext=\"view\"/>", nullptr},
    {"ink", et_VmlOffice_Ink, L"<o:ink i=\"AAAA\" annotation=\"t\" contentType=\"application/x-ink\"/>",
     nullptr},
    {"shape defaults: children in the schema's order", et_VmlOffice_ShapeDefaults,
     L"<o:shapedefaults v:ext=\"edit\" spidmax=\"2050\" style=\"mso-position-horizontal:center\" "
     L"fillcolor=\"#fc0\" strokecolor=\"red\" o:allowincell=\"f\"><v:fill color=\"#fc0\"/><v:stroke "
     L"weight=\"2pt\"/><v:textbox inset=\"0,0,0,0\"/><v:shadow on=\"t\"/><o:skew v:ext=\"edit\"/>"
     L"<o:extrusion v:ext=\"view\"/><o:callout v:ext=\"edit\"/><o:lock v:ext=\"edit\"/><o:colormru "
     L"v:ext=\"edit\" colors=\"#f90,red\"/><o:colormenu v:ext=\"edit\" fillcolor=\"#fc0\"/><o:later/>"
     L"</o:shapedefaults>",
     nullptr},
    {"shape layout with id map, regroup table and rules", et_VmlOffice_ShapeLayout,
     L"<o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" data=\"1,2\"/><o:regrouptable v:ext=\"edit\">"
     L"<o:entry new=\"1\" old=\"0\"/><o:entry new=\"2\" old=\"1\"/></o:regrouptable><o:rules v:ext=\"edit\">"
     L"<o:r id=\"V:Rule1\" type=\"connector\" idref=\"#l\"><o:proxy start=\"\" idref=\"#a\" "
     L"connectloc=\"3\"/>"
     L"<o:proxy end=\"\" idref=\"#b\" connectloc=\"1\"/></o:r></o:rules></o:shapelayout>",
     nullptr},
    {"an empty rule table keeps its tags", et_VmlOffice_ShapeLayout,
     L"<o:shapelayout><o:rules></o:rules></o:shapelayout>", L"<o:shapelayout><o:rules/></o:shapelayout>"},
    {"a diagram with its relations", et_VmlOffice_Diagram,
     L"<o:diagram v:ext=\"edit\" dgmstyle=\"0\" dgmscalex=\"65536\" constrainbounds=\"0,0,0,0\" "
     L"autoformat=\"t\">"
     L"<o:relationtable v:ext=\"edit\"><o:rel v:ext=\"edit\" idsrc=\"#a\" iddest=\"#a\"/><o:rel idsrc=\"#b\" "
     L"iddest=\"#a\" idcntr=\"#l\"/></o:relationtable></o:diagram>",
     nullptr},
    {"a wrap", et_VmlWord_Wrap,
     L"<w10:wrap type=\"square\" side=\"both\" anchorx=\"page\" anchory=\"text\"/>", nullptr},
    {"an anchor lock keeps whatever it holds", et_VmlWord_AnchorLock,
     L"<w10:anchorlock><o:x/></w10:anchorlock>", nullptr},
    {"a border keeps an unknown type as written", et_wd_bordertop,
     L"<w10:bordertop type=\"Single\" width=\"4\" shadow=\"true\"/>", nullptr},
    {"a border with prefixed attributes keeps them", et_wd_borderright,
     L"<w10:borderright w10:type=\"dot\" w10:width=\"8\"/>", nullptr},
    {"client data keeps every child in its order", et_Vml_ClientData,
     L"<x:ClientData ObjectType=\"Note\"><x:MoveWithCells/><x:SizeWithCells>False</x:SizeWithCells>"
     L"<x:Anchor>1, 15, 0, 2, 3, 15, 4, 16</x:Anchor><x:AutoFill>False</x:AutoFill><x:Row>0</x:Row>"
     L"<x:Column>1</x:Column></x:ClientData>",
     nullptr},
    {"stroke sides and the fill extension are their classes", et_Vml_Shape,
     L"<v:shape><v:stroke><o:left v:ext=\"view\" color=\"red\" althref=\"a.png\"/><o:column "
     L"on=\"f\"/></v:stroke>"
     L"<v:fill type=\"gradient\"><o:fill v:ext=\"view\" type=\"gradientUnscaled\"/></v:fill></v:shape>",
     L"<v:shape><v:stroke><o:left v:ext=\"view\" color=\"red\" o:althref=\"a.png\"/><o:column on=\"f\"/>"
     L"</v:stroke><v:fill type=\"gradient\"><o:fill v:ext=\"view\" type=\"gradientUnscaled\"/></v:fill>"
     L"</v:shape>"},
    {"a picture keeps its children in document order", et_Logic_Picture,
     L"<w:pict w14:anchorId=\"1A2B3C4D\"><v:shapetype id=\"t75\"/><v:shape type=\"#t75\"><v:imagedata "
     L"r:id=\"rId3\"/></v:shape><w:control r:id=\"rId5\" w:name=\"Box\" w:shapeid=\"s1\"/><v:rect/>"
     L"<o:lock/><w:later/></w:pict>",
     nullptr},
    {"an object writes its shape type, shape, OLE object and control in order", et_Logic_Object,
     L"<w:object w:dxaOrig=\"2561\" w:dyaOrig=\"1024\"><v:shapetype id=\"t\"/><v:shape id=\"ole\" "
     L"type=\"#t\" o:ole=\"\"><v:imagedata r:id=\"rId3\" o:title=\"\"/></v:shape><o:OLEObject Type=\"Embed\" "
     L"ProgID=\"Excel.Sheet.12\" ShapeID=\"ole\" r:id=\"rId2\"/><w:control r:id=\"rId4\" w:name=\"c\"/>"
     L"</w:object>",
     nullptr},
    {"an empty object stays empty", et_Logic_Object, L"<w:object/>", L"<w:object></w:object>"},
    {"a content part keeps what it holds", et_Logic_ContentPart,
     L"<w:contentPart r:id=\"rId7\"><w14:xfrm/></w:contentPart>", nullptr},
    {"the settings' shape defaults", et_w_shapeDefaults,
     L"<w:shapeDefaults><o:shapedefaults v:ext=\"edit\" spidmax=\"2050\"/><o:shapelayout v:ext=\"edit\">"
     L"<o:idmap v:ext=\"edit\" data=\"1\"/></o:shapelayout></w:shapeDefaults>",
     nullptr},
    {"the header shape defaults keep their name", et_w_hdrShapeDefaults,
     L"<w:hdrShapeDefaults><o:shapedefaults v:ext=\"edit\" spidmax=\"2050\"/></w:hdrShapeDefaults>", nullptr},
};

TEST(VmlOffice, RoundTrip)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto element = Read(c.in);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getType(), c.type);
        const std::wstring written = element->toXML();
        EXPECT_TRUE(XmlEquivalent(c.out != nullptr ? c.out : c.in, written));
        const auto again = Read(written);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(written, again->toXML()) << "a second pass changes the text";
    }
}

TEST(VmlOffice, ChildrenAreTheirClasses)
{
    const auto object = Read(L"<w:object><v:shapetype/><v:shape><o:lock/><o:signatureline/><w10:wrap/>"
                             L"<w10:anchorlock/><x:ClientData/><o:callout/></v:shape><o:OLEObject/>"
                             L"<w:control/><v:background/><w:drawing/></w:object>");
    ASSERT_NE(object, nullptr);
    const auto& items = static_cast<const Logic::CObject&>(*object).items;
    const EElementType expected[] = {et_Vml_ShapeType, et_Vml_Shape,      et_VmlOffice_OLEObject,
                                     et_Logic_Control, et_Vml_Background, et_Logic_RawElement};
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->getType(), expected[i]) << i;
    const EElementType inShape[] = {et_VmlOffice_Lock,     et_VmlOffice_SignatureLine, et_VmlWord_Wrap,
                                    et_VmlWord_AnchorLock, et_Vml_ClientData,          et_VmlOffice_Callout};
    const auto& shape = static_cast<const Vml::CShape&>(*items[1]);
    ASSERT_EQ(shape.items.size(), std::size(inShape));
    for (std::size_t i = 0; i < shape.items.size(); ++i)
        EXPECT_EQ(shape.items[i]->getType(), inShape[i]) << i;
}

TEST(VmlOffice, ValuesMeanWhatTheTextSays)
{
    const auto ole = Read(L"<o:OLEObject Type=\"link\"><o:LinkType>Png</o:LinkType><o:LockedField>t"
                          L"</o:LockedField></o:OLEObject>");
    const auto& object = static_cast<const VmlOffice::COLEObject&>(*ole);
    EXPECT_TRUE(object.IsLink());
    EXPECT_EQ(object.m_oLinkType->GetValue().GetValue(), SimpleTypes::olelinktypePng);
    EXPECT_EQ(object.m_oLockedField->GetValue().GetValue(), SimpleTypes::truefalseTrue);
    EXPECT_FALSE(static_cast<const VmlOffice::COLEObject&>(*Read(L"<o:OLEObject/>")).IsLink())
        << "an object without Type is embedded";

    const auto extrusion = Read(L"<o:extrusion backdepth=\"10pt\"/>");
    const auto& e = static_cast<const VmlOffice::CExtrusion&>(*extrusion);
    EXPECT_FALSE(e.IsOn());
    EXPECT_EQ(e.GetBackDepthPoints(), 10.0);
    EXPECT_EQ(e.GetForeDepthPoints(), 0.0);
    EXPECT_EQ(e.GetSkewAngle(), 225);
    EXPECT_EQ(e.GetFacet(), 30000);
    EXPECT_EQ(e.toXML(), L"<o:extrusion backdepth=\"10pt\"/>") << "defaults are not written";

    const auto defaults =
        Read(L"<o:shapedefaults><o:colormru colors=\"#f90, red,,blue,\"/></o:shapedefaults>");
    ASSERT_NE(defaults, nullptr);
    const auto& mru = static_cast<const VmlOffice::CShapeDefaults&>(*defaults).m_oColorMru;
    ASSERT_TRUE(mru.IsInit());
    const auto colors = mru->GetColors();
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors[0].GetRgb(), 0xFF9900u);
    EXPECT_EQ(colors[1].GetRgb(), 0xFF0000u);
    EXPECT_EQ(colors[2].GetRgb(), 0x0000FFu);

    const auto wrap = Read(L"<w10:wrap type=\"topAndBottom\"/>");
    EXPECT_EQ(static_cast<const VmlWord::CWrap&>(*wrap).m_oType->Get().GetValue(),
              SimpleTypes::Vml::wraptypeTopAndBottom);
}

TEST(VmlOffice, ClientDataValues)
{
    struct ClientCase
    {
        const wchar_t* children;
        bool move, size;
        int32_t row; // -1: none
        std::vector<int32_t> anchor;
    } const cases[] = {
        {L"<x:MoveWithCells/><x:SizeWithCells>False</x:SizeWithCells><x:Anchor>1, 15, 0, 2, 3, 15, 4, 16"
         L"</x:Anchor><x:Row>7</x:Row>",
         true,
         false,
         7,
         {1, 15, 0, 2, 3, 15, 4, 16}},
        {L"<x:Anchor>,5,,7,</x:Anchor><x:Row>-3x</x:Row>", false, false, -3, {5, 7}},
        {L"<x:Anchor> , 9</x:Anchor><x:Row></x:Row><x:SizeWithCells>anything</x:SizeWithCells>",
         false,
         true,
         0,
         {0, 9}},
        {L"", false, false, -1, {}},
    };
    for (const ClientCase& c : cases) {
        SCOPED_TRACE(DorvexTest::Detail::Narrow(c.children));
        const auto element = Read(std::wstring(L"<x:ClientData>") + c.children + L"</x:ClientData>");
        ASSERT_NE(element, nullptr);
        const auto& data = static_cast<const Vml::CClientData&>(*element);
        EXPECT_EQ(data.GetMoveWithCells(), c.move);
        EXPECT_EQ(data.GetSizeWithCells(), c.size);
        EXPECT_EQ(data.GetRow().IsInit() ? *data.GetRow() : -1, c.row);
        EXPECT_EQ(data.GetAnchorNumbers(), c.anchor);
    }
}

TEST(SchemaClasses, VmlOffice)
{
    using namespace OOX::VmlOffice;
    DorvexTest::ExpectSchemaRoundTrips<
        CCallout, CClipPath, CComplex, CExtrusion, CFill, CInk, CLock, CSignatureLine, CSkew, CStrokeLeft,
        CStrokeColumn, COLEObject, CColorMru, CColorMenu, CShapeDefaults, CIdMap, CEntry, CRegroupTable,
        CProxy, CR, CRules, CShapeLayout, CRelation, CRelationTable, CDiagram>();
    DorvexTest::ExpectSchemaRoundTrips<OOX::VmlWord::CWrap, OOX::VmlWord::CAnchorLock,
                                       OOX::VmlWord::CBorderTop, OOX::Logic::CControl,
                                       OOX::Logic::CContentPart>();
}

} // namespace
