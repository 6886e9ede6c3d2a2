#pragma once
// Lengths, percentages and angles. Every length is held in points; each
// class reads a number without unit in the unit of its own attribute type
// and writes it back in that unit.
#include "ooxml/types/SimpleType.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

class CUniversalMeasure
{
public:
    virtual ~CUniversalMeasure() = default;

    // Parses the text and returns the value in points.
    virtual double FromString(const std::wstring& text) = 0;
    virtual std::wstring ToString() const = 0;

    virtual double FromPoints(double points);
    virtual double FromTwips(double twips);
    virtual double FromMm(double mm);
    virtual double FromInches(double inches);
    virtual double FromEmu(double emu);

    double GetValue() const { return m_dValue; }
    double ToPoints() const { return m_dValue; }
    // True when the text last read carried a recognised unit.
    bool IsUnits() const { return m_bUnit; }

protected:
    // Stores a value in points; non-finite values become 0. Classes that
    // never hold a negative length store the magnitude.
    virtual double Store(double points);
    // The common parser: a number without unit is multiplied by `multiplier`
    // and divided by `divisor` (inches pass 1 and 72); "cm", "mm", "in",
    // "pt", "pc" and "pi" (case-sensitive) are units.
    double Parse(const std::wstring& text, double divisor, double multiplier = 1.0);

    bool m_bUnit = false;
    double m_dValue = 0.0;
};

class CPoint : public CUniversalMeasure
{
public:
    CPoint() = default;
    explicit CPoint(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    std::wstring ToString() const override; // "%fpt"
};

class CSignedTwipsMeasure : public CUniversalMeasure
{
public:
    CSignedTwipsMeasure() = default;
    explicit CSignedTwipsMeasure(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    // With a unit "%fpt"; otherwise whole twips, truncated toward zero.
    std::wstring ToString() const override;
    int32_t ToTwips() const;
};

class CTwipsMeasure : public CSignedTwipsMeasure
{
public:
    CTwipsMeasure() = default;
    explicit CTwipsMeasure(const std::wstring& text) { FromString(text); }

protected:
    double Store(double points) override;
};

// A twips measure that is always written in whole twips, whatever unit it
// was read in (w:col).
class CWholeTwipsMeasure : public CTwipsMeasure
{
public:
    CWholeTwipsMeasure() = default;
    explicit CWholeTwipsMeasure(const std::wstring& text) { FromString(text); }
    std::wstring ToString() const override;
};

class CSignedHpsMeasure : public CUniversalMeasure
{
public:
    CSignedHpsMeasure() = default;
    explicit CSignedHpsMeasure(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    std::wstring ToString() const override; // always "%fpt"
    int32_t ToHps() const;
};

class CHpsMeasure : public CUniversalMeasure
{
public:
    CHpsMeasure() = default;
    explicit CHpsMeasure(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    // With a unit "%fpt"; otherwise whole half-points, truncated.
    std::wstring ToString() const override;
    int32_t ToHps() const;

protected:
    double Store(double points) override;
};

// DrawingML coordinates: a number without unit is EMU.
class CCoordinate : public CUniversalMeasure
{
public:
    CCoordinate() = default;
    explicit CCoordinate(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    // With a unit "%fpt"; otherwise EMU rounded to the nearest integer, so an
    // EMU count read without unit is written back exactly.
    std::wstring ToString() const override;
    int64_t ToEmu() const;
};

class CEmu : public CUniversalMeasure
{
public:
    CEmu() = default;
    explicit CEmu(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    std::wstring ToString() const override; // always "%fpt"

    double FromPx(double px);
    double ToMm() const;
    // Rounded to the nearest EMU (clamped to 64 bits): 29 EMU read back as 29.
    int64_t ToEmu() const;
    // Truncated toward zero, clamped to 32 bits.
    int32_t ToPx() const;
};

// A number without unit is inches.
class CInch : public CUniversalMeasure
{
public:
    CInch() = default;
    explicit CInch(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    std::wstring ToString() const override; // "%fin"
};

// A coordinate, or the name of a shape guide.
class CAdjCoordinate : public CUniversalMeasure
{
public:
    CAdjCoordinate() = default;
    explicit CAdjCoordinate(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
    // A name as read; a number with unit "%.2fpt"; otherwise EMU, rounded.
    std::wstring ToString() const override;

    bool IsName() const { return m_bName; }
    const std::wstring& GetName() const { return m_sName; }
    int64_t ToEmu() const;

private:
    bool m_bName = false;
    std::wstring m_sName;
};

// Percentages, held in percent (50 means 50 %). A number without "%" is in
// thousandths of a percent; "%f%%" is written.
class CPercentage
{
public:
    CPercentage() = default;
    explicit CPercentage(const std::wstring& text) { FromString(text); }
    virtual ~CPercentage() = default;

    // A number without "%" is divided by 1000 unless its magnitude is at most
    // 1 (a fraction written by some producers), so "1" reads as 1 %.
    virtual double FromString(const std::wstring& text);
    virtual std::wstring ToString() const;
    // Whole thousandths of a percent, truncated.
    virtual std::wstring ToStringThousandths() const;

    double GetValue() const { return m_dValue; }
    double SetValue(double value);

protected:
    double m_dValue = 0.0;
};

// The bounded forms share one reader; they differ in the clamps and in what
// a text that is no number does.
class CBoundedPercentage
{
public:
    virtual ~CBoundedPercentage() = default;
    virtual double FromString(const std::wstring& text);
    virtual std::wstring ToString() const;
    double GetValue() const { return m_dValue; }
    double SetValue(double value);

protected:
    struct Limits
    {
        int64_t minThousandths, maxThousandths; // clamp of a number without "%"
        double minPercent, maxPercent;          // clamp of a number with "%"
        bool otherKeepsValue;                   // else other texts give 0
    };
    explicit CBoundedPercentage(const Limits& limits) : m_limits(limits) {}

    double m_dValue = 0.0;

private:
    Limits m_limits;
};

class CFixedPercentage : public CBoundedPercentage
{
public:
    CFixedPercentage();
    explicit CFixedPercentage(const std::wstring& text) : CFixedPercentage() { FromString(text); }
};

class CPositivePercentage : public CBoundedPercentage
{
public:
    CPositivePercentage();
    explicit CPositivePercentage(const std::wstring& text) : CPositivePercentage() { FromString(text); }
};

class CPositiveFixedPercentage : public CBoundedPercentage
{
public:
    CPositiveFixedPercentage();
    explicit CPositiveFixedPercentage(const std::wstring& text) : CPositiveFixedPercentage()
    {
        FromString(text);
    }
};

class CTextFontScalePercentOrPercentString : public CBoundedPercentage
{
public:
    CTextFontScalePercentOrPercentString();
    explicit CTextFontScalePercentOrPercentString(const std::wstring& text)
        : CTextFontScalePercentOrPercentString()
    {
        FromString(text);
    }
};

class CTextSpacingPercentOrPercentString : public CBoundedPercentage
{
public:
    CTextSpacingPercentOrPercentString();
    explicit CTextSpacingPercentOrPercentString(const std::wstring& text)
        : CTextSpacingPercentOrPercentString()
    {
        FromString(text);
    }
};

// Angles in 60,000ths of a degree (21,600,000 is a full turn).
class CAngle : public CSimpleType<int32_t, 0>
{
public:
    CAngle() = default;
    explicit CAngle(const std::wstring& text) { FromString(text); }
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

class CPositiveFixedAngle : public CSimpleType<int32_t, 0>
{
public:
    CPositiveFixedAngle() = default;
    explicit CPositiveFixedAngle(const std::wstring& text) { FromString(text); }
    int32_t SetValue(int32_t value) override; // clamped to 0..21,600,000
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

// An angle, or the name of a shape guide. A number is one optional sign
// followed by digits only.
class CAdjAngle : public CSimpleType<int32_t, 0>
{
public:
    CAdjAngle() = default;
    explicit CAdjAngle(const std::wstring& text) { FromString(text); }
    int32_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;

    bool IsName() const { return m_bName; }
    const std::wstring& GetName() const { return m_sName; }

private:
    bool m_bName = false;
    std::wstring m_sName;
};

} // namespace SimpleTypes
