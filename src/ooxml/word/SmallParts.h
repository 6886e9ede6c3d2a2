#pragma once
// The smaller parts of a word-processing package: web settings, the
// bibliography sources and the cached drawings of diagrams (theme overrides
// are the drawing library's, ThemePart.h). Each is read into what the model
// knows and written back whole: what it does not model (the bibliography's
// sources, unknown web settings) is kept as XML, so nothing a relationship
// points at goes missing or empty.
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/package/FileType.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/DiagramDrawing.h"
#include "ooxml/word/PartFile.h"

#include <memory>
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
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    // The children of the root in schema order. The settings the model does
    // not interpret are kept as read, every occurrence in its place.
    template <class V> static void Schema(V& v)
    {
        using C = CWebSettings;
        v.Children(ENamespace::W, L"frameset", &C::m_arrFrameset);
        v.Children(ENamespace::W, L"divs", &C::m_arrDivs);
        v.Children(ENamespace::W, L"encoding", &C::m_arrEncoding);
        v.Child(ENamespace::W, L"optimizeForBrowser", &C::m_oOptimizeForBrowser);
        v.Children(ENamespace::W, L"relyOnVML", &C::m_arrRelyOnVML);
        v.Child(ENamespace::W, L"allowPNG", &C::m_oAllowPNG);
        v.Children(ENamespace::W, L"doNotRelyOnCSS", &C::m_arrDoNotRelyOnCSS);
        v.Children(ENamespace::W, L"doNotSaveAsSingleFile", &C::m_arrDoNotSaveAsSingleFile);
        v.Children(ENamespace::W, L"doNotOrganizeInFolder", &C::m_arrDoNotOrganizeInFolder);
        v.Children(ENamespace::W, L"doNotUseLongFileNames", &C::m_arrDoNotUseLongFileNames);
        v.Children(ENamespace::W, L"pixelsPerInch", &C::m_arrPixelsPerInch);
        v.Children(ENamespace::W, L"targetScreenSz", &C::m_arrTargetScreenSz);
        v.Children(ENamespace::W, L"saveSmartTagsAsXml", &C::m_arrSaveSmartTagsAsXml);
        v.Unknown(&C::m_arrUnknown);
    }

    using KeptList = std::vector<Logic::CRawElement>;
    KeptList m_arrFrameset;
    KeptList m_arrDivs;
    KeptList m_arrEncoding;
    NSCommon::nullable<ComplexTypes::Word::COptimizeForBrowser> m_oOptimizeForBrowser;
    KeptList m_arrRelyOnVML;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oAllowPNG;
    KeptList m_arrDoNotRelyOnCSS;
    KeptList m_arrDoNotSaveAsSingleFile;
    KeptList m_arrDoNotOrganizeInFolder;
    KeptList m_arrDoNotUseLongFileNames;
    KeptList m_arrPixelsPerInch;
    KeptList m_arrTargetScreenSz;
    KeptList m_arrSaveSmartTagsAsXml;
    KeptList m_arrUnknown;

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
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    // The root's attributes; its children (the sources) are kept as read.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"SelectedStyle", &CBibliography::m_sSelectedStyle);
        v.Attribute(ENamespace::None, L"StyleName", &CBibliography::m_sStyleName);
        v.Attribute(ENamespace::None, L"URI", &CBibliography::m_sURI);
        v.Unknown(&CBibliography::m_arrSources);
    }

    NSCommon::nullable_string m_sSelectedStyle;
    NSCommon::nullable_string m_sStyleName;
    NSCommon::nullable_string m_sURI;
    std::vector<Logic::CRawElement> m_arrSources; // b:Source and the like, as read

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
    // A custom XML item: its extension's default (application/xml).
    std::wstring ContentType() const override { return std::wstring(); }
};

// The cached shapes of a diagram (diagrams/drawingN.xml, root dsp:drawing).
class CDiagramDrawing : public CWordPartFile
{
public:
    CDiagramDrawing() = default;
    explicit CDiagramDrawing(const CFilePath& path) { CDiagramDrawing::read(path); }

    FileType type() const override { return FileTypes::DiagramDrawing; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override { ClearSchema(*this); }

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::Dsp, L"spTree", &CDiagramDrawing::m_arrShapeTrees);
        v.Unknown(&CDiagramDrawing::m_arrUnknown);
    }

    std::vector<std::unique_ptr<Diagram::CShapeTree>> m_arrShapeTrees;
    std::vector<Logic::CRawElement> m_arrUnknown; // any other child, as read

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace OOX
