#include "ooxml/drawing/ThemePart.h"

#include "common/File.h"
#include "ooxml/package/PartName.h"

namespace OOX {

namespace {

const wchar_t kXmlDeclaration[] = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

} // namespace

// --------------------------------------------------------------- part base

bool CThemePartBase::ReadFrom(XmlUtils::CXmlLiteReader& reader)
{
    Clear();
    if (!reader.ReadNextElement() || !ReaderName(reader).Is(RootNamespace(), RootName()))
        return false;
    ReadRoot(reader);
    return !reader.HasError();
}

bool CThemePartBase::read(const CFilePath& path)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(FilePathText(path))) {
        Clear();
        return false;
    }
    return ReadFrom(reader);
}

bool CThemePartBase::ReadXml(const std::wstring& xml)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml)) {
        Clear();
        return false;
    }
    return ReadFrom(reader);
}

bool CThemePartBase::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    XmlUtils::CXmlSink xml;
    WriteXml(xml);
    if (!NSCommon::WriteAllBytes(FilePathText(path), xml.Bytes().data(), xml.size()))
        return false;
    if (!IFileContainer::Write(path, directory, content))
        return false;
    content.Registration(type().OverrideType(), directory, CFilePath(PartNameFile(path.GetPath())));
    return true;
}

std::wstring CThemePartBase::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

void CThemePartBase::WriteRootStart(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L'<';
    out += Logic::QualifiedName(RootNamespace(), RootName());
    // r: for the picture fills of the style lists.
    AppendNamespaceDeclarations(out, {ENamespace::A, ENamespace::R});
}

// ------------------------------------------------------------------- theme

void CTheme::Clear()
{
    ClearSchema(*this);
}

void CTheme::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaElement(reader, *this);
}

void CTheme::WriteXml(XmlUtils::CXmlSink& out) const
{
    WriteRootStart(out);
    WriteSchemaAttributes(out, *this);
    out += L'>';
    WriteSchemaChildren(out, *this);
    out += L"</a:theme>";
}

const Drawing::CColorScheme* CTheme::ColorScheme() const
{
    return m_oThemeElements.IsInit() ? m_oThemeElements->m_oClrScheme.GetPointer() : nullptr;
}

const Drawing::CFontScheme* CTheme::FontScheme() const
{
    return m_oThemeElements.IsInit() ? m_oThemeElements->m_oFontScheme.GetPointer() : nullptr;
}

// ---------------------------------------------------------- theme override

void CThemeOverride::Clear()
{
    ClearSchema(*this);
}

void CThemeOverride::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}

void CThemeOverride::WriteXml(XmlUtils::CXmlSink& out) const
{
    WriteRootStart(out);
    out += L'>';
    WriteSchemaChildren(out, *this);
    out += L"</a:themeOverride>";
}

} // namespace OOX
