#include "ooxml/word/TableProperty.h"

#include "ooxml/word/TablePropertyCommon.h"

#include <utility>

namespace OOX {
namespace Logic {

CTableProperty::CTableProperty() = default;
CTableProperty::CTableProperty(XmlUtils::CXmlLiteReader& reader)
{
    fromXML(reader);
}
CTableProperty::CTableProperty(const XmlUtils::CXmlNode& node)
{
    fromXML(node);
}
CTableProperty::CTableProperty(const CTableProperty& other) = default;
// Copy first, then take the copy over: a member-wise copy would free the
// revision record that holds the source before reading the rest of it.
CTableProperty& CTableProperty::operator=(const CTableProperty& other)
{
    if (this != &other) {
        CTableProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CTableProperty::CTableProperty(CTableProperty&& other) noexcept = default;
CTableProperty& CTableProperty::operator=(CTableProperty&& other) noexcept = default;
CTableProperty::~CTableProperty() = default;

void CTableProperty::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (ReadTablePropertyChild(reader, name, *this))
            continue;
        if (name.Is(ENamespace::W, ChangeLocal)) {
            if (!inTblPrChange)
                m_oTblPrChange = reader;
            continue;
        }
        KeepUnknownChild(reader, m_arrUnknown);
    }
}

void CTableProperty::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, ElementLocal))
        return;
    ReadTablePropertyChildNodes(node, *this);
    if (!inTblPrChange)
        ReadChildNode(node, ENamespace::W, ChangeLocal, m_oTblPrChange);
    KeepUnknownChildNodes(node, m_arrUnknown, [](const XmlName& name) {
        return IsTablePropertyChildName<CTableProperty>(name) || name.Is(ENamespace::W, ChangeLocal);
    });
}

std::wstring CTableProperty::toXML() const
{
    std::wstring out = L"<w:tblPr>";
    ForEachChildOf(*this, [&out](const wchar_t* local, const auto& member) {
        WriteTablePropertyChild(out, local, member);
    });
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    if (!inTblPrChange)
        WriteTablePropertyChild(out, ChangeLocal, m_oTblPrChange);
    out += L"</w:tblPr>";
    return out;
}

} // namespace Logic
} // namespace OOX
