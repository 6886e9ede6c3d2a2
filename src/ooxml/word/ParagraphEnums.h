#pragma once
// Enumerations of paragraph frames, indentation, spacing, alignment and tab
// stops. Frame anchors, the vertical frame alignment and the height rule are
// shared with floating tables and table rows.
#include "common/EnumTable.h"
#include "ooxml/types/DrawingShapeEnums.h" // SimpleTypes::CXAlign: frame and table positions share it
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

enum EDropCap : int32_t { dropcapNone = 0, dropcapDrop = 1, dropcapMargin = 2 };
enum EHAnchor : int32_t { hanchorMargin = 0, hanchorPage = 1, hanchorText = 2 };
enum EVAnchor : int32_t { vanchorMargin = 0, vanchorPage = 1, vanchorText = 2 };
enum EHeightRule : int32_t { heightruleAtLeast = 0, heightruleAuto = 1, heightruleExact = 2 };
enum ELineSpacingRule : int32_t {
    linespacingruleAtLeast = 0,
    linespacingruleAuto = 1,
    linespacingruleExact = 2
};
enum EWrap : int32_t { wrapAround = 0, wrapAuto, wrapNone, wrapNotBeside, wrapThrough, wrapTight };
enum EYAlign : int32_t {
    yalignBottom = 0,
    yalignCenter,
    yalignInline,
    yalignInside,
    yalignOutside,
    yalignTop
};
// "left" and "right" stay values of their own beside "start" and "end".
enum EJc : int32_t {
    jcBoth = 0,
    jcCenter,
    jcDistribute,
    jcEnd,
    jcHighKashida,
    jcLowKashida,
    jcMediumKashida,
    jcNumTab,
    jcStart,
    jcThaiDistribute,
    jcLeft,
    jcRight
};
enum ETextAlignment : int32_t {
    textalignAuto = 0,
    textalignBaseLine,
    textalignBottom,
    textalignCenter,
    textalignTop
};
enum ETextboxTightWrap : int32_t {
    textboxtightwrapAllLines = 0,
    textboxtightwrapFirstAndLastLine,
    textboxtightwrapFirstLineOnly,
    textboxtightwrapLastLineOnly,
    textboxtightwrapNone
};
enum ETabJc : int32_t {
    tabjcBar = 0,
    tabjcCenter,
    tabjcClear,
    tabjcDecimal,
    tabjcEnd,
    tabjcNum,
    tabjcStart,
    tabjcRight,
    tabjcLeft
};
enum ETabTlc : int32_t {
    tabtlcDot = 0,
    tabtlcHeavy,
    tabtlcHyphen,
    tabtlcMiddleDot,
    tabtlcNone,
    tabtlcUnderscore
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EDropCap>
{
    static constexpr EnumRow<SimpleTypes::EDropCap> rows[] = {{SimpleTypes::dropcapNone, L"none"},
                                                              {SimpleTypes::dropcapDrop, L"drop"},
                                                              {SimpleTypes::dropcapMargin, L"margin"}};
};
template <> struct EnumTable<SimpleTypes::EHAnchor>
{
    static constexpr EnumRow<SimpleTypes::EHAnchor> rows[] = {{SimpleTypes::hanchorMargin, L"margin"},
                                                              {SimpleTypes::hanchorPage, L"page"},
                                                              {SimpleTypes::hanchorText, L"text"}};
};
template <> struct EnumTable<SimpleTypes::EVAnchor>
{
    static constexpr EnumRow<SimpleTypes::EVAnchor> rows[] = {{SimpleTypes::vanchorMargin, L"margin"},
                                                              {SimpleTypes::vanchorPage, L"page"},
                                                              {SimpleTypes::vanchorText, L"text"}};
};
template <> struct EnumTable<SimpleTypes::EHeightRule>
{
    static constexpr EnumRow<SimpleTypes::EHeightRule> rows[] = {{SimpleTypes::heightruleAtLeast, L"atLeast"},
                                                                 {SimpleTypes::heightruleAuto, L"auto"},
                                                                 {SimpleTypes::heightruleExact, L"exact"}};
};
template <> struct EnumTable<SimpleTypes::ELineSpacingRule>
{
    static constexpr EnumRow<SimpleTypes::ELineSpacingRule> rows[] = {
        {SimpleTypes::linespacingruleAtLeast, L"atLeast"},
        {SimpleTypes::linespacingruleAuto, L"auto"},
        {SimpleTypes::linespacingruleExact, L"exact"}};
};
template <> struct EnumTable<SimpleTypes::EWrap>
{
    static constexpr EnumRow<SimpleTypes::EWrap> rows[] = {
        {SimpleTypes::wrapAround, L"around"},   {SimpleTypes::wrapAuto, L"auto"},
        {SimpleTypes::wrapNone, L"none"},       {SimpleTypes::wrapNotBeside, L"notBeside"},
        {SimpleTypes::wrapThrough, L"through"}, {SimpleTypes::wrapTight, L"tight"}};
};
// "bot" is an old spelling of "bottom"; the first row of a value is printed.
template <> struct EnumTable<SimpleTypes::EYAlign>
{
    static constexpr EnumRow<SimpleTypes::EYAlign> rows[] = {
        {SimpleTypes::yalignBottom, L"bottom"},   {SimpleTypes::yalignCenter, L"center"},
        {SimpleTypes::yalignInline, L"inline"},   {SimpleTypes::yalignInside, L"inside"},
        {SimpleTypes::yalignOutside, L"outside"}, {SimpleTypes::yalignTop, L"top"},
        {SimpleTypes::yalignBottom, L"bot"}};
};
template <> struct EnumTable<SimpleTypes::EJc>
{
    static constexpr EnumRow<SimpleTypes::EJc> rows[] = {{SimpleTypes::jcBoth, L"both"},
                                                         {SimpleTypes::jcCenter, L"center"},
                                                         {SimpleTypes::jcDistribute, L"distribute"},
                                                         {SimpleTypes::jcEnd, L"end"},
                                                         {SimpleTypes::jcHighKashida, L"highKashida"},
                                                         {SimpleTypes::jcLowKashida, L"lowKashida"},
                                                         {SimpleTypes::jcMediumKashida, L"mediumKashida"},
                                                         {SimpleTypes::jcNumTab, L"numTab"},
                                                         {SimpleTypes::jcStart, L"start"},
                                                         {SimpleTypes::jcThaiDistribute, L"thaiDistribute"},
                                                         {SimpleTypes::jcLeft, L"left"},
                                                         {SimpleTypes::jcRight, L"right"}};
};
template <> struct EnumTable<SimpleTypes::ETextAlignment>
{
    static constexpr EnumRow<SimpleTypes::ETextAlignment> rows[] = {
        {SimpleTypes::textalignAuto, L"auto"},
        {SimpleTypes::textalignBaseLine, L"baseline"},
        {SimpleTypes::textalignBottom, L"bottom"},
        {SimpleTypes::textalignCenter, L"center"},
        {SimpleTypes::textalignTop, L"top"}};
};
template <> struct EnumTable<SimpleTypes::ETextboxTightWrap>
{
    static constexpr EnumRow<SimpleTypes::ETextboxTightWrap> rows[] = {
        {SimpleTypes::textboxtightwrapAllLines, L"allLines"},
        {SimpleTypes::textboxtightwrapFirstAndLastLine, L"firstAndLastLine"},
        {SimpleTypes::textboxtightwrapFirstLineOnly, L"firstLineOnly"},
        {SimpleTypes::textboxtightwrapLastLineOnly, L"lastLineOnly"},
        {SimpleTypes::textboxtightwrapNone, L"none"}};
};
template <> struct EnumTable<SimpleTypes::ETabJc>
{
    static constexpr EnumRow<SimpleTypes::ETabJc> rows[] = {
        {SimpleTypes::tabjcBar, L"bar"},     {SimpleTypes::tabjcCenter, L"center"},
        {SimpleTypes::tabjcClear, L"clear"}, {SimpleTypes::tabjcDecimal, L"decimal"},
        {SimpleTypes::tabjcEnd, L"end"},     {SimpleTypes::tabjcNum, L"num"},
        {SimpleTypes::tabjcStart, L"start"}, {SimpleTypes::tabjcRight, L"right"},
        {SimpleTypes::tabjcLeft, L"left"}};
};
template <> struct EnumTable<SimpleTypes::ETabTlc>
{
    static constexpr EnumRow<SimpleTypes::ETabTlc> rows[] = {
        {SimpleTypes::tabtlcDot, L"dot"},       {SimpleTypes::tabtlcHeavy, L"heavy"},
        {SimpleTypes::tabtlcHyphen, L"hyphen"}, {SimpleTypes::tabtlcMiddleDot, L"middleDot"},
        {SimpleTypes::tabtlcNone, L"none"},     {SimpleTypes::tabtlcUnderscore, L"underscore"}};
};

static_assert(EnumLiteralsUnique<SimpleTypes::EDropCap>());
static_assert(EnumLiteralsUnique<SimpleTypes::EHAnchor>());
static_assert(EnumLiteralsUnique<SimpleTypes::EVAnchor>());
static_assert(EnumLiteralsUnique<SimpleTypes::EHeightRule>());
static_assert(EnumLiteralsUnique<SimpleTypes::ELineSpacingRule>());
static_assert(EnumLiteralsUnique<SimpleTypes::EWrap>());
static_assert(EnumLiteralsUnique<SimpleTypes::EYAlign>());
static_assert(EnumLiteralsUnique<SimpleTypes::EJc>());
static_assert(EnumLiteralsUnique<SimpleTypes::ETextAlignment>());
static_assert(EnumLiteralsUnique<SimpleTypes::ETextboxTightWrap>());
static_assert(EnumLiteralsUnique<SimpleTypes::ETabJc>());
static_assert(EnumLiteralsUnique<SimpleTypes::ETabTlc>());
static_assert(EnumRowsInValueOrder<SimpleTypes::EJc>());
static_assert(EnumRowsInValueOrder<SimpleTypes::ETabJc>());

} // namespace NSCommon

namespace SimpleTypes {

// Unknown text gives the declared default, which is also the spelling
// printed for a value without one.
using CDropCap = CEnumType<EDropCap, dropcapNone>;
using CHAnchor = CEnumType<EHAnchor, hanchorText>;
using CVAnchor = CEnumType<EVAnchor, vanchorText>;
using CHeightRule = CEnumType<EHeightRule, heightruleAuto>;
using CLineSpacingRule = CEnumType<ELineSpacingRule, linespacingruleAuto>;
using CWrap = CEnumType<EWrap, wrapAuto>;
using CYAlign = CEnumType<EYAlign, yalignTop>;
using CJc = CEnumType<EJc, jcLeft>;
using CTextAlignment = CEnumType<ETextAlignment, textalignAuto>;
using CTextboxTightWrap = CEnumType<ETextboxTightWrap, textboxtightwrapNone>;
using CTabTlc = CEnumType<ETabTlc, tabtlcNone>;

// A tab stop is "left" when nothing was read, but a kind that is not
// recognised clears the stop: a stop of an unknown kind is safer dropped than
// turned into a left stop at that position.
class CTabJc : public CSimpleType<ETabJc, tabjcLeft>
{
public:
    CTabJc() = default;
    explicit CTabJc(ETabJc value) { m_eValue = value; }
    explicit CTabJc(const std::wstring& text) { FromString(text); }

    ETabJc FromString(const std::wstring& text) override
    {
        m_eValue = NSCommon::ParseEnum<ETabJc>(text, tabjcClear);
        return m_eValue;
    }
    std::wstring ToString() const override { return NSCommon::PrintEnum<ETabJc>(m_eValue, tabjcClear); }
};

} // namespace SimpleTypes
