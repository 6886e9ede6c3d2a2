#pragma once
// The one line on standard error that every failed run prints: which file,
// and what went wrong. Stages that know the cause note it; the driver prints
// a line at the end unless a stage already printed its own.
#include "common/Status.h"

#include <string>

namespace NSConverter {

// Prints "<file>: <cause>" as one line and remembers that a line was printed.
void ReportFailure(const std::wstring& file, const std::string& cause);
// Prints the text as one line (the fixed messages of the command line).
void ReportLine(const std::string& text);
// For stages that print their own line (a converter missing from the build).
void NoteReported();
bool WasReported();

// The failure of the stage that failed first (what, where and why), for the
// driver's line; later notes are ignored.
void NoteFailure(const NSCommon::Status& failure);
// The first noted failure; a success status when none was noted.
const NSCommon::Status& NotedFailure();

} // namespace NSConverter
