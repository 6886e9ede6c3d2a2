#include "ooxml/word/ParagraphProperty.h"

#include "ooxml/types/AttributeRead.h"
#include "ooxml/word/PropertySupport.h"

#include <utility>

namespace OOX {
namespace Logic {

namespace {

bool IsKeptNamespace(ENamespace ns)
{
    return ns != ENamespace::W && ns != ENamespace::None;
}

void KeepExtension(std::vector<CRawElement>& kept, const XmlName& name, std::wstring xml)
{
    if (xml.empty())
        return; // a prefix that nothing binds: such text could not be written back
    CRawElement element;
    element.m_oName = name;
    element.m_sXml = std::move(xml);
    kept.push_back(std::move(element));
}

} // namespace

CParagraphProperty::CParagraphProperty() = default;
CParagraphProperty::CParagraphProperty(XmlUtils::CXmlLiteReader& reader)
{
    fromXML(reader);
}
CParagraphProperty::CParagraphProperty(const XmlUtils::CXmlNode& node)
{
    fromXML(node);
}
CParagraphProperty::CParagraphProperty(const CParagraphProperty& other) = default;
// Copy first, then take the copy over: the source may be owned by this
// object (the inner set of its own revision).
CParagraphProperty& CParagraphProperty::operator=(const CParagraphProperty& other)
{
    if (this != &other) {
        CParagraphProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CParagraphProperty::CParagraphProperty(CParagraphProperty&& other) noexcept = default;
CParagraphProperty& CParagraphProperty::operator=(CParagraphProperty&& other) noexcept = default;
CParagraphProperty::~CParagraphProperty() = default;

void CParagraphProperty::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.ns == ENamespace::W) {
            if (name.local == L"rPr" || name.local == L"sectPr" || name.local == L"pPrChange") {
                if (inPPrChange)
                    return;
                if (name.local == L"rPr")
                    m_oRPr = reader;
                else if (name.local == L"sectPr")
                    m_oSectPr = reader;
                else
                    m_oPPrChange = reader;
                return;
            }
            bool taken = false;
            ForEachChild([&](const wchar_t* local, auto member) {
                if (!taken && name.local == local) {
                    (this->*member) = reader;
                    taken = true;
                }
            });
            return;
        }
        if (IsKeptNamespace(name.ns))
            KeepExtension(m_arrExtensions, name, CaptureOuterXml(reader));
    });
}

void CParagraphProperty::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"pPr"))
        return;
    const auto read = [&node](const wchar_t* local, auto& member) {
        const XmlUtils::CXmlNode child = GetChildNode(node, ENamespace::W, local);
        if (child.IsValid())
            member = child;
    };
    ForEachChild([&](const wchar_t* local, auto member) { read(local, this->*member); });
    if (!inPPrChange) {
        read(L"rPr", m_oRPr);
        read(L"sectPr", m_oSectPr);
        read(L"pPrChange", m_oPPrChange);
    }
    ForEachChildNode(node, [&](const XmlName& name, const XmlUtils::CXmlNode& child) {
        if (!IsKeptNamespace(name.ns))
            return;
        ReadNodeThroughReader(child, [&](XmlUtils::CXmlLiteReader& reader) {
            KeepExtension(m_arrExtensions, ReaderName(reader), CaptureOuterXml(reader));
        });
    });
}

std::wstring CParagraphProperty::toXML() const
{
    std::wstring out = L"<w:pPr>";
    ForEachChild(
        [&](const wchar_t* local, auto member) { WriteChild(out, ENamespace::W, local, this->*member); });
    for (const auto& element : m_arrExtensions)
        out += element.m_sXml;
    if (!inPPrChange) {
        WriteChild(out, ENamespace::W, L"rPr", m_oRPr);
        WriteChild(out, ENamespace::W, L"sectPr", m_oSectPr);
        WriteChild(out, ENamespace::W, L"pPrChange", m_oPPrChange);
    }
    out += L"</w:pPr>";
    return out;
}

CParagraphProperty CParagraphProperty::Merge(const CParagraphProperty& first,
                                             const CParagraphProperty& second)
{
    CParagraphProperty result;
    ForEachChild([&](const wchar_t*, auto member) {
        result.*member = NSCommon::MergeNullable(first.*member, second.*member);
    });
    if (first.m_oInd.IsInit() && second.m_oInd.IsInit())
        result.m_oInd = ComplexTypes::Word::CInd::Merge(*first.m_oInd, *second.m_oInd);
    if (first.m_oSpacing.IsInit() && second.m_oSpacing.IsInit())
        result.m_oSpacing = ComplexTypes::Word::CSpacing::Merge(*first.m_oSpacing, *second.m_oSpacing);
    if (first.m_oPBdr.IsInit() && second.m_oPBdr.IsInit())
        result.m_oPBdr = CPBdr::Merge(*first.m_oPBdr, *second.m_oPBdr);
    result.m_oRPr = NSCommon::MergeNullable(first.m_oRPr, second.m_oRPr);
    result.m_oSectPr = NSCommon::MergeNullable(first.m_oSectPr, second.m_oSectPr);
    result.m_oPPrChange = NSCommon::MergeNullable(first.m_oPPrChange, second.m_oPPrChange);
    return result;
}

// ------------------------------------------------------------- w:pPrChange

CPPrChange::CPPrChange()
{
    m_pParPr.Init().inPPrChange = true;
}

CPPrChange::CPPrChange(XmlUtils::CXmlLiteReader& reader) : CPPrChange()
{
    fromXML(reader);
}
CPPrChange::CPPrChange(const XmlUtils::CXmlNode& node) : CPPrChange()
{
    fromXML(node);
}
CPPrChange::CPPrChange(const CPPrChange& other) = default;
// Copy first, then take the copy over: the source may be owned by this
// object (the inner set of its own revision).
CPPrChange& CPPrChange::operator=(const CPPrChange& other)
{
    if (this != &other) {
        CPPrChange copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CPPrChange::CPPrChange(CPPrChange&& other) noexcept = default;
CPPrChange& CPPrChange::operator=(CPPrChange&& other) noexcept = default;
CPPrChange::~CPPrChange() = default;

void CPPrChange::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadPropertyChange(reader, *this, m_pParPr, L"pPr");
}

void CPPrChange::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadPropertyChange(node, *this, m_pParPr, L"pPrChange", L"pPr");
}

std::wstring CPPrChange::toXML() const
{
    return WritePropertyChange(*this, m_pParPr, L"pPrChange");
}

} // namespace Logic
} // namespace OOX
