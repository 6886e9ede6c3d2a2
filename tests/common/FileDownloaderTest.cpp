#include "common/FileDownloader.h"
#include "common/NativePath.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Expected(std::size_t size)
{
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 31 + 7) % 251);
    return s;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The loopback server of tests/common/range_server.py, started once for the
// suite on a free port of 127.0.0.1 and stopped at its end.
class RangeServer
{
public:
    bool Start()
    {
        std::string folder = (fs::temp_directory_path() / "dorvex-download-XXXXXX").string();
        if (!::mkdtemp(folder.data()))
            return false;
        m_folder = folder;
        m_log = m_folder / "requests.log";
        int out[2];
        if (::pipe(out) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const std::string script = DORVEX_SOURCE_DIR "/tests/common/range_server.py";
            ::execl("/usr/bin/python3", "python3", script.c_str(), m_log.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        if (m_pid < 0) {
            ::close(out[0]);
            return false;
        }
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            if (::poll(&p, 1, 200) <= 0)
                continue;
            char c[64];
            const ssize_t n = ::read(out[0], c, sizeof(c));
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        m_port = std::atoi(line.c_str());
        return m_port > 0;
    }
    void Stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        std::error_code ec;
        if (!m_folder.empty())
            fs::remove_all(m_folder, ec);
    }
    std::wstring Url(const std::string& path) const
    {
        return NSCommon::FromNativePath("http://127.0.0.1:" + std::to_string(m_port) + path);
    }
    int Port() const { return m_port; }
    // Lines "<path> <range or -> <user agent>" since the last call.
    std::vector<std::string> TakeRequests()
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(m_log));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::ofstream(m_log, std::ios::trunc);
        return lines;
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    fs::path m_folder;
    fs::path m_log;
};

constexpr const char* kAgent = "Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)";

} // namespace

class FileDownloaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Loopback only, whatever proxy the environment names.
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        // The server is on loopback: both gates open for the suite.
        ::setenv(NSCommon::kAllowDownloadsVariable, "1", 1);
        ::setenv(NSCommon::kAllowPrivateAddressesVariable, "1", 1);
        server = new RangeServer();
        started = server->Start();
    }
    static void TearDownTestSuite()
    {
        server->Stop();
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started) << "the loopback server did not start";
        server->TakeRequests();
    }

    static RangeServer* server;
    static bool started;
};

RangeServer* FileDownloaderTest::server = nullptr;
bool FileDownloaderTest::started = false;

TEST_F(FileDownloaderTest, DownloadsByRangesOrWhole)
{
    struct Case
    {
        const char* path;
        bool complete;
        std::size_t size;
        std::vector<std::string> ranges; // Range headers in request order, "-" for none
    };
    const Case cases[] = {
        {"/data/100000",
         true,
         100000,
         {"bytes=0-0", "bytes=0-32768", "bytes=32768-65536", "bytes=65536-98304", "bytes=98304-100000"}},
        {"/data/1", true, 1, {"bytes=0-0", "bytes=0-1"}},
        {"/data/32768", true, 32768, {"bytes=0-0", "bytes=0-32768"}},
        {"/data/65537",
         true,
         65537,
         {"bytes=0-0", "bytes=0-32768", "bytes=32768-65536", "bytes=65536-65537"}},
        // The probe answered with 200: one plain GET instead.
        {"/norange/5000", true, 5000, {"bytes=0-0", "-"}},
        // Ranges that deliver less than asked fail, and so does the cut body.
        {"/short/100000", false, 0, {"bytes=0-0", "bytes=0-32768", "-"}},
        {"/missing", false, 0, {"bytes=0-0", "-"}},
        {"/redirect/70000", true, 70000, {}},
        // Redirects stay on http and https.
        {"/tofile", false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string localPath;
        {
            CFileDownloader downloader(server->Url(c.path), true);
            EXPECT_EQ(c.complete, downloader.DownloadSync());
            EXPECT_EQ(c.complete, downloader.IsFileDownloaded());
            localPath = NSCommon::ToNativePath(downloader.GetFilePath());
            if (c.complete) {
                EXPECT_EQ(Expected(c.size), ReadFile(localPath));
            } else {
                EXPECT_TRUE(localPath.empty()); // nothing partial is left to read
            }
        }
        if (!localPath.empty()) {
            EXPECT_FALSE(fs::exists(localPath)); // delete-file set: gone with the downloader
        }
        const auto requests = server->TakeRequests();
        if (!c.ranges.empty()) {
            ASSERT_EQ(c.ranges.size(), requests.size());
            for (std::size_t i = 0; i < requests.size(); ++i) {
                EXPECT_EQ(std::string(c.path) + " " + c.ranges[i] + " " + kAgent, requests[i]);
            }
        }
    }
}

TEST_F(FileDownloaderTest, RefusesSchemesOtherThanHttp)
{
    const std::string port = std::to_string(server->Port());
    const std::string urls[] = {"file:///etc/hostname",
                                "ftp://127.0.0.1:" + port + "/data/10",
                                "gopher://127.0.0.1:" + port + "/",
                                "127.0.0.1:" + port + "/data/10",
                                "",
                                "httpx://127.0.0.1:" + port + "/data/10"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        CFileDownloader downloader(NSCommon::FromNativePath(url), true);
        EXPECT_FALSE(downloader.DownloadSync());
        EXPECT_TRUE(downloader.GetFilePath().empty());
    }
    EXPECT_TRUE(server->TakeRequests().empty());

    // The scheme is matched without regard to case.
    CFileDownloader upper(NSCommon::FromNativePath("HTTP://127.0.0.1:" + port + "/data/10"), true);
    EXPECT_TRUE(upper.DownloadSync());
}

// Downloads are off unless the first setting turns them on; inner addresses
// stay refused unless the second allows them. A refused download never
// reaches the server.
TEST_F(FileDownloaderTest, SettingsGateDownloadsAndInnerAddresses)
{
    struct Case
    {
        const char* downloads;      // null: not set
        const char* privateAddress; // null: not set
        std::string url;
        bool reachesServer;
    };
    const std::string port = std::to_string(server->Port());
    const Case cases[] = {
        {nullptr, "1", "http://127.0.0.1:" + port + "/data/10", false},
        {"0", "1", "http://127.0.0.1:" + port + "/data/10", false},
        {"yes", "1", "http://127.0.0.1:" + port + "/data/10", false},
        {"1", nullptr, "http://127.0.0.1:" + port + "/data/10", false},
        {"1", "0", "http://127.0.0.1:" + port + "/data/10", false},
        {"1", nullptr, "http://localhost:" + port + "/data/10", false}, // a name resolving inward
        {"1", nullptr, "http://[::ffff:127.0.0.1]:" + port + "/data/10", false},
        {"1", "1", "http://127.0.0.1:" + port + "/data/10", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " downloads=" + (c.downloads ? c.downloads : "unset") +
                     " private=" + (c.privateAddress ? c.privateAddress : "unset"));
        const auto set = [](const char* name, const char* value) {
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        };
        set(NSCommon::kAllowDownloadsVariable, c.downloads);
        set(NSCommon::kAllowPrivateAddressesVariable, c.privateAddress);
        CFileDownloader downloader(NSCommon::FromNativePath(c.url), true);
        EXPECT_EQ(c.reachesServer, downloader.DownloadSync());
        EXPECT_EQ(c.reachesServer, !server->TakeRequests().empty());
        if (!c.reachesServer) {
            EXPECT_TRUE(downloader.GetFilePath().empty());
        }
    }
    ::setenv(NSCommon::kAllowDownloadsVariable, "1", 1);
    ::setenv(NSCommon::kAllowPrivateAddressesVariable, "1", 1);
}

TEST(DownloadAddresses, OnlyPublicUnicastAddressesAreFetched)
{
    struct Case
    {
        const char* address;
        bool refused;
    };
    const Case cases[] = {
        {"93.184.216.34", false},
        {"8.8.8.8", false},
        {"2606:4700::1111", false},
        {"127.0.0.1", true},
        {"127.255.0.9", true},
        {"10.1.2.3", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"172.32.0.1", false},
        {"192.168.1.1", true},
        {"169.254.169.254", true},
        {"100.64.0.1", true},
        {"0.0.0.0", true},
        {"224.0.0.1", true},
        {"255.255.255.255", true},
        {"::1", true},
        {"::", true},
        {"fe80::1", true},
        {"fc00::1", true},
        {"fd12:3456::1", true},
        {"ff02::1", true},
        {"::ffff:127.0.0.1", true},
        {"::ffff:8.8.8.8", false},
        {"64:ff9b::a9fe:a9fe", true},
        {"2002:7f00:1::", true},
        {"not an address", true},
        {"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refused, NSCommon::IsNonPublicAddress(c.address)) << c.address;
}

TEST_F(FileDownloaderTest, CapsOnBytesAndTime)
{
    struct Case
    {
        const char* path;
        uint64_t maxBytes;
        int maxMilliseconds;
    };
    const Case cases[] = {
        {"/data/100000", 50000, 60000},
        {"/norange/100000", 50000, 60000}, // the plain GET is capped too
        {"/slow/10", 1 << 20, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CFileDownloader downloader(server->Url(c.path), true);
        NSCommon::CDownloadLimits limits;
        limits.maxBytes = c.maxBytes;
        limits.maxTime = std::chrono::milliseconds(c.maxMilliseconds);
        downloader.SetLimits(limits);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(downloader.DownloadSync());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_TRUE(downloader.GetFilePath().empty());
    }
}

TEST_F(FileDownloaderTest, TemporaryFileIsPrivateAndKeptOnRequest)
{
    std::string localPath;
    {
        CFileDownloader downloader(server->Url("/data/2000"), false);
        ASSERT_TRUE(downloader.DownloadSync());
        localPath = NSCommon::ToNativePath(downloader.GetFilePath());
    }
    ASSERT_TRUE(fs::exists(localPath)); // delete-file clear: the file stays
    EXPECT_EQ(0, fs::path(localPath).filename().string().rfind("CSS", 0));
    struct stat st;
    ASSERT_EQ(0, ::stat(localPath.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_EQ(Expected(2000), ReadFile(localPath));
    fs::remove(localPath);
}

TEST_F(FileDownloaderTest, DestroyingDuringADownloadStopsIt)
{
    const auto start = std::chrono::steady_clock::now();
    {
        CFileDownloader downloader(server->Url("/slow/10"), true);
        downloader.Start(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

namespace {

class CountingThread : public NSThreads::CBaseThread
{
public:
    ~CountingThread() override
    {
        release = true;
        Stop();
    }
    std::atomic<int> bodies{0};
    std::atomic<bool> release{false};

protected:
    void ThreadBody() override
    {
        ++bodies;
        while (!release && m_bRunning) {
            CheckSuspend();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

} // namespace

TEST(BaseThread, StartOnARunningThreadDoesNothing)
{
    CountingThread thread;
    thread.Start(1);
    thread.Start(2);
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_EQ(1, thread.GetPriority());
    thread.Suspend();
    EXPECT_TRUE(thread.IsSuspended());
    thread.Resume();
    thread.release = true;
    thread.Join();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(1, thread.bodies);

    // A thread that ended can run again.
    thread.release = false;
    thread.Start(0);
    thread.Stop(); // clears running, which ends this body
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(2, thread.bodies);
}
