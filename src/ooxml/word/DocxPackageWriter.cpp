#include "ooxml/word/DocxPackageWriter.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/FilePath.h"
#include "common/NativePath.h"
#include "common/WideString.h"
#include "ooxml/drawing/ThemeColors.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/PackageFile.h"
#include "ooxml/package/Rels.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/Settings.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace OOX {
namespace Word {
namespace {

constexpr std::size_t kFlushBytes = 1 << 20;

const wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

struct Namespace
{
    const wchar_t* prefix;
    const wchar_t* uri;
};

const Namespace kWpc{L"wpc", L"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"};
const Namespace kMc{L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006"};
const Namespace kO{L"o", L"urn:schemas-microsoft-com:office:office"};
const Namespace kR{L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"};
const Namespace kM{L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"};
const Namespace kV{L"v", L"urn:schemas-microsoft-com:vml"};
const Namespace kWp14{L"wp14", L"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"};
const Namespace kWp{L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"};
const Namespace kW10{L"w10", L"urn:schemas-microsoft-com:office:word"};
const Namespace kW{L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"};
const Namespace kW14{L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml"};
const Namespace kW15{L"w15", L"http://schemas.microsoft.com/office/word/2012/wordml"};
const Namespace kWpg{L"wpg", L"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"};
const Namespace kWpi{L"wpi", L"http://schemas.microsoft.com/office/word/2010/wordprocessingInk"};
const Namespace kWne{L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"};
const Namespace kWps{L"wps", L"http://schemas.microsoft.com/office/word/2010/wordprocessingShape"};

enum class NamespaceList { A, B, C, W };

// The root start tag of a part: name, declarations, mc:Ignorable.
std::wstring RootStart(const wchar_t* root, NamespaceList list)
{
    std::wstring out = L"<";
    out += root;
    auto declare = [&out](std::initializer_list<const Namespace*> declarations) {
        for (const Namespace* ns : declarations) {
            out += L" xmlns:";
            out += ns->prefix;
            out += L"=\"";
            out += ns->uri;
            out += L'"';
        }
    };
    const wchar_t* ignorable = nullptr;
    switch (list) {
    case NamespaceList::A:
    case NamespaceList::B:
        declare({&kWpc, &kMc, &kO, &kR, &kM, &kV, &kWp14, &kWp, &kW10, &kW, &kW14});
        if (list == NamespaceList::B)
            declare({&kW15});
        declare({&kWpg, &kWpi, &kWne, &kWps});
        ignorable = list == NamespaceList::B ? L"w14 w15 wp14" : L"w14 wp14";
        break;
    case NamespaceList::C:
        declare({&kMc, &kR, &kW, &kW14});
        ignorable = L"w14";
        break;
    case NamespaceList::W:
        declare({&kW});
        break;
    }
    if (ignorable != nullptr) {
        out += L" mc:Ignorable=\"";
        out += ignorable;
        out += L'"';
    }
    out += L'>';
    return out;
}

std::wstring PartHead(const wchar_t* root, NamespaceList list)
{
    return kDeclaration + RootStart(root, list);
}

// Part names are compared without regard to ASCII case, as packages do.
std::wstring LowerAscii(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

std::wstring Join(const std::wstring& folder, const std::wstring& relative)
{
    std::wstring path = folder;
    while (!path.empty() && (path.back() == L'/' || path.back() == L'\\'))
        path.pop_back();
    return path + L"/" + relative;
}

std::wstring Attribute(std::wstring_view name, std::wstring_view value)
{
    std::wstring out;
    OOX::WriteAttributeAfterBlank(out, name, value);
    return out;
}

const wchar_t kRelationshipsNamespace[] = L"http://schemas.openxmlformats.org/package/2006/relationships";
const wchar_t kOfficeRelationshipBase[] =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const wchar_t kWordContentTypeBase[] = L"application/vnd.openxmlformats-officedocument.wordprocessingml.";

std::wstring OfficeRelationship(const wchar_t* kind)
{
    return std::wstring(kOfficeRelationshipBase) + kind;
}

// ------------------------------------------------------------ latent styles

struct LatentStyle
{
    std::wstring name;
    int semiHidden;     // -1: absent
    int uiPriority;     // -1: absent
    int unhideWhenUsed; // -1: absent
    int qFormat;        // -1: absent
};

const wchar_t* const kTableFamilies[] = {
    L"Light Shading", L"Light List",       L"Light Grid",    L"Medium Shading 1", L"Medium Shading 2",
    L"Medium List 1", L"Medium List 2",    L"Medium Grid 1", L"Medium Grid 2",    L"Medium Grid 3",
    L"Dark List",     L"Colorful Shading", L"Colorful List", L"Colorful Grid",
};
constexpr int kTableFamilyCount = 14;

std::vector<LatentStyle> LatentStyles()
{
    std::vector<LatentStyle> styles;
    auto add = [&](std::wstring name, int semiHidden, int priority, int unhide, int qFormat) {
        styles.push_back({std::move(name), semiHidden, priority, unhide, qFormat});
    };
    auto addFamilies = [&](int first, int last, const std::wstring& suffix) {
        for (int i = first; i < last; ++i)
            add(kTableFamilies[i] + suffix, 0, 60 + i, 0, -1);
    };
    add(L"Normal", 0, 0, 0, 1);
    add(L"heading 1", 0, 9, 0, 1);
    for (int i = 2; i <= 9; ++i)
        add(L"heading " + std::to_wstring(i), -1, 9, -1, 1);
    for (int i = 1; i <= 9; ++i)
        add(L"toc " + std::to_wstring(i), -1, 39, -1, -1);
    add(L"caption", -1, 35, -1, 1);
    add(L"Title", 0, 10, 0, 1);
    add(L"Default Paragraph Font", -1, 1, -1, -1);
    add(L"Subtitle", 0, 11, 0, 1);
    add(L"Strong", 0, 22, 0, 1);
    add(L"Emphasis", 0, 20, 0, 1);
    add(L"Table Grid", 0, 59, 0, -1);
    add(L"Placeholder Text", -1, -1, 0, -1);
    add(L"No Spacing", 0, 1, 0, 1);
    addFamilies(0, kTableFamilyCount, L"");
    addFamilies(0, 7, L" Accent 1");
    add(L"Revision", -1, -1, 0, -1);
    add(L"List Paragraph", 0, 34, 0, 1);
    add(L"Quote", 0, 29, 0, 1);
    add(L"Intense Quote", 0, 30, 0, 1);
    addFamilies(7, kTableFamilyCount, L" Accent 1");
    for (int accent = 2; accent <= 6; ++accent)
        addFamilies(0, kTableFamilyCount, L" Accent " + std::to_wstring(accent));
    add(L"Subtle Emphasis", 0, 19, 0, 1);
    add(L"Intense Emphasis", 0, 21, 0, 1);
    add(L"Subtle Reference", 0, 31, 0, 1);
    add(L"Intense Reference", 0, 32, 0, 1);
    add(L"Book Title", 0, 33, 0, 1);
    add(L"Bibliography", -1, 37, -1, -1);
    add(L"TOC Heading", -1, 39, -1, 1);
    return styles;
}

std::wstring LatentStylesXml()
{
    std::wstring out = L"<w:latentStyles w:defLockedState=\"0\" w:defUIPriority=\"99\" w:defSemiHidden=\"1\" "
                       L"w:defUnhideWhenUsed=\"1\" w:defQFormat=\"0\" w:count=\"267\">";
    for (const LatentStyle& style : LatentStyles()) {
        out += L"<w:lsdException";
        out += Attribute(L"w:name", style.name);
        if (style.semiHidden >= 0)
            out += Attribute(L"w:semiHidden", std::to_wstring(style.semiHidden));
        if (style.uiPriority >= 0)
            out += Attribute(L"w:uiPriority", std::to_wstring(style.uiPriority));
        if (style.unhideWhenUsed >= 0)
            out += Attribute(L"w:unhideWhenUsed", std::to_wstring(style.unhideWhenUsed));
        if (style.qFormat >= 0)
            out += Attribute(L"w:qFormat", std::to_wstring(style.qFormat));
        out += L"/>";
    }
    out += L"</w:latentStyles>";
    return out;
}

} // namespace

// ------------------------------------------------------------ part files

// The part is written beside its final name and renamed over it on Commit,
// so a failed write never leaves half a part.
class CPartFileOutput::CImpl
{
public:
    explicit CImpl(const std::wstring& path) : m_open(m_file.Create(path)) {}
    bool IsOpen() const { return m_open; }
    bool Write(std::string_view bytes) { return m_file.Write(bytes.data(), bytes.size()); }
    bool Commit() { return m_file.Commit(); }

private:
    NSCommon::CAtomicFile m_file;
    bool m_open = false;
};

CPartFileOutput::CPartFileOutput(const std::wstring& path) : m_impl(std::make_unique<CImpl>(path))
{
    m_ok = m_impl->IsOpen();
}

CPartFileOutput::~CPartFileOutput() = default;

bool CPartFileOutput::IsOpen() const
{
    return m_impl->IsOpen();
}

bool CPartFileOutput::Append(std::wstring_view text)
{
    if (!m_ok)
        return false;
    std::string bytes;
    NSCommon::EncodeWideToUtf8(text.data(), text.size(), bytes);
    m_buffer += bytes;
    if (m_buffer.size() >= kFlushBytes)
        return Flush();
    return true;
}

bool CPartFileOutput::Flush()
{
    if (m_ok && !m_buffer.empty())
        m_ok = m_impl->Write(m_buffer);
    m_buffer.clear();
    return m_ok;
}

bool CPartFileOutput::Commit()
{
    if (!Flush())
        return false;
    m_ok = m_impl->Commit();
    return m_ok;
}

bool WritePartFile(const std::wstring& path, std::wstring_view text)
{
    CPartFileOutput output(path);
    return output.Append(text) && output.Commit();
}

// ------------------------------------------------------------ content types

void CContentTypesWriter::AddOverride(const std::wstring& partName, const std::wstring& contentType)
{
    for (auto& entry : m_overrides) {
        if (LowerAscii(entry.first) == LowerAscii(partName)) {
            entry.second = contentType;
            return;
        }
    }
    m_overrides.emplace_back(partName, contentType);
}

std::wstring CContentTypesWriter::ToXml() const
{
    static const std::pair<const wchar_t*, const wchar_t*> kOverrides[] = {
        {L"word/document.xml",
         L"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {L"word/styles.xml", L"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {L"word/settings.xml",
         L"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
        {L"word/webSettings.xml",
         L"application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml"},
        {L"word/fontTable.xml",
         L"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"},
        {L"word/theme/theme1.xml", L"application/vnd.openxmlformats-officedocument.theme+xml"},
        {L"docProps/core.xml", L"application/vnd.openxmlformats-package.core-properties+xml"},
        {L"docProps/app.xml", L"application/vnd.openxmlformats-officedocument.extended-properties+xml"},
    };
    // The package's content types model: its defaults (relationships,
    // pictures, embedded objects) and "xml", then the parts.
    OOX::CContentTypes types;
    types.AddDefault(OOX::CFilePath(L"part.xml"));
    for (const auto& entry : kOverrides)
        types.AddOverride(entry.second, OOX::CFilePath(entry.first));
    for (const auto& entry : m_overrides) {
        std::wstring name = entry.first;
        while (!name.empty() && (name[0] == L'/' || name[0] == L'\\'))
            name.erase(0, 1);
        bool fixed = false;
        for (const auto& known : kOverrides)
            fixed = fixed || LowerAscii(name) == LowerAscii(known.first);
        if (!fixed && !name.empty())
            types.AddOverride(entry.second, OOX::CFilePath(name));
    }
    return types.toXML();
}

bool CContentTypesWriter::Write() const
{
    return WritePartFile(Join(m_folder, L"[Content_Types].xml"), ToXml());
}

// ------------------------------------------------------------ relationships

std::wstring CDocumentRelsWriter::AddRelationship(const std::wstring& type, const std::wstring& target,
                                                  const std::wstring& id)
{
    for (const Relationship& r : m_added) {
        if (r.type == type && r.target == target && (id.empty() || id == r.id))
            return r.id;
        if (!id.empty() && r.id == id)
            return std::wstring();
    }
    std::wstring newId = id;
    if (newId.empty()) {
        int number = kFixedCount + 1 + static_cast<int>(m_added.size());
        auto taken = [&](const std::wstring& candidate) {
            for (const Relationship& r : m_added)
                if (r.id == candidate)
                    return true;
            return false;
        };
        while (taken(L"rId" + std::to_wstring(number)))
            ++number;
        newId = L"rId" + std::to_wstring(number);
    } else {
        for (int i = 1; i <= kFixedCount; ++i)
            if (id == L"rId" + std::to_wstring(i))
                return std::wstring();
    }
    m_added.push_back({newId, type, target});
    return newId;
}

std::wstring CDocumentRelsWriter::AddExternalRelationship(const std::wstring& type,
                                                          const std::wstring& target)
{
    for (const Relationship& r : m_added)
        if (r.external && r.type == type && r.target == target)
            return r.id;
    const std::size_t before = m_added.size();
    const std::wstring id = AddRelationship(type, target);
    if (m_added.size() > before)
        m_added.back().external = true;
    return id;
}

std::wstring CDocumentRelsWriter::ToXml() const
{
    OOX::CRels rels;
    auto add = [&rels](const std::wstring& id, const std::wstring& type, const std::wstring& target) {
        rels.Add(std::make_unique<OOX::Rels::CRelationShip>(OOX::RId(id), type, OOX::CFilePath(target)));
    };
    add(L"rId1", OfficeRelationship(L"styles"), L"styles.xml");
    add(L"rId2", OfficeRelationship(L"settings"), L"settings.xml");
    add(L"rId3", OfficeRelationship(L"webSettings"), L"webSettings.xml");
    add(L"rId4", OfficeRelationship(L"fontTable"), L"fontTable.xml");
    add(L"rId5", OfficeRelationship(L"theme"), L"theme/theme1.xml");
    for (const Relationship& r : m_added) {
        if (r.external)
            rels.Add(std::make_unique<OOX::Rels::CRelationShip>(
                OOX::RId(r.id), NSCommon::smart_ptr<OOX::External>(
                                    new OOX::External(OOX::CFilePath(r.target, false), r.type))));
        else
            add(r.id, r.type, r.target);
    }
    return rels.toXML();
}

bool CDocumentRelsWriter::Write() const
{
    return NSCommon::EnsureDirectory(Join(m_folder, L"word/_rels")) &&
           WritePartFile(Join(m_folder, L"word/_rels/document.xml.rels"), ToXml());
}

// ------------------------------------------------------------ headers and footers

bool CHeaderFooterWriter::HasEvenItem() const
{
    for (const auto* list : {&m_headers, &m_footers})
        for (const CHeaderFooterItem& item : *list)
            if (item.kind == 1)
                return true;
    return false;
}

std::wstring CHeaderFooterWriter::SectionReferences() const
{
    std::wstring out;
    bool first = false;
    auto references = [&](const std::vector<CHeaderFooterItem>& items, const wchar_t* element) {
        for (const CHeaderFooterItem& item : items) {
            if (item.relationshipId.empty())
                continue;
            const wchar_t* type = item.kind == 2 ? L"first" : item.kind == 1 ? L"even" : L"default";
            first = first || item.kind == 2;
            out += L"<";
            out += element;
            out += Attribute(L"w:type", type) + Attribute(L"r:id", item.relationshipId) + L"/>";
        }
    };
    references(m_headers, L"w:headerReference");
    references(m_footers, L"w:footerReference");
    if (first)
        out += L"<w:titlePg/>";
    return out;
}

bool CHeaderFooterWriter::Write() const
{
    bool ok = true;
    auto write = [&](const std::vector<CHeaderFooterItem>& items, const wchar_t* root, const wchar_t* kind) {
        for (const CHeaderFooterItem& item : items) {
            // A file name is a name inside "word", never a path out of it.
            if (item.fileName.empty() || item.fileName.find_first_of(L"/\\") != std::wstring::npos ||
                item.fileName == L"." || item.fileName == L"..") {
                ok = false;
                continue;
            }
            std::wstring text = PartHead(root, NamespaceList::A) + item.content + L"</" + root + L">";
            if (!WritePartFile(Join(m_folder, L"word/" + item.fileName), text)) {
                ok = false;
                continue;
            }
            m_contentTypes.AddOverride(L"/word/" + item.fileName,
                                       kWordContentTypeBase + std::wstring(kind) + L"+xml");
            if (!item.relationshipId.empty() &&
                m_rels.AddRelationship(OfficeRelationship(kind), item.fileName, item.relationshipId).empty())
                ok = false;
        }
    };
    write(m_headers, L"w:hdr", L"header");
    write(m_footers, L"w:ftr", L"footer");
    return ok;
}

// ------------------------------------------------------------ document

std::wstring CDocumentWriter::Head() const
{
    return PartHead(L"w:document", NamespaceList::A) + L"<w:body>";
}

std::wstring CDocumentWriter::Tail() const
{
    std::wstring out = L"<w:sectPr >";
    if (m_editorVersion < 5)
        out += m_headersFooters.SectionReferences();
    out += m_sectionProperties;
    out += L"</w:sectPr></w:body></w:document>";
    return out;
}

bool CDocumentWriter::Write() const
{
    CPartFileOutput output(Join(m_folder, L"word/document.xml"));
    return output.Append(Head()) && output.Append(m_body) && output.Append(Tail()) && output.Commit();
}

// ------------------------------------------------------------ styles

std::wstring CStylesWriter::ToXml() const
{
    std::wstring out = PartHead(L"w:styles", NamespaceList::C);
    out += L"<w:docDefaults><w:rPrDefault>";
    if (!m_runDefaults.empty())
        out += m_runDefaults;
    else
        out +=
            L"<w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" w:eastAsiaTheme=\"minorHAnsi\" "
            L"w:hAnsiTheme=\"minorHAnsi\" w:cstheme=\"minorBidi\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/>"
            L"<w:lang w:val=\"en-US\" w:eastAsia=\"en-US\" w:bidi=\"ar-SA\"/></w:rPr>";
    out += L"</w:rPrDefault><w:pPrDefault>";
    if (!m_paragraphDefaults.empty())
        out += m_paragraphDefaults;
    else
        out += L"<w:pPr><w:spacing w:after=\"200\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr>";
    out += L"</w:pPrDefault></w:docDefaults>";
    out += LatentStylesXml();
    out += m_styles;
    out += L"</w:styles>";
    return out;
}

bool CStylesWriter::Write() const
{
    return WritePartFile(Join(m_folder, L"word/styles.xml"), ToXml());
}

// ------------------------------------------------------------ numbering

bool CNumberingWriter::Write() const
{
    if (m_abstractNumbering.empty())
        return true;
    const std::wstring text = PartHead(L"w:numbering", NamespaceList::A) + m_abstractNumbering +
                              m_numberingInstances + L"</w:numbering>";
    if (!WritePartFile(Join(m_folder, L"word/numbering.xml"), text))
        return false;
    m_contentTypes.AddOverride(L"/word/numbering.xml", kWordContentTypeBase + std::wstring(L"numbering+xml"));
    return !m_rels.AddRelationship(OfficeRelationship(L"numbering"), L"numbering.xml").empty();
}

// ------------------------------------------------------------ font table

std::wstring CFontTableWriter::ToXml() const
{
    std::wstring out = PartHead(L"w:fonts", NamespaceList::C);
    auto entry = [&out](const std::wstring& name) {
        // The PANOSE numbers need a font catalogue, which this build does not
        // have; an entry without them is complete.
        out += L"<w:font w:name=\"" + NSCommon::EscapeXmlText(name, false) + L"\"/>";
    };
    for (const std::wstring& name : m_fonts)
        entry(name);
    for (const wchar_t* name : {L"Calibri", L"Times New Roman", L"Cambria"})
        if (m_fonts.count(name) == 0)
            entry(name);
    out += L"</w:fonts>";
    return out;
}

bool CFontTableWriter::Write() const
{
    return WritePartFile(Join(m_folder, L"word/fontTable.xml"), ToXml());
}

// ------------------------------------------------------------ settings

std::wstring CSettingsWriter::ToXml() const
{
    // What the writer adds itself: the even-and-odd-headers flag of an older
    // binary's headers, and what every package gets.
    std::wstring defaults;
    if (m_editorVersion < 5 && m_headersFooters.HasEvenItem())
        defaults += L"<w:evenAndOddHeaders/>";
    defaults += L"<w:zoom w:percent=\"100\"/><w:characterSpacingControl w:val=\"doNotCompress\"/><w:compat>";
    for (const auto& setting : {std::pair<const wchar_t*, const wchar_t*>{L"compatibilityMode", L"14"},
                                {L"overrideTableStyleFontSizeAndJustification", L"1"},
                                {L"enableOpenTypeFeatures", L"1"},
                                {L"doNotFlipMirrorIndents", L"1"}})
        defaults += L"<w:compatSetting" + Attribute(L"w:name", setting.first) +
                    Attribute(L"w:uri", L"http://schemas.microsoft.com/office/word") +
                    Attribute(L"w:val", setting.second) + L"/>";
    defaults += L"</w:compat><w:themeFontLang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
                L"<w:shapeDefaults><o:shapedefaults v:ext=\"edit\" spidmax=\"1026\"/>"
                L"<o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" "
                L"data=\"1\"/></o:shapelayout></w:shapeDefaults>"
                L"<w:decimalSymbol w:val=\".\"/><w:listSeparator w:val=\",\"/>";

    // Settings text added by callers may use any prefix of the document's
    // list (w14:docId, w15:chartTrackingRefBased, r:id ...), so the root
    // declares all of them.
    const std::wstring root = RootStart(L"w:settings", NamespaceList::B);
    // The settings model writes its children in schema order. Read after the
    // defaults, a collected setting replaces the default of its element (of
    // a single child the model keeps the last), and collected settings it
    // has no row for are kept.
    OOX::CSettings settings;
    if (!settings.ReadXml(root + defaults + m_settings + L"</w:settings>"))
        return std::wstring();
    std::wstring out = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>" + root;
    WriteSchemaChildren(out, settings);
    out += L"</w:settings>";
    return out;
}

bool CSettingsWriter::Write() const
{
    const std::wstring text = ToXml();
    return !text.empty() && WritePartFile(Join(m_folder, L"word/settings.xml"), text);
}

// ------------------------------------------------------------ comments

bool CCommentsWriter::Write() const
{
    struct Part
    {
        const std::wstring& text;
        const wchar_t* file;
        const wchar_t* root;
        const wchar_t* kind;
        const wchar_t* relationType;
    };
    const Part parts[] = {
        {m_comments, L"comments.xml", L"w:comments", L"comments",
         L"http://schemas.openxmlformats.org/"
         L"officeDocument/2006/relationships/comments"},
        {m_commentsExtended, L"commentsExtended.xml", L"w15:commentsEx", L"commentsExtended",
         L"http://schemas.microsoft.com/office/2011/relationships/commentsExtended"},
        {m_people, L"people.xml", L"w15:people", L"people",
         L"http://schemas.microsoft.com/office/2011/relationships/people"},
    };
    bool ok = true;
    for (const Part& part : parts) {
        if (part.text.empty())
            continue;
        const std::wstring text =
            PartHead(part.root, NamespaceList::B) + part.text + L"</" + part.root + L">";
        if (!WritePartFile(Join(m_folder, std::wstring(L"word/") + part.file), text)) {
            ok = false;
            continue;
        }
        m_contentTypes.AddOverride(std::wstring(L"/word/") + part.file,
                                   kWordContentTypeBase + std::wstring(part.kind) + L"+xml");
        ok = !m_rels.AddRelationship(part.relationType, part.file).empty() && ok;
    }
    return ok;
}

// ------------------------------------------------------------ charts

bool CChartsWriter::Write() const
{
    if (m_charts.empty())
        return true;
    bool ok = NSCommon::EnsureDirectory(Join(m_folder, L"word/charts"));
    for (const CChartItem& chart : m_charts) {
        if (chart.fileName.empty() || chart.fileName.find_first_of(L"/\\") != std::wstring::npos ||
            chart.fileName == L"." || chart.fileName == L"..") {
            ok = false;
            continue;
        }
        if (!WritePartFile(Join(m_folder, L"word/charts/" + chart.fileName),
                           std::wstring(kDeclaration) + L"\r\n" + chart.xml)) {
            ok = false;
            continue;
        }
        m_contentTypes.AddOverride(L"/word/charts/" + chart.fileName,
                                   L"application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
    }
    return ok;
}

// ------------------------------------------------------------ the package

CDocxPackageWriter::CDocxPackageWriter(const std::wstring& folder, const std::wstring& fontFolder,
                                       int32_t version, unsigned char flag, void* dataSource,
                                       const std::wstring& secondFolder)
    : m_contentTypes(folder), m_documentRels(folder), m_fontTable(folder),
      m_headersFooters(folder, m_contentTypes, m_documentRels),
      m_document(folder, m_headersFooters, m_editorVersion), m_styles(folder, version),
      m_numbering(folder, m_contentTypes, m_documentRels),
      m_settings(folder, m_headersFooters, m_editorVersion),
      m_comments(folder, m_contentTypes, m_documentRels), m_charts(folder, m_contentTypes), m_flag(flag),
      m_dataSource(dataSource), m_secondFolder(secondFolder), m_folder(folder), m_fontFolder(fontFolder),
      m_mediaFolder(Join(folder, L"word/media"))
{
}

bool CDocxPackageWriter::WritePackageRelationships() const
{
    std::wstring out = kDeclaration;
    out += L" <Relationships xmlns=\"";
    out += kRelationshipsNamespace;
    out += L"\">";
    out += L" <Relationship Id=\"rId1\" Type=\"" + OfficeRelationship(L"officeDocument") +
           L"\" Target=\"word/document.xml\"/>";
    out += L" <Relationship Id=\"rId2\" "
           L"Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
           L"Target=\"docProps/core.xml\"/>";
    out += L" <Relationship Id=\"rId3\" Type=\"" + OfficeRelationship(L"extended-properties") +
           L"\" Target=\"docProps/app.xml\"/>";
    out += L" </Relationships>";
    return NSCommon::EnsureDirectory(Join(m_folder, L"_rels")) &&
           WritePartFile(Join(m_folder, L"_rels/.rels"), out);
}

bool CDocxPackageWriter::WriteWebSettings() const
{
    std::wstring out = kDeclaration;
    out +=
        L" " + RootStart(L"w:webSettings", NamespaceList::W) + L" <w:optimizeForBrowser/> </w:webSettings>";
    return WritePartFile(Join(m_folder, L"word/webSettings.xml"), out);
}

bool CDocxPackageWriter::WriteTheme() const
{
    return NSCommon::EnsureDirectory(Join(m_folder, L"word/theme")) &&
           OOX::Drawing::WriteDefaultTheme(OOX::CFilePath(Join(m_folder, L"word/theme/theme1.xml")));
}

bool CDocxPackageWriter::WriteDocumentProperties() const
{
    if (!NSCommon::EnsureDirectory(Join(m_folder, L"docProps")))
        return false;
    // Both register themselves in a content-types model of their own; the
    // package's types come from m_contentTypes.
    OOX::CContentTypes scratch;
    OOX::CApp app;
    app.m_sApplication = L"Velmora";
    app.m_sAppVersion = L"3.0000";
    app.SetDocSecurity(0);
    app.SetScaleCrop(false);
    app.SetLinksUpToDate(false);
    app.SetSharedDoc(false);
    app.SetHyperlinksChanged(false);
    OOX::CCore core;
    core.SetCreator(L"");
    core.SetLastModifiedBy(L"");
    const bool appWritten =
        app.write(OOX::CFilePath(Join(m_folder, L"docProps/app.xml")), OOX::CFilePath(L"docProps"), scratch);
    const bool coreWritten = core.write(OOX::CFilePath(Join(m_folder, L"docProps/core.xml")),
                                        OOX::CFilePath(L"docProps"), scratch);
    return appWritten && coreWritten;
}

bool CDocxPackageWriter::WritePackage()
{
    bool ok = true;
    for (const wchar_t* sub : {L"_rels", L"word", L"word/_rels", L"word/theme", L"word/theme/_rels"})
        ok = NSCommon::EnsureDirectory(Join(m_folder, sub)) && ok;
    ok = WriteTheme() && ok;
    ok = WriteDocumentProperties() && ok;
    ok = m_comments.Write() && ok;
    ok = m_charts.Write() && ok;
    ok = m_styles.Write() && ok;
    ok = m_numbering.Write() && ok;
    ok = m_fontTable.Write() && ok;
    ok = m_headersFooters.Write() && ok;
    ok = m_settings.Write() && ok;
    ok = WriteWebSettings() && ok;
    ok = m_document.Write() && ok;
    ok = m_documentRels.Write() && ok;
    ok = WritePackageRelationships() && ok;
    ok = m_contentTypes.Write() && ok;
    return ok;
}

} // namespace Word
} // namespace OOX
