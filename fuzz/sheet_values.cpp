// Fuzz entry of the SpreadsheetML value types: the input, taken as UTF-16
// code units (lone surrogates included), is read by every spreadsheet
// enumeration and listed-number type, and what each writes must read back as
// the same value; the input is also read as XML, and every element goes
// through the one-"val" property wrappers.
#include "ooxml/sheet/SheetComplexTypes.h"
#include "ooxml/sheet/SheetEnums.h"
#include "ooxml/sheet/SheetNumberTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <class T> void Stable(const std::wstring& text)
{
    T value;
    value.FromString(text);
    const std::wstring written = value.ToString();
    T again;
    again.FromString(written);
    if (again.GetValue() != value.GetValue() || again.ToString() != written)
        std::abort();
}

template <class... T> void StableAll(const std::wstring& text)
{
    (Stable<T>(text), ...);
}

void ReadWrappers(const std::wstring& xml)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml))
        return;
    // Each wrapper reads the element it stands on; the walk goes on from there.
    for (int count = 0; count < 1000 && reader.ReadNextNode(); ++count) {
        if (reader.GetNodeType() != XmlUtils::XmlNodeType_Element)
            continue;
        switch (count % 3) {
        case 0:
            ComplexTypes::Spreadsheet::COnOff2<>(reader).ToString();
            break;
        case 1:
            ComplexTypes::Spreadsheet::CString_(reader).ToString();
            break;
        default:
            ComplexTypes::Spreadsheet::CDouble(reader).ToString();
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::wstring text;
    text.reserve(size / 2);
    for (size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));

    using namespace SimpleTypes::Spreadsheet;
    StableAll<CBorderStyle<>, CCellAnchorType<>, CCellFormulaType<>, CCellTypeType<>, CCustomFilter<>,
              CDateTimeGroup<>, CDynamicFilterType<>, CFontScheme<>, CGradientType<>, CHorizontalAlignment<>,
              CPatternType<>, CPhoneticAlignment<>, CPhoneticType<>, CSheetViewType<>, CSortBy<>,
              CTableStyleType<>, CTotalsRowFunction<>, CUnderline<>, CUpdateLinksType<>, CVerticalAlignment<>,
              CVisibleType<>, ST_CfOperator<>, ST_CfType<>, ST_CfvoType<>, ST_DvAspect<>, ST_IconSetType<>,
              ST_OleUpdate<>, ST_SparklineAxisMinMax<>, ST_SparklineType<>, SimpleTypes::CBlipCompression<>,
              SimpleTypes::CColorSchemeIndex<>, SimpleTypes::CRectAlignment<>,
              SimpleTypes::Vml::CVmlClientDataObjectType<>, CFontCharset<>, CFontFamily<>, CThemeColor<>,
              CPageSize<>>(text);
    CFontCharset<>(text).ToHexString();

    ReadWrappers(text);
    return 0;
}
