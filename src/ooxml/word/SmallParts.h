#pragma once
// The smaller parts of a word-processing package: web settings, the
// bibliography sources, theme overrides and the cached drawings of diagrams.
// Each is read into what the model knows and written back whole: what it
// does not model (the bibliography's sources, the schemes of a theme
// override, the shape trees of a diagram drawing, unknown web settings) is
// kept as XML, so nothing a relationship points at goes missing or empty.
#include "ooxml/package/FileType.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/SettingsElements.h"

#include <string>
#include <vector>

namespace ComplexTypes {
namespace Word {

// w:optimizeForBrowser: w:val and the target ("W3C XHTML+CSS1", ...) as read.
class COptimizeForBrowser : public CAttributeSet<COptimizeForBrowser>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(COptimizeForBrowser)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"val", m_oVal);
        f(OOX::ENamespace::W, L"target", m_sTarget);
    }
    std::wstring ToString() const override
    {
        std::wstring out;
        WriteValue(out, L"w:val", m_oVal);
        WriteValue(out, L"w:target", m_sTarget);
        return out;
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oVal;
    NSCommon::nullable_string m_sTarget;
};

} // namespace Word
} // namespace ComplexTypes

namespace OOX {

class CWebSettings : public CWordPartFile
{
public:
    CWebSettings() = default;
    explicit CWebSettings(const CFilePath& path) { CWebSettings::read(path); }

    FileType type() const override { return FileTypes::WebSettings; }
    std::wstring toXML() const override;
    void ClearPart() override;

    NSCommon::nullable<ComplexTypes::Word::COptimizeForBrowser> m_oOptimizeForBrowser;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oAllowPNG;
    // The other web settings (frames, divisions, encoding, screen size, ...)
    // with their place in the schema's sequence; unknown ones go last.
    std::vector<std::pair<int, CKeptElement>> m_arrOther;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

// The bibliography sources (customXml/itemN.xml, root b:Sources).
class CBibliography : public CWordPartFile
{
public:
    CBibliography() = default;
    explicit CBibliography(const CFilePath& path) { CBibliography::read(path); }

    FileType type() const override { return FileTypes::Bibliography; }
    std::wstring toXML() const override;
    void ClearPart() override;

    NSCommon::nullable_string m_sSelectedStyle;
    NSCommon::nullable_string m_sStyleName;
    NSCommon::nullable_string m_sURI;
    std::vector<CKeptElement> m_arrSources; // b:Source and the like, as read

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
    // A custom XML item: its extension's default (application/xml).
    std::wstring ContentType() const override { return std::wstring(); }
};

// A theme override of a chart or diagram (root a:themeOverride).
class CThemeOverride : public CWordPartFile
{
public:
    CThemeOverride() = default;
    explicit CThemeOverride(const CFilePath& path) { CThemeOverride::read(path); }

    FileType type() const override { return FileTypes::ThemeOverride; }
    std::wstring toXML() const override;
    void ClearPart() override;

    NSCommon::nullable<CKeptElement> m_oClrScheme;
    NSCommon::nullable<CKeptElement> m_oFontScheme;
    NSCommon::nullable<CKeptElement> m_oFmtScheme;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
    std::wstring ContentType() const override;
};

// The cached shapes of a diagram (diagrams/drawingN.xml, root dsp:drawing).
class CDiagramDrawing : public CWordPartFile
{
public:
    CDiagramDrawing() = default;
    explicit CDiagramDrawing(const CFilePath& path) { CDiagramDrawing::read(path); }

    FileType type() const override { return FileTypes::DiagramDrawing; }
    std::wstring toXML() const override;
    void ClearPart() override { m_arrItems.clear(); }

    std::vector<CKeptElement> m_arrItems; // dsp:spTree and any sibling, as read

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace OOX
