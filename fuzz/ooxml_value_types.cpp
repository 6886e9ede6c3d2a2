// Fuzz entry of the attribute value classes: the input, taken as UTF-16 code
// units (lone surrogates included), goes through every number, measure, VML,
// style and colour reader and back out; the raw bytes also go through the
// bitmap-header check. Sanitizers do the judging; a value that turns
// non-finite aborts.
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/PictureKind.h"
#include "ooxml/types/SpreadsheetColor.h"
#include "ooxml/types/VmlStyle.h"
#include "ooxml/types/VmlVectors.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

template <class T> void RoundTrip(const std::wstring& text)
{
    T value;
    value.FromString(text);
    value.ToString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::wstring text;
    text.reserve(size / 2);
    for (size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));

    using namespace SimpleTypes;
    using namespace SimpleTypes::Vml;
    RoundTrip<COnOff<onoffTrue>>(text);
    RoundTrip<CDecimalNumber<0>>(text);
    RoundTrip<CUnsignedDecimalNumber>(text);
    RoundTrip<CEighthPointMeasure>(text);
    RoundTrip<CLongHexNumber>(text);
    RoundTrip<CUcharHexNumber>(text);
    RoundTrip<CDouble>(text);
    RoundTrip<CFFName>(text);
    RoundTrip<CPanose>(text);
    RoundTrip<CGuid>(text);
    RoundTrip<CTwipsMeasure>(text);
    RoundTrip<CSignedHpsMeasure>(text);
    RoundTrip<CCoordinate>(text);
    RoundTrip<CInch>(text);
    RoundTrip<CAdjCoordinate>(text);
    RoundTrip<CPercentage>(text);
    RoundTrip<CFixedPercentage>(text);
    RoundTrip<CTextSpacingPercentOrPercentString>(text);
    RoundTrip<CPositiveFixedAngle>(text);
    RoundTrip<CAdjAngle>(text);
    RoundTrip<CVml_1_65536_Or_Percentage>(text);
    RoundTrip<CVml_Vector2D>(text);
    RoundTrip<CVml_Vector2D_Units_Or_Percentage>(text);
    RoundTrip<CVml_Vector3D>(text);
    RoundTrip<CVml_Matrix>(text);
    RoundTrip<CVml_Polygon2D>(text);
    RoundTrip<CVml_HandlePosition>(text);
    RoundTrip<Spreadsheet::CHexColor>(text);

    CEmu emu;
    Check(std::isfinite(emu.FromString(text)));
    emu.ToEmu();
    emu.ToPx();

    CVml_Polygon2D_Units polyline;
    polyline.SetDelimiter(L' ');
    polyline.FromString(text);
    polyline.ToString();

    CVml_TextBoxInset inset(text);
    Check(std::isfinite(inset.m_dLeft) && std::isfinite(inset.m_dBottom));
    inset.ToString();

    CCssStyle style(text);
    for (const auto& property : style.m_arrProperties) {
        Check(std::isfinite(property.GetDouble()) && std::isfinite(property.GetLength().value));
        Check(property.GetText().size() <= text.size());
    }

    const int kind = BlipTypeOfDib(data, size);
    Check(kind == 3 || kind == 6 || kind == 7);
    return 0;
}
