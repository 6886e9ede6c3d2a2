// Stand-in until the Excel 97-2003 reader is part of the build: the workbook
// is never read, so the converter is always in its error state.
#include "converter/Steps.h"
#include "converter/fronts/XlsConverter.h"

CXlsConverter::CXlsConverter(const std::wstring&, const std::wstring&, const std::wstring&,
                             const std::wstring&, CConverterProgress*)
{
    NSConverter::ReportNotAvailable("CXlsConverter");
}

bool CXlsConverter::convert()
{
    return false;
}

bool CXlsConverter::write()
{
    return false;
}
