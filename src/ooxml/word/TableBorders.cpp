#include "ooxml/word/TableBorders.h"

#include "ooxml/word/TablePropertyCommon.h"

namespace OOX {
namespace Logic {

template <class Value, class Traits>
void CTableEdges<Value, Traits>::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.ns != ENamespace::W)
            continue;
        if (name.local == L"left") {
            if (!Traits::StartWinsOnPull || !m_oStart.IsInit())
                m_oStart = reader;
            continue;
        }
        if (name.local == L"right") {
            if (!Traits::StartWinsOnPull || !m_oEnd.IsInit())
                m_oEnd = reader;
            continue;
        }
        bool matched = false;
        ForEachEdgeOf(*this, [&](const wchar_t* local, NSCommon::nullable<Value>& member) {
            if (!matched && name.local == local) {
                member = reader;
                matched = true;
            }
        });
    }
}

template <class Value, class Traits> void CTableEdges<Value, Traits>::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, Traits::Local))
        return;
    ForEachEdgeOf(*this, [&node](const wchar_t* local, NSCommon::nullable<Value>& member) {
        ReadChildNode(node, ENamespace::W, local, member);
    });
    if (!m_oEnd.IsInit())
        ReadChildNode(node, ENamespace::W, L"right", m_oEnd);
    if (!m_oStart.IsInit())
        ReadChildNode(node, ENamespace::W, L"left", m_oStart);
}

template <class Value, class Traits> std::wstring CTableEdges<Value, Traits>::toXML() const
{
    std::wstring out = L"<";
    out += Traits::Name;
    out += L'>';
    ForEachEdgeOf(*this, [&out](const wchar_t* local, const NSCommon::nullable<Value>& member) {
        WriteTablePropertyChild(out, local, member);
    });
    out += L"</";
    out += Traits::Name;
    out += L'>';
    return out;
}

template class CTableEdges<ComplexTypes::Word::CBorder, TblBordersTraits>;
template class CTableEdges<ComplexTypes::Word::CTblWidth, TblCellMarTraits>;
template class CTableEdges<ComplexTypes::Word::CBorder, TcBordersTraits>;
template class CTableEdges<ComplexTypes::Word::CTblWidth, TcMarTraits>;

} // namespace Logic
} // namespace OOX
