#include "ooxml/word/SmallParts.h"

#include <algorithm>

namespace OOX {

// ------------------------------------------------------------- web settings

bool CWebSettings::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"webSettings");
}

void CWebSettings::ClearPart()
{
    ClearSchema(*this);
}

void CWebSettings::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}

void CWebSettings::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:webSettings";
    m_oRootNamespaces.Write(out, {L"mc", L"r", L"w", L"w14"}, {L"w14"});
    out += L">";
    WriteSchemaChildren(out, *this);
    out += L"</w:webSettings>";
}

// ------------------------------------------------------------- bibliography

bool CBibliography::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::B, L"Sources");
}

void CBibliography::ClearPart()
{
    ClearSchema(*this);
}

void CBibliography::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaElement(reader, *this);
}

void CBibliography::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<b:Sources";
    WriteSchemaAttributes(out, *this);
    m_oRootNamespaces.Write(out, {L"b"});
    const auto& declarations = m_oRootNamespaces.m_arrDeclarations;
    if (std::none_of(declarations.begin(), declarations.end(),
                     [](const auto& declaration) { return declaration.first.empty(); }))
        WriteAttributeAfterBlank(out, L"xmlns", NamespaceUri(ENamespace::B));
    out += L">";
    WriteSchemaChildren(out, *this);
    out += L"</b:Sources>";
}

// ---------------------------------------------------------- diagram drawing

bool CDiagramDrawing::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::Dsp, L"drawing");
}

void CDiagramDrawing::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}

void CDiagramDrawing::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<dsp:drawing";
    m_oRootNamespaces.Write(out, {L"dgm", L"dsp", L"a"});
    out += L">";
    WriteSchemaChildren(out, *this);
    out += L"</dsp:drawing>";
}

} // namespace OOX
