#pragma once
// What a graphic frame shows when it is not a shape: a picture (pic:pic with
// its non-visual properties, its picture fill with the crop rectangle and
// its shape properties with rotation and flips), a chart (c:chart, whose
// part r:id names) and a diagram (dgm:relIds, the relationships of its data,
// layout, style and colour parts). Attributes are kept only when read and
// written as read; unknown children kept in their place.
#include "ooxml/drawing/NonVisual.h"
#include "ooxml/drawing/ShapeProperties.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// pic:nvPicPr
class CPictureNonVisual : public CSchemaElement<CPictureNonVisual>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Pic;
    static constexpr const wchar_t* kLocalName = L"nvPicPr";
    static constexpr EElementType kType = et_pic_nvPicPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::Pic, L"cNvPr", &CPictureNonVisual::m_oCNvPr);
        v.Child(ENamespace::Pic, L"cNvPicPr", &CPictureNonVisual::m_oCNvPicPr);
        v.Unknown(&CPictureNonVisual::m_arrUnknown);
    }
    NSCommon::nullable<CPictureNonVisualDrawingProps> m_oCNvPr;
    NSCommon::nullable<CNonVisualPictureProperties> m_oCNvPicPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// pic:pic. Its style and extension list are kept as their XML.
class CPicture : public CSchemaElement<CPicture>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Pic;
    static constexpr const wchar_t* kLocalName = L"pic";
    static constexpr EElementType kType = et_Drawing_Picture;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::Pic, L"nvPicPr", &CPicture::m_oNvPicPr);
        v.Child(ENamespace::Pic, L"blipFill", &CPicture::m_oBlipFill);
        v.Child(ENamespace::Pic, L"spPr", &CPicture::m_oSpPr);
        v.Unknown(&CPicture::m_arrUnknown);
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteDeclaringPrefix(out, *this); }
    NSCommon::nullable<CPictureNonVisual> m_oNvPicPr;
    NSCommon::nullable<CPictureBlipFill> m_oBlipFill;
    NSCommon::nullable<CPictureShapeProperties> m_oSpPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// c:chart: the reference to a chart part.
class CChart : public CSchemaElement<CChart>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::C;
    static constexpr const wchar_t* kLocalName = L"chart";
    static constexpr EElementType kType = et_Drawing_Chart;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::R, L"id", &CChart::m_sRId);
        v.Unknown(&CChart::m_arrUnknown);
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteDeclaringPrefix(out, *this); }
    NSCommon::nullable_string m_sRId;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// dgm:relIds: the parts of a diagram.
class CDiagrammParts : public CSchemaElement<CDiagrammParts>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Dgm;
    static constexpr const wchar_t* kLocalName = L"relIds";
    static constexpr EElementType kType = et_Drawing_DiagrammParts;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::R, L"dm", &CDiagrammParts::m_sDm);
        v.Attribute(ENamespace::R, L"lo", &CDiagrammParts::m_sLo);
        v.Attribute(ENamespace::R, L"qs", &CDiagrammParts::m_sQs);
        v.Attribute(ENamespace::R, L"cs", &CDiagrammParts::m_sCs);
        v.Unknown(&CDiagrammParts::m_arrUnknown);
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteDeclaringPrefix(out, *this); }
    NSCommon::nullable_string m_sDm, m_sLo, m_sQs, m_sCs;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
