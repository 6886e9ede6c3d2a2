#pragma once
// DrawingML attribute values of fills, effects and shadows that no other
// model reads: tile flip, path shade, blend mode, preset shadow, the fixed
// (skew) angle, and the forms DrawingML writes its percentages and booleans
// in. One literal table per enumeration drives reading and writing.
#include "common/NumberText.h"
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace SimpleTypes {

enum ETileFlipMode : int32_t {
    tileflipmodeNone = 0,
    tileflipmodeX = 1,
    tileflipmodeXY = 2,
    tileflipmodeY = 3
};

enum EPathShadeType : int32_t { pathshadetypeCircle = 0, pathshadetypeRect = 1, pathshadetypeShape = 2 };

enum EBlendMode : int32_t {
    blendmodeDarken = 0,
    blendmodeLighten = 1,
    blendmodeMult = 2,
    blendmodeOver = 3,
    blendmodeScreen = 4
};

// shdw1 to shdw20 are the values 1 to 20.
enum EPresetShadowVal : int32_t {
    presetshadowvalShdw1 = 1,
    presetshadowvalShdw14 = 14,
    presetshadowvalShdw20 = 20
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::ETileFlipMode>
{
    static constexpr EnumRow<SimpleTypes::ETileFlipMode> rows[] = {{SimpleTypes::tileflipmodeNone, L"none"},
                                                                   {SimpleTypes::tileflipmodeX, L"x"},
                                                                   {SimpleTypes::tileflipmodeXY, L"xy"},
                                                                   {SimpleTypes::tileflipmodeY, L"y"}};
};

template <> struct EnumTable<SimpleTypes::EPathShadeType>
{
    static constexpr EnumRow<SimpleTypes::EPathShadeType> rows[] = {
        {SimpleTypes::pathshadetypeCircle, L"circle"},
        {SimpleTypes::pathshadetypeRect, L"rect"},
        {SimpleTypes::pathshadetypeShape, L"shape"}};
};

template <> struct EnumTable<SimpleTypes::EBlendMode>
{
    static constexpr EnumRow<SimpleTypes::EBlendMode> rows[] = {{SimpleTypes::blendmodeDarken, L"darken"},
                                                                {SimpleTypes::blendmodeLighten, L"lighten"},
                                                                {SimpleTypes::blendmodeMult, L"mult"},
                                                                {SimpleTypes::blendmodeOver, L"over"},
                                                                {SimpleTypes::blendmodeScreen, L"screen"}};
};

template <> struct EnumTable<SimpleTypes::EPresetShadowVal>
{
#define DORVEX_SHDW(n)                                                                                       \
    {                                                                                                        \
        static_cast<SimpleTypes::EPresetShadowVal>(n), L"shdw" #n                                            \
    }
    static constexpr EnumRow<SimpleTypes::EPresetShadowVal> rows[] = {
        DORVEX_SHDW(1),  DORVEX_SHDW(2),  DORVEX_SHDW(3),  DORVEX_SHDW(4),  DORVEX_SHDW(5),
        DORVEX_SHDW(6),  DORVEX_SHDW(7),  DORVEX_SHDW(8),  DORVEX_SHDW(9),  DORVEX_SHDW(10),
        DORVEX_SHDW(11), DORVEX_SHDW(12), DORVEX_SHDW(13), DORVEX_SHDW(14), DORVEX_SHDW(15),
        DORVEX_SHDW(16), DORVEX_SHDW(17), DORVEX_SHDW(18), DORVEX_SHDW(19), DORVEX_SHDW(20)};
#undef DORVEX_SHDW
};

static_assert(EnumLiteralsUnique<SimpleTypes::ETileFlipMode>());
static_assert(EnumLiteralsUnique<SimpleTypes::EPathShadeType>());
static_assert(EnumLiteralsUnique<SimpleTypes::EBlendMode>());
static_assert(EnumLiteralsUnique<SimpleTypes::EPresetShadowVal>());

} // namespace NSCommon

namespace SimpleTypes {

template <ETileFlipMode DefValue = tileflipmodeNone>
using CTileFlipMode = CEnumType<ETileFlipMode, DefValue, tileflipmodeNone>;
template <EPathShadeType DefValue = pathshadetypeRect>
using CPathShadeType = CEnumType<EPathShadeType, DefValue, pathshadetypeRect>;
template <EBlendMode DefValue = blendmodeMult>
using CBlendMode = CEnumType<EBlendMode, DefValue, blendmodeMult>;
template <EPresetShadowVal DefValue = presetshadowvalShdw14>
using CPresetShadowVal = CEnumType<EPresetShadowVal, DefValue, presetshadowvalShdw14>;

// A skew angle in 60,000ths of a degree, kept within a quarter turn either
// way (-5,400,000 to 5,400,000, both included).
class CFixedAngle : public CSimpleType<int32_t, 0>
{
public:
    CFixedAngle() = default;
    explicit CFixedAngle(const std::wstring& text) { FromString(text); }
    int32_t SetValue(int32_t value) override;
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// A DrawingML percentage written as the Transitional schema and the office
// suites write it: whole thousandths of a percent ("50000" for 50 %). The
// value is read by P (a number with "%" in percent, without it in
// thousandths) and held in percent.
template <class P> class CThousandths : public P
{
public:
    CThousandths() = default;
    explicit CThousandths(const std::wstring& text) { FromString(text); }

    double FromString(const std::wstring& text) override
    {
        // The unbounded percentage reads small plain numbers as fractions;
        // here a plain number is always thousandths, so "1" stays "1".
        if constexpr (std::is_same<P, CPercentage>::value)
            if (!text.empty() && text.find(L'%') == std::wstring::npos)
                return this->SetValue(static_cast<double>(NSCommon::ParseInt64(text)) / 1000.0);
        return P::FromString(text);
    }
    std::wstring ToString() const override
    {
        return NSCommon::IntToWide(NSCommon::RoundToInt64(this->GetValue() * 1000.0));
    }
};

using CPercentageDecimal = CThousandths<CPercentage>;
using CPositivePercentageDecimal = CThousandths<CPositivePercentage>;
using CFixedPercentageDecimal = CThousandths<CFixedPercentage>;
using CPositiveFixedPercentageDecimal = CThousandths<CPositiveFixedPercentage>;

// xsd:boolean, written in the form it was read in ("1" stays "1", "true"
// stays "true"); other text reads as false and is written "false".
class CXsdBoolean : public COnOff<onoffFalse>
{
public:
    CXsdBoolean() = default;
    explicit CXsdBoolean(const std::wstring& text) { FromString(text); }

    EOnOff FromString(const std::wstring& text) override
    {
        m_bDigit = text == L"1" || text == L"0";
        this->m_eValue = text == L"1" || text == L"true" ? onoffTrue : onoffFalse;
        return this->m_eValue;
    }
    std::wstring ToString() const override
    {
        const bool on = this->m_eValue == onoffTrue;
        if (m_bDigit)
            return on ? L"1" : L"0";
        return on ? L"true" : L"false";
    }

private:
    bool m_bDigit = false;
};

// DrawingML RRGGBB colour written with the digits it was read with
// ("c00000" stays lower case); a colour set otherwise is written in upper
// case.
class CHexColorDigits : public CHexColorRGB
{
public:
    CHexColorDigits() = default;
    explicit CHexColorDigits(const std::wstring& text) { FromString(text); }

    int32_t FromString(const std::wstring& text) override
    {
        const int32_t value = CHexColorRGB::FromString(text);
        m_sDigits = text.size() == 6 && CHexColorRGB::ToString() == UpperCase(text) ? text : std::wstring();
        return value;
    }
    std::wstring ToString() const override
    {
        return m_sDigits.empty() ? CHexColorRGB::ToString() : m_sDigits;
    }

private:
    static std::wstring UpperCase(std::wstring text)
    {
        for (wchar_t& c : text)
            if (c >= L'a' && c <= L'f')
                c = static_cast<wchar_t>(c - L'a' + L'A');
        return text;
    }

    std::wstring m_sDigits;
};

} // namespace SimpleTypes
