#pragma once

namespace NSConverter {
// The sixteen lines printed when dorvex runs without arguments.
const char* UsageText();
} // namespace NSConverter
