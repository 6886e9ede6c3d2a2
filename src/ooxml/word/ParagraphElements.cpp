#include "ooxml/word/ParagraphElements.h"

#include "ooxml/word/PropertySupport.h"
#include "ooxml/word/RunValueElements.h"

namespace OOX {
namespace Logic {

namespace {

// Newer producers name the sides start and end; they are the left and right
// sides of a left-to-right paragraph, as in w:ind.
const wchar_t* SideAlias(const std::wstring& local)
{
    if (local == L"start")
        return L"left";
    if (local == L"end")
        return L"right";
    return nullptr;
}

} // namespace

void CNumPr::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"ilvl"))
            m_oIlvl = reader;
        else if (name.Is(ENamespace::W, L"numId"))
            m_oNumID = reader;
        else if (name.Is(ENamespace::W, L"ins"))
            m_oIns = reader;
    });
}

void CNumPr::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"numPr"))
        return;
    const auto read = [&node](const wchar_t* local, auto& member) {
        const XmlUtils::CXmlNode child = GetChildNode(node, ENamespace::W, local);
        if (child.IsValid())
            member = child;
    };
    read(L"ilvl", m_oIlvl);
    read(L"ins", m_oIns);
    read(L"numId", m_oNumID);
}

std::wstring CNumPr::toXML() const
{
    std::wstring out = L"<w:numPr>";
    WriteChild(out, ENamespace::W, L"ilvl", m_oIlvl);
    WriteChild(out, ENamespace::W, L"numId", m_oNumID);
    WriteChild(out, ENamespace::W, L"ins", m_oIns);
    out += L"</w:numPr>";
    return out;
}

void CTabs::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"tab"))
            m_arrTabs.emplace_back(reader);
    });
}

void CTabs::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"tabs"))
        return;
    for (const XmlUtils::CXmlNode& child : GetChildNodes(node, ENamespace::W, L"tab"))
        m_arrTabs.emplace_back(child);
}

std::wstring CTabs::toXML() const
{
    std::wstring out = L"<w:tabs>";
    for (const auto& tab : m_arrTabs) {
        out += L"<w:tab ";
        out += tab.ToString();
        out += L"/>";
    }
    out += L"</w:tabs>";
    return out;
}

void CPBdr::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.ns != ENamespace::W)
            return;
        const wchar_t* alias = SideAlias(name.local);
        ForEachSide([&](const wchar_t* side, auto member) {
            if (name.local == side || (alias != nullptr && std::wstring(alias) == side))
                (this->*member) = reader;
        });
    });
}

void CPBdr::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"pBdr"))
        return;
    ForEachSide([&](const wchar_t* side, auto member) {
        XmlUtils::CXmlNode child = GetChildNode(node, ENamespace::W, side);
        if (!child.IsValid()) {
            const std::wstring local(side);
            if (local == L"left")
                child = GetChildNode(node, ENamespace::W, L"start");
            else if (local == L"right")
                child = GetChildNode(node, ENamespace::W, L"end");
        }
        if (child.IsValid())
            (this->*member) = child;
    });
}

std::wstring CPBdr::toXML() const
{
    std::wstring out = L"<w:pBdr>";
    ForEachSide([&](const wchar_t* side, auto member) { WriteChild(out, ENamespace::W, side, this->*member); });
    out += L"</w:pBdr>";
    return out;
}

CPBdr CPBdr::Merge(const CPBdr& first, const CPBdr& second)
{
    CPBdr result;
    ForEachSide([&](const wchar_t*, auto member) {
        result.*member = NSCommon::MergeNullable(first.*member, second.*member);
    });
    return result;
}

} // namespace Logic
} // namespace OOX
