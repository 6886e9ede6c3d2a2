#include "ooxml/word/RunProperty.h"

#include "ooxml/types/AttributeRead.h"
#include "ooxml/word/PropertySupport.h"

#include <algorithm>
#include <utility>

namespace OOX {
namespace Logic {

namespace {

// Where a kept child of another namespace stands among the others: the Word
// 2010 run effects in the order of their schema, anything else after them in
// the order read.
int ExtensionRank(const XmlName& name)
{
    static const wchar_t* const kW14Order[] = {L"glow",     L"shadow",     L"reflection",    L"textOutline",
                                               L"textFill", L"scene3d",    L"props3d",       L"ligatures",
                                               L"numForm",  L"numSpacing", L"stylisticSets", L"cntxtAlts"};
    if (name.ns == ENamespace::W14)
        for (int i = 0; i < static_cast<int>(sizeof(kW14Order) / sizeof(kW14Order[0])); ++i)
            if (name.local == kW14Order[i])
                return i;
    return 100;
}

XmlName W14Name(const wchar_t* local)
{
    return XmlName{ENamespace::W14, local};
}

bool IsModelledNamespace(ENamespace ns)
{
    return ns == ENamespace::W || ns == ENamespace::M;
}

} // namespace

CRunProperty::CRunProperty() = default;
CRunProperty::CRunProperty(XmlUtils::CXmlLiteReader& reader)
{
    fromXML(reader);
}
CRunProperty::CRunProperty(const XmlUtils::CXmlNode& node)
{
    fromXML(node);
}
CRunProperty::CRunProperty(const CRunProperty& other) = default;
// Copy first, then take the copy over: the source may be owned by this
// object (the inner set of its own revision).
CRunProperty& CRunProperty::operator=(const CRunProperty& other)
{
    if (this != &other) {
        CRunProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CRunProperty::CRunProperty(CRunProperty&& other) noexcept = default;
CRunProperty& CRunProperty::operator=(CRunProperty&& other) noexcept = default;
CRunProperty::~CRunProperty() = default;

void CRunProperty::KeepExtension(const XmlName& name, std::wstring xml)
{
    if (xml.empty())
        return; // a prefix that nothing binds: such text could not be written back
    if (name.Is(ENamespace::W14, L"textOutline")) {
        m_sTextOutline = xml;
        return;
    }
    if (name.Is(ENamespace::W14, L"textFill")) {
        m_sTextFill = xml;
        return;
    }
    CRawElement element;
    element.m_oName = name;
    element.m_sXml = std::move(xml);
    m_arrExtensions.push_back(std::move(element));
}

void CRunProperty::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"rPrChange")) {
            if (!inRPrChange)
                m_oRPrChange = reader;
            return;
        }
        // A style given as w:pStyle counts only while no w:rStyle was read.
        if (name.Is(ENamespace::W, L"pStyle")) {
            if (!m_oRStyle.IsInit())
                m_oRStyle = reader;
            return;
        }
        // The schema puts oMath in the main namespace; some producers write it
        // in the math one, whose prefix a styles or numbering root may not bind.
        if (name.Is(ENamespace::M, L"oMath")) {
            m_oOMath = reader;
            return;
        }
        bool taken = false;
        ForEachChild([&](ENamespace ns, const wchar_t* local, auto member) {
            if (!taken && name.Is(ns, local)) {
                (this->*member) = reader;
                taken = true;
            }
        });
        if (taken || IsModelledNamespace(name.ns) || name.ns == ENamespace::None)
            return;
        KeepExtension(name, CaptureOuterXml(reader));
    });
}

void CRunProperty::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"rPr"))
        return;
    ForEachChild([&](ENamespace ns, const wchar_t* local, auto member) {
        const XmlUtils::CXmlNode child = GetChildNode(node, ns, local);
        if (child.IsValid())
            (this->*member) = child;
    });
    if (!m_oOMath.IsInit()) {
        const XmlUtils::CXmlNode math = GetChildNode(node, ENamespace::M, L"oMath");
        if (math.IsValid())
            m_oOMath = math;
    }
    if (!inRPrChange) {
        const XmlUtils::CXmlNode change = GetChildNode(node, ENamespace::W, L"rPrChange");
        if (change.IsValid())
            m_oRPrChange = change;
    }
    if (!m_oRStyle.IsInit()) {
        const XmlUtils::CXmlNode style = GetChildNode(node, ENamespace::W, L"pStyle");
        if (style.IsValid())
            m_oRStyle = style;
    }
    // Kept children: every occurrence, in document order.
    ForEachChildNode(node, [&](const XmlName& name, const XmlUtils::CXmlNode& child) {
        if (IsModelledNamespace(name.ns) || name.ns == ENamespace::None)
            return;
        ReadNodeThroughReader(child, [&](XmlUtils::CXmlLiteReader& reader) {
            KeepExtension(ReaderName(reader), CaptureOuterXml(reader));
        });
    });
}

std::wstring CRunProperty::toXML() const
{
    std::wstring out = L"<w:rPr>";
    ForEachChild(
        [&](ENamespace ns, const wchar_t* local, auto member) { WriteChild(out, ns, local, this->*member); });

    struct Kept
    {
        int rank;
        const std::wstring* xml;
    };
    std::vector<Kept> kept;
    if (m_sTextOutline.IsInit())
        kept.push_back({ExtensionRank(W14Name(L"textOutline")), &*m_sTextOutline});
    if (m_sTextFill.IsInit())
        kept.push_back({ExtensionRank(W14Name(L"textFill")), &*m_sTextFill});
    for (const auto& element : m_arrExtensions)
        kept.push_back({ExtensionRank(element.m_oName), &element.m_sXml});
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.rank < b.rank; });
    for (const auto& k : kept)
        out += *k.xml;

    if (!inRPrChange)
        WriteChild(out, ENamespace::W, L"rPrChange", m_oRPrChange);
    out += L"</w:rPr>";
    return out;
}

CRunProperty CRunProperty::Merge(const CRunProperty& first, const CRunProperty& second)
{
    CRunProperty result;
    ForEachChild([&](ENamespace, const wchar_t*, auto member) {
        result.*member = NSCommon::MergeNullable(first.*member, second.*member);
    });
    return result;
}

// ------------------------------------------------------------- w:rPrChange

CRPrChange::CRPrChange()
{
    m_pRunPr.Init().inRPrChange = true;
}

CRPrChange::CRPrChange(XmlUtils::CXmlLiteReader& reader) : CRPrChange()
{
    fromXML(reader);
}
CRPrChange::CRPrChange(const XmlUtils::CXmlNode& node) : CRPrChange()
{
    fromXML(node);
}
CRPrChange::CRPrChange(const CRPrChange& other) = default;
// Copy first, then take the copy over: the source may be owned by this
// object (the inner set of its own revision).
CRPrChange& CRPrChange::operator=(const CRPrChange& other)
{
    if (this != &other) {
        CRPrChange copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CRPrChange::CRPrChange(CRPrChange&& other) noexcept = default;
CRPrChange& CRPrChange::operator=(CRPrChange&& other) noexcept = default;
CRPrChange::~CRPrChange() = default;

void CRPrChange::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadPropertyChange(reader, *this, m_pRunPr, L"rPr");
}

void CRPrChange::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadPropertyChange(node, *this, m_pRunPr, L"rPrChange", L"rPr");
}

std::wstring CRPrChange::toXML() const
{
    return WritePropertyChange(*this, m_pRunPr, L"rPrChange");
}

} // namespace Logic
} // namespace OOX
