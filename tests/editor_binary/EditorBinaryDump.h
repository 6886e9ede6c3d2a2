#pragma once
// Runs the dump tool in check mode on an editor binary: the framing check
// that every test writing an Editor.bin applies to its output.
#include <cstdio>
#include <string>
#include <sys/wait.h>

// Exit status of the tool (0 sound, 1 framing fault, 2 unreadable, -1 when it
// could not run); its report goes to report. options go before the path, e.g.
// "--raw ZEZA" for a bare binary.
inline int RunEditorBinaryDump(const std::string& path, std::string* report = nullptr,
                               const std::string& options = "")
{
    const std::string command = "/usr/bin/python3 " DORVEX_SOURCE_DIR
                                "/tools/editor-binary-dump/editor-binary-dump.py --check " +
                                options + " '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        text.append(chunk, n);
    const int status = pclose(pipe);
    if (report)
        *report = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
