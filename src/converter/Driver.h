#pragma once
// One run of dorvex: from the arguments to the exit status.
#include <string>
#include <vector>

namespace NSConverter {

// The password tried on protected sources in the two-path form.
std::wstring DefaultDocumentPassword();

// The arguments after the program name, already wide text.
int RunConverter(const std::vector<std::wstring>& arguments);

} // namespace NSConverter
