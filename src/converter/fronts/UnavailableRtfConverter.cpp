// Stand-in until the RTF converter is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/RtfConverter.h"

int CRtfConverter::ConvertDocxToRtf(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CRtfConverter::ConvertDocxToRtf");
    return 1;
}

int CRtfConverter::ConvertRtfToDocx(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CRtfConverter::ConvertRtfToDocx");
    return 1;
}
