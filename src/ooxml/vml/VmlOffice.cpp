#include "ooxml/vml/VmlOffice.h"

#include "common/WideString.h"
#include "ooxml/types/ValueText.h"
#include "ooxml/vml/VmlClientData.h"
#include "ooxml/vml/VmlWord.h"

#include <algorithm>
#include <cstdint>

namespace OOX {
namespace {

std::wstring Trimmed(std::wstring_view text)
{
    return std::wstring(SimpleTypes::ValueText::Trim(text));
}

} // namespace

namespace VmlOffice {
namespace {

// The content of the element the reader stands on as XML text: text
// escaped, child elements with the declarations they need. The reader ends
// on the element's end tag (or stays on an empty element).
std::wstring ReadContentXml(XmlUtils::CXmlLiteReader& reader)
{
    std::wstring xml;
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return xml;
    const int depth = reader.GetDepth();
    while (reader.ReadNextNode()) {
        const int type = reader.GetNodeType();
        if (type == XmlUtils::XmlNodeType_EndElement && reader.GetDepth() <= depth)
            break;
        if (type == XmlUtils::XmlNodeType_Text || type == XmlUtils::XmlNodeType_CDATA ||
            type == XmlUtils::XmlNodeType_Whitespace || type == XmlUtils::XmlNodeType_SignificantWhitespace)
            xml += NSCommon::EscapeXmlText(reader.GetNodeValue(), NSCommon::XmlEscapeContext::Text);
        else if (type == XmlUtils::XmlNodeType_Element)
            xml += Logic::CaptureOuterXml(reader);
    }
    return xml;
}

template <class T> std::unique_ptr<WritingElement> Make(XmlUtils::CXmlLiteReader& reader)
{
    auto element = std::make_unique<T>();
    element->fromXML(reader);
    return element;
}

using Factory = std::unique_ptr<WritingElement> (*)(XmlUtils::CXmlLiteReader&);

struct Row
{
    ENamespace ns;
    const wchar_t* local;
    Factory make;
};

// The extension elements a shape, a group or a run's picture or object
// holds as objects.
const Row kExtensions[] = {
    {ENamespace::O, L"OLEObject", &Make<COLEObject>},
    {ENamespace::O, L"bottom", &Make<CStrokeBottom>},
    {ENamespace::O, L"callout", &Make<CCallout>},
    {ENamespace::O, L"clippath", &Make<CClipPath>},
    {ENamespace::O, L"column", &Make<CStrokeColumn>},
    {ENamespace::O, L"complex", &Make<CComplex>},
    {ENamespace::O, L"diagram", &Make<CDiagram>},
    {ENamespace::O, L"equationxml", &Make<CEquationXml>},
    {ENamespace::O, L"extrusion", &Make<CExtrusion>},
    {ENamespace::O, L"fill", &Make<CFill>},
    {ENamespace::O, L"ink", &Make<CInk>},
    {ENamespace::O, L"left", &Make<CStrokeLeft>},
    {ENamespace::O, L"lock", &Make<CLock>},
    {ENamespace::O, L"right", &Make<CStrokeRight>},
    {ENamespace::O, L"shapedefaults", &Make<CShapeDefaults>},
    {ENamespace::O, L"shapelayout", &Make<CShapeLayout>},
    {ENamespace::O, L"signatureline", &Make<CSignatureLine>},
    {ENamespace::O, L"skew", &Make<CSkew>},
    {ENamespace::O, L"top", &Make<CStrokeTop>},
    {ENamespace::W10, L"wrap", &Make<VmlWord::CWrap>},
    {ENamespace::W10, L"anchorlock", &Make<VmlWord::CAnchorLock>},
    {ENamespace::W10, L"bordertop", &Make<VmlWord::CBorderTop>},
    {ENamespace::W10, L"borderleft", &Make<VmlWord::CBorderLeft>},
    {ENamespace::W10, L"borderbottom", &Make<VmlWord::CBorderBottom>},
    {ENamespace::W10, L"borderright", &Make<VmlWord::CBorderRight>},
    {ENamespace::X, L"ClientData", &Make<Vml::CClientData>},
};

} // namespace

template <EElementType Type, const wchar_t* Name, class T>
void CTextValue<Type, Name, T>::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::KeepUnknownAttributes<CTextValue>(reader, m_arrUnknownAttributes);
    m_sText.clear();
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    m_sText = reader.GetElementText();
    if (reader.GetDepth() > depth) // the text ended at a nested element
        reader.SkipToElementEnd(depth);
}

template <EElementType Type, const wchar_t* Name, class T>
void CTextValue<Type, Name, T>::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<o:";
    out += Name;
    WordPart::WriteKeptAttributes(out, m_arrUnknownAttributes);
    out += L'>';
    out.WriteEscaped(m_sText, NSCommon::XmlEscapeContext::Text);
    out += L"</o:";
    out += Name;
    out += L'>';
}

template class CTextValue<et_VmlOffice_FieldCodes, TextName::kFieldCodes, std::wstring>;
template class CTextValue<et_VmlOffice_LinkType, TextName::kLinkType, SimpleTypes::COLELinkType>;
template class CTextValue<et_VmlOffice_LockedField, TextName::kLockedField, TrueFalse>;

void CEquationXml::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaAttributes(reader, *this);
    WordPart::KeepUnknownAttributes<CEquationXml>(reader, m_arrUnknownAttributes);
    m_sContentXml = ReadContentXml(reader);
}

void CEquationXml::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<o:equationxml";
    WriteSchemaAttributes(out, *this);
    WordPart::WriteKeptAttributes(out, m_arrUnknownAttributes);
    if (m_sContentXml.empty()) {
        out += L"/>";
        return;
    }
    out += L'>';
    out += m_sContentXml;
    out += L"</o:equationxml>";
}

std::vector<Color> CColorMru::GetColors() const
{
    std::vector<Color> colors;
    if (!m_sColors.IsInit())
        return colors;
    const std::wstring& text = *m_sColors;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L',', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring piece = Trimmed(text.substr(start, end - start));
        if (!piece.empty()) {
            Color color;
            color.FromString(piece);
            colors.push_back(color);
        }
        start = end + 1;
    }
    return colors;
}

std::unique_ptr<WritingElement> CreateOfficeElement(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    for (const Row& row : kExtensions)
        if (name.Is(row.ns, row.local))
            return row.make(reader);
    return nullptr;
}

} // namespace VmlOffice

namespace Vml {

NSCommon::nullable_string CClientData::GetText(std::wstring_view local) const
{
    for (const Logic::CRawElement& item : m_arrItems) {
        if (!item.Is(ENamespace::X, local))
            continue;
        XmlUtils::CXmlLiteReader reader;
        if (!reader.FromString(item.m_sXml) || !reader.ReadNextElement())
            return NSCommon::nullable_string(std::wstring());
        return NSCommon::nullable_string(reader.IsEmptyElement() ? std::wstring() : reader.GetElementText());
    }
    return NSCommon::nullable_string();
}

bool CClientData::GetFlag(std::wstring_view local) const
{
    const NSCommon::nullable_string text = GetText(local);
    if (!text.IsInit())
        return false;
    const std::wstring value = Trimmed(*text);
    return !(value == L"f" || value == L"0" || value == L"false" || value == L"False" || value == L"off");
}

namespace {

int32_t LeadingNumber(const std::wstring& text)
{
    const std::wstring value = Trimmed(text);
    std::size_t at = 0;
    bool negative = false;
    if (at < value.size() && (value[at] == L'-' || value[at] == L'+'))
        negative = value[at++] == L'-';
    int64_t number = 0;
    for (; at < value.size() && value[at] >= L'0' && value[at] <= L'9'; ++at)
        number = std::min<int64_t>(number * 10 + (value[at] - L'0'), INT32_MAX);
    return static_cast<int32_t>(negative ? -number : number);
}

} // namespace

NSCommon::nullable<int32_t> CClientData::GetNumber(std::wstring_view local) const
{
    const NSCommon::nullable_string text = GetText(local);
    if (!text.IsInit())
        return NSCommon::nullable<int32_t>();
    return NSCommon::nullable<int32_t>(LeadingNumber(*text));
}

std::vector<int32_t> CClientData::GetAnchorNumbers() const
{
    std::vector<int32_t> numbers;
    const NSCommon::nullable_string text = GetText(L"Anchor");
    if (!text.IsInit())
        return numbers;
    std::size_t start = 0;
    while (start <= text->size()) {
        std::size_t end = text->find(L',', start);
        if (end == std::wstring::npos)
            end = text->size();
        if (end > start)
            numbers.push_back(LeadingNumber(text->substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

} // namespace Vml
} // namespace OOX
