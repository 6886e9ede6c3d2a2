#pragma once
// The shapes a diagram drawing part caches (dsp:drawing): its shape tree
// (dsp:spTree) of shapes (dsp:sp) and nested groups (dsp:grpSp), each shape
// with its DrawingML properties, style, text body and text transform. Read
// and written back: the children the model knows in schema order, the
// members of a tree in document order, anything else kept as XML.
#include "ooxml/drawing/NonVisual.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/ShapeStyle.h"
#include "ooxml/drawing/TextBody.h"
#include "ooxml/word/WordShapes.h"

#include <cstddef>

namespace OOX {
namespace Drawing {

using CDiagramTextBody = CTextBodyT<ENamespace::Dsp, et_dsp_txBody>;

} // namespace Drawing

namespace Diagram {

// dsp:nvSpPr. The shape locks stay XML until modelled.
class CShapeNonVisual : public CSchemaElement<CShapeNonVisual>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Dsp;
    static constexpr const wchar_t* kLocalName = L"nvSpPr";
    static constexpr EElementType kType = et_dsp_nvSpPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::Dsp, L"cNvPr", &CShapeNonVisual::m_oCNvPr);
        v.Child(ENamespace::Dsp, L"cNvSpPr", &CShapeNonVisual::m_oCNvSpPr);
        v.Unknown(&CShapeNonVisual::m_arrUnknown);
    }
    NSCommon::nullable<Drawing::CDiagramNonVisualDrawingProps> m_oCNvPr;
    NSCommon::nullable<Logic::CRawElement> m_oCNvSpPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// dsp:nvGrpSpPr
using CGroupShapeNonVisual =
    Drawing::CGroupShapeNonVisualT<ENamespace::Dsp, et_dsp_nvGrpSpPr, Drawing::CDiagramNonVisualDrawingProps>;

// dsp:sp: modelId ties the shape to its point in the diagram's data.
class CShape : public CSchemaElement<CShape>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Dsp;
    static constexpr const wchar_t* kLocalName = L"sp";
    static constexpr EElementType kType = et_Diagram_Shape;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"modelId", &CShape::m_sModelId);
        v.Child(ENamespace::Dsp, L"nvSpPr", &CShape::m_oNvSpPr);
        v.Child(ENamespace::Dsp, L"spPr", &CShape::m_oSpPr);
        v.Child(ENamespace::Dsp, L"style", &CShape::m_oStyle);
        v.Child(ENamespace::Dsp, L"txBody", &CShape::m_oTxBody);
        v.Child(ENamespace::Dsp, L"txXfrm", &CShape::m_oTxXfrm);
        v.Unknown(&CShape::m_arrUnknown); // dsp:extLst stands here
    }
    NSCommon::nullable_string m_sModelId;
    NSCommon::nullable<CShapeNonVisual> m_oNvSpPr;
    NSCommon::nullable<Drawing::CDiagramShapeProperties> m_oSpPr;
    NSCommon::nullable<Drawing::CDiagramShapeStyle> m_oStyle;
    NSCommon::nullable<Drawing::CDiagramTextBody> m_oTxBody;
    NSCommon::nullable<Drawing::CDiagramTextTransform> m_oTxXfrm;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The members of a shape tree or group: shapes and nested groups.
const Logic::ShapeMemberRow* ShapeTreeMemberRows(std::size_t& count);

namespace DiagramName {
inline constexpr wchar_t kSpTree[] = L"spTree";
inline constexpr wchar_t kGrpSp[] = L"grpSp";
} // namespace DiagramName

// dsp:spTree and dsp:grpSp
template <const wchar_t* Name, EElementType Type>
class CShapeTreeT : public Logic::CShapeContainer<CShapeTreeT<Name, Type>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::Dsp;
    static constexpr const wchar_t* kLocalName = Name;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::Dsp, L"nvGrpSpPr", &CShapeTreeT::m_oNvGrpSpPr);
        v.Child(ENamespace::Dsp, L"grpSpPr", &CShapeTreeT::m_oGrpSpPr);
    }
    static const Logic::ShapeMemberRow* MemberRows(std::size_t& count) { return ShapeTreeMemberRows(count); }

    NSCommon::nullable<CGroupShapeNonVisual> m_oNvGrpSpPr;
    NSCommon::nullable<Drawing::CDiagramGroupShapeProperties> m_oGrpSpPr;
};

using CShapeTree = CShapeTreeT<DiagramName::kSpTree, et_Diagram_ShapeTree>;
using CGroupShape = CShapeTreeT<DiagramName::kGrpSp, et_dsp_grpSp>;

} // namespace Diagram
} // namespace OOX
