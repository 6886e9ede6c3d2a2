#include "ooxml/sheet/SheetModel.h"

#include "common/EnumTable.h"
#include "common/NumberText.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/sheet/SheetSchemaOrder.h"
#include "ooxml/sheet/Styles.h"
#include "ooxml/types/ElementXml.h"

#include <cstdlib>
#include <string_view>

namespace OOX {
namespace Spreadsheet {

namespace {

using XmlUtils::CXmlLiteReader;

// Opens the part's bytes and stands on its root; false when the root is not
// the named element (matched by local name, so any prefix or namespace).
bool OpenRoot(const std::vector<unsigned char>& bytes, CXmlLiteReader& reader, std::wstring_view root)
{
    if (bytes.empty() || !reader.FromBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ||
        !reader.ReadNextElement())
        return false;
    return ReaderName(reader).local == root;
}

template <class F> void ForEachChild(CXmlLiteReader& reader, F&& onChild)
{
    Logic::ForEachChildElement(reader, [&](const XmlName& name) { onChild(name.local); });
}

template <class F> void ForEachAttr(CXmlLiteReader& reader, F&& onAttribute)
{
    ForEachAttribute(reader, std::forward<F>(onAttribute));
}

uint32_t ToUnsigned(const std::wstring& text)
{
    return static_cast<uint32_t>(NSCommon::ParseInteger(std::wstring_view(text), 0, UINT32_MAX));
}

int32_t ToSigned(const std::wstring& text)
{
    return NSCommon::ParseInt32(text);
}

bool ToOnOff(const std::wstring& text)
{
    return text == L"true" || text == L"True" || text == L"1" || text == L"t" || text == L"on";
}

double ToDouble(const std::wstring& text)
{
    return NSCommon::ParseDouble(std::wstring_view(text));
}

SimpleTypes::Spreadsheet::EVisibleType ToVisibility(const std::wstring& text)
{
    return NSCommon::ParseEnum(text, SimpleTypes::Spreadsheet::visibletypeVisible);
}

bool IsRelationshipId(const XmlName& name)
{
    return name.ns == ENamespace::R && name.local == L"id";
}

// One attribute of a model struct: its local name and the member it sets,
// parsed by the member's type.
template <class T> struct CAttr
{
    using Visibility = SimpleTypes::Spreadsheet::EVisibleType;
    using FormulaType = SimpleTypes::Spreadsheet::ECellFormulaType;
    const wchar_t* name;
    std::optional<bool> T::*onOff = nullptr;
    std::optional<uint32_t> T::*number = nullptr;
    std::optional<int32_t> T::*integer = nullptr;
    std::optional<std::wstring> T::*text = nullptr;
    std::optional<Visibility> T::*visibility = nullptr;
    std::optional<FormulaType> T::*formulaType = nullptr;

    CAttr(const wchar_t* n, std::optional<bool> T::*m) : name(n), onOff(m) {}
    CAttr(const wchar_t* n, std::optional<uint32_t> T::*m) : name(n), number(m) {}
    CAttr(const wchar_t* n, std::optional<int32_t> T::*m) : name(n), integer(m) {}
    CAttr(const wchar_t* n, std::optional<std::wstring> T::*m) : name(n), text(m) {}
    CAttr(const wchar_t* n, std::optional<Visibility> T::*m) : name(n), visibility(m) {}
    CAttr(const wchar_t* n, std::optional<FormulaType> T::*m) : name(n), formulaType(m) {}

    void Set(T& object, const std::wstring& value) const
    {
        if (onOff)
            object.*onOff = ToOnOff(value);
        else if (number)
            object.*number = ToUnsigned(value);
        else if (integer)
            object.*integer = ToSigned(value);
        else if (text)
            object.*text = value;
        else if (visibility)
            object.*visibility = ToVisibility(value);
        else if (formulaType)
            object.*formulaType = NSCommon::ParseEnum(value, SimpleTypes::Spreadsheet::cellformulatypeNormal);
    }
};

// Reads the attributes of the reader's element that the table names (by
// local name; a later one replaces an earlier one) into object. A
// relationship id ("r:id") goes to rid when given.
template <class T, std::size_t N>
void ReadAttributes(CXmlLiteReader& reader, T& object, const CAttr<T> (&table)[N],
                    std::optional<std::wstring>* rid = nullptr)
{
    ForEachAttr(reader, [&](const XmlName& name, const std::wstring& value) {
        if (IsRelationshipId(name)) {
            if (rid != nullptr)
                *rid = value;
            return;
        }
        for (const CAttr<T>& row : table)
            if (name.local == row.name) {
                row.Set(object, value);
                return;
            }
    });
}

const CAttr<CCalcCell> kCalcCellAttributes[] = {
    {L"a", &CCalcCell::array},     {L"i", &CCalcCell::sheetId},    {L"l", &CCalcCell::newLevel},
    {L"r", &CCalcCell::reference}, {L"s", &CCalcCell::childChain}, {L"t", &CCalcCell::newThread}};

const CAttr<CWorkbookView> kWorkbookViewAttributes[] = {
    {L"activeTab", &CWorkbookView::activeTab},
    {L"autoFilterDateGrouping", &CWorkbookView::autoFilterDateGrouping},
    {L"firstSheet", &CWorkbookView::firstSheet},
    {L"minimized", &CWorkbookView::minimized},
    {L"showHorizontalScroll", &CWorkbookView::showHorizontalScroll},
    {L"showSheetTabs", &CWorkbookView::showSheetTabs},
    {L"showVerticalScroll", &CWorkbookView::showVerticalScroll},
    {L"tabRatio", &CWorkbookView::tabRatio},
    {L"visibility", &CWorkbookView::visibility},
    {L"windowHeight", &CWorkbookView::windowHeight},
    {L"windowWidth", &CWorkbookView::windowWidth},
    {L"xWindow", &CWorkbookView::xWindow},
    {L"yWindow", &CWorkbookView::yWindow}};

const CAttr<CDefinedName> kDefinedNameAttributes[] = {
    {L"comment", &CDefinedName::comment},
    {L"customMenu", &CDefinedName::customMenu},
    {L"description", &CDefinedName::description},
    {L"function", &CDefinedName::function},
    {L"functionGroupId", &CDefinedName::functionGroupId},
    {L"help", &CDefinedName::help},
    {L"hidden", &CDefinedName::hidden},
    {L"localSheetId", &CDefinedName::localSheetId},
    {L"name", &CDefinedName::name},
    {L"publishToServer", &CDefinedName::publishToServer},
    {L"shortcutKey", &CDefinedName::shortcutKey},
    {L"statusBar", &CDefinedName::statusBar},
    {L"vbProcedure", &CDefinedName::vbProcedure},
    {L"workbookParameter", &CDefinedName::workbookParameter},
    {L"xlm", &CDefinedName::xlm}};

const CAttr<CSheet> kSheetAttributes[] = {
    {L"name", &CSheet::name}, {L"sheetId", &CSheet::sheetId}, {L"state", &CSheet::state}};

const CAttr<CWorkbookPr> kWorkbookPrAttributes[] = {
    {L"codeName", &CWorkbookPr::codeName},
    {L"date1904", &CWorkbookPr::date1904},
    {L"dateCompatibility", &CWorkbookPr::dateCompatibility},
    {L"defaultThemeVersion", &CWorkbookPr::defaultThemeVersion}};

const CAttr<CComment> kCommentAttributes[] = {{L"ref", &CComment::ref}, {L"authorId", &CComment::authorId}};

const CAttr<CFormula> kFormulaAttributes[] = {
    {L"aca", &CFormula::aca},   {L"bx", &CFormula::bx},     {L"ca", &CFormula::ca},
    {L"del1", &CFormula::del1}, {L"del2", &CFormula::del2}, {L"dt2D", &CFormula::dt2D},
    {L"dtr", &CFormula::dtr},   {L"r1", &CFormula::r1},     {L"r2", &CFormula::r2},
    {L"ref", &CFormula::ref},   {L"si", &CFormula::si},     {L"t", &CFormula::type}};

// The budget's failure, saying what was over which limit.
bool OverBudget(const CCellBudget& budget, NSCommon::Status& problem)
{
    problem = NSCommon::Status(NSCommon::StatusCode::TooLarge, std::string(),
                               "more than " + std::to_string(budget.Limit()) +
                                   " cells, strings, comments and calculation-chain entries in the package "
                                   "(the limit is set by DORVEX_MAX_SHEET_CELLS)");
    return false;
}

// The text and xml:space of a "t" or "v" element.
std::wstring ReadText(CXmlLiteReader& reader, std::optional<bool>* preserve)
{
    if (preserve != nullptr)
        ForEachAttr(reader, [&](const XmlName& name, const std::wstring& value) {
            if (name.local == L"space")
                *preserve = value == L"preserve";
        });
    return reader.GetElementText();
}

// The attributes of the current element as XML (name="value" ..., the
// values escaped).
std::wstring AttributesText(CXmlLiteReader& reader)
{
    std::wstring text;
    if (reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
        return text;
    do {
        if (!text.empty())
            text += L' ';
        text += reader.GetNodeName() + L"=\"" +
                NSCommon::EscapeXmlText(reader.GetNodeValue(), NSCommon::XmlEscapeContext::Attribute) + L"\"";
    } while (reader.MoveToNextAttribute());
    reader.MoveToElement();
    return text;
}

void ReadRichText(CXmlLiteReader& reader, CSi& si)
{
    ForEachChild(reader, [&](const std::wstring& child) {
        CTextPiece piece;
        if (child == L"t") {
            piece.kind = CTextPiece::Text;
            piece.text = ReadText(reader, &piece.preserveSpace);
        } else if (child == L"r" || child == L"rPh") {
            piece.kind = child == L"r" ? CTextPiece::Run : CTextPiece::Phonetic;
            if (piece.kind == CTextPiece::Phonetic)
                piece.properties = AttributesText(reader);
            ForEachChild(reader, [&](const std::wstring& inner) {
                if (inner == L"t")
                    piece.text += ReadText(reader, nullptr);
                else if (inner == L"rPr" && piece.kind == CTextPiece::Run)
                    piece.properties = Logic::CaptureOuterXml(reader);
            });
        } else if (child == L"phoneticPr") {
            piece.kind = CTextPiece::PhoneticProperties;
            piece.properties = AttributesText(reader);
        } else {
            return;
        }
        si.pieces.push_back(std::move(piece));
    });
}

// The prefixed namespace declarations and mc:Ignorable of the root the
// reader stands on.
CRootNamespaces ReadRootNamespaces(CXmlLiteReader& reader)
{
    CRootNamespaces found;
    if (reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
        return found;
    do {
        const std::wstring name = reader.GetNodeName();
        if (name.compare(0, 6, L"xmlns:") == 0)
            found.declarations.emplace_back(name.substr(6), reader.GetNodeValue());
        else if (ReaderName(reader).Is(ENamespace::MC, L"Ignorable"))
            found.ignorable = reader.GetNodeValue();
    } while (reader.MoveToNextAttribute());
    reader.MoveToElement();
    return found;
}

// Keeps the child the reader stands on as XML under its schema slot.
void KeepChild(CXmlLiteReader& reader, uint8_t slot, std::vector<CKeptElement>& kept)
{
    kept.push_back(CKeptElement{slot, Logic::CaptureOuterXml(reader)});
}

} // namespace

uint64_t CCellBudget::LimitFromEnvironment()
{
    const char* text = std::getenv("DORVEX_MAX_SHEET_CELLS");
    if (text == nullptr)
        return kDefaultMaxCells;
    NSCommon::NumberScan scan;
    const int64_t value = NSCommon::ParseInteger(std::string_view(text), 0, INT64_MAX, &scan);
    return scan.hasDigits && value > 0 ? static_cast<uint64_t>(value) : kDefaultMaxCells;
}

// ---------------------------------------------------------------------------

std::wstring CSi::Text() const
{
    std::wstring text;
    for (const CTextPiece& piece : pieces)
        if (piece.kind == CTextPiece::Text || piece.kind == CTextPiece::Run)
            text += piece.text;
    return text;
}

bool CSi::IsRich() const
{
    for (const CTextPiece& piece : pieces)
        if (piece.kind == CTextPiece::Run)
            return true;
    return false;
}

bool CSharedStrings::ReadModel(CCellBudget& budget, NSCommon::Status& problem)
{
    CXmlLiteReader reader;
    if (!OpenRoot(Bytes(), reader, L"sst"))
        return true;
    m_rootRead = true;
    ForEachAttr(reader, [&](const XmlName& name, const std::wstring& value) {
        if (name.local == L"count")
            count = ToUnsigned(value);
        else if (name.local == L"uniqueCount")
            uniqueCount = ToUnsigned(value);
    });
    bool fits = true;
    ForEachChild(reader, [&](const std::wstring& child) {
        if (!fits || child != L"si")
            return;
        if (!budget.Take()) {
            fits = false;
            return;
        }
        items.emplace_back();
        ReadRichText(reader, items.back());
    });
    return fits || OverBudget(budget, problem);
}

bool CCalcChain::ReadModel(CCellBudget& budget, NSCommon::Status& problem)
{
    CXmlLiteReader reader;
    if (!OpenRoot(Bytes(), reader, L"calcChain"))
        return true;
    bool fits = true;
    ForEachChild(reader, [&](const std::wstring& child) {
        if (!fits || child != L"c")
            return;
        if (!budget.Take()) {
            fits = false;
            return;
        }
        CCalcCell cell;
        ReadAttributes(reader, cell, kCalcCellAttributes);
        cells.push_back(std::move(cell));
    });
    return fits || OverBudget(budget, problem);
}

// ---------------------------------------------------------------------------

bool CWorkbook::ReadModel(CCellBudget&, NSCommon::Status&)
{
    CXmlLiteReader reader;
    if (!OpenRoot(Bytes(), reader, L"workbook"))
        return true;
    m_rootRead = true;
    rootNamespaces = ReadRootNamespaces(reader);
    kept.clear();
    uint8_t lastSlot = 0;
    ForEachChild(reader, [&](const std::wstring& child) {
        const uint8_t slot = ChildSlot(kWorkbookChildOrder, child, lastSlot);
        lastSlot = slot;
        if (child == L"bookViews") {
            hasBookViews = true;
            bookViews.clear();
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item != L"workbookView")
                    return;
                CWorkbookView view;
                ReadAttributes(reader, view, kWorkbookViewAttributes);
                bookViews.push_back(std::move(view));
            });
        } else if (child == L"definedNames") {
            hasDefinedNames = true;
            definedNames.clear();
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item != L"definedName")
                    return;
                CDefinedName dn;
                ReadAttributes(reader, dn, kDefinedNameAttributes);
                if (!reader.IsEmptyElement())
                    dn.reference = reader.GetElementText();
                definedNames.push_back(std::move(dn));
            });
        } else if (child == L"sheets") {
            hasSheets = true;
            sheets.clear();
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item != L"sheet")
                    return;
                CSheet sheet;
                ReadAttributes(reader, sheet, kSheetAttributes, &sheet.rid);
                sheets.push_back(std::move(sheet));
            });
        } else if (child == L"workbookPr") {
            CWorkbookPr pr;
            ReadAttributes(reader, pr, kWorkbookPrAttributes);
            workbookPr = std::move(pr);
        } else if (child == L"externalReferences") {
            hasExternalReferences = true;
            externalReferences.clear();
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item != L"externalReference")
                    return;
                std::optional<std::wstring> rid;
                ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                    if (IsRelationshipId(name))
                        rid = v;
                });
                externalReferences.push_back(std::move(rid));
            });
        } else {
            KeepChild(reader, slot, kept);
        }
    });
    return true;
}

bool CExternalLink::ReadModel(CCellBudget&, NSCommon::Status&)
{
    CXmlLiteReader reader;
    if (!OpenRoot(Bytes(), reader, L"externalLink"))
        return true;
    ForEachChild(reader, [&](const std::wstring& child) {
        if (child != L"externalBook")
            return;
        hasExternalBook = true;
        bookRid.reset();
        ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
            if (IsRelationshipId(name) && !bookRid)
                bookRid = v;
        });
    });
    return true;
}

std::wstring CExternalLink::TargetPath() const
{
    if (!bookRid)
        return std::wstring();
    const auto found = GetContainer().find(*bookRid);
    if (found == GetContainer().end() || !found->second.IsInit())
        return std::wstring();
    if (const auto* external = dynamic_cast<const OOX::External*>(found->second.GetPointer()))
        return external->Uri().GetPath();
    return std::wstring();
}

bool CComments::ReadModel(CCellBudget& budget, NSCommon::Status& problem)
{
    CXmlLiteReader reader;
    if (!OpenRoot(Bytes(), reader, L"comments"))
        return true;
    bool fits = true;
    ForEachChild(reader, [&](const std::wstring& child) {
        if (child == L"authors") {
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item == L"author")
                    authors.push_back(reader.GetElementText());
            });
        } else if (child == L"commentList") {
            ForEachChild(reader, [&](const std::wstring& item) {
                if (!fits || item != L"comment")
                    return;
                if (!budget.Take()) {
                    fits = false;
                    return;
                }
                CComment comment;
                ReadAttributes(reader, comment, kCommentAttributes);
                ForEachChild(reader, [&](const std::wstring& part) {
                    if (part == L"text")
                        ReadRichText(reader, comment.text);
                });
                comments.push_back(std::move(comment));
            });
        }
    });
    return fits || OverBudget(budget, problem);
}

// ---------------------------------------------------------------------------
// Worksheets.

class CSheetDataReader
{
public:
    CSheetDataReader(CWorksheet& sheet, CCellBudget& budget) : m_sheet(sheet), m_budget(budget) {}

    // False when the budget or the value pool's size is exceeded.
    bool Read(CXmlLiteReader& reader)
    {
        m_sheet.rows.clear();
        m_sheet.formulas.clear();
        m_sheet.extras.clear();
        m_sheet.m_valuePool.clear();
        m_sheet.m_valueOffset.assign(1, 0);
        ForEachChild(reader, [&](const std::wstring& child) {
            if (m_fits && child == L"row")
                ReadRow(reader);
        });
        // The tables grew by doubling; what is read stays as long as the
        // package.
        m_sheet.rows.shrink_to_fit();
        m_sheet.formulas.shrink_to_fit();
        m_sheet.extras.shrink_to_fit();
        m_sheet.m_valuePool.shrink_to_fit();
        m_sheet.m_valueOffset.shrink_to_fit();
        return m_fits;
    }

private:
    void ReadRow(CXmlLiteReader& reader)
    {
        m_sheet.rows.emplace_back();
        CRow& row = m_sheet.rows.back();
        if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
            do {
                // Matched by the name as written: the row's height descent is
                // read under its usual prefix only.
                const std::string name = reader.GetNameUtf8();
                const std::wstring v = reader.GetNodeValue();
                if (name == "r")
                    row.r = ToUnsigned(v);
                else if (name == "s")
                    row.s = ToUnsigned(v);
                else if (name == "ht")
                    row.ht = ToDouble(v);
                else if (name == "customFormat")
                    row.customFormat = ToOnOff(v);
                else if (name == "customHeight")
                    row.customHeight = ToOnOff(v);
                else if (name == "hidden")
                    row.hidden = ToOnOff(v);
                else if (name == "outlineLevel")
                    row.outlineLevel = ToUnsigned(v);
                else if (name == "collapsed")
                    row.collapsed = ToOnOff(v);
                else if (name == "ph")
                    row.ph = ToOnOff(v);
                else if (name == "thickBot")
                    row.thickBot = ToOnOff(v);
                else if (name == "thickTop")
                    row.thickTop = ToOnOff(v);
                else if (name == "x14ac:dyDescent")
                    row.dyDescent = ToDouble(v);
            } while (reader.MoveToNextAttribute());
            reader.MoveToElement();
        }
        ForEachChild(reader, [&](const std::wstring& child) {
            if (!m_fits || child != L"c")
                return;
            if (!m_budget.Take()) {
                m_fits = false;
                return;
            }
            ReadCell(reader, row);
        });
        row.cells.shrink_to_fit();
    }

    CCellExtra& Extra(CCell& cell) { return m_sheet.ExtraOf(cell); }

    void ReadCell(CXmlLiteReader& reader, CRow& row)
    {
        CCell cell;
        if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
            do {
                const std::string name = reader.GetNameUtf8();
                if (name == "r") {
                    const std::string text = reader.GetValueUtf8();
                    CCellPosition position;
                    // A reference is kept packed only when writing it again
                    // gives the same text.
                    if (ParseCellReference(text, position) && CellReferenceText(position) == text) {
                        cell.row = position.row;
                        cell.column = static_cast<uint16_t>(position.column);
                        cell.flags |= CCell::HasReference;
                    } else {
                        cell.flags &= static_cast<uint8_t>(~CCell::HasReference);
                        Extra(cell).reference = NSCommon::Utf8ToWide(text);
                    }
                } else if (name == "s") {
                    cell.style = ToUnsigned(reader.GetNodeValue());
                    cell.flags |= CCell::HasStyle;
                } else if (name == "t") {
                    cell.type = static_cast<uint8_t>(
                        NSCommon::ParseEnum(reader.GetNodeValue(), SimpleTypes::Spreadsheet::celltypeN));
                    cell.flags |= CCell::HasType;
                } else if (name == "cm") {
                    Extra(cell).cm = ToUnsigned(reader.GetNodeValue());
                } else if (name == "vm") {
                    Extra(cell).vm = ToUnsigned(reader.GetNodeValue());
                } else if (name == "ph") {
                    Extra(cell).ph = ToOnOff(reader.GetNodeValue());
                }
            } while (reader.MoveToNextAttribute());
            reader.MoveToElement();
        }
        ForEachChild(reader, [&](const std::wstring& child) {
            if (child == L"v") {
                std::optional<bool> preserve;
                const std::wstring text = ReadText(reader, &preserve);
                if (preserve)
                    Extra(cell).valuePreserveSpace = preserve;
                // Offsets are 32 bits; the budget's message covers a pool
                // past them.
                if (!m_sheet.SetValue(cell, text))
                    m_fits = false;
            } else if (child == L"f") {
                ReadFormula(reader, m_sheet.FormulaOf(cell));
            } else if (child == L"is") {
                CCellExtra& extra = Extra(cell);
                extra.inlineString.emplace();
                ReadRichText(reader, *extra.inlineString);
            }
        });
        row.cells.push_back(cell);
    }

    static void ReadFormula(CXmlLiteReader& reader, CFormula& f)
    {
        f = CFormula();
        ReadAttributes(reader, f, kFormulaAttributes);
        f.text = reader.GetElementText();
    }

    CWorksheet& m_sheet;
    CCellBudget& m_budget;
    bool m_fits = true;
};

bool CWorksheet::ReadModel(CCellBudget& budget, NSCommon::Status& problem)
{
    CXmlLiteReader reader;
    if (Bytes().empty() || !reader.FromBytes(reinterpret_cast<const char*>(Bytes().data()), Bytes().size()) ||
        !reader.ReadNextElement())
        return true;
    const std::wstring root = ReaderName(reader).local;
    if (root != L"worksheet" && root != L"chartsheet")
        return true;
    isChartsheet = root == L"chartsheet";
    m_rootRead = true;
    rootNamespaces = ReadRootNamespaces(reader);
    kept.clear();
    bool fits = true;
    uint8_t lastSlot = 0;
    ForEachChild(reader, [&](const std::wstring& child) {
        if (!fits)
            return;
        lastSlot = ChildSlot(kWorksheetChildOrder, child, lastSlot);
        if (child == L"sheetData") {
            hasSheetData = true;
            fits = CSheetDataReader(*this, budget).Read(reader);
            return;
        }
        if (child == L"dimension")
            return;
        if (child == L"legacyDrawing") {
            legacyDrawingRid.reset();
            ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                if (IsRelationshipId(name))
                    legacyDrawingRid = v;
            });
        }
        KeepChild(reader, lastSlot, kept);
    });
    if (!fits) {
        rows.clear();
        formulas.clear();
        extras.clear();
        m_valuePool.clear();
        m_valueOffset.clear();
        return OverBudget(budget, problem);
    }
    return true;
}

bool CWorksheet::SetValue(CCell& cell, std::wstring_view text)
{
    const std::string utf8 = NSCommon::WideToUtf8(std::wstring(text));
    if (m_valuePool.size() + utf8.size() > UINT32_MAX)
        return false;
    if (m_valueOffset.empty())
        m_valueOffset.assign(1, 0);
    // A value set again replaces the earlier one; the earlier text stays in
    // the pool unused (a hostile file gains nothing by it, the cell budget
    // still bounds it).
    cell.value = static_cast<uint32_t>(m_valueOffset.size() - 1);
    m_valuePool += utf8;
    m_valueOffset.push_back(static_cast<uint32_t>(m_valuePool.size()));
    return true;
}

CFormula& CWorksheet::FormulaOf(CCell& cell)
{
    if (cell.formula >= formulas.size()) {
        cell.formula = static_cast<uint32_t>(formulas.size());
        formulas.emplace_back();
    }
    return formulas[cell.formula];
}

CCellExtra& CWorksheet::ExtraOf(CCell& cell)
{
    if (cell.extra >= extras.size()) {
        cell.extra = static_cast<uint32_t>(extras.size());
        extras.emplace_back();
    }
    return extras[cell.extra];
}

std::wstring CWorksheet::Reference(const CCell& cell) const
{
    if (cell.flags & CCell::HasReference)
        return NSCommon::Utf8ToWide(CellReferenceText(CCellPosition{cell.row, cell.column}));
    const CCellExtra* extra = Extra(cell);
    return extra != nullptr && extra->reference ? *extra->reference : std::wstring();
}

std::optional<std::wstring> CWorksheet::Value(const CCell& cell) const
{
    if (cell.value == kNone || cell.value + 1 >= m_valueOffset.size())
        return std::nullopt;
    const uint32_t start = m_valueOffset[cell.value];
    const uint32_t end = m_valueOffset[cell.value + 1];
    return NSCommon::Utf8ToWide(std::string_view(m_valuePool).substr(start, end - start));
}

const CFormula* CWorksheet::Formula(const CCell& cell) const
{
    return cell.formula < formulas.size() ? &formulas[cell.formula] : nullptr;
}

const CCellExtra* CWorksheet::Extra(const CCell& cell) const
{
    return cell.extra < extras.size() ? &extras[cell.extra] : nullptr;
}

std::size_t CWorksheet::CellCount() const
{
    std::size_t count = 0;
    for (const CRow& row : rows)
        count += row.cells.size();
    return count;
}

std::size_t CWorksheet::CellMemory() const
{
    std::size_t bytes = rows.capacity() * sizeof(CRow) + m_valuePool.capacity() +
                        m_valueOffset.capacity() * sizeof(uint32_t) + formulas.capacity() * sizeof(CFormula) +
                        extras.capacity() * sizeof(CCellExtra);
    for (const CRow& row : rows)
        bytes += row.cells.capacity() * sizeof(CCell);
    for (const CFormula& f : formulas)
        bytes += f.text.capacity() * sizeof(wchar_t);
    return bytes;
}

void CWorksheet::PrepareComments()
{
    comments.clear();
    if (!legacyDrawingRid)
        return;
    const auto drawing = GetContainer().find(*legacyDrawingRid);
    if (drawing == GetContainer().end() || !drawing->second.IsInit() ||
        drawing->second->type() != FileTypes::VmlDrawing)
        return;
    CComments* part = nullptr;
    for (const auto& entry : GetContainer())
        if (entry.second.IsInit() && entry.second->type() == FileTypes::Comments) {
            part = dynamic_cast<CComments*>(entry.second.GetPointer());
            break;
        }
    if (part == nullptr)
        return;
    for (CComment& comment : part->comments) {
        if (!comment.ref || !comment.authorId)
            continue;
        // The leading letters are the column and the digits after them the
        // row; a reference outside the sheet gives no item.
        std::wstring ref = *comment.ref;
        for (wchar_t& c : ref)
            if (c >= L'a' && c <= L'z')
                c = static_cast<wchar_t>(c - L'a' + L'A');
        CCellPosition position;
        if (!ParseCellReference(ref, position))
            continue;
        CCommentItem item;
        item.row = position.row;
        item.column = position.column;
        if (*comment.authorId < part->authors.size())
            item.author = part->authors[*comment.authorId];
        // Copied, not moved: a sheet named twice by the workbook is prepared
        // twice, and the comments part keeps its text for writing.
        item.text = comment.text;
        comments[std::to_wstring(position.row) + L"-" + std::to_wstring(position.column)] = std::move(item);
    }
}

// ---------------------------------------------------------------------------

bool CStyles::ReadModel(CCellBudget&, NSCommon::Status&)
{
    CXmlLiteReader reader;
    if (!OpenRoot(Bytes(), reader, L"styleSheet"))
        return true;
    m_rootRead = true;
    rootNamespaces = ReadRootNamespaces(reader);
    ReadSchemaChildren(reader, *this);
    return true;
}

} // namespace Spreadsheet
} // namespace OOX
