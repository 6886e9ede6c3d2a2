#include "ooxml/sheet/SheetEnums.h"

namespace {

// The filter, sort and totals tables start at 1 and never produce 0: rows
// listed as 1, 2, 3, ...
template <class E> constexpr bool EnumRowsCountFromOne()
{
    const auto& rows = NSCommon::EnumTable<E>::rows;
    const std::size_t n = sizeof(rows) / sizeof(rows[0]);
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<long long>(rows[i].value) != static_cast<long long>(i + 1))
            return false;
    return true;
}

} // namespace

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EBorderStyle>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EBorderStyle>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECellAnchorType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ECellAnchorType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECellFormulaType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ECellFormulaType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECellTypeType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ECellTypeType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECustomFilter>());
static_assert(EnumRowsCountFromOne<SimpleTypes::Spreadsheet::ECustomFilter>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EDateTimeGroup>());
static_assert(EnumRowsCountFromOne<SimpleTypes::Spreadsheet::EDateTimeGroup>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EDynamicFilterType>());
static_assert(EnumRowsCountFromOne<SimpleTypes::Spreadsheet::EDynamicFilterType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EFontScheme>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EFontScheme>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EGradientType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EHorizontalAlignment>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EHorizontalAlignment>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EPatternType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EPatternType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EPhoneticAlignment>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EPhoneticAlignment>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EPhoneticType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EPhoneticType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ESheetViewType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ESheetViewType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ESortBy>());
static_assert(EnumRowsCountFromOne<SimpleTypes::Spreadsheet::ESortBy>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ETableStyleType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ETableStyleType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ETotalsRowFunction>());
static_assert(EnumRowsCountFromOne<SimpleTypes::Spreadsheet::ETotalsRowFunction>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EUnderline>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EUnderline>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EUpdateLinksType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EUpdateLinksType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EVerticalAlignment>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EVerticalAlignment>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EVisibleType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EVisibleType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECfOperator>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ECfOperator>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECfType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ECfType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ECfvoType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ECfvoType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EDvAspect>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EDvAspect>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EIconSetType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EIconSetType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::EOleUpdate>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::EOleUpdate>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ESparklineAxisMinMax>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ESparklineAxisMinMax>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Spreadsheet::ESparklineType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Spreadsheet::ESparklineType>());
