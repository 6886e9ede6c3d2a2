#pragma once
// Plain-number, on/off, hexadecimal, text and GUID attribute values.
// FromString never fails: text it cannot read gives the class's default.
#include "common/NumberText.h"
#include "ooxml/types/SimpleType.h"
#include "ooxml/types/ValueText.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace SimpleTypes {

enum EOnOff : int32_t { onoffFalse = 0, onoffTrue = 1 };

// With default true, the five false spellings give false and any other text
// true; with default false only the five true spellings give true.
template <EOnOff DefValue = onoffFalse> class COnOff : public CSimpleType<EOnOff, DefValue>
{
public:
    COnOff() = default;
    explicit COnOff(EOnOff value) { this->m_eValue = value; }
    explicit COnOff(const std::wstring& text) { FromString(text); }

    EOnOff FromString(const std::wstring& text) override
    {
        if (IsTrueText(text))
            this->m_eValue = onoffTrue;
        else if (DefValue == onoffTrue && IsFalseText(text))
            this->m_eValue = onoffFalse;
        else
            this->m_eValue = DefValue;
        return this->m_eValue;
    }
    std::wstring ToString() const override { return this->m_eValue == onoffTrue ? L"true" : L"false"; }

    // Mode 0 "true"/"false", 1 "t"/"f", 2 "on"/"off", 3 "1"/"0"; any other
    // mode writes "false" whatever the value (kept as callers know it).
    std::wstring ToStringMode(int mode) const
    {
        const bool on = this->m_eValue == onoffTrue;
        switch (mode) {
        case 0:
            return on ? L"true" : L"false";
        case 1:
            return on ? L"t" : L"f";
        case 2:
            return on ? L"on" : L"off";
        case 3:
            return on ? L"1" : L"0";
        default:
            return L"false";
        }
    }

    bool ToBool() const { return this->m_eValue == onoffTrue; }

    // Holders of one value share one object (see CEnumType).
    static const COnOff* SharedValue(const COnOff& value) { return SharedValues().Find(value.m_eValue); }
    static bool IsSharedValue(const COnOff* p) { return SharedValues().Holds(p); }
    static const CSharedValues<COnOff>& SharedValues()
    {
        static const CSharedValues<COnOff>* const values = new CSharedValues<COnOff>({onoffFalse, onoffTrue});
        return *values;
    }

private:
    static bool IsTrueText(const std::wstring& t)
    {
        return t == L"true" || t == L"True" || t == L"1" || t == L"t" || t == L"on";
    }
    static bool IsFalseText(const std::wstring& t)
    {
        return t == L"false" || t == L"False" || t == L"0" || t == L"f" || t == L"off";
    }
};

// An on/off value that is written as "1" or "0" (page borders' w:frame and
// w:shadow).
class COnOffDigit : public COnOff<>
{
public:
    using COnOff<>::COnOff;
    std::wstring ToString() const override { return ToStringMode(3); }
};

// Decimal 32-bit integers. Values from 2^31 to 2^32 - 1 are the unsigned
// form in which Word writes negative numbers (w:charSpace="4294965247" is
// -2049) and ids at or above 2^31: they read with wrap-around and are written
// back in the form read, so neither the layout nor the pairing of ids
// changes. Anything further out saturates ("99999999999" gives INT32_MAX).
template <int32_t DefValue = 0> class CDecimalNumber : public CSimpleType<int32_t, DefValue>
{
public:
    CDecimalNumber() = default;
    explicit CDecimalNumber(int32_t value) { this->m_eValue = value; }
    explicit CDecimalNumber(const std::wstring& text) { FromString(text); }

    int32_t SetValue(int32_t value) override
    {
        m_bUnsignedForm = false;
        this->m_eValue = value;
        return this->m_eValue;
    }
    int32_t FromString(const std::wstring& text) override
    {
        NSCommon::NumberScan scan;
        const int64_t value = NSCommon::ParseInteger(text, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<uint32_t>::max(), &scan);
        m_bUnsignedForm = !scan.outOfRange && value > std::numeric_limits<int32_t>::max();
        if (m_bUnsignedForm)
            this->m_eValue = static_cast<int32_t>(value - (int64_t(1) << 32));
        else if (value > std::numeric_limits<int32_t>::max())
            this->m_eValue = std::numeric_limits<int32_t>::max();
        else
            this->m_eValue = static_cast<int32_t>(value);
        return this->m_eValue;
    }
    std::wstring ToString() const override
    {
        return m_bUnsignedForm ? NSCommon::IntToWide(static_cast<uint32_t>(this->m_eValue))
                               : NSCommon::IntToWide(this->m_eValue);
    }

private:
    bool m_bUnsignedForm = false;
};

// Never negative: "-5" reads as 0, so the written value stays valid for an
// unsigned attribute.
class CUnsignedDecimalNumber : public CSimpleType<int32_t, 0>
{
public:
    CUnsignedDecimalNumber() = default;
    explicit CUnsignedDecimalNumber(int32_t value) { SetValue(value); }
    explicit CUnsignedDecimalNumber(const std::wstring& text) { FromString(text); }

    int32_t SetValue(int32_t value) override;
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

class CPointMeasure : public CDecimalNumber<0>
{
public:
    using CDecimalNumber<0>::CDecimalNumber;
};

// "auto" leaves the value as it was.
class CEighthPointMeasure : public CSimpleType<int32_t, 0>
{
public:
    CEighthPointMeasure() = default;
    explicit CEighthPointMeasure(const std::wstring& text) { FromString(text); }

    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// A long hexadecimal number (rsids, w14:paraId, w:nsid, font signatures).
// Reads one to eight leading hexadecimal digits, as some producers write
// short forms ("3C01" is 00003C01); text without a leading digit reads as 0
// and characters after the eighth digit are ignored. Printed as eight
// upper-case digits, as the schema asks.
class CLongHexNumber : public CSimpleType<uint32_t, 0>
{
public:
    CLongHexNumber() = default;
    explicit CLongHexNumber(const std::wstring& text) { FromString(text); }

    uint32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// The same with two digits.
class CUcharHexNumber : public CSimpleType<uint8_t, 0>
{
public:
    CUcharHexNumber() = default;
    explicit CUcharHexNumber(const std::wstring& text) { FromString(text); }

    uint8_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

class CDouble
{
public:
    CDouble() = default;
    explicit CDouble(const std::wstring& text) { FromString(text); }
    virtual ~CDouble() = default;

    virtual double FromString(const std::wstring& text);
    virtual std::wstring ToString() const;

    double GetValue() const { return m_dValue; }
    double SetValue(double value);

private:
    double m_dValue = 0.0;
};

// A text attribute kept as given, cut to at most MaxLength UTF-16 units
// (never in the middle of a surrogate pair). 0 means unbounded.
template <std::size_t MaxLength> class CTextValue
{
public:
    CTextValue() = default;
    explicit CTextValue(const std::wstring& text) { FromString(text); }

    std::wstring FromString(const std::wstring& text)
    {
        m_sValue = MaxLength == 0 ? text : ValueText::Prefix(text, MaxLength);
        return m_sValue;
    }
    std::wstring ToString() const { return m_sValue; }
    const std::wstring& GetValue() const { return m_sValue; }

private:
    std::wstring m_sValue;
};

using CFFHelpTextVal = CTextValue<256>;
using CFFName = CTextValue<65>;
using CFFStatusTextVal = CTextValue<140>;
using CMacroName = CTextValue<33>;
using CLang = CTextValue<0>;
using CDateTime = CTextValue<0>;
using CString_ = CTextValue<0>;

// Exactly 20 characters: padded with "0" or cut.
class CPanose
{
public:
    CPanose() = default;
    explicit CPanose(const std::wstring& text) { FromString(text); }

    std::wstring FromString(const std::wstring& text);
    std::wstring ToString() const { return m_sValue; }
    const std::wstring& GetValue() const { return m_sValue; }

private:
    std::wstring m_sValue;
};

// A GUID in its 38-character braced form.
class CGuid
{
public:
    CGuid() = default;

    // Clears the GUID, then reads the eleven digit groups by position. False
    // when the text is not 38 characters long or a group is not hexadecimal;
    // the groups from the bad one on stay 0.
    bool FromString(const std::wstring& text);
    std::wstring ToString() const;

    uint32_t m_unData1 = 0;
    uint16_t m_usData2 = 0;
    uint16_t m_usData3 = 0;
    uint8_t m_arrData4[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

} // namespace SimpleTypes
