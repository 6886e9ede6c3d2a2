// Stand-in until the editor binary spreadsheet converter is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/XlsxSerializer.h"

bool CXlsxSerializer::XlsxToBinary(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CXlsxSerializer::XlsxToBinary");
    return false;
}

void CXlsxSerializer::PrepareOutput(const std::wstring&, const std::wstring&, const std::wstring&,
                                    const std::wstring&)
{
}

bool CXlsxSerializer::BinaryToXlsx(const std::wstring&, const std::wstring&, const std::wstring&,
                                   const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CXlsxSerializer::BinaryToXlsx");
    return false;
}
