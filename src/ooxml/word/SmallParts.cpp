#include "ooxml/word/SmallParts.h"

#include <algorithm>
#include <array>

namespace OOX {

namespace {

constexpr std::wstring_view kBibliographyUri =
    L"http://schemas.openxmlformats.org/officeDocument/2006/bibliography";
constexpr std::wstring_view kDiagramDrawingUri = L"http://schemas.microsoft.com/office/drawing/2008/diagram";

// Calls onChild for every child element of the root the reader stands on.
template <class F> void ForEachRootChild(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild(reader);
}

// The web settings in the order of the schema's sequence.
constexpr std::array<const wchar_t*, 13> kWebSettings = {{
    L"frameset",
    L"divs",
    L"encoding",
    L"optimizeForBrowser",
    L"relyOnVML",
    L"allowPNG",
    L"doNotRelyOnCSS",
    L"doNotSaveAsSingleFile",
    L"doNotOrganizeInFolder",
    L"doNotUseLongFileNames",
    L"pixelsPerInch",
    L"targetScreenSz",
    L"saveSmartTagsAsXml",
}};
constexpr int kOptimizeForBrowserSlot = 3;
constexpr int kAllowPngSlot = 5;
constexpr int kUnknownSlot = static_cast<int>(kWebSettings.size());

int WebSettingSlot(const XmlName& name)
{
    if (name.ns != ENamespace::W)
        return kUnknownSlot;
    for (std::size_t i = 0; i < kWebSettings.size(); ++i)
        if (name.local == kWebSettings[i])
            return static_cast<int>(i);
    return kUnknownSlot;
}

} // namespace

// ------------------------------------------------------------- web settings

bool CWebSettings::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"webSettings");
}

void CWebSettings::ClearPart()
{
    m_oOptimizeForBrowser.reset();
    m_oAllowPNG.reset();
    m_arrOther.clear();
}

void CWebSettings::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ForEachRootChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        const int slot = WebSettingSlot(ReaderName(child));
        if (slot == kOptimizeForBrowserSlot)
            m_oOptimizeForBrowser = child;
        else if (slot == kAllowPngSlot)
            m_oAllowPNG = child;
        else
            m_arrOther.emplace_back(slot, CKeptElement(child));
    });
}

std::wstring CWebSettings::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w:webSettings";
    m_oRootNamespaces.Write(out, {L"mc", L"r", L"w", L"w14"}, {L"w14"});
    out += L">";
    for (int slot = 0; slot <= kUnknownSlot; ++slot) {
        if (slot == kOptimizeForBrowserSlot && m_oOptimizeForBrowser.IsInit())
            out += L"<w:optimizeForBrowser " + m_oOptimizeForBrowser->ToString() + L"/>";
        if (slot == kAllowPngSlot && m_oAllowPNG.IsInit())
            out += L"<w:allowPNG " + m_oAllowPNG->ToString() + L"/>";
        for (const auto& other : m_arrOther)
            if (other.first == slot)
                out += other.second.toXML();
    }
    out += L"</w:webSettings>";
    return out;
}

// ------------------------------------------------------------- bibliography

bool CBibliography::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIsUri(reader, kBibliographyUri, L"Sources");
}

void CBibliography::ClearPart()
{
    m_sSelectedStyle.reset();
    m_sStyleName.reset();
    m_sURI.reset();
    m_arrSources.clear();
}

void CBibliography::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ForEachAttribute(reader, [this](const XmlName& name, const std::wstring& value) {
        if (name.Is(ENamespace::None, L"SelectedStyle"))
            m_sSelectedStyle = value;
        else if (name.Is(ENamespace::None, L"StyleName"))
            m_sStyleName = value;
        else if (name.Is(ENamespace::None, L"URI"))
            m_sURI = value;
    });
    ForEachRootChild(reader, [this](XmlUtils::CXmlLiteReader& child) { m_arrSources.emplace_back(child); });
}

std::wstring CBibliography::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<b:Sources";
    if (m_sSelectedStyle.IsInit())
        WriteAttributeAfterBlank(out, L"SelectedStyle", *m_sSelectedStyle);
    if (m_sStyleName.IsInit())
        WriteAttributeAfterBlank(out, L"StyleName", *m_sStyleName);
    if (m_sURI.IsInit())
        WriteAttributeAfterBlank(out, L"URI", *m_sURI);
    m_oRootNamespaces.Write(out, {L"b"});
    const auto& declarations = m_oRootNamespaces.m_arrDeclarations;
    if (std::none_of(declarations.begin(), declarations.end(),
                     [](const auto& declaration) { return declaration.first.empty(); }))
        WriteAttributeAfterBlank(out, L"xmlns", kBibliographyUri);
    out += L">";
    for (const CKeptElement& source : m_arrSources)
        out += source.toXML();
    out += L"</b:Sources>";
    return out;
}

// ----------------------------------------------------------- theme override

bool CThemeOverride::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::A, L"themeOverride");
}

void CThemeOverride::ClearPart()
{
    m_oClrScheme.reset();
    m_oFontScheme.reset();
    m_oFmtScheme.reset();
}

void CThemeOverride::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ForEachRootChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        if (ReaderIs(child, ENamespace::A, L"clrScheme"))
            m_oClrScheme = child;
        else if (ReaderIs(child, ENamespace::A, L"fontScheme"))
            m_oFontScheme = child;
        else if (ReaderIs(child, ENamespace::A, L"fmtScheme"))
            m_oFmtScheme = child;
        else
            SkipRestOfElement(child);
    });
}

std::wstring CThemeOverride::ContentType() const
{
    return L"application/vnd.openxmlformats-officedocument.themeOverride+xml";
}

std::wstring CThemeOverride::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<a:themeOverride";
    m_oRootNamespaces.Write(out, {L"a"});
    out += L">";
    for (const auto* scheme : {&m_oClrScheme, &m_oFontScheme, &m_oFmtScheme})
        if (scheme->IsInit())
            out += (*scheme)->toXML();
    out += L"</a:themeOverride>";
    return out;
}

// ---------------------------------------------------------- diagram drawing

bool CDiagramDrawing::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIsUri(reader, kDiagramDrawingUri, L"drawing");
}

void CDiagramDrawing::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ForEachRootChild(reader, [this](XmlUtils::CXmlLiteReader& child) { m_arrItems.emplace_back(child); });
}

std::wstring CDiagramDrawing::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<dsp:drawing";
    m_oRootNamespaces.Write(out, {L"dgm", L"dsp", L"a"});
    out += L">";
    for (const CKeptElement& item : m_arrItems)
        out += item.toXML();
    out += L"</dsp:drawing>";
    return out;
}

} // namespace OOX
