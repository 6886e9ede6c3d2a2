#pragma once
// Each command of gfxprobe lives in its own file and registers itself here,
// so commands can be added without touching the dispatcher.
#include <string>
#include <vector>

namespace gfxprobe {

using CommandFunction = int (*)(const std::vector<std::string>& args);

struct CommandRegistration
{
    CommandRegistration(const char* name, const char* usage, CommandFunction run);
};

} // namespace gfxprobe
