#pragma once
// The spreadsheet parts the model reads: the workbook, worksheets with their
// cell tables, the shared-string table, the calculation chain, external
// links and cell comments. Each part keeps its file's bytes too (it is a
// CSheetPart), so a package written back is the package read.
//
// The model holds what the file says: attributes are set only when present,
// texts are kept as read (tabs and surrounding blanks included, whatever
// xml:space says), cell references are checked but the written text is what
// a reader gets back, and shared formulas are not expanded.
//
// Cells are stored compactly: a row holds its cells in one vector of small
// structs (column, type, style, and indexes into the sheet's value pool,
// formula list and rare-attribute list); a package holds at most a set
// number of cells (CCellBudget), so a few megabytes of zipped "<c/>" cannot
// take the memory of the machine.
#include "common/Status.h"
#include "ooxml/sheet/CellReference.h"
#include "ooxml/sheet/SheetEnums.h"
#include "ooxml/sheet/SheetPartFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace XmlUtils {
class CXmlLiteReader;
class CXmlSink;
} // namespace XmlUtils

namespace OOX {
namespace Spreadsheet {

// The cells a package may still hold. The limit comes from the environment
// variable DORVEX_MAX_SHEET_CELLS (a positive number) or kDefaultMaxCells.
class CCellBudget
{
public:
    static constexpr uint64_t kDefaultMaxCells = 20000000;
    explicit CCellBudget(uint64_t limit) : m_limit(limit) {}
    static uint64_t LimitFromEnvironment();

    // False, and nothing taken, when one more cell is over the limit.
    bool Take()
    {
        if (m_used >= m_limit)
            return false;
        ++m_used;
        return true;
    }
    uint64_t Limit() const { return m_limit; }
    uint64_t Used() const { return m_used; }

private:
    uint64_t m_limit;
    uint64_t m_used = 0;
};

// A part with a model read from its bytes.
class CSheetModelPart : public CSheetPart
{
public:
    using CSheetPart::CSheetPart;
    // Reads the model from the bytes read before. Only a cell count over the
    // budget fails (problem then says so); malformed XML keeps what was read
    // before the fault.
    virtual bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) = 0;

    // Writes the part: its text from the model (WriteXml) where the model
    // writes the part, else the bytes it was read from; then registers its
    // content type and writes the parts it relates to with its relationship
    // part. False when any of it could not be saved.
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;
    // The part's text from the model; nothing for kinds whose writer is
    // still to come (they are written as read).
    virtual void WriteXml(XmlUtils::CXmlSink&) const {}
    // True when the part is written from its model: its kind has a writer,
    // and the part was made in code or its bytes had the kind's root element
    // (bytes that were something else are written back as they were).
    virtual bool WritesModel() const { return false; }

protected:
    bool m_rootRead = false;
};

// A child element the model does not hold, kept as its XML text (declaring
// every prefix it uses) with its place among the children the model writes:
// the position of its name in the parent's schema order, or, for a name
// outside it, the place of the child before it.
struct CKeptElement
{
    uint8_t slot = 0;
    std::wstring xml;
};

// The prefixed namespace declarations and the mc:Ignorable prefixes of a
// part's root as read, written again on the root, so that kept children in
// an ignorable namespace stay ignorable.
struct CRootNamespaces
{
    std::vector<std::pair<std::wstring, std::wstring>> declarations; // prefix, URI
    std::wstring ignorable;
};

// ---------------------------------------------------------------------------
// Rich text: a shared string, an inline string, a comment's text.

struct CTextPiece
{
    enum EKind : uint8_t { Text, Run, Phonetic, PhoneticProperties };
    EKind kind = Text;
    // The text of "t" (of a run's or phonetic run's "t" elements, joined).
    std::wstring text;
    // A run's properties ("rPr" as XML), or a phonetic run's or phonetic
    // properties' attributes as XML (name="value" ..., values escaped), so
    // nothing of the formatting is lost.
    std::wstring properties;
    std::optional<bool> preserveSpace; // xml:space of a plain "t"
};

class CSi
{
public:
    // Every "t", "r", "rPh" and "phoneticPr" child in document order.
    std::vector<CTextPiece> pieces;
    // The text a reader sees: plain text and runs joined (phonetic guides
    // left out).
    std::wstring Text() const;
    bool IsRich() const;
    // The pieces as the children of an "si", "is" or comment "text".
    void WriteItems(XmlUtils::CXmlSink& out) const;
};

class CSharedStrings : public CSheetModelPart
{
public:
    CSharedStrings() : CSheetModelPart(FileTypes::SharedStrings) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    bool WritesModel() const override { return Bytes().empty() || m_rootRead; }

    std::optional<uint32_t> count;
    std::optional<uint32_t> uniqueCount;
    std::vector<CSi> items;
};

// ---------------------------------------------------------------------------
// Calculation chain.

struct CCalcCell
{
    std::optional<bool> array, newLevel, childChain, newThread; // "a", "l", "s", "t"
    std::optional<uint32_t> sheetId;                            // "i"
    std::optional<std::wstring> reference;                      // "r"
};

class CCalcChain : public CSheetModelPart
{
public:
    CCalcChain() : CSheetModelPart(FileTypes::CalcChain) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    std::vector<CCalcCell> cells;
};

// ---------------------------------------------------------------------------
// Workbook.

struct CSheet
{
    std::optional<std::wstring> rid, name;
    std::optional<uint32_t> sheetId;
    std::optional<SimpleTypes::Spreadsheet::EVisibleType> state;
};

struct CDefinedName
{
    std::optional<std::wstring> name, comment, customMenu, description, help, shortcutKey, statusBar;
    std::optional<uint32_t> localSheetId, functionGroupId;
    std::optional<bool> function, hidden, publishToServer, vbProcedure, workbookParameter, xlm;
    // The formula or range the name stands for; unset for an empty element.
    std::optional<std::wstring> reference;
};

struct CWorkbookView
{
    std::optional<uint32_t> activeTab, firstSheet, tabRatio, windowHeight, windowWidth;
    std::optional<int32_t> xWindow, yWindow;
    std::optional<bool> autoFilterDateGrouping, minimized, showHorizontalScroll, showSheetTabs,
        showVerticalScroll;
    std::optional<SimpleTypes::Spreadsheet::EVisibleType> visibility;
};

struct CWorkbookPr
{
    std::optional<bool> date1904, dateCompatibility;
    std::optional<uint32_t> defaultThemeVersion;
    std::optional<std::wstring> codeName;
};

class CWorkbook : public CSheetModelPart
{
public:
    CWorkbook() : CSheetModelPart(FileTypes::Workbook) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    bool WritesModel() const override { return Bytes().empty() || m_rootRead; }
    // Fills what every written workbook needs and the model lacks: workbook
    // properties, one book view, and that view's window position and size.
    void PrepareToWrite();
    // The relationship id after the highest one the workbook's container
    // holds ("rId" and the number).
    std::wstring NextRelationshipId() const;

    std::optional<CWorkbookPr> workbookPr;
    std::vector<CWorkbookView> bookViews;
    std::vector<CSheet> sheets; // in tab order
    std::vector<CDefinedName> definedNames;
    // Relationship ids of the external-link parts.
    std::vector<std::optional<std::wstring>> externalReferences;
    bool hasBookViews = false, hasSheets = false, hasDefinedNames = false, hasExternalReferences = false;
    // Children the model does not hold (file version, protection, calculation
    // properties, pivot caches, extensions ...), written back in their place.
    std::vector<CKeptElement> kept;
    CRootNamespaces rootNamespaces;
};

class CExternalLink : public CSheetModelPart
{
public:
    CExternalLink() : CSheetModelPart(FileTypes::ExternalLink) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    bool hasExternalBook = false;
    // The relationship id of the linked workbook's path.
    std::optional<std::wstring> bookRid;
    // The path the relationship names, as written; empty when there is none.
    std::wstring TargetPath() const;
};

// ---------------------------------------------------------------------------
// Comments.

struct CComment
{
    std::optional<std::wstring> ref;
    std::optional<uint32_t> authorId;
    CSi text;
};

class CComments : public CSheetModelPart
{
public:
    CComments() : CSheetModelPart(FileTypes::Comments) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    std::vector<std::wstring> authors;
    std::vector<CComment> comments;
};

// The comment of one cell as a worksheet shows it.
struct CCommentItem
{
    std::optional<std::wstring> author;
    std::optional<uint32_t> row, column; // 0-based
    CSi text;
    bool IsValid() const { return row && column && author; }
};

// ---------------------------------------------------------------------------
// Worksheet and its cell table.

constexpr uint32_t kNone = UINT32_MAX;

struct CFormula
{
    std::wstring text; // as written, blanks included
    std::optional<SimpleTypes::Spreadsheet::ECellFormulaType> type;
    std::optional<uint32_t> si;
    std::optional<std::wstring> ref, r1, r2;
    std::optional<bool> aca, bx, ca, del1, del2, dt2D, dtr;
};

// What few cells have: kept aside so that every cell stays small.
struct CCellExtra
{
    std::optional<std::wstring> reference; // an "r" that is no valid reference, as written
    std::optional<uint32_t> cm, vm;
    std::optional<bool> ph;
    std::optional<CSi> inlineString;
    std::optional<bool> valuePreserveSpace; // xml:space of "v"
};

struct CCell
{
    enum EFlags : uint8_t {
        HasReference = 1, // row and column hold a valid reference's position
        HasStyle = 2,
        HasType = 4,
    };
    uint32_t row = kNone;     // 0-based, with HasReference
    uint32_t value = kNone;   // index into the sheet's value pool
    uint32_t formula = kNone; // index into the sheet's formulas
    uint32_t extra = kNone;   // index into the sheet's cell extras
    uint32_t style = 0;       // with HasStyle
    uint16_t column = 0;      // 0-based, with HasReference
    uint8_t type = SimpleTypes::Spreadsheet::celltypeN;
    uint8_t flags = 0;

    SimpleTypes::Spreadsheet::ECellTypeType Type() const
    {
        return static_cast<SimpleTypes::Spreadsheet::ECellTypeType>(type);
    }
};

struct CRow
{
    std::optional<uint32_t> r, s, outlineLevel;
    std::optional<double> ht, dyDescent;
    std::optional<bool> collapsed, customFormat, customHeight, hidden, ph, thickBot, thickTop;
    std::vector<CCell> cells;
};

class CWorksheet : public CSheetModelPart
{
public:
    explicit CWorksheet(const FileType& kind = FileTypes::Worksheet) : CSheetModelPart(kind) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    // A chartsheet is written as read.
    bool WritesModel() const override { return !isChartsheet && (Bytes().empty() || m_rootRead); }
    // Fills what every written worksheet needs and the model lacks: a sheet
    // view of the first book view and the default row height.
    void PrepareToWrite();

    bool isChartsheet = false;
    bool hasSheetData = false;
    std::vector<CRow> rows;
    std::vector<CFormula> formulas;
    std::vector<CCellExtra> extras;
    std::optional<std::wstring> legacyDrawingRid;

    // The cell's reference as written ("B3"); empty when it has none.
    std::wstring Reference(const CCell& cell) const;
    // The value text ("v"); unset when the cell has none.
    std::optional<std::wstring> Value(const CCell& cell) const;
    const CFormula* Formula(const CCell& cell) const;
    const CCellExtra* Extra(const CCell& cell) const;
    std::size_t CellCount() const;

    // Comments by cell, keyed "row-column" (0-based), filled by
    // PrepareComments.
    std::map<std::wstring, CCommentItem> comments;
    // Fills the comment map from the comments part when the sheet's legacy
    // drawing names a VML drawing (as a sheet that shows its notes does).
    void PrepareComments();

    // Bytes held by the cell table, for measurements.
    std::size_t CellMemory() const;

    // Building a cell table in code. Sets the cell's value text (replacing
    // one it had); false, and the cell unchanged, when the sheet's value pool
    // would pass its 4 GiB bound.
    bool SetValue(CCell& cell, std::wstring_view text);
    // The cell's formula and rare attributes, made when it has none.
    CFormula& FormulaOf(CCell& cell);
    CCellExtra& ExtraOf(CCell& cell);

    // Children the model does not hold (sheet properties and views, columns,
    // merged cells, hyperlinks, page setup, drawings, extensions ...),
    // written back in their place. The used range ("dimension") is not kept:
    // it would go stale with the cells.
    std::vector<CKeptElement> kept;
    CRootNamespaces rootNamespaces;

private:
    friend class CSheetDataReader;
    void WriteCell(XmlUtils::CXmlSink& out, const CCell& cell) const;
    std::string m_valuePool;             // UTF-8 value texts, back to back
    std::vector<uint32_t> m_valueOffset; // start of value i; one past the last at the end
};

} // namespace Spreadsheet
} // namespace OOX
