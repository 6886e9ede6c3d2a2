#include "ooxml/types/DrawingSceneEnums.h"

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPresetCameraType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPresetCameraType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELightRigType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELightRigType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELightRigDirection>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELightRigDirection>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EBevelPresetType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EBevelPresetType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPresetMaterialType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPresetMaterialType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPresetPatternVal>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPresetPatternVal>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPresetLineDashVal>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPresetLineDashVal>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELineCap>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELineCap>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELineEndType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELineEndType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELineEndLength>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELineEndLength>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELineEndWidth>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELineEndWidth>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ECompoundLine>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ECompoundLine>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPenAlignment>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPenAlignment>());
