#pragma once
// The non-visual properties every DrawingML object carries: its id, name,
// description, title and hidden flag with the hyperlinks followed on a
// click or on hovering (wp:docPr, pic:cNvPr, wps:cNvPr, dsp:cNvPr, a:cNvPr:
// one template, written back under the name it serves); the picture
// properties with their locks; the graphic-frame properties with theirs
// (the hyperlinks and their sounds are the text runs' own, TextRun.h).
// Attributes are kept only when read and
// written as read; unknown children kept.
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/TextRun.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/Numbers.h"

#include <vector>

namespace OOX {
namespace Drawing {

// Writes the element with the declaration of a prefix (by default its own)
// on its start tag, as producers do: the roots of document parts do not
// declare the DrawingML prefixes (a, pic, c, dgm), so a graphic, and the
// DrawingML children of a frame's own elements, stand in any part.
template <class C>
void WriteDeclaringPrefix(XmlUtils::CXmlSink& out, const C& self, ENamespace declared = C::kNamespace)
{
    const std::wstring name = Logic::QualifiedName(C::kNamespace, C::kLocalName);
    out += L'<';
    out += name;
    WriteAttributeAfterBlank(out, L"xmlns:" + std::wstring(ConventionalPrefix(declared)),
                             NamespaceUri(declared));
    WriteSchemaAttributes(out, self);
    out += L'>';
    WriteSchemaChildren(out, self);
    out += L"</";
    out += name;
    out += L'>';
}

// wp:docPr, pic:cNvPr, wps:cNvPr, dsp:cNvPr and a:cNvPr. The id is what
// other objects of the document refer to; a writer of a whole document
// keeps ids unique.
template <ENamespace Ns, EElementType Type>
class CNonVisualDrawingPropsT : public CSchemaElement<CNonVisualDrawingPropsT<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = Ns == ENamespace::WP ? L"docPr" : L"cNvPr";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CNonVisualDrawingPropsT;
        v.Attribute(ENamespace::None, L"id", &C::m_oId);
        v.Attribute(ENamespace::None, L"name", &C::m_sName);
        v.Attribute(ENamespace::None, L"descr", &C::m_sDescr);
        v.Attribute(ENamespace::None, L"hidden", &C::m_oHidden);
        v.Attribute(ENamespace::None, L"title", &C::m_sTitle);
        v.Child(ENamespace::A, L"hlinkClick", &C::m_oHlinkClick);
        v.Child(ENamespace::A, L"hlinkHover", &C::m_oHlinkHover);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    // wp:docPr stands outside the graphic, where no root declares a: its
    // hyperlinks and extensions need the declaration.
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        if (Ns == ENamespace::WP && (m_oHlinkClick.IsInit() || m_oHlinkHover.IsInit() || m_oExtLst.IsInit()))
            WriteDeclaringPrefix(out, *this, ENamespace::A);
        else
            CSchemaElement<CNonVisualDrawingPropsT>::WriteXml(out);
    }
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sName, m_sDescr, m_sTitle;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oHidden;
    NSCommon::nullable<CHyperlink> m_oHlinkClick;
    NSCommon::nullable<CHyperlinkHover> m_oHlinkHover;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CNonVisualDrawingProps = CNonVisualDrawingPropsT<ENamespace::WP, et_wp_docPr>;
using CPictureNonVisualDrawingProps = CNonVisualDrawingPropsT<ENamespace::Pic, et_pic_cNvPr>;
using CWpsNonVisualDrawingProps = CNonVisualDrawingPropsT<ENamespace::Wps, et_wps_cNvPr>;
using CDiagramNonVisualDrawingProps = CNonVisualDrawingPropsT<ENamespace::Dsp, et_dsp_cNvPr>;
using CShapeNonVisualDrawingProps = CNonVisualDrawingPropsT<ENamespace::A, et_a_cNvPr>;

// a:picLocks
class CPictureLocking : public CSchemaElement<CPictureLocking>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"picLocks";
    static constexpr EElementType kType = et_Drawing_PictureLocking;
    template <class V> static void Schema(V& v)
    {
        using C = CPictureLocking;
        v.Attribute(ENamespace::None, L"noGrp", &C::m_oNoGrp);
        v.Attribute(ENamespace::None, L"noSelect", &C::m_oNoSelect);
        v.Attribute(ENamespace::None, L"noRot", &C::m_oNoRot);
        v.Attribute(ENamespace::None, L"noChangeAspect", &C::m_oNoChangeAspect);
        v.Attribute(ENamespace::None, L"noMove", &C::m_oNoMove);
        v.Attribute(ENamespace::None, L"noResize", &C::m_oNoResize);
        v.Attribute(ENamespace::None, L"noEditPoints", &C::m_oNoEditPoints);
        v.Attribute(ENamespace::None, L"noAdjustHandles", &C::m_oNoAdjustHandles);
        v.Attribute(ENamespace::None, L"noChangeArrowheads", &C::m_oNoChangeArrowheads);
        v.Attribute(ENamespace::None, L"noChangeShapeType", &C::m_oNoChangeShapeType);
        v.Attribute(ENamespace::None, L"noCrop", &C::m_oNoCrop);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oNoGrp, m_oNoSelect, m_oNoRot, m_oNoChangeAspect,
        m_oNoMove, m_oNoResize, m_oNoEditPoints, m_oNoAdjustHandles, m_oNoChangeArrowheads,
        m_oNoChangeShapeType, m_oNoCrop;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:cNvPicPr and pic:cNvPicPr
template <ENamespace Ns, EElementType Type>
class CNonVisualPicturePropertiesT : public CSchemaElement<CNonVisualPicturePropertiesT<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"cNvPicPr";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CNonVisualPicturePropertiesT;
        v.Attribute(ENamespace::None, L"preferRelativeResize", &C::m_oPreferRelativeResize);
        v.Child(ENamespace::A, L"picLocks", &C::m_oPicLocks);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oPreferRelativeResize;
    NSCommon::nullable<CPictureLocking> m_oPicLocks;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CNonVisualPictureProperties = CNonVisualPicturePropertiesT<ENamespace::Pic, et_pic_cNvPicPr>;
using CShapeNonVisualPictureProperties = CNonVisualPicturePropertiesT<ENamespace::A, et_a_cNvPicPr>;

// a:graphicFrameLocks
class CGraphicalObjectFrameLocking : public CSchemaElement<CGraphicalObjectFrameLocking>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"graphicFrameLocks";
    static constexpr EElementType kType = et_Drawing_GraphicalObjectFrameLocking;
    template <class V> static void Schema(V& v)
    {
        using C = CGraphicalObjectFrameLocking;
        v.Attribute(ENamespace::None, L"noGrp", &C::m_oNoGrp);
        v.Attribute(ENamespace::None, L"noDrilldown", &C::m_oNoDrilldown);
        v.Attribute(ENamespace::None, L"noSelect", &C::m_oNoSelect);
        v.Attribute(ENamespace::None, L"noChangeAspect", &C::m_oNoChangeAspect);
        v.Attribute(ENamespace::None, L"noMove", &C::m_oNoMove);
        v.Attribute(ENamespace::None, L"noResize", &C::m_oNoResize);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    // It sits in wp:cNvGraphicFramePr, outside the graphic.
    void WriteXml(XmlUtils::CXmlSink& out) const override { WriteDeclaringPrefix(out, *this); }
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oNoGrp, m_oNoDrilldown, m_oNoSelect, m_oNoChangeAspect,
        m_oNoMove, m_oNoResize;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// wp:cNvGraphicFramePr
class CNonVisualGraphicFrameProperties : public CSchemaElement<CNonVisualGraphicFrameProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::WP;
    static constexpr const wchar_t* kLocalName = L"cNvGraphicFramePr";
    static constexpr EElementType kType = et_Drawing_NonVisualGraphicFrameProperties;
    template <class V> static void Schema(V& v)
    {
        using C = CNonVisualGraphicFrameProperties;
        v.Child(ENamespace::A, L"graphicFrameLocks", &C::m_oGraphicFrameLocks);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CGraphicalObjectFrameLocking> m_oGraphicFrameLocks;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
