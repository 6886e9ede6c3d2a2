#pragma once
// Enumerations of the numbering, styles and notes parts: the suffix after a
// list label, the kind of list definition, the kind of a style, the table
// region a conditional table format applies to, and the kind of a note.
// Unknown text reads as the declared default, which is also the spelling
// printed for a value without one.
#include "common/EnumTable.h"
#include "ooxml/types/SimpleType.h"

#include <cstdint>

namespace SimpleTypes {

enum ELevelSuffix : int32_t { levelsuffixNothing = 0, levelsuffixSpace = 1, levelsuffixTab = 2 };
enum EMultiLevelType : int32_t {
    multileveltypeHybrid = 0,
    multileveltypeMulti = 1,
    multileveltypeSingle = 2
};
enum EStyleType : int32_t {
    styletypeCharacter = 0,
    styletypeNumbering = 1,
    styletypeParagraph = 2,
    styletypeTable = 3
};
enum ETblStyleOverrideType : int32_t {
    tblstyleoverridetypeBand1Horz = 0,
    tblstyleoverridetypeBand1Vert,
    tblstyleoverridetypeBand2Horz,
    tblstyleoverridetypeBand2Vert,
    tblstyleoverridetypeFirstCol,
    tblstyleoverridetypeFirstRow,
    tblstyleoverridetypeLastCol,
    tblstyleoverridetypeLastRow,
    tblstyleoverridetypeNeCell,
    tblstyleoverridetypeNwCell,
    tblstyleoverridetypeSeCell,
    tblstyleoverridetypeSwCell,
    tblstyleoverridetypeWholeTable
};
enum EFtnEdn : int32_t {
    ftnednContinuationNotice = 0,
    ftnednContinuationSeparator = 1,
    ftnednNormal = 2,
    ftnednSeparator = 3
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::ELevelSuffix>
{
    static constexpr EnumRow<SimpleTypes::ELevelSuffix> rows[] = {
        {SimpleTypes::levelsuffixNothing, L"nothing"},
        {SimpleTypes::levelsuffixSpace, L"space"},
        {SimpleTypes::levelsuffixTab, L"tab"}};
};
template <> struct EnumTable<SimpleTypes::EMultiLevelType>
{
    static constexpr EnumRow<SimpleTypes::EMultiLevelType> rows[] = {
        {SimpleTypes::multileveltypeHybrid, L"hybridMultilevel"},
        {SimpleTypes::multileveltypeMulti, L"multilevel"},
        {SimpleTypes::multileveltypeSingle, L"singleLevel"}};
};
template <> struct EnumTable<SimpleTypes::EStyleType>
{
    static constexpr EnumRow<SimpleTypes::EStyleType> rows[] = {
        {SimpleTypes::styletypeCharacter, L"character"},
        {SimpleTypes::styletypeNumbering, L"numbering"},
        {SimpleTypes::styletypeParagraph, L"paragraph"},
        {SimpleTypes::styletypeTable, L"table"}};
};
template <> struct EnumTable<SimpleTypes::ETblStyleOverrideType>
{
    static constexpr EnumRow<SimpleTypes::ETblStyleOverrideType> rows[] = {
        {SimpleTypes::tblstyleoverridetypeBand1Horz, L"band1Horz"},
        {SimpleTypes::tblstyleoverridetypeBand1Vert, L"band1Vert"},
        {SimpleTypes::tblstyleoverridetypeBand2Horz, L"band2Horz"},
        {SimpleTypes::tblstyleoverridetypeBand2Vert, L"band2Vert"},
        {SimpleTypes::tblstyleoverridetypeFirstCol, L"firstCol"},
        {SimpleTypes::tblstyleoverridetypeFirstRow, L"firstRow"},
        {SimpleTypes::tblstyleoverridetypeLastCol, L"lastCol"},
        {SimpleTypes::tblstyleoverridetypeLastRow, L"lastRow"},
        {SimpleTypes::tblstyleoverridetypeNeCell, L"neCell"},
        {SimpleTypes::tblstyleoverridetypeNwCell, L"nwCell"},
        {SimpleTypes::tblstyleoverridetypeSeCell, L"seCell"},
        {SimpleTypes::tblstyleoverridetypeSwCell, L"swCell"},
        {SimpleTypes::tblstyleoverridetypeWholeTable, L"wholeTable"}};
};
template <> struct EnumTable<SimpleTypes::EFtnEdn>
{
    static constexpr EnumRow<SimpleTypes::EFtnEdn> rows[] = {
        {SimpleTypes::ftnednContinuationNotice, L"continuationNotice"},
        {SimpleTypes::ftnednContinuationSeparator, L"continuationSeparator"},
        {SimpleTypes::ftnednNormal, L"normal"},
        {SimpleTypes::ftnednSeparator, L"separator"}};
};

static_assert(EnumLiteralsUnique<SimpleTypes::ELevelSuffix>());
static_assert(EnumLiteralsUnique<SimpleTypes::EMultiLevelType>());
static_assert(EnumLiteralsUnique<SimpleTypes::EStyleType>());
static_assert(EnumLiteralsUnique<SimpleTypes::ETblStyleOverrideType>());
static_assert(EnumLiteralsUnique<SimpleTypes::EFtnEdn>());

} // namespace NSCommon

namespace SimpleTypes {

using CLevelSuffix = CEnumType<ELevelSuffix, levelsuffixNothing>;
using CMultiLevelType = CEnumType<EMultiLevelType, multileveltypeSingle>;
using CStyleType = CEnumType<EStyleType, styletypeParagraph>;
using CTblStyleOverrideType = CEnumType<ETblStyleOverrideType, tblstyleoverridetypeWholeTable>;
using CFtnEdn = CEnumType<EFtnEdn, ftnednNormal>;

} // namespace SimpleTypes
