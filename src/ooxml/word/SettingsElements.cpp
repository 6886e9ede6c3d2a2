#include "ooxml/word/SettingsElements.h"

#include "common/XmlNode.h"
#include "ooxml/word/PartFile.h"

#include <array>
#include <functional>

namespace OOX {

namespace {

// Calls onChild for every child element of the element the reader stands on;
// the reader ends on the element's end tag.
void ForEachChild(XmlUtils::CXmlLiteReader& reader,
                  const std::function<void(XmlUtils::CXmlLiteReader&)>& onChild)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild(reader);
}

// Reads a node through the pull reader, so both roads fill the same model.
void ReadNodeWithReader(const XmlUtils::CXmlNode& node,
                        const std::function<void(XmlUtils::CXmlLiteReader&)>& read)
{
    if (!node.IsValid())
        return;
    std::wstring declarations;
    for (const wchar_t* prefix : {L"w", L"r", L"m", L"o", L"v", L"w10", L"w14", L"w15", L"mc", L"sl", L"a"})
        WriteAttributeAfterBlank(declarations, std::wstring(L"xmlns:") + prefix, PartNamespaceUri(prefix));
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(L"<dorvex-node" + declarations + L">" + node.GetXml() + L"</dorvex-node>"))
        return;
    if (!reader.ReadNextElement() || reader.IsEmptyElement() || !reader.ReadNextChildAtDepth(0))
        return;
    read(reader);
}

bool ReaderIsW(const XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    return ReaderName(reader).Is(ENamespace::W, local);
}

std::wstring AttributeOnly(const wchar_t* name, const NSCommon::nullable_string& value,
                           const wchar_t* attribute)
{
    if (!value.IsInit())
        return std::wstring();
    std::wstring out = L"<";
    out += name;
    WriteAttributeAfterBlank(out, attribute, *value);
    out += L"/>";
    return out;
}

// The w:val of the element the reader stands on (empty holder: none).
NSCommon::nullable_string ReadVal(XmlUtils::CXmlLiteReader& reader, const wchar_t* local = L"val")
{
    NSCommon::nullable_string value;
    ForEachAttribute(reader, [&](const XmlName& name, const std::wstring& text) {
        if (name.Is(ENamespace::W, local))
            value = text;
    });
    return value;
}

} // namespace

// ------------------------------------------------------------ kept elements

void SkipRestOfElement(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.IsOpen() && !reader.IsEmptyElement())
        reader.SkipToElementEnd();
}

void CKeptElement::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_oName = ReaderName(reader);
    m_sXml = reader.GetOuterXml();
}

void CKeptElement::fromXML(const XmlUtils::CXmlNode& node)
{
    m_oName = NodeName(node);
    m_sXml = node.GetXml();
}

std::wstring QualifiedAttributeName(ENamespace ns, std::wstring_view local)
{
    const std::wstring_view prefix = ConventionalPrefix(ns);
    if (prefix.empty())
        return std::wstring(local);
    std::wstring name(prefix);
    name += L':';
    name += local;
    return name;
}

namespace Settings {

// ---------------------------------------------------------------- CKinsoku

void CKinsoku::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    const XmlName name = ReaderName(reader);
    m_eKind = name.Is(ENamespace::W, L"noLineBreaksAfter")    ? EKind::After
              : name.Is(ENamespace::W, L"noLineBreaksBefore") ? EKind::Before
                                                              : EKind::None;
    ComplexTypes::ReadReaderAttributes(reader, *this);
    SkipRestOfElement(reader);
}

void CKinsoku::fromXML(const XmlUtils::CXmlNode& node)
{
    const XmlName name = NodeName(node);
    m_eKind = name.Is(ENamespace::W, L"noLineBreaksAfter")    ? EKind::After
              : name.Is(ENamespace::W, L"noLineBreaksBefore") ? EKind::Before
                                                              : EKind::None;
    ComplexTypes::ReadNodeAttributes(node, *this);
}

std::wstring CKinsoku::toXML() const
{
    if (m_eKind == EKind::None)
        return std::wstring();
    std::wstring out = m_eKind == EKind::After ? L"<w:noLineBreaksAfter" : L"<w:noLineBreaksBefore";
    // Both attributes are required.
    WriteAttributeAfterBlank(out, L"w:lang", m_sLang.IsInit() ? *m_sLang : std::wstring());
    WriteAttributeAfterBlank(out, L"w:val", m_sVal.IsInit() ? *m_sVal : std::wstring());
    out += L"/>";
    return out;
}

EElementType CKinsoku::getType() const
{
    return m_eKind == EKind::Before ? et_w_noLineBreaksBefore : et_w_noLineBreaksAfter;
}

// ----------------------------------------------------------- CFtnEdnSepRef

void CFtnEdnSepRef::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    const XmlName name = ReaderName(reader);
    m_eKind = name.Is(ENamespace::W, L"footnote")  ? EKind::Footnote
              : name.Is(ENamespace::W, L"endnote") ? EKind::Endnote
                                                   : EKind::None;
    ComplexTypes::ReadReaderAttributes(reader, *this);
    SkipRestOfElement(reader);
}

void CFtnEdnSepRef::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNodeWithReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

std::wstring CFtnEdnSepRef::toXML() const
{
    if (m_eKind == EKind::None)
        return std::wstring();
    std::wstring out = m_eKind == EKind::Footnote ? L"<w:footnote" : L"<w:endnote";
    WriteListedAttributes(out, *this);
    out += L"/>";
    return out;
}

EElementType CFtnEdnSepRef::getType() const
{
    return m_eKind == EKind::Endnote ? et_FtnEdnSepRef_endnote : et_FtnEdnSepRef_footnote;
}

// ----------------------------------------------------------- CNoteDocProps

void CNoteDocProps::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        const XmlName name = ReaderName(child);
        if (name.ns != ENamespace::W) {
            SkipRestOfElement(child);
            return;
        }
        if (name.local == L"pos") {
            m_sPos = ReadVal(child);
        } else if (name.local == L"numFmt") {
            m_sNumFmt = ReadVal(child);
            m_sNumFmtFormat = ReadVal(child, L"format");
        } else if (name.local == L"numStart") {
            m_sNumStart = ReadVal(child);
        } else if (name.local == L"numRestart") {
            m_sNumRestart = ReadVal(child);
        } else if (name.local == (m_bEndnotes ? L"endnote" : L"footnote")) {
            m_arrRefs.emplace_back(child);
            return;
        }
        SkipRestOfElement(child);
    });
}

void CNoteDocProps::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNodeWithReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

std::wstring CNoteDocProps::toXML() const
{
    // Schema order: the note position, number format, start and restart of
    // the note properties, then the special notes.
    std::wstring out = m_bEndnotes ? L"<w:endnotePr>" : L"<w:footnotePr>";
    out += AttributeOnly(L"w:pos", m_sPos, L"w:val");
    if (m_sNumFmt.IsInit() || m_sNumFmtFormat.IsInit()) {
        out += L"<w:numFmt";
        if (m_sNumFmt.IsInit())
            WriteAttributeAfterBlank(out, L"w:val", *m_sNumFmt);
        if (m_sNumFmtFormat.IsInit())
            WriteAttributeAfterBlank(out, L"w:format", *m_sNumFmtFormat);
        out += L"/>";
    }
    out += AttributeOnly(L"w:numStart", m_sNumStart, L"w:val");
    out += AttributeOnly(L"w:numRestart", m_sNumRestart, L"w:val");
    for (const CFtnEdnSepRef& reference : m_arrRefs)
        out += reference.toXML();
    out += m_bEndnotes ? L"</w:endnotePr>" : L"</w:footnotePr>";
    return out;
}

// ------------------------------------------------------------------ CCompat

namespace {

// The on/off options of w:compat in schema order.
constexpr std::array<const wchar_t*, 65> kCompatOptions = {{
    L"useSingleBorderforContiguousCells",
    L"wpJustification",
    L"noTabHangInd",
    L"noLeading",
    L"spaceForUL",
    L"noColumnBalance",
    L"balanceSingleByteDoubleByteWidth",
    L"noExtraLineSpacing",
    L"doNotLeaveBackslashAlone",
    L"ulTrailSpace",
    L"doNotExpandShiftReturn",
    L"spacingInWholePoints",
    L"lineWrapLikeWord6",
    L"printBodyTextBeforeHeader",
    L"printColBlack",
    L"wpSpaceWidth",
    L"showBreaksInFrames",
    L"subFontBySize",
    L"suppressBottomSpacing",
    L"suppressTopSpacing",
    L"suppressSpacingAtTopOfPage",
    L"suppressTopSpacingWP",
    L"suppressSpBfAfterPgBrk",
    L"swapBordersFacingPages",
    L"convMailMergeEsc",
    L"truncateFontHeightsLikeWP6",
    L"mwSmallCaps",
    L"usePrinterMetrics",
    L"doNotSuppressParagraphBorders",
    L"wrapTrailSpaces",
    L"footnoteLayoutLikeWW8",
    L"shapeLayoutLikeWW8",
    L"alignTablesRowByRow",
    L"forgetLastTabAlignment",
    L"adjustLineHeightInTable",
    L"autoSpaceLikeWord95",
    L"noSpaceRaiseLower",
    L"doNotUseHTMLParagraphAutoSpacing",
    L"layoutRawTableWidth",
    L"layoutTableRowsApart",
    L"useWord97LineBreakRules",
    L"doNotBreakWrappedTables",
    L"doNotSnapToGridInCell",
    L"selectFldWithFirstOrLastChar",
    L"applyBreakingRules",
    L"doNotWrapTextWithPunct",
    L"doNotUseEastAsianBreakRules",
    L"useWord2002TableStyleRules",
    L"growAutofit",
    L"useFELayout",
    L"useNormalStyleForList",
    L"doNotUseIndentAsNumberingTabStop",
    L"useAltKinsokuLineBreakRules",
    L"allowSpaceOfSameStyleInTable",
    L"doNotSuppressIndentation",
    L"doNotAutofitConstrainedTables",
    L"autofitToFirstFixedWidthCell",
    L"underlineTabInNumList",
    L"displayHangulFixedWidth",
    L"splitPgBreakAndParaMark",
    L"doNotVertAlignCellWithSp",
    L"doNotBreakConstrainedForcedTable",
    L"doNotVertAlignInTxbx",
    L"useAnsiKerningPairs",
    L"cachedColBalance",
}};

int CompatOptionIndex(std::wstring_view local)
{
    for (std::size_t i = 0; i < kCompatOptions.size(); ++i)
        if (local == kCompatOptions[i])
            return static_cast<int>(i);
    return -1;
}

} // namespace

void CCompat::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        const XmlName name = ReaderName(child);
        if (name.ns == ENamespace::W && CompatOptionIndex(name.local) >= 0) {
            NSCommon::nullable_string value = ReadVal(child);
            bool replaced = false;
            for (auto& option : m_arrOptions)
                if (option.first == name.local) {
                    option.second = value;
                    replaced = true;
                }
            if (!replaced)
                m_arrOptions.emplace_back(name.local, value);
            SkipRestOfElement(child);
        } else if (name.Is(ENamespace::W, L"compatSetting")) {
            m_arrCompatSettings.emplace_back(child);
        } else {
            m_arrOther.emplace_back(child);
        }
    });
}

void CCompat::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNodeWithReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

const std::wstring* CCompat::Option(std::wstring_view localName) const
{
    static const std::wstring kTrue = L"true";
    for (const auto& option : m_arrOptions)
        if (option.first == localName)
            return option.second.IsInit() ? option.second.GetPointer() : &kTrue;
    return nullptr;
}

void CCompat::SetOption(std::wstring_view localName, bool value)
{
    if (CompatOptionIndex(localName) < 0)
        return;
    for (auto& option : m_arrOptions)
        if (option.first == localName) {
            option.second = std::wstring(value ? L"true" : L"false");
            return;
        }
    m_arrOptions.emplace_back(std::wstring(localName),
                              NSCommon::nullable_string(std::wstring(value ? L"true" : L"false")));
}

std::wstring CCompat::toXML() const
{
    std::wstring out = L"<w:compat>";
    for (const wchar_t* option : kCompatOptions)
        for (const auto& held : m_arrOptions)
            if (held.first == option) {
                out += L"<w:";
                out += option;
                if (held.second.IsInit())
                    WriteAttributeAfterBlank(out, L"w:val", *held.second);
                out += L"/>";
            }
    for (const CCompatSetting& setting : m_arrCompatSettings)
        out += setting.toXML();
    for (const CKeptElement& other : m_arrOther)
        out += other.toXML();
    out += L"</w:compat>";
    return out;
}

// ----------------------------------------------------------------- CDocVars

void CDocVars::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        if (ReaderIsW(child, L"docVar"))
            m_arrDocVar.emplace_back(child);
        else
            SkipRestOfElement(child);
    });
}

void CDocVars::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNodeWithReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

std::wstring CDocVars::toXML() const
{
    std::wstring out = L"<w:docVars>";
    for (const CDocVar& variable : m_arrDocVar) {
        // Both attributes are required.
        out += L"<w:docVar";
        WriteAttributeAfterBlank(out, L"w:name",
                                 variable.m_sName.IsInit() ? *variable.m_sName : std::wstring());
        WriteAttributeAfterBlank(out, L"w:val", variable.m_sVal.IsInit() ? *variable.m_sVal : std::wstring());
        out += L"/>";
    }
    out += L"</w:docVars>";
    return out;
}

// ---------------------------------------------------------------- CDocRsids

void CDocRsids::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        if (ReaderIsW(child, L"rsidRoot")) {
            const NSCommon::nullable_string value = ReadVal(child);
            if (value.IsInit())
                m_oRsidRoot = SimpleTypes::CLongHexNumber(*value);
        } else if (ReaderIsW(child, L"rsid")) {
            const NSCommon::nullable_string value = ReadVal(child);
            if (value.IsInit())
                m_arrRsid.emplace_back(*value);
        }
        SkipRestOfElement(child);
    });
}

void CDocRsids::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNodeWithReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

std::wstring CDocRsids::toXML() const
{
    std::wstring out = L"<w:rsids>";
    if (m_oRsidRoot.IsInit()) {
        out += L"<w:rsidRoot";
        WriteAttributeAfterBlank(out, L"w:val", m_oRsidRoot->ToString());
        out += L"/>";
    }
    for (const SimpleTypes::CLongHexNumber& rsid : m_arrRsid) {
        out += L"<w:rsid";
        WriteAttributeAfterBlank(out, L"w:val", rsid.ToString());
        out += L"/>";
    }
    out += L"</w:rsids>";
    return out;
}

// ---------------------------------------------------------------- CCaptions

void CCaptions::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [this](XmlUtils::CXmlLiteReader& child) {
        if (ReaderIsW(child, L"caption")) {
            m_arrCaption.emplace_back(child);
        } else if (ReaderIsW(child, L"autoCaptions")) {
            m_bHasAutoCaptions = true;
            ForEachChild(child, [this](XmlUtils::CXmlLiteReader& grandChild) {
                if (ReaderIsW(grandChild, L"autoCaption"))
                    m_arrAutoCaption.emplace_back(grandChild);
                else
                    SkipRestOfElement(grandChild);
            });
        } else {
            SkipRestOfElement(child);
        }
    });
}

void CCaptions::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNodeWithReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

std::wstring CCaptions::toXML() const
{
    std::wstring out = L"<w:captions>";
    for (const CCaption& caption : m_arrCaption) {
        // w:name is required.
        out += L"<w:caption";
        WriteAttributeAfterBlank(out, L"w:name",
                                 caption.m_sName.IsInit() ? *caption.m_sName : std::wstring());
        CCaption rest(caption);
        rest.m_sName.reset();
        WriteListedAttributes(out, rest);
        out += L"/>";
    }
    if (m_bHasAutoCaptions || !m_arrAutoCaption.empty()) {
        out += L"<w:autoCaptions>";
        for (const CAutoCaption& caption : m_arrAutoCaption)
            out += caption.toXML();
        out += L"</w:autoCaptions>";
    }
    out += L"</w:captions>";
    return out;
}

} // namespace Settings
} // namespace OOX
