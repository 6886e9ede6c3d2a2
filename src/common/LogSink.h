#pragma once
// The process-wide diagnostic log: callers append wide text with << and end a
// line with std::endl. Nothing in the system reads it, so it keeps nothing: a
// process that converts thousands of files must not grow with its messages.
#include <ostream>

namespace NSCommon {

// The one log stream of the process, made on first use.
std::wostream& log_sink();

} // namespace NSCommon
