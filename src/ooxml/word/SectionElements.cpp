#include "ooxml/word/SectionElements.h"

namespace OOX {
namespace Logic {

namespace {

void WriteOnOffDigit(std::wstring& out, const wchar_t* name,
                     const NSCommon::nullable<SimpleTypes::COnOff<>>& member)
{
    if (member.IsInit())
        WriteAttribute(out, name, member->ToStringMode(3));
}

} // namespace

// ------------------------------------------------------------------ CColumns

void CColumns::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        if (ReaderName(reader).Is(ENamespace::W, L"col"))
            m_oColumns.emplace_back(reader);
}

void CColumns::fromXML(const XmlUtils::CXmlNode& node)
{
    ComplexTypes::ReadNodeAttributes(node, *this);
    for (const XmlUtils::CXmlNode& child : GetChildNodes(node, ENamespace::W, L"col"))
        m_oColumns.emplace_back(child);
}

std::wstring CColumns::toXML() const
{
    std::wstring out = L"<w:cols ";
    ComplexTypes::WriteValue(out, L"w:num", m_oNum);
    WriteOnOffDigit(out, L"w:sep", m_oSep);
    if (m_oSpace.IsInit())
        WriteAttribute(out, L"w:space", NSCommon::IntToWide(m_oSpace->ToTwips()));
    WriteOnOffDigit(out, L"w:equalWidth", m_oEqualWidth);
    out += L'>';
    for (const ComplexTypes::Word::CColumn& column : m_oColumns) {
        out += L"<w:col ";
        out += column.ToString();
        out += L"/>";
    }
    out += L"</w:cols>";
    return out;
}

// ---------------------------------------------------------------- CNoteProps

template <class Pos> void CNoteProps<Pos>::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.ns != ENamespace::W)
            continue;
        if (name.local == L"numFmt")
            m_oNumFmt = reader;
        else if (name.local == L"numRestart")
            m_oNumRestart = reader;
        else if (name.local == L"numStart")
            m_oNumStart = reader;
        else if (name.local == L"pos")
            m_oPos = reader;
    }
}

template <class Pos> void CNoteProps<Pos>::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadChildNode(node, ENamespace::W, L"numFmt", m_oNumFmt);
    ReadChildNode(node, ENamespace::W, L"numRestart", m_oNumRestart);
    ReadChildNode(node, ENamespace::W, L"numStart", m_oNumStart);
    ReadChildNode(node, ENamespace::W, L"pos", m_oPos);
}

template <class Pos> std::wstring CNoteProps<Pos>::Write(const wchar_t* name) const
{
    std::wstring out = L"<";
    out += name;
    out += L'>';
    WriteEmptyElement(out, L"w:pos", m_oPos);
    WriteEmptyElement(out, L"w:numFmt", m_oNumFmt);
    WriteEmptyElement(out, L"w:numStart", m_oNumStart);
    WriteEmptyElement(out, L"w:numRestart", m_oNumRestart);
    out += L"</";
    out += name;
    out += L'>';
    return out;
}

template class CNoteProps<ComplexTypes::Word::CEdnPos>;
template class CNoteProps<ComplexTypes::Word::CFtnPos>;

// -------------------------------------------------------------- CPageBorders

void CPageBorders::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.ns != ENamespace::W)
            continue;
        if (name.local == L"bottom")
            m_oBottom = reader;
        else if (name.local == L"left")
            m_oLeft = reader;
        else if (name.local == L"right")
            m_oRight = reader;
        else if (name.local == L"top")
            m_oTop = reader;
    }
}

void CPageBorders::fromXML(const XmlUtils::CXmlNode& node)
{
    ComplexTypes::ReadNodeAttributes(node, *this);
    ReadChildNode(node, ENamespace::W, L"bottom", m_oBottom);
    ReadChildNode(node, ENamespace::W, L"left", m_oLeft);
    ReadChildNode(node, ENamespace::W, L"right", m_oRight);
    ReadChildNode(node, ENamespace::W, L"top", m_oTop);
}

std::wstring CPageBorders::toXML() const
{
    std::wstring out = L"<w:pgBorders ";
    ComplexTypes::WriteValue(out, L"w:display", m_oDisplay);
    ComplexTypes::WriteValue(out, L"w:offsetFrom", m_oOffsetFrom);
    ComplexTypes::WriteValue(out, L"w:zOrder", m_oZOrder);
    out += L'>';
    // The sides in schema order: top, left, bottom, right.
    WriteEmptyElement(out, L"w:top", m_oTop);
    WriteEmptyElement(out, L"w:left", m_oLeft);
    WriteEmptyElement(out, L"w:bottom", m_oBottom);
    WriteEmptyElement(out, L"w:right", m_oRight);
    out += L"</w:pgBorders>";
    return out;
}

} // namespace Logic
} // namespace OOX
