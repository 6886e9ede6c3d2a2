#include "ooxml/word/FontTable.h"

namespace OOX {

namespace {

NSCommon::nullable_string ReadAttribute(XmlUtils::CXmlLiteReader& reader, const wchar_t* local)
{
    NSCommon::nullable_string value;
    ForEachAttribute(reader, [&](const XmlName& name, const std::wstring& text) {
        if (name.Is(ENamespace::W, local))
            value = text;
    });
    return value;
}

void ReadHex(XmlUtils::CXmlLiteReader& reader, const wchar_t* local,
             NSCommon::nullable<SimpleTypes::CLongHexNumber>& member)
{
    const NSCommon::nullable_string text = ReadAttribute(reader, local);
    if (text.IsInit())
        member = SimpleTypes::CLongHexNumber(*text);
}

void WriteVal(std::wstring& out, const wchar_t* name, const NSCommon::nullable_string& value)
{
    if (!value.IsInit())
        return;
    out += L"<";
    out += name;
    WriteAttributeAfterBlank(out, L"w:val", *value);
    out += L"/>";
}

} // namespace

void CFont::Reset()
{
    m_sName = L"Arial";
    m_oAltName.reset();
    m_oPanose.reset();
    m_oCharset.reset();
    m_oCharacterSet.reset();
    m_oFamily.reset();
    m_oNotTrueType.reset();
    m_oPitch.reset();
    m_oUsb0.reset();
    m_oUsb1.reset();
    m_oUsb2.reset();
    m_oUsb3.reset();
    m_oCsb0.reset();
    m_oCsb1.reset();
    m_arrEmbedded.clear();
}

void CFont::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    Reset();
    if (!ReaderIs(reader, ENamespace::W, L"font")) {
        SkipRestOfElement(reader);
        return;
    }
    const NSCommon::nullable_string name = ReadAttribute(reader, L"name");
    if (name.IsInit())
        m_sName = *name;
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName child = ReaderName(reader);
        if (child.ns != ENamespace::W) {
            m_arrEmbedded.emplace_back(reader);
            continue;
        }
        if (child.local == L"altName") {
            m_oAltName = ReadAttribute(reader, L"val");
        } else if (child.local == L"panose1") {
            m_oPanose = ReadAttribute(reader, L"val");
        } else if (child.local == L"charset") {
            m_oCharset = ReadAttribute(reader, L"val");
            m_oCharacterSet = ReadAttribute(reader, L"characterSet");
        } else if (child.local == L"family") {
            m_oFamily = ReadAttribute(reader, L"val");
        } else if (child.local == L"notTrueType") {
            const NSCommon::nullable_string value = ReadAttribute(reader, L"val");
            // An on/off element without w:val is on.
            m_oNotTrueType = SimpleTypes::COnOff<>(value.IsInit() ? *value : std::wstring(L"true"));
        } else if (child.local == L"pitch") {
            m_oPitch = ReadAttribute(reader, L"val");
        } else if (child.local == L"sig") {
            ReadHex(reader, L"usb0", m_oUsb0);
            ReadHex(reader, L"usb1", m_oUsb1);
            ReadHex(reader, L"usb2", m_oUsb2);
            ReadHex(reader, L"usb3", m_oUsb3);
            ReadHex(reader, L"csb0", m_oCsb0);
            ReadHex(reader, L"csb1", m_oCsb1);
        } else {
            m_arrEmbedded.emplace_back(reader);
            continue;
        }
        SkipRestOfElement(reader);
    }
}

void CFont::fromXML(const XmlUtils::CXmlNode& node)
{
    Reset();
    if (!node.IsValid())
        return;
    XmlUtils::CXmlLiteReader reader;
    std::wstring root = L"<dorvex-fonts";
    WriteAttributeAfterBlank(root, L"xmlns:w", PartNamespaceUri(L"w"));
    WriteAttributeAfterBlank(root, L"xmlns:r", PartNamespaceUri(L"r"));
    if (!reader.FromString(root + L">" + node.GetXml() + L"</dorvex-fonts>") || !reader.ReadNextElement() ||
        reader.IsEmptyElement() || !reader.ReadNextChildAtDepth(0))
        return;
    fromXML(reader);
}

std::wstring CFont::toXML() const
{
    // Children in schema order: altName, panose1, charset, family,
    // notTrueType, pitch, sig, then the embedded fonts.
    std::wstring out = L"<w:font";
    WriteAttributeAfterBlank(out, L"w:name", m_sName);
    out += L">";
    WriteVal(out, L"w:altName", m_oAltName);
    WriteVal(out, L"w:panose1", m_oPanose);
    if (m_oCharset.IsInit() || m_oCharacterSet.IsInit()) {
        out += L"<w:charset";
        if (m_oCharset.IsInit())
            WriteAttributeAfterBlank(out, L"w:val", *m_oCharset);
        if (m_oCharacterSet.IsInit())
            WriteAttributeAfterBlank(out, L"w:characterSet", *m_oCharacterSet);
        out += L"/>";
    }
    WriteVal(out, L"w:family", m_oFamily);
    if (m_oNotTrueType.IsInit()) {
        out += L"<w:notTrueType";
        WriteAttributeAfterBlank(out, L"w:val", m_oNotTrueType->ToString());
        out += L"/>";
    }
    WriteVal(out, L"w:pitch", m_oPitch);
    // Every signature attribute is required: a partial signature is not written.
    if (m_oUsb0.IsInit() && m_oUsb1.IsInit() && m_oUsb2.IsInit() && m_oUsb3.IsInit() && m_oCsb0.IsInit() &&
        m_oCsb1.IsInit()) {
        out += L"<w:sig";
        WriteAttributeAfterBlank(out, L"w:usb0", m_oUsb0->ToString());
        WriteAttributeAfterBlank(out, L"w:usb1", m_oUsb1->ToString());
        WriteAttributeAfterBlank(out, L"w:usb2", m_oUsb2->ToString());
        WriteAttributeAfterBlank(out, L"w:usb3", m_oUsb3->ToString());
        WriteAttributeAfterBlank(out, L"w:csb0", m_oCsb0->ToString());
        WriteAttributeAfterBlank(out, L"w:csb1", m_oCsb1->ToString());
        out += L"/>";
    }
    for (const CKeptElement& embedded : m_arrEmbedded)
        out += embedded.toXML();
    out += L"</w:font>";
    return out;
}

bool CFontTable::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"fonts");
}

void CFontTable::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        if (ReaderIs(reader, ENamespace::W, L"font"))
            m_arrFonts.emplace_back(reader);
        else
            SkipRestOfElement(reader);
    }
}

const CFont* CFontTable::Find(const std::wstring& name) const
{
    for (const CFont& font : m_arrFonts)
        if (font.m_sName == name)
            return &font;
    return nullptr;
}

std::wstring CFontTable::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w:fonts";
    m_oRootNamespaces.Write(out, {L"r", L"w"});
    out += L">";
    for (const CFont& font : m_arrFonts)
        out += font.toXML();
    out += L"</w:fonts>";
    return out;
}

} // namespace OOX
