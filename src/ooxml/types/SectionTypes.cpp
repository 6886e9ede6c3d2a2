#include "ooxml/types/SectionTypes.h"

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EChapterSep>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EChapterSep>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EDocGrid>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EDocGrid>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EEdnPos>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EEdnPos>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EFtnPos>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EFtnPos>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EHdrFtr>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EHdrFtr>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELineNumberRestart>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELineNumberRestart>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPageBorderDisplay>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPageBorderDisplay>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPageBorderOffset>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPageBorderOffset>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPageBorderZOrder>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPageBorderZOrder>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPageOrientation>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPageOrientation>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ERestartNumber>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ERestartNumber>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ESectionMark>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ESectionMark>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextDirection>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EThemeColor>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EThemeColor>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EVerticalJc>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EVerticalJc>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ENumberFormat>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ENumberFormat>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EBorder>());
