#pragma once
// The record catalogue of tables, shared by the writer and the reader. A
// table block is an item list (properties, grid, rows); rows and cells nest
// as items, each cell holding ordinary document content. Table properties
// are an item list, row and cell properties property lists, the grid a
// property list. Lengths are millimetres in fixed point; cell spacing is
// stored as the whole gap between cells, twice the w:tblCellSpacing value.
#include <cstdint>

namespace NSEditorBinary {
namespace Document {

enum class TableType : uint8_t { Properties = 0, Grid = 1, Content = 3 };
enum class TableContentType : uint8_t { Row = 4 };
enum class RowType : uint8_t { Properties = 4, Content = 5 };
enum class RowContentType : uint8_t { Cell = 6 };
enum class CellType : uint8_t { Properties = 7, Content = 8 };

enum class GridType : uint8_t { Column = 2, Change = 9 };
// After the identifier of a grid change: the former grid.
constexpr uint8_t kGridChangeFormer = 10;

enum class TblPrType : uint8_t {
    Jc = 2,
    Ind = 3,
    Width = 4,
    CellMargins = 5,
    Borders = 6,
    Shd = 7,
    PagePosition = 8,
    Look = 9,
    Style = 10,
    FloatingPosition = 11,
    Layout = 12,
    Change = 13,
    CellSpacing = 14,
    RowBandSize = 15,
    ColBandSize = 16,
};

// A width: its type (auto 0, dxa 1, nil 2, pct 3), a length, or a value as
// the document gave it.
enum class WidthType : uint8_t { Type = 0, Mm = 1, Value = 2 };
// Sides of cell margins and of table and cell border sets.
enum class TableSide : uint8_t { Left = 0, Top = 1, Right = 2, Bottom = 3, InsideV = 4, InsideH = 5 };

enum class FloatingPositionType : uint8_t {
    HorzAnchor = 0,
    X = 1,
    XSpec = 2,
    VertAnchor = 3,
    Y = 4,
    YSpec = 5,
    Distances = 6,
};
enum class PagePositionType : uint8_t { X = 1, Y = 2, Paddings = 3 };

enum class TrPrType : uint8_t {
    CantSplit = 0,
    Jc = 3,
    CellSpacing = 4,
    Height = 5,
    GridAfter = 12,
    GridBefore = 13,
    TblHeader = 14,
    Del = 15,
    Ins = 16,
    Change = 17,
};
enum class RowHeightType : uint8_t { Rule = 6, Value = 7 };
enum class GridBeforeAfterType : uint8_t { AfterCount = 1, BeforeCount = 2, AfterWidth = 8, BeforeWidth = 9 };

enum class TcPrType : uint8_t {
    GridSpan = 0,
    Shd = 1,
    Borders = 2,
    Width = 3,
    VAlign = 4,
    VMerge = 5,
    Margins = 6,
    CellDel = 7,
    CellIns = 8,
    CellMerge = 9,
    Change = 10,
    TextDirection = 11,
    HideMark = 12,
    NoWrap = 13,
    FitText = 14,
};

// After the revision items of a property change: the former properties.
constexpr uint8_t kTableChangeProperties = 11;
constexpr uint8_t kCellChangeProperties = 12;
// Row changes keep theirs apart from the table's, so a reader cannot take
// one for the other.
constexpr uint8_t kRowChangeProperties = 13;

} // namespace Document
} // namespace NSEditorBinary
