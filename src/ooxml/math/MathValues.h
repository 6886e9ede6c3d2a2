#pragma once
// The values of Office math property elements (the m:val of m:type, m:limLoc,
// m:scr, m:shp, m:sty, m:pos, m:brkBin, ..., m:count, m:argSz, m:rSp and the
// characters of m:chr and its kin). The on/off, justification, alignment and
// twips values are the WordprocessingML ones.
//
// A math enumeration reads a text that is none of its literals as its last
// row (so "Bar" is a skewed fraction, an empty m:scr is script), which is not
// always the value an object holds before it reads anything.
#include "common/EnumTable.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

enum EFType : int32_t { ftypeBar = 0, ftypeLin = 1, ftypeNoBar = 2, ftypeSkw = 3 };
enum ELimLoc : int32_t { limlocSubSup = 0, limlocUndOvr = 1 };
enum EScript : int32_t {
    scriptDoubleStruck = 0,
    scriptFraktur = 1,
    scriptMonospace = 2,
    scriptRoman = 3,
    scriptSansSerif = 4,
    scriptScript = 5
};
enum EShp : int32_t { shpCentered = 0, shpMatch = 1 };
enum EStyle : int32_t { styleBold = 0, styleBoldItalic = 1, styleItalic = 2, stylePlain = 3 };
enum ETopBot : int32_t { topbotBot = 0, topbotTop = 1 };
enum EBreakBin : int32_t { breakbinAfter = 0, breakbinBefore = 1, breakbinRepeat = 2 };
enum EBreakBinSub : int32_t { breakbinsubPlusMinus = 0, breakbinsubMinusPlus = 1, breakbinsubMinusMinus = 2 };

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EFType>
{
    static constexpr EnumRow<SimpleTypes::EFType> rows[] = {{SimpleTypes::ftypeBar, L"bar"},
                                                            {SimpleTypes::ftypeLin, L"lin"},
                                                            {SimpleTypes::ftypeNoBar, L"noBar"},
                                                            {SimpleTypes::ftypeSkw, L"skw"}};
};
template <> struct EnumTable<SimpleTypes::ELimLoc>
{
    static constexpr EnumRow<SimpleTypes::ELimLoc> rows[] = {{SimpleTypes::limlocSubSup, L"subSup"},
                                                             {SimpleTypes::limlocUndOvr, L"undOvr"}};
};
template <> struct EnumTable<SimpleTypes::EScript>
{
    static constexpr EnumRow<SimpleTypes::EScript> rows[] = {
        {SimpleTypes::scriptDoubleStruck, L"double-struck"}, {SimpleTypes::scriptFraktur, L"fraktur"},
        {SimpleTypes::scriptMonospace, L"monospace"},        {SimpleTypes::scriptRoman, L"roman"},
        {SimpleTypes::scriptSansSerif, L"sans-serif"},       {SimpleTypes::scriptScript, L"script"}};
};
template <> struct EnumTable<SimpleTypes::EShp>
{
    static constexpr EnumRow<SimpleTypes::EShp> rows[] = {{SimpleTypes::shpCentered, L"centered"},
                                                          {SimpleTypes::shpMatch, L"match"}};
};
template <> struct EnumTable<SimpleTypes::EStyle>
{
    static constexpr EnumRow<SimpleTypes::EStyle> rows[] = {{SimpleTypes::styleBold, L"b"},
                                                            {SimpleTypes::styleBoldItalic, L"bi"},
                                                            {SimpleTypes::styleItalic, L"i"},
                                                            {SimpleTypes::stylePlain, L"p"}};
};
// "bottom" is read as "bot"; the first row of a value is printed.
template <> struct EnumTable<SimpleTypes::ETopBot>
{
    static constexpr EnumRow<SimpleTypes::ETopBot> rows[] = {{SimpleTypes::topbotBot, L"bot"},
                                                             {SimpleTypes::topbotTop, L"top"},
                                                             {SimpleTypes::topbotBot, L"bottom"}};
};
template <> struct EnumTable<SimpleTypes::EBreakBin>
{
    static constexpr EnumRow<SimpleTypes::EBreakBin> rows[] = {{SimpleTypes::breakbinAfter, L"after"},
                                                               {SimpleTypes::breakbinBefore, L"before"},
                                                               {SimpleTypes::breakbinRepeat, L"repeat"}};
};
template <> struct EnumTable<SimpleTypes::EBreakBinSub>
{
    static constexpr EnumRow<SimpleTypes::EBreakBinSub> rows[] = {
        {SimpleTypes::breakbinsubPlusMinus, L"+-"},
        {SimpleTypes::breakbinsubMinusPlus, L"-+"},
        {SimpleTypes::breakbinsubMinusMinus, L"--"}};
};

static_assert(EnumLiteralsUnique<SimpleTypes::EFType>());
static_assert(EnumLiteralsUnique<SimpleTypes::ELimLoc>());
static_assert(EnumLiteralsUnique<SimpleTypes::EScript>());
static_assert(EnumLiteralsUnique<SimpleTypes::EShp>());
static_assert(EnumLiteralsUnique<SimpleTypes::EStyle>());
static_assert(EnumLiteralsUnique<SimpleTypes::ETopBot>());
static_assert(EnumLiteralsUnique<SimpleTypes::EBreakBin>());
static_assert(EnumLiteralsUnique<SimpleTypes::EBreakBinSub>());

} // namespace NSCommon

namespace SimpleTypes {

// A math enumeration: DefValue before any text is read, Unknown for a text
// that is none of the literals, Printed's literal for a value without one.
template <class E, E DefValue, E Unknown, E Printed = DefValue>
class CMathEnum : public CSimpleType<E, DefValue>
{
public:
    CMathEnum() = default;
    explicit CMathEnum(const std::wstring& text) { FromString(text); }

    E FromString(const std::wstring& text) override
    {
        this->m_eValue = NSCommon::ParseEnum<E>(text, Unknown);
        return this->m_eValue;
    }
    std::wstring ToString() const override { return NSCommon::PrintEnum<E>(this->m_eValue, Printed); }
};

using CFType = CMathEnum<EFType, ftypeBar, ftypeSkw>;
using CLimLoc = CMathEnum<ELimLoc, limlocSubSup, limlocUndOvr>;
using CScript = CMathEnum<EScript, scriptRoman, scriptScript>;
using CShp = CMathEnum<EShp, shpCentered, shpMatch>;
using CStyle = CMathEnum<EStyle, styleBoldItalic, stylePlain, styleItalic>;
using CTopBot = CMathEnum<ETopBot, topbotBot, topbotTop>;
using CBreakBin = CMathEnum<EBreakBin, breakbinRepeat, breakbinRepeat>;
using CBreakBinSub = CMathEnum<EBreakBinSub, breakbinsubMinusMinus, breakbinsubMinusMinus>;

// Whole numbers clamped into the schema's range when read ("0" columns are
// 1, "300" are 255).
using CInteger255 = CBoundedInt64<1, 1, 255>;
using CInteger2 = CBoundedInt64<0, -2, 2>;
using CSpacingRule = CBoundedInt64<0, 0, 4>;
// Spacing in twips or points: not clamped; a negative number, or Word's
// unsigned form of one, is written back as it was read.
using CUnSignedInteger = CDecimalNumber<0>;

// The characters of m:chr, m:begChr, m:endChr and m:sepChr: the text kept
// whole (several characters, a surrogate pair or nothing at all), since an
// empty m:begChr means "no opening delimiter".
class CMChar
{
public:
    CMChar() = default;
    explicit CMChar(const std::wstring& text) : m_sValue(text) {}

    const std::wstring& FromString(const std::wstring& text)
    {
        m_sValue = text;
        return m_sValue;
    }
    const std::wstring& ToString() const { return m_sValue; }
    const std::wstring& GetValue() const { return m_sValue; }

private:
    std::wstring m_sValue;
};

} // namespace SimpleTypes
