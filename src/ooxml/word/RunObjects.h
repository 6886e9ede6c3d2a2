#pragma once
// What a run holds of legacy drawing: w:pict (a picture or shape drawn in
// VML), w:object (an embedded or linked OLE object with its VML
// presentation), w:control (a legacy form control whose part r:id names)
// and w:contentPart (ink or other content in a part of its own).
//
// A picture and an object hold their children in one list in document
// order: shape types, shapes, groups, the o:OLEObject, controls, every
// other VML element the model knows as its class, anything else kept as
// its XML in its place. Attributes the classes do not name are kept.
#include "ooxml/types/Measures.h"
#include "ooxml/vml/VmlOffice.h"
#include "ooxml/vml/VmlShapes.h"

#include <vector>

namespace OOX {
namespace Logic {

// w:control
class CControl : public Vml::CVmlElement<CControl>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"control";
    static constexpr EElementType kType = et_Logic_Control;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"name", &CControl::m_sName);
        v.Attribute(ENamespace::W, L"shapeid", &CControl::m_sShapeId);
        v.Attribute(ENamespace::R, L"id", &CControl::m_sRId);
        v.Unknown(&CControl::m_arrUnknown);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sShapeId; // the id of the VML shape that shows it
    NSCommon::nullable_string m_sRId;
    std::vector<CRawElement> m_arrUnknown;
};

// w:contentPart
class CContentPart : public Vml::CVmlElement<CContentPart>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"contentPart";
    static constexpr EElementType kType = et_Logic_ContentPart;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::R, L"id", &CContentPart::m_sRId);
        v.Unknown(&CContentPart::m_arrUnknown);
    }

    NSCommon::nullable_string m_sRId;
    std::vector<CRawElement> m_arrUnknown;
};

// w:pict
class CPicture : public Vml::CVmlChildList
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"pict";
    static constexpr EElementType kType = et_Logic_Picture;
    template <class V> static void Schema(V&) {}

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }
};

// w:object. The original size of the object's picture is kept as read.
class CObject : public Vml::CVmlChildList
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"object";
    static constexpr EElementType kType = et_Logic_Object;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"dxaOrig", &CObject::m_oDxaOrig);
        v.Attribute(ENamespace::W, L"dyaOrig", &CObject::m_oDyaOrig);
    }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }

    Vml::Kept<SimpleTypes::CTwipsMeasure> m_oDxaOrig;
    Vml::Kept<SimpleTypes::CTwipsMeasure> m_oDyaOrig;
};

} // namespace Logic
} // namespace OOX
