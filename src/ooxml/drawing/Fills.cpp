#include "ooxml/drawing/Fills.h"

#include "ooxml/drawing/Effects.h"

namespace OOX {
namespace Drawing {

void CBlip::Clear()
{
    ClearSchema(*this);
    m_arrEffects.clear();
    m_oExtLst.reset();
}

void CBlip::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaAttributes(reader, *this);
    const ChoiceRows effects = BlipEffectRows();
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::A, L"extLst"))
            m_oExtLst = reader;
        else
            ReadChoice(reader, FindChoice(effects.rows, effects.count, name), m_arrEffects);
    });
}

std::wstring CBlip::toXML() const
{
    std::wstring attributes;
    WriteSchemaAttributes(attributes, *this);
    std::wstring children;
    WriteList(children, m_arrEffects);
    if (m_oExtLst.IsInit())
        children += m_oExtLst->toXML();
    std::wstring out;
    WriteElement(out, L"a:blip", attributes, children);
    return out;
}

} // namespace Drawing
} // namespace OOX
