#pragma once
// Downloads a resource given by URL into a private temporary file on a worker
// thread: HTTP ranges of 32 KiB after a one-byte probe, and one plain GET when
// the server does not do ranges. Only http and https are fetched, with caps on
// bytes and time. Nothing is fetched unless DORVEX_ALLOW_DOWNLOADS is "1", and
// no connection goes to a loopback, link-local, private or otherwise
// non-public address unless DORVEX_ALLOW_PRIVATE_ADDRESSES is "1" as well:
// a document must not make the converter reach into the network it runs in.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace NSThreads {

// A thread object whose body a subclass provides. Suspension is cooperative:
// only a body that calls CheckSuspend pauses. A subclass whose body may still
// run must call Stop in its own destructor, before its members go away.
class CBaseThread
{
public:
    CBaseThread() = default;
    virtual ~CBaseThread();
    CBaseThread(const CBaseThread&) = delete;
    CBaseThread& operator=(const CBaseThread&) = delete;

    // Nothing when already running.
    virtual void Start(int priority);
    virtual void Suspend() { m_bSuspended = true; }
    virtual void Resume() { m_bSuspended = false; }
    // Clears the running flag and waits for the body to end.
    virtual void Stop();
    // For the body: sleeps 10 ms at a time while suspended and running.
    virtual void CheckSuspend();
    // Waits for the thread to end; nothing when there is none.
    virtual void Join();

    bool IsRunning() const { return m_bRunning; }
    bool IsSuspended() const { return m_bSuspended; }
    // Recorded only: threads of one process share the scheduler's priority here.
    int GetPriority() const { return m_lPriority; }

protected:
    virtual void ThreadBody() = 0;

    // Written by the worker and read by the waiting thread.
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bSuspended{false};
    int m_lPriority = 0;

private:
    std::thread m_thread;
};

} // namespace NSThreads

namespace NSCommon {

// The environment variables that open the two gates, and the one value that does.
constexpr const char* kAllowDownloadsVariable = "DORVEX_ALLOW_DOWNLOADS";
constexpr const char* kAllowPrivateAddressesVariable = "DORVEX_ALLOW_PRIVATE_ADDRESSES";

// True when the variable is set to "1".
bool DownloadsAllowed();
bool PrivateAddressesAllowed();

// True for a numeric IPv4 or IPv6 address that is not a public unicast one:
// unspecified, loopback, link-local, private (RFC 1918, unique local), shared
// (100.64/10), multicast, reserved or broadcast, also when an IPv6 address
// embeds such an IPv4 address. Text that is no address counts as refused.
bool IsNonPublicAddress(const std::string& numericAddress);

struct CDownloadLimits
{
    uint64_t maxBytes = 256ull << 20;          // the resource's size
    std::chrono::milliseconds maxTime{300000}; // the whole download, probe and fallback included
    std::chrono::milliseconds connectTime{30000};
};

} // namespace NSCommon

class CFileDownloaderBase
{
public:
    CFileDownloaderBase(std::wstring url, bool deleteFile);
    // Removes the local file when asked to and one was made.
    virtual ~CFileDownloaderBase();
    CFileDownloaderBase(const CFileDownloaderBase&) = delete;
    CFileDownloaderBase& operator=(const CFileDownloaderBase&) = delete;

    // 0 when the local file holds the whole resource, 1 otherwise.
    virtual int DownloadFile() = 0;

    const std::wstring& GetFilePath() const { return m_sFilePath; }
    const std::wstring& GetUrl() const { return m_sFileUrl; }
    bool IsComplete() const { return m_bComplete; }
    void SetComplete(bool complete) { m_bComplete = complete; }

protected:
    std::wstring m_sFilePath; // empty until a temporary file has been made
    std::wstring m_sFileUrl;
    bool m_bComplete = false;
    bool m_bDelete = true;
};

// The worker on libcurl.
class CFileDownloaderBaseCurl : public CFileDownloaderBase
{
public:
    CFileDownloaderBaseCurl(std::wstring url, bool deleteFile);
    ~CFileDownloaderBaseCurl() override;

    void SetLimits(const NSCommon::CDownloadLimits& limits) { m_limits = limits; }
    // Asks a running download to stop soon; it then fails.
    void Cancel() { m_bCancel = true; }

    int DownloadFile() override;

    // True for http:// and https:// URLs (scheme in any case), the only ones fetched.
    static bool IsAllowedUrl(const std::wstring& url);

    enum class Outcome { Done, Failed, Abort }; // Abort: over a cap or cancelled, no second try

private:
    struct Request;
    struct FileCloser
    {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    bool CreateTempFile();
    Outcome DownloadRanges();
    Outcome DownloadWhole();
    Outcome DownloadRange(int64_t start, int64_t end, int64_t total);
    bool Perform(Request& request);

    NSCommon::CDownloadLimits m_limits;
    std::atomic<bool> m_bCancel{false};
    std::unique_ptr<std::FILE, FileCloser> m_output;
    std::string m_nativeUrl;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_privateAllowed = false;
};

class CFileDownloader : public NSThreads::CBaseThread
{
public:
    CFileDownloader(std::wstring url, bool deleteFile);
    ~CFileDownloader() override;

    // Before DownloadSync.
    void SetLimits(const NSCommon::CDownloadLimits& limits) { m_pFile->SetLimits(limits); }

    // Runs one download on the worker thread and waits for its end; true when
    // the local file holds the whole resource.
    bool DownloadSync();
    std::wstring GetFilePath() const { return m_pFile->GetFilePath(); }
    bool IsFileDownloaded() const { return m_pFile->IsComplete(); }

protected:
    void ThreadBody() override;

private:
    std::unique_ptr<CFileDownloaderBaseCurl> m_pFile;
};
