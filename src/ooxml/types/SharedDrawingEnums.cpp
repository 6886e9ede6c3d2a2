#include "ooxml/types/SharedDrawingEnums.h"

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EBlipCompression>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EBlipCompression>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EColorSchemeIndex>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EColorSchemeIndex>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ERectAlignment>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ERectAlignment>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Vml::EVmlClientDataObjectType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Vml::EVmlClientDataObjectType>());
