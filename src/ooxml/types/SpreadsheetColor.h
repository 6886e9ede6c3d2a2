#pragma once
// SpreadsheetML colours: eight hexadecimal digits alpha, red, green, blue, or
// an index into the default palette.
#include <cstdint>
#include <string>

namespace SimpleTypes {
namespace Spreadsheet {

class CHexColor
{
public:
    // Opaque black until a text says otherwise; a text of three or six digits
    // keeps the alpha the colour had.
    CHexColor() = default;
    explicit CHexColor(const std::wstring& text) { FromString(text); }
    virtual ~CHexColor() = default;

    // By length: 3 digits RGB (each doubled), 6 RRGGBB, 8 AARRGGBB; any other
    // length changes nothing. A character that is no digit counts as 0.
    virtual void FromString(const std::wstring& text);
    // AARRGGBB, upper case.
    virtual std::wstring ToString() const;

    // The colour of a palette index 0..65 with alpha 255; false (and red,
    // green and blue untouched) for any other index.
    static bool IndexedColorToRgb(int index, uint8_t& red, uint8_t& green, uint8_t& blue, uint8_t& alpha);

    uint8_t Get_A() const { return m_unA; }
    uint8_t Get_R() const { return m_unR; }
    uint8_t Get_G() const { return m_unG; }
    uint8_t Get_B() const { return m_unB; }
    void Set_RGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
    {
        m_unR = r;
        m_unG = g;
        m_unB = b;
        m_unA = a;
    }

private:
    uint8_t m_unA = 0xFF;
    uint8_t m_unR = 0;
    uint8_t m_unG = 0;
    uint8_t m_unB = 0;
};

} // namespace Spreadsheet
} // namespace SimpleTypes
