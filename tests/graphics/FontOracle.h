#pragma once
// fontTools answers for the font manager tests, through
// tools/fixtures/font_oracle.py, and the output of other commands.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace fontoracle {

// Standard output of a shell command; empty when it failed.
inline std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    ::pclose(pipe);
    return output;
}

inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The oracle script's output for its arguments (already quoted).
inline std::string Ask(const std::string& arguments)
{
    return RunCommand("/usr/bin/python3 '" DORVEX_SOURCE_DIR "/tools/fixtures/font_oracle.py' " + arguments);
}

} // namespace fontoracle
