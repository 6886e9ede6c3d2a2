// Writers of the spreadsheet parts the model holds: workbook, worksheets with
// their sheet data, and shared strings. Every part text goes into one UTF-8
// sink and to disk through the one atomic file writer; every value from the
// model is escaped once, here.
#include "ooxml/sheet/SheetModel.h"

#include "common/EnumTable.h"
#include "common/File.h"
#include "common/NumberText.h"
#include "common/WideString.h"
#include "common/XmlWriter.h"
#include "ooxml/package/PartName.h"
#include "ooxml/sheet/SheetSchemaOrder.h"
#include "ooxml/sheet/Styles.h"

#include <algorithm>
#include <initializer_list>
#include <set>

namespace OOX {
namespace Spreadsheet {

namespace {

using NSCommon::XmlEscapeContext;
using XmlUtils::CXmlSink;

constexpr const wchar_t* kXmlHead = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
constexpr const wchar_t* kMainNamespace = L"http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const wchar_t* kRelationshipsNamespace =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const wchar_t* kMcNamespace = L"http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr const wchar_t* kX14acNamespace = L"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac";

struct CNamespaceDeclaration
{
    const wchar_t* prefix; // empty for the default namespace
    const wchar_t* uri;
};

// The root's declarations: the fixed ones, then those of the part as read
// whose prefix is not among them, and mc:Ignorable listing the fixed ignorable
// prefixes and those of the part as read that are declared.
void WriteRootNamespaces(CXmlSink& out, std::initializer_list<CNamespaceDeclaration> fixed,
                         std::wstring_view fixedIgnorable, const CRootNamespaces& source)
{
    std::set<std::wstring> declared;
    for (const CNamespaceDeclaration& ns : fixed) {
        declared.insert(ns.prefix);
        out.WriteAttribute(*ns.prefix ? L"xmlns:" + std::wstring(ns.prefix) : std::wstring(L"xmlns"), ns.uri);
    }
    std::wstring mcUri;
    for (const auto& ns : source.declarations) {
        if (ns.first == L"mc")
            mcUri = ns.second;
        if (ns.first.empty() || ns.first == L"xml" || !declared.insert(ns.first).second)
            continue;
        out.WriteAttribute(L"xmlns:" + ns.first, ns.second);
    }
    std::wstring ignorable(fixedIgnorable);
    std::set<std::wstring> listed;
    for (std::size_t start = 0; start <= ignorable.size();) {
        const std::size_t end = std::min(ignorable.find(L' ', start), ignorable.size());
        listed.insert(ignorable.substr(start, end - start));
        start = end + 1;
    }
    const std::wstring& more = source.ignorable;
    for (std::size_t start = 0; start < more.size();) {
        std::size_t end = more.find_first_of(L" \t\r\n", start);
        if (end == std::wstring::npos)
            end = more.size();
        const std::wstring prefix = more.substr(start, end - start);
        if (!prefix.empty() && declared.count(prefix) != 0 && listed.insert(prefix).second)
            ignorable += (ignorable.empty() ? L"" : L" ") + prefix;
        start = end + 1;
    }
    if (ignorable.empty())
        return;
    if (declared.insert(L"mc").second)
        out.WriteAttribute(L"xmlns:mc", mcUri.empty() ? std::wstring(kMcNamespace) : mcUri);
    out.WriteAttribute(L"mc:Ignorable", ignorable);
}

// Walks the slots of a root's children: for each, the modelled child
// (writeModelled(slot)) and then the kept children of that slot in the order
// read.
template <std::size_t N, class F>
void WriteChildren(CXmlSink& out, const wchar_t* const (&)[N], const std::vector<CKeptElement>& kept,
                   F&& writeModelled)
{
    std::vector<const CKeptElement*> ordered;
    ordered.reserve(kept.size());
    for (const CKeptElement& element : kept)
        ordered.push_back(&element);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CKeptElement* a, const CKeptElement* b) { return a->slot < b->slot; });
    std::size_t next = 0;
    for (std::size_t slot = 0; slot <= N; ++slot) {
        if (slot < N)
            writeModelled(static_cast<uint8_t>(slot));
        for (; next < ordered.size() && ordered[next]->slot <= slot; ++next)
            out += ordered[next]->xml;
    }
}

// True when every byte is printable ASCII that needs no escaping.
bool IsPlainAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

bool HasKept(const std::vector<CKeptElement>& kept, uint8_t slot)
{
    return std::any_of(kept.begin(), kept.end(), [slot](const CKeptElement& e) { return e.slot == slot; });
}

void WriteNumber(CXmlSink& out, const wchar_t* name, const std::optional<uint32_t>& value)
{
    if (value)
        out.WriteAttribute(name, std::to_wstring(*value));
}

void WriteNumber(CXmlSink& out, const wchar_t* name, const std::optional<int32_t>& value)
{
    if (value)
        out.WriteAttribute(name, std::to_wstring(*value));
}

void WriteNumber(CXmlSink& out, const wchar_t* name, const std::optional<double>& value)
{
    if (value)
        out.WriteAttribute(name, NSCommon::DoubleToWideShortest(*value));
}

void WriteOnOff(CXmlSink& out, const wchar_t* name, const std::optional<bool>& value)
{
    if (value)
        out.WriteAttribute(name, *value ? L"1" : L"0");
}

void WriteText(CXmlSink& out, const wchar_t* name, const std::optional<std::wstring>& value)
{
    if (value)
        out.WriteAttribute(name, *value);
}

// A text element: xml:space="preserve" when a blank, tab, carriage return or
// line feed is in it (readers that trim or fold white space then keep it).
void WriteTextElement(CXmlSink& out, std::wstring_view name, std::wstring_view text)
{
    out += L'<';
    out += name;
    if (text.find_first_of(L" \t\r\n") != std::wstring_view::npos)
        out += L" xml:space=\"preserve\"";
    out += L'>';
    out.WriteEscaped(text, XmlEscapeContext::Text);
    out += L"</";
    out += name;
    out += L'>';
}

// ---------------------------------------------------------------------------
// Workbook children.

void WriteWorkbookPr(CXmlSink& out, const CWorkbookPr& pr)
{
    out += L"<workbookPr";
    WriteOnOff(out, L"date1904", pr.date1904);
    WriteOnOff(out, L"dateCompatibility", pr.dateCompatibility);
    WriteText(out, L"codeName", pr.codeName);
    WriteNumber(out, L"defaultThemeVersion", pr.defaultThemeVersion);
    out += L"/>";
}

void WriteBookViews(CXmlSink& out, const std::vector<CWorkbookView>& views)
{
    out += L"<bookViews>";
    for (const CWorkbookView& view : views) {
        out += L"<workbookView";
        if (view.visibility)
            out.WriteAttribute(
                L"visibility",
                NSCommon::PrintEnum(*view.visibility, SimpleTypes::Spreadsheet::visibletypeVisible));
        WriteOnOff(out, L"minimized", view.minimized);
        WriteOnOff(out, L"showHorizontalScroll", view.showHorizontalScroll);
        WriteOnOff(out, L"showVerticalScroll", view.showVerticalScroll);
        WriteOnOff(out, L"showSheetTabs", view.showSheetTabs);
        WriteNumber(out, L"xWindow", view.xWindow);
        WriteNumber(out, L"yWindow", view.yWindow);
        WriteNumber(out, L"windowWidth", view.windowWidth);
        WriteNumber(out, L"windowHeight", view.windowHeight);
        WriteNumber(out, L"tabRatio", view.tabRatio);
        WriteNumber(out, L"firstSheet", view.firstSheet);
        WriteNumber(out, L"activeTab", view.activeTab);
        WriteOnOff(out, L"autoFilterDateGrouping", view.autoFilterDateGrouping);
        out += L"/>";
    }
    out += L"</bookViews>";
}

bool IsUnset(const CSheet& sheet)
{
    return !sheet.name && !sheet.sheetId && !sheet.state && !sheet.rid;
}

void WriteSheets(CXmlSink& out, const std::vector<CSheet>& sheets)
{
    out += L"<sheets>";
    for (const CSheet& sheet : sheets) {
        if (IsUnset(sheet))
            continue; // an element of required attributes only: nothing to say
        out += L"<sheet";
        WriteText(out, L"name", sheet.name);
        WriteNumber(out, L"sheetId", sheet.sheetId);
        if (sheet.state)
            out.WriteAttribute(
                L"state", NSCommon::PrintEnum(*sheet.state, SimpleTypes::Spreadsheet::visibletypeVisible));
        WriteText(out, L"r:id", sheet.rid);
        out += L"/>";
    }
    out += L"</sheets>";
}

void WriteExternalReferences(CXmlSink& out, const std::vector<std::optional<std::wstring>>& references)
{
    // The schema wants at least one reference: an empty list is left out.
    if (references.empty())
        return;
    out += L"<externalReferences>";
    for (const auto& rid : references) {
        out += L"<externalReference";
        WriteText(out, L"r:id", rid);
        out += L"/>";
    }
    out += L"</externalReferences>";
}

void WriteDefinedNames(CXmlSink& out, const std::vector<CDefinedName>& names)
{
    if (names.empty())
        return;
    out += L"<definedNames>";
    for (const CDefinedName& dn : names) {
        out += L"<definedName";
        WriteText(out, L"name", dn.name);
        WriteText(out, L"comment", dn.comment);
        WriteText(out, L"customMenu", dn.customMenu);
        WriteText(out, L"description", dn.description);
        WriteText(out, L"help", dn.help);
        WriteText(out, L"statusBar", dn.statusBar);
        WriteNumber(out, L"localSheetId", dn.localSheetId);
        WriteOnOff(out, L"hidden", dn.hidden);
        WriteOnOff(out, L"function", dn.function);
        WriteOnOff(out, L"vbProcedure", dn.vbProcedure);
        WriteOnOff(out, L"xlm", dn.xlm);
        WriteNumber(out, L"functionGroupId", dn.functionGroupId);
        WriteText(out, L"shortcutKey", dn.shortcutKey);
        WriteOnOff(out, L"publishToServer", dn.publishToServer);
        WriteOnOff(out, L"workbookParameter", dn.workbookParameter);
        out += L'>';
        if (dn.reference)
            out.WriteEscaped(*dn.reference, XmlEscapeContext::Text);
        out += L"</definedName>";
    }
    out += L"</definedNames>";
}

// ---------------------------------------------------------------------------
// Sheet data.

void WriteFormula(CXmlSink& out, const CFormula& f)
{
    out += L"<f";
    if (f.type)
        out.WriteAttribute(L"t",
                           NSCommon::PrintEnum(*f.type, SimpleTypes::Spreadsheet::cellformulatypeNormal));
    WriteOnOff(out, L"aca", f.aca);
    WriteText(out, L"ref", f.ref);
    WriteOnOff(out, L"dt2D", f.dt2D);
    WriteOnOff(out, L"dtr", f.dtr);
    WriteOnOff(out, L"del1", f.del1);
    WriteOnOff(out, L"del2", f.del2);
    WriteText(out, L"r1", f.r1);
    WriteText(out, L"r2", f.r2);
    WriteOnOff(out, L"ca", f.ca);
    WriteNumber(out, L"si", f.si);
    WriteOnOff(out, L"bx", f.bx);
    out += L'>';
    out.WriteEscaped(f.text, XmlEscapeContext::Text);
    out += L"</f>";
}

void WriteRowStart(CXmlSink& out, const CRow& row)
{
    out += L"<row";
    WriteNumber(out, L"r", row.r);
    WriteNumber(out, L"s", row.s);
    WriteOnOff(out, L"customFormat", row.customFormat);
    WriteNumber(out, L"ht", row.ht);
    WriteOnOff(out, L"hidden", row.hidden);
    WriteOnOff(out, L"customHeight", row.customHeight);
    WriteNumber(out, L"outlineLevel", row.outlineLevel);
    WriteOnOff(out, L"collapsed", row.collapsed);
    WriteOnOff(out, L"thickTop", row.thickTop);
    WriteOnOff(out, L"thickBot", row.thickBot);
    WriteOnOff(out, L"ph", row.ph);
    out += L'>';
}

} // namespace

// ---------------------------------------------------------------------------

bool CSheetModelPart::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    if (!WritesModel())
        return COpaqueFile::write(path, directory, content);
    CXmlSink out;
    WriteXml(out);
    if (!NSCommon::WriteAllBytes(FilePathText(path), out.Bytes().data(), out.size()))
        return false;
    const std::wstring contentType =
        !PackageContentType().empty() ? PackageContentType() : m_type.OverrideType();
    content.Registration(contentType, directory, CFilePath(PartNameFile(path.GetPath())));
    return IFileContainer::Write(path, directory, content);
}

void CSi::WriteItems(CXmlSink& out) const
{
    for (const CTextPiece& piece : pieces) {
        switch (piece.kind) {
        case CTextPiece::Text:
            WriteTextElement(out, L"t", piece.text);
            break;
        case CTextPiece::Run:
            out += L"<r>";
            out += piece.properties; // the run properties as read: XML already
            WriteTextElement(out, L"t", piece.text);
            out += L"</r>";
            break;
        case CTextPiece::Phonetic:
            out += L"<rPh";
            if (!piece.properties.empty())
                out += L' ' + piece.properties;
            out += L'>';
            WriteTextElement(out, L"t", piece.text);
            out += L"</rPh>";
            break;
        case CTextPiece::PhoneticProperties:
            out += L"<phoneticPr";
            if (!piece.properties.empty())
                out += L' ' + piece.properties;
            out += L"/>";
            break;
        }
    }
}

void CSharedStrings::WriteXml(CXmlSink& out) const
{
    out += kXmlHead;
    out += L"<sst";
    out.WriteAttribute(L"xmlns", kMainNamespace);
    WriteNumber(out, L"count", count);
    WriteNumber(out, L"uniqueCount", uniqueCount);
    out += L'>';
    for (const CSi& item : items) {
        out += L"<si>";
        item.WriteItems(out);
        out += L"</si>";
    }
    out += L"</sst>";
}

// ---------------------------------------------------------------------------

void CWorkbook::PrepareToWrite()
{
    if (!workbookPr)
        workbookPr.emplace();
    hasBookViews = true;
    if (bookViews.empty())
        bookViews.emplace_back();
    CWorkbookView& first = bookViews.front();
    if (!first.xWindow)
        first.xWindow = 360;
    if (!first.yWindow)
        first.yWindow = 15;
    if (!first.windowWidth)
        first.windowWidth = 20955;
    if (!first.windowHeight)
        first.windowHeight = 9720;
}

std::wstring CWorkbook::NextRelationshipId() const
{
    return RId(GetMaxRIdNumber()).next().ToString();
}

void CWorkbook::WriteXml(CXmlSink& out) const
{
    out += kXmlHead;
    out += L"<workbook";
    WriteRootNamespaces(out, {{L"", kMainNamespace}, {L"r", kRelationshipsNamespace}}, L"", rootNamespaces);
    out += L'>';
    constexpr uint8_t kWorkbookPr = SlotOf(kWorkbookChildOrder, L"workbookPr");
    constexpr uint8_t kBookViews = SlotOf(kWorkbookChildOrder, L"bookViews");
    constexpr uint8_t kSheets = SlotOf(kWorkbookChildOrder, L"sheets");
    constexpr uint8_t kExternalReferences = SlotOf(kWorkbookChildOrder, L"externalReferences");
    constexpr uint8_t kDefinedNames = SlotOf(kWorkbookChildOrder, L"definedNames");
    constexpr uint8_t kCalcPr = SlotOf(kWorkbookChildOrder, L"calcPr");
    WriteChildren(out, kWorkbookChildOrder, kept, [&](uint8_t slot) {
        if (slot == kWorkbookPr && workbookPr)
            WriteWorkbookPr(out, *workbookPr);
        else if (slot == kBookViews && (hasBookViews || !bookViews.empty()))
            WriteBookViews(out, bookViews);
        else if (slot == kSheets)
            WriteSheets(out, sheets);
        else if (slot == kExternalReferences)
            WriteExternalReferences(out, externalReferences);
        else if (slot == kDefinedNames)
            WriteDefinedNames(out, definedNames);
        else if (slot == kCalcPr && !HasKept(kept, kCalcPr))
            out += L"<calcPr calcId=\"145621\"/>";
    });
    out += L"</workbook>";
}

// ---------------------------------------------------------------------------

void CWorksheet::PrepareToWrite()
{
    constexpr uint8_t kSheetViews = SlotOf(kWorksheetChildOrder, L"sheetViews");
    constexpr uint8_t kSheetFormatPr = SlotOf(kWorksheetChildOrder, L"sheetFormatPr");
    if (!HasKept(kept, kSheetViews))
        kept.push_back(
            CKeptElement{kSheetViews, L"<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"});
    if (!HasKept(kept, kSheetFormatPr))
        kept.push_back(CKeptElement{kSheetFormatPr, L"<sheetFormatPr defaultRowHeight=\"15\"/>"});
    hasSheetData = true;
}

void CWorksheet::WriteXml(CXmlSink& out) const
{
    out += kXmlHead;
    out += L"<worksheet";
    WriteRootNamespaces(out,
                        {{L"", kMainNamespace},
                         {L"r", kRelationshipsNamespace},
                         {L"mc", kMcNamespace},
                         {L"x14ac", kX14acNamespace}},
                        L"x14ac", rootNamespaces);
    out += L'>';
    constexpr uint8_t kSheetData = SlotOf(kWorksheetChildOrder, L"sheetData");
    constexpr uint8_t kLegacyDrawing = SlotOf(kWorksheetChildOrder, L"legacyDrawing");
    WriteChildren(out, kWorksheetChildOrder, kept, [&](uint8_t slot) {
        if (slot == kSheetData) {
            // Always written: the schema requires it.
            out += L"<sheetData>";
            for (const CRow& row : rows) {
                WriteRowStart(out, row);
                for (const CCell& cell : row.cells)
                    WriteCell(out, cell);
                out += L"</row>";
            }
            out += L"</sheetData>";
        } else if (slot == kLegacyDrawing && legacyDrawingRid && !HasKept(kept, kLegacyDrawing)) {
            out += L"<legacyDrawing";
            out.WriteAttribute(L"r:id", *legacyDrawingRid);
            out += L"/>";
        }
    });
    out += L"</worksheet>";
}

void CWorksheet::WriteCell(CXmlSink& out, const CCell& cell) const
{
    const CCellExtra* extra = Extra(cell);
    out += L"<c";
    if (cell.flags & CCell::HasReference) {
        out += L" r=\"";
        out += NSCommon::Utf8ToWide(CellReferenceText(CCellPosition{cell.row, cell.column}));
        out += L'"';
    } else if (extra != nullptr && extra->reference) {
        out.WriteAttribute(L"r", *extra->reference);
    }
    if (cell.flags & CCell::HasStyle)
        out.WriteAttribute(L"s", std::to_wstring(cell.style));
    // Numbers carry no type: it is the default.
    if ((cell.flags & CCell::HasType) && cell.Type() != SimpleTypes::Spreadsheet::celltypeN)
        out.WriteAttribute(L"t", NSCommon::PrintEnum(cell.Type(), SimpleTypes::Spreadsheet::celltypeN));
    if (extra != nullptr) {
        WriteNumber(out, L"cm", extra->cm);
        WriteNumber(out, L"vm", extra->vm);
        WriteOnOff(out, L"ph", extra->ph);
    }
    const CFormula* formula = Formula(cell);
    const bool hasValue = cell.value != kNone && cell.value + 1 < m_valueOffset.size();
    const bool hasInline = extra != nullptr && extra->inlineString;
    if (formula == nullptr && !hasValue && !hasInline) {
        out += L"/>";
        return;
    }
    out += L'>';
    if (formula != nullptr)
        WriteFormula(out, *formula);
    if (hasValue) {
        const uint32_t start = m_valueOffset[cell.value];
        const uint32_t end = m_valueOffset[cell.value + 1];
        const std::string_view utf8 = std::string_view(m_valuePool).substr(start, end - start);
        if (utf8.find_first_of("<>&\"'\r\t\n ") == std::string_view::npos && IsPlainAscii(utf8)) {
            // The common case, a number or an index: written as it is held.
            out += L"<v>";
            out.AppendUtf8(utf8);
            out += L"</v>";
        } else {
            WriteTextElement(out, L"v", NSCommon::Utf8ToWide(utf8));
        }
    }
    if (hasInline) {
        out += L"<is>";
        extra->inlineString->WriteItems(out);
        out += L"</is>";
    }
    out += L"</c>";
}

// ---------------------------------------------------------------------------

void CStyles::WriteXml(CXmlSink& out) const
{
    out += kXmlHead;
    // The element classes write the "x" prefix; the root declares it.
    out += L"<x:styleSheet";
    WriteRootNamespaces(out, {{L"x", kMainNamespace}}, L"", rootNamespaces);
    out += L'>';
    const bool customPalette = m_oColors.IsInit() && m_oColors->m_oIndexedColors.IsInit() &&
                               !m_oColors->m_oIndexedColors->m_arrItems.empty();
    const CCustomPaletteScope palette(customPalette);
    WriteSchemaChildren(out, *this);
    out += L"</x:styleSheet>";
}

} // namespace Spreadsheet
} // namespace OOX
