#include "ooxml/types/DrawingTextTypes.h"

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextUnderlineType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETextUnderlineType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextStrikeType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETextStrikeType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextCapsType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETextCapsType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextTabAlignType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETextTabAlignType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextAutonumberScheme>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETextAutonumberScheme>());
