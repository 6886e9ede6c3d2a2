// Stand-in until the PowerPoint 97-2003 reader is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/PPTFileConverter.h"

int CPPTFileConverter::LoadFromFile(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CPPTFileConverter::LoadFromFile");
    return 1;
}
