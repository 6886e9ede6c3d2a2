#include "ooxml/sheet/Styles.h"

#include "common/NumberText.h"

namespace SimpleTypes {
namespace Spreadsheet {

std::wstring CExactDouble::ToString() const
{
    return NSCommon::DoubleToWideShortest(GetValue());
}

} // namespace Spreadsheet
} // namespace SimpleTypes

namespace OOX {
namespace Spreadsheet {

namespace {

// Set while a styles part with a palette of its own is written.
thread_local bool t_customPalette = false;

constexpr int kPaletteSize = 64;
constexpr int kBlackIndex = 64;
constexpr int kWhiteIndex = 65;

void AppendAttribute(std::wstring& out, const wchar_t* name, const std::wstring& value)
{
    if (!out.empty())
        out += L' ';
    out += name;
    out += L"=\"";
    out += value; // numbers and hexadecimal digits only: nothing to escape
    out += L'"';
}

} // namespace

int DefaultPaletteIndex(uint8_t red, uint8_t green, uint8_t blue)
{
    if (red == 0 && green == 0 && blue == 0)
        return kBlackIndex;
    if (red == 0xFF && green == 0xFF && blue == 0xFF)
        return kWhiteIndex;
    for (int index = 0; index < kPaletteSize; ++index) {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        if (SimpleTypes::Spreadsheet::CHexColor::IndexedColorToRgb(index, r, g, b, a) && r == red &&
            g == green && b == blue)
            return index;
    }
    return -1;
}

CCustomPaletteScope::CCustomPaletteScope(bool customPalette) : m_previous(t_customPalette)
{
    t_customPalette = customPalette;
}

CCustomPaletteScope::~CCustomPaletteScope()
{
    t_customPalette = m_previous;
}

std::wstring CColor::ToString() const
{
    std::wstring out;
    if (m_oAuto.IsInit())
        AppendAttribute(out, L"auto", m_oAuto->ToStringMode(3));
    if (m_oIndexed.IsInit())
        AppendAttribute(out, L"indexed", m_oIndexed->ToString());
    if (m_oRgb.IsInit()) {
        // A colour that names an index keeps it (and its rgb as rgb), so the
        // index is never written twice.
        const int index = m_oIndexed.IsInit() || t_customPalette
                              ? -1
                              : DefaultPaletteIndex(m_oRgb->Get_R(), m_oRgb->Get_G(), m_oRgb->Get_B());
        if (index >= 0)
            AppendAttribute(out, L"indexed", NSCommon::IntToWide(index));
        else
            AppendAttribute(out, L"rgb", m_oRgb->ToString());
    }
    if (m_oThemeColor.IsInit())
        AppendAttribute(out, L"theme", m_oThemeColor->ToString());
    if (m_oTint.IsInit())
        AppendAttribute(out, L"tint", m_oTint->ToString());
    return out;
}

void CFonts::AddFont(CFont font)
{
    m_arrItems.push_back(std::move(font));
    m_oCount = SimpleTypes::CUnsignedDecimalNumber(static_cast<int32_t>(m_arrItems.size()));
}

bool CStyles::IndexedColor(int index, SimpleTypes::Spreadsheet::CHexColor& color) const
{
    if (index < 0)
        return false;
    if (m_oColors.IsInit() && m_oColors->m_oIndexedColors.IsInit()) {
        const std::vector<CRgbColor>& palette = m_oColors->m_oIndexedColors->m_arrItems;
        if (static_cast<std::size_t>(index) < palette.size()) {
            color = palette[static_cast<std::size_t>(index)].m_oRgb.IsInit()
                        ? *palette[static_cast<std::size_t>(index)].m_oRgb
                        : SimpleTypes::Spreadsheet::CHexColor();
            return true;
        }
    }
    uint8_t r = 0, g = 0, b = 0, a = 0;
    if (!SimpleTypes::Spreadsheet::CHexColor::IndexedColorToRgb(index, r, g, b, a))
        return false;
    color.Set_RGBA(r, g, b, a);
    return true;
}

namespace {

template <class List> void CountWhenUnset(List& list)
{
    if (!list.m_oCount.IsInit())
        list.m_oCount = SimpleTypes::CUnsignedDecimalNumber(static_cast<int32_t>(list.m_arrItems.size()));
}

CFill PatternFill(SimpleTypes::Spreadsheet::EPatternType type)
{
    CFill fill;
    fill.m_oPatternFill.Init();
    fill.m_oPatternFill->m_oPatternType = SimpleTypes::Spreadsheet::CPatternType<>(type);
    return fill;
}

SimpleTypes::CUnsignedDecimalNumber Number(int32_t value)
{
    return SimpleTypes::CUnsignedDecimalNumber(value);
}

} // namespace

void CStyles::PrepareToWrite()
{
    using namespace SimpleTypes::Spreadsheet;
    if (!m_oFonts.IsInit()) {
        m_oFonts.Init();
        CFont font;
        font.m_oSz.Init();
        font.m_oSz->m_oVal = SimpleTypes::CDouble();
        font.m_oSz->m_oVal->SetValue(11.0);
        font.m_oColor.Init();
        font.m_oColor->m_oThemeColor = SimpleTypes::Spreadsheet::CThemeColor<>(themeindexLight1);
        font.m_oRFont.Init();
        font.m_oRFont->m_sVal = std::wstring(L"Calibri");
        font.m_oFamily.Init();
        font.m_oFamily->m_oVal = SimpleTypes::Spreadsheet::CFontFamily<>(fontfamilySwiss);
        font.m_oScheme.Init();
        font.m_oScheme->m_oVal = SimpleTypes::Spreadsheet::CFontScheme<>(fontschemeMinor);
        m_oFonts->m_arrItems.push_back(std::move(font));
    }
    CountWhenUnset(*m_oFonts);

    if (!m_oFills.IsInit()) {
        m_oFills.Init();
        m_oFills->m_arrItems.push_back(PatternFill(patterntypeNone));
        m_oFills->m_arrItems.push_back(PatternFill(patterntypeGray125));
    }
    CountWhenUnset(*m_oFills);

    if (!m_oBorders.IsInit()) {
        m_oBorders.Init();
        CBorder border;
        for (NSCommon::nullable<CBorderProp>* edge :
             {&border.m_oStart, &border.m_oEnd, &border.m_oTop, &border.m_oBottom, &border.m_oDiagonal})
            edge->Init();
        m_oBorders->m_arrItems.push_back(std::move(border));
    }
    CountWhenUnset(*m_oBorders);

    if (m_oCellXfs.IsInit())
        for (CXfs& xf : m_oCellXfs->m_arrItems)
            if (!xf.m_oXfId.IsInit())
                xf.m_oXfId = Number(0);

    if (!m_oCellStyles.IsInit())
        m_oCellStyles.Init();
    if (m_oCellStyles->m_arrItems.empty()) {
        CCellStyle normal;
        normal.m_oName = std::wstring(L"Normal");
        normal.m_oXfId = Number(0);
        normal.m_oBuiltinId = Number(0);
        m_oCellStyles->m_arrItems.push_back(std::move(normal));
    }
    CountWhenUnset(*m_oCellStyles);

    if (!m_oCellStyleXfs.IsInit())
        m_oCellStyleXfs.Init();
    if (m_oCellStyleXfs->m_arrItems.empty()) {
        CXfs xf;
        xf.m_oNumFmtId = Number(0);
        xf.m_oFontId = Number(0);
        xf.m_oFillId = Number(0);
        xf.m_oBorderId = Number(0);
        m_oCellStyleXfs->m_arrItems.push_back(std::move(xf));
    }
    CountWhenUnset(*m_oCellStyleXfs);

    if (!m_oDxfs.IsInit())
        m_oDxfs.Init();
    CountWhenUnset(*m_oDxfs);

    if (!m_oTableStyles.IsInit())
        m_oTableStyles.Init();
    CountWhenUnset(*m_oTableStyles);
    if (!m_oTableStyles->m_oDefaultTableStyle.IsInit())
        m_oTableStyles->m_oDefaultTableStyle = std::wstring(L"TableStyleMedium2");
    if (!m_oTableStyles->m_oDefaultPivotStyle.IsInit())
        m_oTableStyles->m_oDefaultPivotStyle = std::wstring(L"PivotStyleLight16");
}

} // namespace Spreadsheet
} // namespace OOX
