#include "converter/Report.h"

#include "common/WideString.h"

#include <cstdio>

namespace NSConverter {

namespace {
bool g_reported = false;
NSCommon::Status g_failure;
} // namespace

void ReportFailure(const std::wstring& file, const std::string& cause)
{
    std::string line = NSCommon::WideToUtf8(file);
    line += ": ";
    line += cause;
    ReportLine(line);
}

void ReportLine(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    g_reported = true;
}

void NoteReported()
{
    g_reported = true;
}

bool WasReported()
{
    return g_reported;
}

void NoteFailure(const NSCommon::Status& failure)
{
    if (g_failure.ok())
        g_failure = failure;
}

const NSCommon::Status& NotedFailure()
{
    return g_failure;
}

} // namespace NSConverter
