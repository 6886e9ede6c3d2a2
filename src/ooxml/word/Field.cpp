#include "ooxml/word/Field.h"

namespace OOX {
namespace Logic {

namespace {

// Calls onChild for every child element of the element the reader stands on.
template <class F> void ForEachChild(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild(ReaderName(reader));
}

// <name attributes/> for a held attribute-only child.
template <class T> void WriteChild(std::wstring& out, const wchar_t* name, const NSCommon::nullable<T>& child)
{
    if (!child.IsInit())
        return;
    out += L'<';
    out += name;
    out += L' ';
    out += child->ToString();
    out += L"/>";
}

template <class T> void ReadThroughReader(T& object, const XmlUtils::CXmlNode& node)
{
    ReadNodeThroughReader(node, [&object](XmlUtils::CXmlLiteReader& reader) { object.fromXML(reader); });
}

} // namespace

// ------------------------------------------------------------------ checkBox

void CFFCheckBox::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"size"))
            m_oSize = reader;
        else if (name.Is(ENamespace::W, L"sizeAuto"))
            m_oSizeAuto = reader;
        else if (name.Is(ENamespace::W, L"default"))
            m_oDefault = reader;
        else if (name.Is(ENamespace::W, L"checked"))
            m_oChecked = reader;
    });
}

void CFFCheckBox::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadThroughReader(*this, node);
}

std::wstring CFFCheckBox::toXML() const
{
    std::wstring out = L"<w:checkBox>";
    WriteChild(out, L"w:size", m_oSize);
    WriteChild(out, L"w:sizeAuto", m_oSizeAuto);
    WriteChild(out, L"w:default", m_oDefault);
    WriteChild(out, L"w:checked", m_oChecked);
    out += L"</w:checkBox>";
    return out;
}

// -------------------------------------------------------------------- ddList

void CFFDDList::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"result"))
            m_oResult = reader;
        else if (name.Is(ENamespace::W, L"default"))
            m_oDefault = reader;
        else if (name.Is(ENamespace::W, L"listEntry"))
            m_arrListEntry.emplace_back(reader);
    });
}

void CFFDDList::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadThroughReader(*this, node);
}

std::wstring CFFDDList::toXML() const
{
    std::wstring out = L"<w:ddList>";
    WriteChild(out, L"w:result", m_oResult);
    WriteChild(out, L"w:default", m_oDefault);
    for (const auto& entry : m_arrListEntry) {
        out += L"<w:listEntry ";
        out += entry.ToString();
        out += L"/>";
    }
    out += L"</w:ddList>";
    return out;
}

// ----------------------------------------------------------------- textInput

void CFFTextInput::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"type"))
            m_oType = reader;
        else if (name.Is(ENamespace::W, L"default"))
            m_oDefault = reader;
        else if (name.Is(ENamespace::W, L"maxLength"))
            m_oMaxLength = reader;
        else if (name.Is(ENamespace::W, L"format"))
            m_oFormat = reader;
    });
}

void CFFTextInput::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadThroughReader(*this, node);
}

std::wstring CFFTextInput::toXML() const
{
    std::wstring out = L"<w:textInput>";
    WriteChild(out, L"w:type", m_oType);
    WriteChild(out, L"w:default", m_oDefault);
    WriteChild(out, L"w:maxLength", m_oMaxLength);
    WriteChild(out, L"w:format", m_oFormat);
    out += L"</w:textInput>";
    return out;
}

// -------------------------------------------------------------------- ffData

void CFFData::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.ns != ENamespace::W)
            return;
        const std::wstring& n = name.local;
        if (n == L"name")
            m_oName = reader;
        else if (n == L"label")
            m_oLabel = reader;
        else if (n == L"tabIndex")
            m_oTabIndex = reader;
        else if (n == L"enabled")
            m_oEnabled = reader;
        else if (n == L"calcOnExit")
            m_oCalcOnExit = reader;
        else if (n == L"entryMacro")
            m_oEntryMacro = reader;
        else if (n == L"exitMacro")
            m_oExitMacro = reader;
        else if (n == L"helpText")
            m_oHelpText = reader;
        else if (n == L"statusText")
            m_oStatusText = reader;
        else if (n == L"checkBox")
            m_oCheckBox = reader;
        else if (n == L"ddList")
            m_oDDList = reader;
        else if (n == L"textInput")
            m_oTextInput = reader;
    });
}

void CFFData::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadThroughReader(*this, node);
}

std::wstring CFFData::toXML() const
{
    std::wstring out = L"<w:ffData>";
    WriteChild(out, L"w:name", m_oName);
    WriteChild(out, L"w:label", m_oLabel);
    WriteChild(out, L"w:tabIndex", m_oTabIndex);
    WriteChild(out, L"w:enabled", m_oEnabled);
    WriteChild(out, L"w:calcOnExit", m_oCalcOnExit);
    WriteChild(out, L"w:entryMacro", m_oEntryMacro);
    WriteChild(out, L"w:exitMacro", m_oExitMacro);
    WriteChild(out, L"w:helpText", m_oHelpText);
    WriteChild(out, L"w:statusText", m_oStatusText);
    if (m_oCheckBox.IsInit())
        out += m_oCheckBox->toXML();
    if (m_oDDList.IsInit())
        out += m_oDDList->toXML();
    if (m_oTextInput.IsInit())
        out += m_oTextInput->toXML();
    out += L"</w:ffData>";
    return out;
}

// ------------------------------------------------------------------- fldChar

void CFldChar::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"ffData"))
            m_oFFData = reader;
        else if (name.Is(ENamespace::W, L"fldData"))
            m_oFldData = reader;
        else if (name.Is(ENamespace::W, L"numberingChange"))
            m_oNumberingChange = reader;
    });
}

void CFldChar::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadThroughReader(*this, node);
}

std::wstring CFldChar::toXML() const
{
    std::wstring out = L"<w:fldChar";
    WriteMemberAttributes(out, *this);
    if (!m_oFldData.IsInit() && !m_oFFData.IsInit() && !m_oNumberingChange.IsInit())
        return out + L"/>";
    out += L'>';
    if (m_oFldData.IsInit())
        out += m_oFldData->toXML();
    if (m_oFFData.IsInit())
        out += m_oFFData->toXML();
    if (m_oNumberingChange.IsInit())
        out += m_oNumberingChange->toXML();
    out += L"</w:fldChar>";
    return out;
}

} // namespace Logic
} // namespace OOX
