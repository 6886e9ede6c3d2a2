// Stand-in until the Word 97-2003 reader is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/OfficeDocFile.h"

uint32_t COfficeDocFile::LoadFromFile(const std::wstring&, const std::wstring&, const std::wstring&,
                                      CConverterProgress*)
{
    NSConverter::ReportNotAvailable("COfficeDocFile::LoadFromFile");
    return NSConverter::kResultConvertFailed;
}
