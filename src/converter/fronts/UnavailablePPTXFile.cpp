// Stand-in until the editor binary presentation converter is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/PPTXFile.h"

int CPPTXFile::SetFontDir(const std::wstring& fontDir)
{
    m_sFontDir = fontDir;
    return 0;
}

int CPPTXFile::ConvertPptxToBinary(const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CPPTXFile::ConvertPptxToBinary");
    return 1;
}

int CPPTXFile::ConvertBinaryToPptx(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CPPTXFile::ConvertBinaryToPptx");
    return 1;
}
