#pragma once
// The theme part (root a:theme) of word-processing, spreadsheet and
// presentation packages, and the theme-override part (root
// a:themeOverride) of charts and diagrams. Both read their file with the
// pull reader into the theme classes (Theme.h), the root matched by meaning
// (a theme under another prefix reads the same), and write the whole part
// back: children in schema order, unknown children as read. A part keeps
// its own relationships (a picture fill in a style list points at an image).
//
// Writing registers the part (content type, then the relationship its
// owner writes) only after its file was written: a part whose file could
// not be written is reported and never registered.
#include "ooxml/drawing/Theme.h"
#include "ooxml/package/FileContainer.h"

#include <string>
#include <vector>

namespace OOX {

// What both parts share: reading a root, writing the file and registering.
class CThemePartBase : public File, public IFileContainer
{
public:
    // Empties the part and reads it from the file. False when the file cannot
    // be read, is not well-formed or has another root (the part is then
    // empty, or holds what was read before a fault).
    bool read(const CFilePath& path) override;
    // The same from XML text.
    bool ReadXml(const std::wstring& xml);
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;

    // The whole part: declaration, root with its declarations, children.
    virtual void WriteXml(XmlUtils::CXmlSink& out) const = 0;
    std::wstring toXML() const;
    virtual void Clear() = 0;

protected:
    virtual ENamespace RootNamespace() const { return ENamespace::A; }
    virtual const wchar_t* RootName() const = 0;
    virtual void ReadRoot(XmlUtils::CXmlLiteReader& reader) = 0;
    // The start tag's name and declarations ("<a:theme xmlns:a=... ").
    void WriteRootStart(XmlUtils::CXmlSink& out) const;

private:
    bool ReadFrom(XmlUtils::CXmlLiteReader& reader);
};

// The theme part.
class CTheme : public CThemePartBase
{
public:
    CTheme() = default;
    explicit CTheme(const CFilePath& path) { CTheme::read(path); }

    // The theme type of word-processing packages by default; a package of
    // another kind sets its own.
    FileType type() const override { return m_type; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void Clear() override;

    template <class V> static void Schema(V& v)
    {
        using C = CTheme;
        v.Attribute(ENamespace::None, L"name", &C::m_sName);
        v.Child(ENamespace::A, L"themeElements", &C::m_oThemeElements);
        v.Child(ENamespace::A, L"objectDefaults", &C::m_oObjectDefaults);
        v.Child(ENamespace::A, L"extraClrSchemeLst", &C::m_oExtraClrSchemeLst);
        v.Child(ENamespace::A, L"custClrLst", &C::m_oCustClrLst);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }

    // The colour and font schemes of the theme elements; null when absent.
    const Drawing::CColorScheme* ColorScheme() const;
    const Drawing::CFontScheme* FontScheme() const;

    NSCommon::nullable_string m_sName;
    NSCommon::nullable<Drawing::CBaseStyles> m_oThemeElements;
    NSCommon::nullable<Drawing::CObjectStyleDefaults> m_oObjectDefaults;
    NSCommon::nullable<Drawing::CColorSchemeList> m_oExtraClrSchemeLst;
    NSCommon::nullable<Drawing::CCustomColorList> m_oCustClrLst;
    NSCommon::nullable<Drawing::COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
    FileType m_type = FileTypes::Theme;

protected:
    const wchar_t* RootName() const override { return L"theme"; }
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

// The theme-override part: the schemes that replace the package theme's
// for one chart or diagram.
class CThemeOverride : public CThemePartBase
{
public:
    CThemeOverride() = default;
    explicit CThemeOverride(const CFilePath& path) { CThemeOverride::read(path); }

    FileType type() const override { return FileTypes::ThemeOverride; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void Clear() override;

    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"clrScheme", &CThemeOverride::m_oClrScheme);
        v.Child(ENamespace::A, L"fontScheme", &CThemeOverride::m_oFontScheme);
        v.Child(ENamespace::A, L"fmtScheme", &CThemeOverride::m_oFmtScheme);
        v.Unknown(&CThemeOverride::m_arrUnknown);
    }

    NSCommon::nullable<Drawing::CColorScheme> m_oClrScheme;
    NSCommon::nullable<Drawing::CFontScheme> m_oFontScheme;
    NSCommon::nullable<Drawing::CStyleMatrix> m_oFmtScheme;
    std::vector<Logic::CRawElement> m_arrUnknown;

protected:
    const wchar_t* RootName() const override { return L"themeOverride"; }
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace OOX
