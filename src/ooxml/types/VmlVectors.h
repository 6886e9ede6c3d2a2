#pragma once
// VML tuples: fractions, pairs and triples, the skew matrix, polygons, the
// text-box inset and shape-handle positions.
#include <cstdint>
#include <string>
#include <vector>

namespace SimpleTypes {
namespace Vml {

// A fraction 0..1, written either as a number or as 65,536ths ("32768f").
class CVml_1_65536
{
public:
    CVml_1_65536() = default;
    explicit CVml_1_65536(const std::wstring& text) { FromString(text); }
    virtual ~CVml_1_65536() = default;

    // An empty text leaves the value as it was.
    virtual double FromString(const std::wstring& text);
    virtual std::wstring ToString() const;

    double GetValue() const { return m_dValue; }
    double SetValue(double value);

protected:
    double m_dValue = 0.0;
};

// The same, also accepting a percentage ("50%" is 0.5).
class CVml_1_65536_Or_Percentage : public CVml_1_65536
{
public:
    CVml_1_65536_Or_Percentage() = default;
    explicit CVml_1_65536_Or_Percentage(const std::wstring& text) { FromString(text); }
    double FromString(const std::wstring& text) override;
};

// An integer component that may be a formula reference ("@3"); the
// reference is written back as such.
struct CVml_IntComponent
{
    int32_t value = 0;
    bool formula = false;

    void Read(const std::wstring& text);
    std::wstring Write() const;
};

class CVml_Vector2D
{
public:
    CVml_Vector2D() = default;
    explicit CVml_Vector2D(const std::wstring& text) { FromString(text); }
    virtual ~CVml_Vector2D() = default;

    virtual void FromString(const std::wstring& text);
    virtual std::wstring ToString() const; // "%d,%d", "@" before references

    int32_t GetX() const { return m_oX.value; }
    int32_t GetY() const { return m_oY.value; }
    bool IsXFormula() const { return m_oX.formula; }
    bool IsYFormula() const { return m_oY.formula; }
    void SetValue(int32_t x, int32_t y);

private:
    CVml_IntComponent m_oX, m_oY;
};

// Pairs of doubles; the four classes differ in how each part is read and
// how the pair is written.
class CVml_Vector2D_F
{
public:
    CVml_Vector2D_F() = default;
    explicit CVml_Vector2D_F(const std::wstring& text) { FromString(text); }
    virtual ~CVml_Vector2D_F() = default;

    virtual void FromString(const std::wstring& text);
    virtual std::wstring ToString() const; // "%f,%f"

    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    void SetValue(double x, double y);

protected:
    // Sets both to 0 and splits at the first comma; false when there is none.
    bool Split(const std::wstring& text, std::wstring& x, std::wstring& y);

    double m_dX = 0.0, m_dY = 0.0;
};

class CVml_Vector2D_1_65536 : public CVml_Vector2D_F
{
public:
    CVml_Vector2D_1_65536() = default;
    explicit CVml_Vector2D_1_65536(const std::wstring& text) { FromString(text); }
    void FromString(const std::wstring& text) override;
};

class CVml_Vector2D_Percentage : public CVml_Vector2D_F
{
public:
    CVml_Vector2D_Percentage() = default;
    explicit CVml_Vector2D_Percentage(const std::wstring& text) { FromString(text); }
    void FromString(const std::wstring& text) override;
    std::wstring ToString() const override; // "%f%%,%f%%"
};

// Lengths in points (a number without unit is points).
class CVml_Vector2D_Units : public CVml_Vector2D_F
{
public:
    CVml_Vector2D_Units() = default;
    explicit CVml_Vector2D_Units(const std::wstring& text) { FromString(text); }
    void FromString(const std::wstring& text) override;
};

// Each part is a length in points or, when it holds "%", a percentage.
class CVml_Vector2D_Units_Or_Percentage : public CVml_Vector2D_F
{
public:
    CVml_Vector2D_Units_Or_Percentage() = default;
    explicit CVml_Vector2D_Units_Or_Percentage(const std::wstring& text) { FromString(text); }
    void FromString(const std::wstring& text) override;
    std::wstring ToString() const override;

    bool IsXinPoints() const { return m_bUnitsX; }
    bool IsYinPoints() const { return m_bUnitsY; }

private:
    bool m_bUnitsX = true, m_bUnitsY = true;
};

// x, y and z; each comma-separated part is read independently, so "1,2"
// gives y = 2 and z = 0.
class CVml_Vector3D
{
public:
    CVml_Vector3D() = default;
    explicit CVml_Vector3D(const std::wstring& text) { FromString(text); }
    virtual ~CVml_Vector3D() = default;

    virtual void FromString(const std::wstring& text);
    virtual std::wstring ToString() const; // "%d,%d,%d"

    int32_t GetX() const { return m_oX.value; }
    int32_t GetY() const { return m_oY.value; }
    int32_t GetZ() const { return m_oZ.value; }
    void SetValue(int32_t x, int32_t y, int32_t z);

private:
    CVml_IntComponent m_oX, m_oY, m_oZ;
};

class CVml_Vector3D_65536 : public CVml_Vector3D
{
public:
    using CVml_Vector3D::CVml_Vector3D;
};

// Four factors and two offsets; an absent segment keeps the identity value.
class CVml_Matrix
{
public:
    CVml_Matrix() = default;
    explicit CVml_Matrix(const std::wstring& text) { FromString(text); }
    virtual ~CVml_Matrix() = default;

    virtual void FromString(const std::wstring& text);
    virtual std::wstring ToString() const;

    double m_dSxx = 1.0, m_dSxy = 0.0, m_dSyx = 0.0, m_dSyy = 1.0, m_dPx = 0.0, m_dPy = 0.0;
};

struct TVml_IntPoint
{
    CVml_IntComponent x, y;
};

// "x1,y1,x2,y2,..."; a final odd number is dropped.
class CVml_Polygon2D
{
public:
    CVml_Polygon2D() = default;
    explicit CVml_Polygon2D(const std::wstring& text) { FromString(text); }
    virtual ~CVml_Polygon2D() = default;

    virtual void FromString(const std::wstring& text);
    virtual std::wstring ToString() const;

    std::vector<TVml_IntPoint> m_arrPoints;
};

struct TVml_Point
{
    double x = 0.0, y = 0.0;
};

// Points of lengths, "x,y" pairs separated by a separator character (the
// polyline uses a blank).
class CVml_Polygon2D_Units
{
public:
    CVml_Polygon2D_Units() = default;
    explicit CVml_Polygon2D_Units(const std::wstring& text) { FromString(text); }
    virtual ~CVml_Polygon2D_Units() = default;

    virtual void FromString(const std::wstring& text);
    virtual std::wstring ToString() const;

    void SetDelimiter(wchar_t separator) { m_wcSeparator = separator; }

    std::vector<TVml_Point> m_arrPoints;

private:
    wchar_t m_wcSeparator = L',';
};

// Inner margins of a text box in points: "left,top,right,bottom". Commas and
// blanks both separate, and a run of separators counts as one, so
// "0.1in, 0.05in,0.1in,,0.05in" is 7.2, 3.6, 7.2, 3.6; a missing piece
// gives 0.
class CVml_TextBoxInset
{
public:
    CVml_TextBoxInset() = default;
    explicit CVml_TextBoxInset(const std::wstring& text) { FromString(text); }

    void FromString(const std::wstring& text);
    std::wstring ToString() const; // "%fpt,%fpt,%fpt,%fpt"

    double m_dLeft = 0.0, m_dTop = 0.0, m_dRight = 0.0, m_dBottom = 0.0;
};

enum EVml_HandlePositionKind : uint8_t {
    vmlhandleNumber = 0,
    vmlhandleFormula = 1,
    vmlhandleAdjust = 2,
    vmlhandleCenter = 3,
    vmlhandleTopLeft = 4,
    vmlhandleBottomRight = 5,
};

struct TVml_HandleComponent
{
    EVml_HandlePositionKind kind = vmlhandleNumber;
    std::wstring reference; // the index text after "@" or "#"
    double number = 0.0;
};

class CVml_HandlePosition
{
public:
    CVml_HandlePosition() = default;
    explicit CVml_HandlePosition(const std::wstring& text) { FromString(text); }

    // A text without a comma leaves the position as it was.
    void FromString(const std::wstring& text);
    std::wstring ToString() const;

    TVml_HandleComponent m_oX, m_oY;
};

} // namespace Vml
} // namespace SimpleTypes
