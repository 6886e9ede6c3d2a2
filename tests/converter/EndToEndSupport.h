#pragma once
// Runs the dorvex binary as the document service would, in a private folder,
// and reads back its status, messages and what it left on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace EndToEndSupport {

namespace fs = std::filesystem;

struct RunResult
{
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dorvex-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs dorvex in the test folder with these arguments.
    RunResult Run(const std::vector<std::string>& args, const std::string& env = std::string())
    {
        std::string command = "cd " + Quote(m_dir.string()) + " && " + env + " " + Quote(DORVEX_BINARY);
        for (const auto& arg : args)
            command += " " + Quote(arg);
        command += " >" + Quote((m_dir / ".stdout").string()) + " 2>" + Quote((m_dir / ".stderr").string());
        RunResult result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ReadText(m_dir / ".stdout");
        result.err = ReadText(m_dir / ".stderr");
        fs::remove(m_dir / ".stdout");
        fs::remove(m_dir / ".stderr");
        return result;
    }

    std::string Fixture(const char* name) const { return std::string(DORVEX_TEST_DATA) + "/detect/" + name; }

    std::string WriteParams(const std::string& name, const std::string& body)
    {
        WriteText(m_dir / name, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TaskQueueDataConvert>" + body +
                                    "</TaskQueueDataConvert>\n");
        return (m_dir / name).string();
    }

    // Names in the test folder, sorted.
    std::vector<std::string> Listing(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

// The unzipped entries of a package, name to bytes.
inline std::map<std::string, std::string> PackageEntries(const fs::path& archive, const fs::path& scratch)
{
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string command = "unzip -qq -o " + Quote(archive.string()) + " -d " + Quote(scratch.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << archive;
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(scratch))
        if (e.is_regular_file())
            entries[fs::relative(e.path(), scratch).string()] = ReadText(e.path());
    fs::remove_all(scratch);
    return entries;
}

} // namespace EndToEndSupport
