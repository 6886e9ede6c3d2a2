#pragma once
// w:shapeDefaults and w:hdrShapeDefaults of the settings: the VML shape
// defaults and shape layout of the body and of the headers and footers
// (o:shapedefaults, o:shapelayout). One class serves both names and keeps
// which one it was read as; children of other names are kept after these.
#include "ooxml/vml/VmlOffice.h"

#include <vector>

namespace OOX {
namespace Settings {

class CShapeDefaults : public WritingElement
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::O, L"shapedefaults", &CShapeDefaults::m_oShapeDefaults);
        v.Child(ENamespace::O, L"shapelayout", &CShapeDefaults::m_oShapeLayout);
        v.Unknown(&CShapeDefaults::m_arrUnknown);
    }

    CShapeDefaults() = default;
    explicit CShapeDefaults(EElementType kind) : m_eKind(kind) {}

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    // et_w_shapeDefaults or et_w_hdrShapeDefaults.
    EElementType getType() const override { return m_eKind; }

    EElementType m_eKind = et_w_shapeDefaults;
    NSCommon::nullable<VmlOffice::CShapeDefaults> m_oShapeDefaults;
    NSCommon::nullable<VmlOffice::CShapeLayout> m_oShapeLayout;
    std::vector<Logic::CRawElement> m_arrUnknown;
    std::vector<Vml::CKeptAttribute> m_arrUnknownAttributes;
};

} // namespace Settings
} // namespace OOX
