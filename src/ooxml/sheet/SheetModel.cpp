#include "ooxml/sheet/SheetModel.h"

#include "common/EnumTable.h"
#include "common/NumberText.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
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

// The budget's failure, saying what was over which limit.
bool OverBudget(const CCellBudget& budget, NSCommon::Status& problem)
{
    problem = NSCommon::Status(NSCommon::StatusCode::TooLarge, std::string(),
                               "more than " + std::to_string(budget.Limit()) +
                                   " cells, strings and calculation-chain entries in the package "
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

// The attributes of the current element as written (name="value" ...).
std::wstring AttributesText(CXmlLiteReader& reader)
{
    std::wstring text;
    if (reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
        return text;
    do {
        if (!text.empty())
            text += L' ';
        text += reader.GetNodeName() + L"=\"" + reader.GetNodeValue() + L"\"";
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
        ForEachAttr(reader, [&](const XmlName& name, const std::wstring& value) {
            const std::wstring& a = name.local;
            if (a == L"a")
                cell.array = ToOnOff(value);
            else if (a == L"i")
                cell.sheetId = ToUnsigned(value);
            else if (a == L"l")
                cell.newLevel = ToOnOff(value);
            else if (a == L"r")
                cell.reference = value;
            else if (a == L"s")
                cell.childChain = ToOnOff(value);
            else if (a == L"t")
                cell.newThread = ToOnOff(value);
        });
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
    ForEachChild(reader, [&](const std::wstring& child) {
        if (child == L"bookViews") {
            hasBookViews = true;
            bookViews.clear();
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item != L"workbookView")
                    return;
                CWorkbookView view;
                ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                    const std::wstring& a = name.local;
                    if (a == L"activeTab")
                        view.activeTab = ToUnsigned(v);
                    else if (a == L"autoFilterDateGrouping")
                        view.autoFilterDateGrouping = ToOnOff(v);
                    else if (a == L"firstSheet")
                        view.firstSheet = ToUnsigned(v);
                    else if (a == L"minimized")
                        view.minimized = ToOnOff(v);
                    else if (a == L"showHorizontalScroll")
                        view.showHorizontalScroll = ToOnOff(v);
                    else if (a == L"showSheetTabs")
                        view.showSheetTabs = ToOnOff(v);
                    else if (a == L"showVerticalScroll")
                        view.showVerticalScroll = ToOnOff(v);
                    else if (a == L"tabRatio")
                        view.tabRatio = ToUnsigned(v);
                    else if (a == L"visibility")
                        view.visibility = ToVisibility(v);
                    else if (a == L"windowHeight")
                        view.windowHeight = ToUnsigned(v);
                    else if (a == L"windowWidth")
                        view.windowWidth = ToUnsigned(v);
                    else if (a == L"xWindow")
                        view.xWindow = ToSigned(v);
                    else if (a == L"yWindow")
                        view.yWindow = ToSigned(v);
                });
                bookViews.push_back(std::move(view));
            });
        } else if (child == L"definedNames") {
            hasDefinedNames = true;
            definedNames.clear();
            ForEachChild(reader, [&](const std::wstring& item) {
                if (item != L"definedName")
                    return;
                CDefinedName dn;
                ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                    const std::wstring& a = name.local;
                    if (a == L"name")
                        dn.name = v;
                    else if (a == L"comment")
                        dn.comment = v;
                    else if (a == L"customMenu")
                        dn.customMenu = v;
                    else if (a == L"description")
                        dn.description = v;
                    else if (a == L"function")
                        dn.function = ToOnOff(v);
                    else if (a == L"functionGroupId")
                        dn.functionGroupId = ToUnsigned(v);
                    else if (a == L"help")
                        dn.help = v;
                    else if (a == L"hidden")
                        dn.hidden = ToOnOff(v);
                    else if (a == L"localSheetId")
                        dn.localSheetId = ToUnsigned(v);
                    else if (a == L"publishToServer")
                        dn.publishToServer = ToOnOff(v);
                    else if (a == L"shortcutKey")
                        dn.shortcutKey = v;
                    else if (a == L"statusBar")
                        dn.statusBar = v;
                    else if (a == L"vbProcedure")
                        dn.vbProcedure = ToOnOff(v);
                    else if (a == L"workbookParameter")
                        dn.workbookParameter = ToOnOff(v);
                    else if (a == L"xlm")
                        dn.xlm = ToOnOff(v);
                });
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
                ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                    if (IsRelationshipId(name))
                        sheet.rid = v;
                    else if (name.ns == ENamespace::None && name.local == L"name")
                        sheet.name = v;
                    else if (name.local == L"sheetId")
                        sheet.sheetId = ToUnsigned(v);
                    else if (name.local == L"state")
                        sheet.state = ToVisibility(v);
                });
                sheets.push_back(std::move(sheet));
            });
        } else if (child == L"workbookPr") {
            CWorkbookPr pr;
            ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                if (name.local == L"date1904")
                    pr.date1904 = ToOnOff(v);
                else if (name.local == L"dateCompatibility")
                    pr.dateCompatibility = ToOnOff(v);
                else if (name.local == L"defaultThemeVersion")
                    pr.defaultThemeVersion = ToUnsigned(v);
                else if (name.local == L"codeName")
                    pr.codeName = v;
            });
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
                ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                    if (name.local == L"ref")
                        comment.ref = v;
                    else if (name.local == L"authorId")
                        comment.authorId = ToUnsigned(v);
                });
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

    CCellExtra& Extra(CCell& cell)
    {
        if (cell.extra == kNone) {
            cell.extra = static_cast<uint32_t>(m_sheet.extras.size());
            m_sheet.extras.emplace_back();
        }
        return m_sheet.extras[cell.extra];
    }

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
                SetValue(cell, text);
            } else if (child == L"f") {
                if (cell.formula == kNone) {
                    cell.formula = static_cast<uint32_t>(m_sheet.formulas.size());
                    m_sheet.formulas.emplace_back();
                }
                ReadFormula(reader, m_sheet.formulas[cell.formula]);
            } else if (child == L"is") {
                CCellExtra& extra = Extra(cell);
                extra.inlineString.emplace();
                ReadRichText(reader, *extra.inlineString);
            }
        });
        row.cells.push_back(cell);
    }

    void SetValue(CCell& cell, const std::wstring& text)
    {
        const std::string utf8 = NSCommon::WideToUtf8(text);
        if (m_sheet.m_valuePool.size() + utf8.size() > UINT32_MAX) {
            m_fits = false; // offsets are 32 bits; the budget's message covers it
            return;
        }
        // A repeated "v" replaces the earlier one; the earlier text stays in
        // the pool unused (a hostile file gains nothing by it, the budget
        // still bounds it).
        cell.value = static_cast<uint32_t>(m_sheet.m_valueOffset.size() - 1);
        m_sheet.m_valuePool += utf8;
        m_sheet.m_valueOffset.push_back(static_cast<uint32_t>(m_sheet.m_valuePool.size()));
    }

    static void ReadFormula(CXmlLiteReader& reader, CFormula& f)
    {
        f = CFormula();
        ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
            const std::wstring& a = name.local;
            if (a == L"t")
                f.type = NSCommon::ParseEnum(v, SimpleTypes::Spreadsheet::cellformulatypeNormal);
            else if (a == L"si")
                f.si = ToUnsigned(v);
            else if (a == L"ref")
                f.ref = v;
            else if (a == L"r1")
                f.r1 = v;
            else if (a == L"r2")
                f.r2 = v;
            else if (a == L"aca")
                f.aca = ToOnOff(v);
            else if (a == L"bx")
                f.bx = ToOnOff(v);
            else if (a == L"ca")
                f.ca = ToOnOff(v);
            else if (a == L"del1")
                f.del1 = ToOnOff(v);
            else if (a == L"del2")
                f.del2 = ToOnOff(v);
            else if (a == L"dt2D")
                f.dt2D = ToOnOff(v);
            else if (a == L"dtr")
                f.dtr = ToOnOff(v);
        });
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
    bool fits = true;
    ForEachChild(reader, [&](const std::wstring& child) {
        if (!fits)
            return;
        if (child == L"sheetData") {
            hasSheetData = true;
            fits = CSheetDataReader(*this, budget).Read(reader);
        } else if (child == L"legacyDrawing") {
            legacyDrawingRid.reset();
            ForEachAttr(reader, [&](const XmlName& name, const std::wstring& v) {
                if (IsRelationshipId(name))
                    legacyDrawingRid = v;
            });
        }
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
        item.text = std::move(comment.text);
        comment.text = CSi();
        comments[std::to_wstring(position.row) + L"-" + std::to_wstring(position.column)] = std::move(item);
    }
}

} // namespace Spreadsheet
} // namespace OOX
