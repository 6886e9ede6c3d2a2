#include "converter/Report.h"

#include "common/WideString.h"

#include <cstdio>

namespace NSConverter {

namespace {
bool g_reported = false;
const char* g_cause = nullptr;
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

void NoteFailureCause(const char* cause)
{
    if (!g_cause)
        g_cause = cause;
}

const char* FailureCause()
{
    return g_cause;
}

} // namespace NSConverter
