#pragma once
// Numeric attributes whose range the schema bounds: camera field of view,
// text scale, column count, line widths, text indents and margins, spacing,
// drawing coordinates and offsets, wrap distances and four-digit hexadecimal
// numbers. Reading clamps into the range, so a value read from a document is
// always inside it; numbers are read saturating, never overflowing.
#include "common/NumberText.h"
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <limits>
#include <string>

namespace SimpleTypes {

// 60,000ths of a degree, 0 to 180 degrees.
class CFOVAngle : public CSimpleType<int32_t, 0>
{
public:
    static constexpr int32_t MaxValue = 10800000;

    CFOVAngle() = default;
    explicit CFOVAngle(const std::wstring& text) { FromString(text); }

    int32_t SetValue(int32_t value) override;
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// Horizontal text scale of a run in percent, 0 to 600. Text without a number
// (an empty w:w among it) keeps the normal width 100 rather than making the
// text vanish.
class CTextScale : public CSimpleType<int32_t, 100>
{
public:
    static constexpr int32_t MaxValue = 600;

    CTextScale() = default;
    explicit CTextScale(const std::wstring& text) { FromString(text); }

    int32_t SetValue(int32_t value) override;
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// 1 to 16 text columns. The whole number is clamped, so 257 is 16 and -1 is 1.
class CTextColumnCount : public CSimpleType<uint8_t, 1>
{
public:
    CTextColumnCount() = default;
    explicit CTextColumnCount(const std::wstring& text) { FromString(text); }

    uint8_t SetValue(uint8_t value) override;
    uint8_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// Four hexadecimal digits taken from the end of the text; any other character
// among them, or an empty text, gives 0.
class CShortHexNumber : public CSimpleType<int32_t, 0>
{
public:
    CShortHexNumber() = default;
    explicit CShortHexNumber(const std::wstring& text) { FromString(text); }

    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// A 64-bit decimal number clamped into [MinValue, MaxValue] when read;
// SetValue stores unchecked.
template <int64_t DefValue, int64_t MinValue, int64_t MaxValue>
class CBoundedInt64 : public CSimpleType<int64_t, DefValue>
{
public:
    static_assert(MinValue <= DefValue && DefValue <= MaxValue, "the default lies in the range");

    CBoundedInt64() = default;
    explicit CBoundedInt64(int64_t value) { this->m_eValue = value; }
    explicit CBoundedInt64(const std::wstring& text) { FromString(text); }

    int64_t FromString(const std::wstring& text) override
    {
        this->m_eValue = NSCommon::ParseInteger(text, MinValue, MaxValue);
        return this->m_eValue;
    }
    std::wstring ToString() const override { return NSCommon::IntToWide(this->m_eValue); }
};

// EMU unless said otherwise.
using CLineWidth = CBoundedInt64<0, 0, 20116800>;
using CTextIndent = CBoundedInt64<0, -51206400, 51206400>;
using CTextMargin = CBoundedInt64<0, 0, 51206400>;
// Hundredths of a point.
using CTextSpacingPoint = CBoundedInt64<0, 0, 158400>;
// Used with the defaults 0 and 76,200.
template <int64_t DefValue = 0> using CPositiveCoordinate = CBoundedInt64<DefValue, 0, 27273042316900>;
using CPositionOffset =
    CBoundedInt64<0, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()>;

// An unsigned 32-bit distance in EMU. A negative text reads as 0 and a larger
// number as 4,294,967,295: wrapping -1 round to the maximum would put the
// text kilometres away from the drawing.
class CWrapDistance : public CBoundedInt64<0, 0, 4294967295LL>
{
public:
    using CBoundedInt64::CBoundedInt64;
};

} // namespace SimpleTypes
