#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace gfxprobe {
namespace {

struct Command
{
    const char* usage;
    CommandFunction run;
};

std::map<std::string, Command>& Registry()
{
    static std::map<std::string, Command> commands;
    return commands;
}

} // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFunction run)
{
    Registry()[name] = Command{usage, run};
}

} // namespace gfxprobe

int main(int argc, char** argv)
{
    auto& commands = gfxprobe::Registry();
    if (argc >= 2) {
        auto it = commands.find(argv[1]);
        if (it != commands.end())
            return it->second.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "usage:\n");
    for (const auto& [name, command] : commands)
        std::fprintf(stderr, "  gfxprobe %s %s\n", name.c_str(), command.usage);
    return 2;
}
