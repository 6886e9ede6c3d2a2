#include "ooxml/word/TableCellProperties.h"

#include "ooxml/word/TablePropertyCommon.h"

#include <utility>

namespace OOX {
namespace Logic {

// ------------------------------------------------------------------ CHeaders

void CHeaders::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        if (ReaderName(reader).Is(ENamespace::W, L"header"))
            m_arrHeaders.emplace_back(reader);
}

void CHeaders::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"headers"))
        return;
    for (const XmlUtils::CXmlNode& child : GetChildNodes(node, ENamespace::W, L"header"))
        m_arrHeaders.emplace_back(child);
}

std::wstring CHeaders::toXML() const
{
    std::wstring out = L"<w:headers>";
    for (const ComplexTypes::Word::CString_& header : m_arrHeaders) {
        out += L"<w:header ";
        out += header.ToString();
        out += L"/>";
    }
    out += L"</w:headers>";
    return out;
}

// ------------------------------------------------------ CTableCellProperties

namespace {

struct CellChildren
{
    CTableCellProperties& cell;
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        CTableCellProperties::ForEachChildOf(self.cell, f);
        CTableCellProperties::ForEachMarkOf(self.cell, f);
    }
};

bool IsCellChildName(const XmlName& name)
{
    if (name.ns != ENamespace::W)
        return false;
    if (name.local == CTableCellProperties::ChangeLocal || name.local == L"hmerge" || name.local == L"vmerge")
        return true;
    bool known = false;
    CTableCellProperties probe;
    CellChildren children{probe};
    CellChildren::ForEachChildOf(children,
                                 [&](const wchar_t* local, auto&) { known = known || name.local == local; });
    return known;
}

} // namespace

CTableCellProperties::CTableCellProperties() = default;
CTableCellProperties::CTableCellProperties(XmlUtils::CXmlLiteReader& reader)
{
    fromXML(reader);
}
CTableCellProperties::CTableCellProperties(const XmlUtils::CXmlNode& node)
{
    fromXML(node);
}
CTableCellProperties::CTableCellProperties(const CTableCellProperties& other) = default;
// Copy first, then take the copy over: a member-wise copy would free the
// revision record that holds the source before reading the rest of it.
CTableCellProperties& CTableCellProperties::operator=(const CTableCellProperties& other)
{
    if (this != &other) {
        CTableCellProperties copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CTableCellProperties::CTableCellProperties(CTableCellProperties&& other) noexcept = default;
CTableCellProperties& CTableCellProperties::operator=(CTableCellProperties&& other) noexcept = default;
CTableCellProperties::~CTableCellProperties() = default;

void CTableCellProperties::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    CellChildren children{*this};
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (ReadTablePropertyChild(reader, name, children))
            continue;
        if (name.Is(ENamespace::W, L"hmerge")) {
            m_oHMerge = reader;
            continue;
        }
        if (name.Is(ENamespace::W, L"vmerge")) {
            m_oVMerge = reader;
            continue;
        }
        if (name.Is(ENamespace::W, ChangeLocal)) {
            if (!inTcPrChange)
                m_oTcPrChange = reader;
            continue;
        }
        KeepUnknownChild(reader, m_arrUnknown);
    }
}

void CTableCellProperties::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, ElementLocal))
        return;
    CellChildren children{*this};
    ReadTablePropertyChildNodes(node, children);
    // The old lower-case spellings first, the schema's only when they are absent.
    ReadChildNode(node, ENamespace::W, L"hmerge", m_oHMerge);
    ReadChildNode(node, ENamespace::W, L"vmerge", m_oVMerge);
    if (!m_oHMerge.IsInit())
        ReadChildNode(node, ENamespace::W, L"hMerge", m_oHMerge);
    if (!m_oVMerge.IsInit())
        ReadChildNode(node, ENamespace::W, L"vMerge", m_oVMerge);
    if (!inTcPrChange)
        ReadChildNode(node, ENamespace::W, ChangeLocal, m_oTcPrChange);
    KeepUnknownChildNodes(node, m_arrUnknown, IsCellChildName);
}

std::wstring CTableCellProperties::toXML() const
{
    std::wstring out = L"<w:tcPr>";
    const auto write = [&out](const wchar_t* local, const auto& member) {
        WriteTablePropertyChild(out, local, member);
    };
    ForEachChildOf(*this, write);
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    ForEachMarkOf(*this, write);
    if (!inTcPrChange)
        WriteTablePropertyChild(out, ChangeLocal, m_oTcPrChange);
    out += L"</w:tcPr>";
    return out;
}

} // namespace Logic
} // namespace OOX
