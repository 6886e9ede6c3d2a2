#include "ooxml/word/TableRowProperties.h"

#include "ooxml/word/TablePropertyCommon.h"

#include <utility>

namespace OOX {
namespace Logic {

namespace {

// The row's own children and its revision marks, one list for the readers.
struct RowChildren
{
    CTableRowProperties& row;
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        CTableRowProperties::ForEachChildOf(self.row, f);
        CTableRowProperties::ForEachMarkOf(self.row, f);
    }
};

bool IsRowChildName(const XmlName& name)
{
    if (name.ns != ENamespace::W)
        return false;
    if (name.local == CTableRowProperties::ChangeLocal)
        return true;
    bool known = false;
    CTableRowProperties probe;
    RowChildren children{probe};
    RowChildren::ForEachChildOf(children,
                                [&](const wchar_t* local, auto&) { known = known || name.local == local; });
    return known;
}

} // namespace

CTableRowProperties::CTableRowProperties() = default;
CTableRowProperties::CTableRowProperties(XmlUtils::CXmlLiteReader& reader)
{
    fromXML(reader);
}
CTableRowProperties::CTableRowProperties(const XmlUtils::CXmlNode& node)
{
    fromXML(node);
}
CTableRowProperties::CTableRowProperties(const CTableRowProperties& other) = default;
// Copy first, then take the copy over: a member-wise copy would free the
// revision record that holds the source before reading the rest of it.
CTableRowProperties& CTableRowProperties::operator=(const CTableRowProperties& other)
{
    if (this != &other) {
        CTableRowProperties copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CTableRowProperties::CTableRowProperties(CTableRowProperties&& other) noexcept = default;
CTableRowProperties& CTableRowProperties::operator=(CTableRowProperties&& other) noexcept = default;
CTableRowProperties::~CTableRowProperties() = default;

void CTableRowProperties::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    RowChildren children{*this};
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (ReadTablePropertyChild(reader, name, children))
            continue;
        if (name.Is(ENamespace::W, ChangeLocal)) {
            if (!inTrPrChange)
                m_oTrPrChange = reader;
            continue;
        }
        KeepUnknownChild(reader, m_arrUnknown);
    }
}

void CTableRowProperties::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, ElementLocal))
        return;
    RowChildren children{*this};
    ReadTablePropertyChildNodes(node, children);
    if (!inTrPrChange)
        ReadChildNode(node, ENamespace::W, ChangeLocal, m_oTrPrChange);
    KeepUnknownChildNodes(node, m_arrUnknown, IsRowChildName);
}

std::wstring CTableRowProperties::toXML() const
{
    std::wstring out = L"<w:trPr>";
    const auto write = [&out](const wchar_t* local, const auto& member) {
        WriteTablePropertyChild(out, local, member);
    };
    ForEachChildOf(*this, write);
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    ForEachMarkOf(*this, write);
    if (!inTrPrChange)
        WriteTablePropertyChild(out, ChangeLocal, m_oTrPrChange);
    out += L"</w:trPr>";
    return out;
}

} // namespace Logic
} // namespace OOX
