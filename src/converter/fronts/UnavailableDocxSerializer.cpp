// Stand-in until the editor binary document converter is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/DocxSerializer.h"

bool CDocxSerializer::ConvertDocxToBinary(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CDocxSerializer::ConvertDocxToBinary");
    return false;
}

bool CDocxSerializer::CreateDocxFolders(const std::wstring&, std::wstring&, std::wstring&, std::wstring&)
{
    NSConverter::ReportNotAvailable("CDocxSerializer::CreateDocxFolders");
    return false;
}

bool CDocxSerializer::ConvertBinaryToDocx(const std::wstring&, const std::wstring&, const std::wstring&,
                                          const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CDocxSerializer::ConvertBinaryToDocx");
    return false;
}
