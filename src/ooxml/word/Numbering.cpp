#include "ooxml/word/Numbering.h"

namespace OOX {
namespace Numbering {

void CLvl::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CLvl::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"lvl", *this);
}
std::wstring CLvl::toXML() const
{
    return WordPart::WriteElement(L"w:lvl", *this);
}

void CAbstractNum::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CAbstractNum::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"abstractNum", *this);
}
std::wstring CAbstractNum::toXML() const
{
    return WordPart::WriteElement(L"w:abstractNum", *this);
}

void CNumLvl::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CNumLvl::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"lvlOverride", *this);
}
std::wstring CNumLvl::toXML() const
{
    return WordPart::WriteElement(L"w:lvlOverride", *this);
}

void CNum::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CNum::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"num", *this);
}
std::wstring CNum::toXML() const
{
    return WordPart::WriteElement(L"w:num", *this);
}

void CNumPicBullet::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen())
        return;
    ComplexTypes::ReadReaderAttributes(reader, *this);
    WordPart::KeepUnknownAttributes(reader, *this);
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.Is(ENamespace::W, L"drawing"))
            m_oDrawing = reader;
        else if (name.Is(ENamespace::W, L"pict"))
            m_oPict = reader;
        else if (std::wstring xml = Logic::CaptureOuterXml(reader); !xml.empty())
            m_arrUnknown.push_back(std::move(xml));
    }
}
void CNumPicBullet::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"numPicBullet", *this);
}
std::wstring CNumPicBullet::toXML() const
{
    // The schema allows one picture; both are written when both were read,
    // so nothing is lost (w:pict first, as in the schema's choice).
    std::wstring out = L"<w:numPicBullet";
    Logic::WriteMemberAttributes(out, *this);
    WordPart::WriteKeptAttributes(out, m_arrUnknownAttributes);
    out += L'>';
    if (m_oPict.IsInit())
        out += m_oPict->toXML();
    if (m_oDrawing.IsInit())
        out += m_oDrawing->toXML();
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    out += L"</w:numPicBullet>";
    return out;
}

} // namespace Numbering

namespace Word {

bool CNumbering::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"numbering");
}

void CNumbering::ClearPart()
{
    m_arrNumPicBullet.clear();
    m_arrAbstractNum.clear();
    m_arrNum.clear();
    m_oNumIdMacAtCleanup.reset();
    m_arrUnknown.clear();
}

void CNumbering::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.Is(ENamespace::W, L"numPicBullet"))
            m_arrNumPicBullet.push_back(std::make_unique<Numbering::CNumPicBullet>(reader));
        else if (name.Is(ENamespace::W, L"abstractNum"))
            m_arrAbstractNum.push_back(std::make_unique<Numbering::CAbstractNum>(reader));
        else if (name.Is(ENamespace::W, L"num"))
            m_arrNum.push_back(std::make_unique<Numbering::CNum>(reader));
        else if (name.Is(ENamespace::W, L"numIdMacAtCleanup"))
            m_oNumIdMacAtCleanup = reader;
        else if (std::wstring xml = Logic::CaptureOuterXml(reader); !xml.empty())
            m_arrUnknown.push_back(std::move(xml));
    }
}

std::wstring CNumbering::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w:numbering";
    m_oRootNamespaces.Write(out, {L"mc", L"r", L"w", L"w14"}, {L"w14"});
    out += L'>';
    WordPart::WriteChild(out, L"numPicBullet", m_arrNumPicBullet);
    WordPart::WriteChild(out, L"abstractNum", m_arrAbstractNum);
    WordPart::WriteChild(out, L"num", m_arrNum);
    WordPart::WriteChild(out, L"numIdMacAtCleanup", m_oNumIdMacAtCleanup);
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    out += L"</w:numbering>";
    return out;
}

} // namespace Word
} // namespace OOX
