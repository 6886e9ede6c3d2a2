// Stand-in until the OpenDocument converters are part of the build.
#include "converter/Steps.h"
#include "converter/fronts/OdfConverters.h"

namespace Oox2Odf {

Converter::Converter(const std::wstring&, const std::wstring&, const std::wstring&, CConverterProgress*) {}

bool Converter::convert()
{
    NSConverter::ReportNotAvailable("Oox2Odf::Converter");
    return false;
}

bool Converter::write(const std::wstring&)
{
    return false;
}

} // namespace Oox2Odf

uint32_t convert_odf_to_oox(const std::wstring&, const std::wstring&, const std::wstring&, bool,
                            CConverterProgress*)
{
    NSConverter::ReportNotAvailable("convert_odf_to_oox");
    return NSConverter::kReaderOdfFailed;
}
