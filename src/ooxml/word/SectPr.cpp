#include "ooxml/word/SectPr.h"

#include <utility>

namespace OOX {
namespace Logic {

// ------------------------------------------------------------- CSectPrChange

CSectPrChange::CSectPrChange()
{
    MarkInnerSection();
}

CSectPrChange::CSectPrChange(XmlUtils::CXmlLiteReader& reader)
{
    MarkInnerSection();
    fromXML(reader);
}

CSectPrChange::CSectPrChange(const XmlUtils::CXmlNode& node)
{
    MarkInnerSection();
    fromXML(node);
}

CSectPrChange::CSectPrChange(const CSectPrChange& other) = default;
CSectPrChange::CSectPrChange(CSectPrChange&& other) noexcept = default;
CSectPrChange& CSectPrChange::operator=(CSectPrChange&& other) noexcept = default;
CSectPrChange::~CSectPrChange() = default;

CSectPrChange& CSectPrChange::operator=(const CSectPrChange& other)
{
    if (this != &other) {
        CSectPrChange copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CSectPrChange::MarkInnerSection()
{
    m_oSectPr.Init();
    m_oSectPr->m_bSectPrChange = true;
}

void CSectPrChange::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        if (m_oSectPr.IsInit() && ReaderName(reader).Is(ENamespace::W, L"sectPr"))
            m_oSectPr->fromXML(reader); // several w:sectPr all read into the one inner section
}

void CSectPrChange::fromXML(const XmlUtils::CXmlNode& node)
{
    ComplexTypes::ReadNodeAttributes(node, *this);
    if (!m_oSectPr.IsInit())
        return;
    const XmlUtils::CXmlNode inner = GetChildNode(node, ENamespace::W, L"sectPr");
    if (inner.IsValid())
        m_oSectPr->fromXML(inner);
}

std::wstring CSectPrChange::toXML() const
{
    std::wstring out = L"<w:sectPrChange ";
    ComplexTypes::WriteValue(out, L"w:author", m_sAuthor);
    ComplexTypes::WriteValue(out, L"w:date", m_oDate);
    ComplexTypes::WriteValue(out, L"w:id", m_oId);
    ComplexTypes::WriteValue(out, L"qxuserid", m_sUserId);
    out += L'>';
    if (m_oSectPr.IsInit())
        out += m_oSectPr->toXML();
    out += L"</w:sectPrChange>";
    return out;
}

// ---------------------------------------------------------- CSectionProperty

CSectionProperty::CSectionProperty() = default;
CSectionProperty::CSectionProperty(XmlUtils::CXmlLiteReader& reader)
{
    fromXML(reader);
}
CSectionProperty::CSectionProperty(const XmlUtils::CXmlNode& node)
{
    fromXML(node);
}
CSectionProperty::CSectionProperty(const CSectionProperty& other) = default;
CSectionProperty::CSectionProperty(CSectionProperty&& other) noexcept = default;
CSectionProperty& CSectionProperty::operator=(CSectionProperty&& other) noexcept = default;
CSectionProperty::~CSectionProperty() = default;

CSectionProperty& CSectionProperty::operator=(const CSectionProperty& other)
{
    if (this != &other) {
        CSectionProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CSectionProperty::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.ns != ENamespace::W)
            continue;
        const std::wstring& n = name.local;
        if (n == L"bidi")
            m_oBidi = reader;
        else if (n == L"cols")
            m_oCols = reader;
        else if (n == L"docGrid")
            m_oDocGrid = reader;
        else if (n == L"endnotePr")
            m_oEndnotePr = reader;
        else if (n == L"footnotePr")
            m_oFootnotePr = reader;
        else if (n == L"formProt")
            m_oFormProt = reader;
        else if (n == L"lnNumType")
            m_oLnNumType = reader;
        else if (n == L"noEndnote")
            m_oNoEndnote = reader;
        else if (n == L"paperSrc")
            m_oPaperSrc = reader;
        else if (n == L"pgBorders")
            m_oPgBorders = reader;
        else if (n == L"pgMar")
            m_oPgMar = reader;
        else if (n == L"pgNumType")
            m_oPgNumType = reader;
        else if (n == L"pgSz")
            m_oPgSz = reader;
        else if (n == L"printerSettings")
            m_oPrinterSettings = reader;
        else if (n == L"rtlGutter")
            m_oRtlGutter = reader;
        else if (n == L"textDirection")
            m_oTextDirection = reader;
        else if (n == L"titlePg")
            m_oTitlePg = reader;
        else if (n == L"type")
            m_oType = reader;
        else if (n == L"vAlign")
            m_oVAlign = reader;
        else if (m_bSectPrChange)
            continue; // the inner section has no references and no revision
        else if (n == L"footerReference")
            m_oFooterReferences.emplace_back(reader);
        else if (n == L"headerReference")
            m_oHeaderReferences.emplace_back(reader);
        else if (n == L"sectPrChange")
            m_oSectPrChange = reader;
    }
}

void CSectionProperty::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!NodeName(node).Is(ENamespace::W, L"sectPr"))
        return;
    ComplexTypes::ReadNodeAttributes(node, *this);
    ReadChildNode(node, ENamespace::W, L"bidi", m_oBidi);
    ReadChildNode(node, ENamespace::W, L"cols", m_oCols);
    ReadChildNode(node, ENamespace::W, L"docGrid", m_oDocGrid);
    ReadChildNode(node, ENamespace::W, L"endnotePr", m_oEndnotePr);
    if (!m_bSectPrChange)
        for (const XmlUtils::CXmlNode& child : GetChildNodes(node, ENamespace::W, L"footerReference"))
            m_oFooterReferences.emplace_back(child);
    ReadChildNode(node, ENamespace::W, L"footnotePr", m_oFootnotePr);
    ReadChildNode(node, ENamespace::W, L"formProt", m_oFormProt);
    if (!m_bSectPrChange)
        for (const XmlUtils::CXmlNode& child : GetChildNodes(node, ENamespace::W, L"headerReference"))
            m_oHeaderReferences.emplace_back(child);
    ReadChildNode(node, ENamespace::W, L"lnNumType", m_oLnNumType);
    ReadChildNode(node, ENamespace::W, L"noEndnote", m_oNoEndnote);
    ReadChildNode(node, ENamespace::W, L"paperSrc", m_oPaperSrc);
    ReadChildNode(node, ENamespace::W, L"pgBorders", m_oPgBorders);
    ReadChildNode(node, ENamespace::W, L"pgMar", m_oPgMar);
    ReadChildNode(node, ENamespace::W, L"pgNumType", m_oPgNumType);
    ReadChildNode(node, ENamespace::W, L"pgSz", m_oPgSz);
    ReadChildNode(node, ENamespace::W, L"printerSettings", m_oPrinterSettings);
    ReadChildNode(node, ENamespace::W, L"rtlGutter", m_oRtlGutter);
    if (!m_bSectPrChange)
        ReadChildNode(node, ENamespace::W, L"sectPrChange", m_oSectPrChange);
    ReadChildNode(node, ENamespace::W, L"textDirection", m_oTextDirection);
    ReadChildNode(node, ENamespace::W, L"titlePg", m_oTitlePg);
    ReadChildNode(node, ENamespace::W, L"type", m_oType);
    ReadChildNode(node, ENamespace::W, L"vAlign", m_oVAlign);
}

std::wstring CSectionProperty::toXML() const
{
    std::wstring out = L"<w:sectPr ";
    ComplexTypes::WriteValue(out, L"w:rsidDel", m_oRsidDel);
    ComplexTypes::WriteValue(out, L"w:rsidR", m_oRsidR);
    ComplexTypes::WriteValue(out, L"w:rsidRPr", m_oRsidRPr);
    ComplexTypes::WriteValue(out, L"w:rsidSect", m_oRsidSect);
    out += L'>';

    // Children in the sequence of the schema.
    if (!m_bSectPrChange) {
        for (const ComplexTypes::Word::CHdrFtrRef& reference : m_oHeaderReferences)
            out += L"<w:headerReference " + reference.ToString() + L"/>";
        for (const ComplexTypes::Word::CHdrFtrRef& reference : m_oFooterReferences)
            out += L"<w:footerReference " + reference.ToString() + L"/>";
    }
    if (m_oFootnotePr.IsInit())
        out += m_oFootnotePr->toXML();
    if (m_oEndnotePr.IsInit())
        out += m_oEndnotePr->toXML();
    WriteEmptyElement(out, L"w:type", m_oType);
    WriteEmptyElement(out, L"w:pgSz", m_oPgSz);
    WriteEmptyElement(out, L"w:pgMar", m_oPgMar);
    WriteEmptyElement(out, L"w:paperSrc", m_oPaperSrc);
    if (m_oPgBorders.IsInit())
        out += m_oPgBorders->toXML();
    WriteEmptyElement(out, L"w:lnNumType", m_oLnNumType);
    WriteEmptyElement(out, L"w:pgNumType", m_oPgNumType);
    if (m_oCols.IsInit())
        out += m_oCols->toXML();
    WriteEmptyElement(out, L"w:formProt", m_oFormProt);
    WriteEmptyElement(out, L"w:vAlign", m_oVAlign);
    WriteEmptyElement(out, L"w:noEndnote", m_oNoEndnote);
    WriteEmptyElement(out, L"w:titlePg", m_oTitlePg);
    WriteEmptyElement(out, L"w:textDirection", m_oTextDirection);
    WriteEmptyElement(out, L"w:bidi", m_oBidi);
    WriteEmptyElement(out, L"w:rtlGutter", m_oRtlGutter);
    WriteEmptyElement(out, L"w:docGrid", m_oDocGrid);
    WriteEmptyElement(out, L"w:printerSettings", m_oPrinterSettings);
    if (!m_bSectPrChange && m_oSectPrChange.IsInit())
        out += m_oSectPrChange->toXML();

    out += L"</w:sectPr>";
    return out;
}

} // namespace Logic
} // namespace OOX
