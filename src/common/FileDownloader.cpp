#include "common/FileDownloader.h"

#include "common/Directory.h"
#include "common/NativePath.h"
#include "common/NumberText.h"
#include "common/WideString.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

// ---------------------------------------------------------------------------
// NSThreads::CBaseThread

namespace NSThreads {

CBaseThread::~CBaseThread()
{
    Stop();
}

void CBaseThread::Start(int priority)
{
    if (m_bRunning)
        return;
    Join(); // a body that ended still has a thread to reap
    m_bSuspended = false;
    m_bRunning = true;
    m_lPriority = priority;
    try {
        m_thread = std::thread([this] {
            ThreadBody();
            m_bRunning = false;
        });
    } catch (const std::system_error&) {
        m_bRunning = false;
    }
}

void CBaseThread::Stop()
{
    m_bRunning = false;
    Join();
}

void CBaseThread::CheckSuspend()
{
    while (m_bSuspended && m_bRunning)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void CBaseThread::Join()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

} // namespace NSThreads

// ---------------------------------------------------------------------------
// CFileDownloaderBase

CFileDownloaderBase::CFileDownloaderBase(std::wstring url, bool deleteFile)
    : m_sFileUrl(std::move(url)), m_bDelete(deleteFile)
{
}

CFileDownloaderBase::~CFileDownloaderBase()
{
    if (m_bDelete && !m_sFilePath.empty())
        ::unlink(NSCommon::ToNativePath(m_sFilePath).c_str());
}

// ---------------------------------------------------------------------------
// CFileDownloaderBaseCurl

namespace {

constexpr int64_t kRangeSize = 32768;
constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)";
constexpr const char* kAllowedProtocols = "http,https";

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter
{
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// A decimal number that is the whole text; -1 otherwise.
int64_t WholeNumber(std::string_view text)
{
    NSCommon::NumberScan scan;
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return -1;
    const int64_t v = NSCommon::ParseInteger(text, 0, INT64_MAX, &scan);
    return (scan.hasDigits && !scan.outOfRange && scan.consumed == text.size()) ? v : -1;
}

// "bytes A-B/T" of a Content-Range header; false for any other form.
bool ParseContentRange(std::string_view value, int64_t& first, int64_t& total)
{
    if (!StartsWithNoCase(value, "bytes "))
        return false;
    value = Trim(value.substr(6));
    const std::size_t dash = value.find('-');
    const std::size_t slash = value.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash)
        return false;
    first = WholeNumber(value.substr(0, dash));
    total = WholeNumber(value.substr(slash + 1));
    return first >= 0 && total >= 0 && WholeNumber(value.substr(dash + 1, slash - dash - 1)) >= 0;
}

bool VariableIsOne(const char* name)
{
    const char* value = std::getenv(name);
    return value && std::string_view(value) == "1";
}

bool IsNonPublicV4(const uint8_t a[4])
{
    const uint32_t v = (uint32_t(a[0]) << 24) | (uint32_t(a[1]) << 16) | (uint32_t(a[2]) << 8) | a[3];
    const auto in = [v](uint32_t net, int bits) { return (v >> (32 - bits)) == (net >> (32 - bits)); };
    return in(0x00000000, 8) ||  // "this" network
           in(0x0A000000, 8) ||  // private
           in(0x64400000, 10) || // shared address space
           in(0x7F000000, 8) ||  // loopback
           in(0xA9FE0000, 16) || // link-local
           in(0xAC100000, 12) || // private
           in(0xC0000000, 24) || // protocol assignments
           in(0xC0A80000, 16) || // private
           in(0xC6120000, 15) || // benchmarking
           in(0xE0000000, 4) ||  // multicast
           in(0xF0000000, 4);    // reserved and broadcast
}

bool IsNonPublicV6(const uint8_t a[16])
{
    static const uint8_t kZero[16] = {};
    const bool firstTenZero = std::equal(a, a + 10, kZero);
    if (firstTenZero && a[10] == 0xFF && a[11] == 0xFF)
        return IsNonPublicV4(a + 12); // IPv4-mapped
    if (firstTenZero && a[10] == 0 && a[11] == 0)
        return true; // unspecified, loopback, IPv4-compatible (deprecated)
    if (a[0] == 0x00 && a[1] == 0x64 && a[2] == 0xFF && a[3] == 0x9B && std::equal(a + 4, a + 12, kZero))
        return IsNonPublicV4(a + 12); // NAT64
    if (a[0] == 0x20 && a[1] == 0x02)
        return IsNonPublicV4(a + 2);                  // 6to4
    return (a[0] & 0xFE) == 0xFC ||                   // unique local
           (a[0] == 0xFE && (a[1] & 0xC0) == 0x80) || // link-local
           (a[0] == 0xFE && (a[1] & 0xC0) == 0xC0) || // site-local (deprecated)
           a[0] == 0xFF;                              // multicast
}

bool IsNonPublicSocketAddress(const struct sockaddr* address)
{
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return IsNonPublicV4(reinterpret_cast<const uint8_t*>(&v4->sin_addr));
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IsNonPublicV6(reinterpret_cast<const uint8_t*>(&v6->sin6_addr));
    }
    return true; // no other family is an internet address
}

// Every connection curl makes (redirects included) passes here with the
// address it resolved, so a name that resolves to an inner address is
// refused as well as the address written out.
curl_socket_t OpenPublicSocket(void*, curlsocktype, struct curl_sockaddr* address)
{
    if (!address || IsNonPublicSocketAddress(&address->addr))
        return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

} // namespace

bool NSCommon::DownloadsAllowed()
{
    return VariableIsOne(kAllowDownloadsVariable);
}

bool NSCommon::PrivateAddressesAllowed()
{
    return VariableIsOne(kAllowPrivateAddressesVariable);
}

bool NSCommon::IsNonPublicAddress(const std::string& numericAddress)
{
    uint8_t bytes[16];
    if (::inet_pton(AF_INET, numericAddress.c_str(), bytes) == 1)
        return IsNonPublicV4(bytes);
    if (::inet_pton(AF_INET6, numericAddress.c_str(), bytes) == 1)
        return IsNonPublicV6(bytes);
    return true;
}

// One HTTP GET and what came back.
struct CFileDownloaderBaseCurl::Request
{
    std::string range;        // "bytes=a-b", or empty for a plain GET
    std::string contentRange; // of the final response
    long status = 0;
    CURLcode result = CURLE_OK;
    uint64_t limit = 0; // more body bytes than this abort the transfer
    uint64_t received = 0;
    std::vector<char> body; // when keepBody is set
    bool keepBody = true;
    std::FILE* sink = nullptr; // otherwise written here
    bool overLimit = false;
    bool writeFailed = false;
    const std::atomic<bool>* cancel = nullptr;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* r = static_cast<Request*>(user);
        const std::size_t n = size * count;
        if (r->received + n > r->limit) {
            r->overLimit = true;
            return 0;
        }
        r->received += n;
        if (r->keepBody) {
            r->body.insert(r->body.end(), data, data + n);
        } else if (std::fwrite(data, 1, n, r->sink) != n) {
            r->writeFailed = true;
            return 0;
        }
        return n;
    }
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* r = static_cast<Request*>(user);
        const std::string_view line(data, size * count);
        if (StartsWithNoCase(line, "http/"))
            r->contentRange.clear(); // a new response (redirect, 100)
        else if (StartsWithNoCase(line, "content-range:"))
            r->contentRange = std::string(Trim(line.substr(14)));
        return size * count;
    }
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Request*>(user)->cancel->load() ? 1 : 0;
    }
};

CFileDownloaderBaseCurl::CFileDownloaderBaseCurl(std::wstring url, bool deleteFile)
    : CFileDownloaderBase(std::move(url), deleteFile)
{
}

CFileDownloaderBaseCurl::~CFileDownloaderBaseCurl() = default;

bool CFileDownloaderBaseCurl::IsAllowedUrl(const std::wstring& url)
{
    const std::string text = NSCommon::WideToUtf8(url);
    return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

bool CFileDownloaderBaseCurl::CreateTempFile()
{
    std::string name = NSCommon::ToNativePath(NSCommon::GetTempFolder()) + "/CSSXXXXXX";
    const int fd = ::mkstemp(name.data()); // mode 0600: the download is nobody else's business
    if (fd < 0)
        return false;
    m_output.reset(::fdopen(fd, "wb"));
    if (!m_output) {
        ::close(fd);
        ::unlink(name.c_str());
        return false;
    }
    m_sFilePath = NSCommon::FromNativePath(name);
    return true;
}

bool CFileDownloaderBaseCurl::Perform(Request& request)
{
    const auto remaining =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now());
    if (remaining.count() <= 0 || m_bCancel) {
        request.result = CURLE_OPERATION_TIMEDOUT;
        return false;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return false;
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    if (!request.range.empty()) {
        const std::string header = "Range: " + request.range;
        headers.reset(curl_slist_append(nullptr, header.c_str()));
        if (!headers)
            return false;
    }
    request.cancel = &m_bCancel;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, m_nativeUrl.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(remaining, m_limits.connectTime).count()));
    if (headers)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Request::OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Request::OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &request);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (!m_privateAllowed)
        curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, &OpenPublicSocket);
    request.result = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &request.status);
    return request.result == CURLE_OK;
}

CFileDownloaderBaseCurl::Outcome CFileDownloaderBaseCurl::DownloadRange(int64_t start, int64_t end,
                                                                        int64_t total)
{
    Request request;
    request.range = "bytes=" + NSCommon::IntToString(start) + "-" + NSCommon::IntToString(end);
    request.limit = static_cast<uint64_t>(end - start + 1); // never more than was asked for
    if (!Perform(request))
        return request.result == CURLE_OPERATION_TIMEDOUT || m_bCancel ? Outcome::Abort : Outcome::Failed;
    int64_t first = -1, declaredTotal = -1;
    if (request.status != 206 || !ParseContentRange(request.contentRange, first, declaredTotal) ||
        first != start || declaredTotal != total)
        return Outcome::Failed;
    // Each request contributes the bytes from its start up to the next one's
    // start; fewer than that would leave a hole in the file.
    const auto needed = static_cast<std::size_t>(std::min<int64_t>(kRangeSize, total - start));
    if (request.body.size() < needed)
        return Outcome::Failed;
    if (std::fwrite(request.body.data(), 1, needed, m_output.get()) != needed ||
        std::fflush(m_output.get()) != 0)
        return Outcome::Abort;
    return Outcome::Done;
}

CFileDownloaderBaseCurl::Outcome CFileDownloaderBaseCurl::DownloadRanges()
{
    Request probe;
    probe.range = "bytes=0-0";
    probe.limit = 1;
    if (!Perform(probe))
        return probe.result == CURLE_OPERATION_TIMEDOUT || m_bCancel ? Outcome::Abort : Outcome::Failed;
    if (probe.status != 206)
        return Outcome::Failed;
    int64_t first = -1, n = -1;
    if (!ParseContentRange(probe.contentRange, first, n) || first != 0 || n <= 0)
        return Outcome::Failed;
    if (static_cast<uint64_t>(n) > m_limits.maxBytes)
        return Outcome::Abort;

    // The size value is N + 1 and the last range ends at N: each request asks
    // for one byte more than it keeps, as servers expect from this client.
    const int64_t size = n + 1;
    const int64_t last = size - 1;
    int64_t start = 0;
    for (;;) {
        int64_t end = start + kRangeSize;
        if (end >= size)
            end = last;
        const Outcome outcome = DownloadRange(start, end, n);
        if (outcome != Outcome::Done)
            return outcome;
        if (end == last)
            return Outcome::Done;
        start = end;
        // Keeps the load on the server low.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

CFileDownloaderBaseCurl::Outcome CFileDownloaderBaseCurl::DownloadWhole()
{
    std::FILE* out = m_output.get();
    if (std::fflush(out) != 0 || ::ftruncate(::fileno(out), 0) != 0)
        return Outcome::Abort;
    std::rewind(out);
    Request request;
    request.limit = m_limits.maxBytes;
    request.keepBody = false;
    request.sink = out;
    // curl itself fails a body shorter than its Content-Length.
    if (!Perform(request) || request.status != 200 || std::fflush(out) != 0)
        return Outcome::Failed;
    return Outcome::Done;
}

int CFileDownloaderBaseCurl::DownloadFile()
{
    m_bComplete = false;
    if (!NSCommon::DownloadsAllowed() || !IsAllowedUrl(m_sFileUrl))
        return 1;
    m_privateAllowed = NSCommon::PrivateAddressesAllowed();
    InitCurlOnce();
    m_nativeUrl = NSCommon::WideToUtf8(m_sFileUrl);
    m_deadline = std::chrono::steady_clock::now() + m_limits.maxTime;
    if (!m_output && !CreateTempFile())
        return 1;

    Outcome outcome = DownloadRanges();
    if (outcome == Outcome::Failed)
        outcome = DownloadWhole();
    m_output.reset();
    if (outcome == Outcome::Done) {
        m_bComplete = true;
        return 0;
    }
    // Nobody is to read a partial file.
    ::unlink(NSCommon::ToNativePath(m_sFilePath).c_str());
    m_sFilePath.clear();
    return 1;
}

// ---------------------------------------------------------------------------
// CFileDownloader

CFileDownloader::CFileDownloader(std::wstring url, bool deleteFile)
    : m_pFile(std::make_unique<CFileDownloaderBaseCurl>(std::move(url), deleteFile))
{
}

CFileDownloader::~CFileDownloader()
{
    m_pFile->Cancel();
    Stop(); // the body uses m_pFile: it must end before the worker goes
}

bool CFileDownloader::DownloadSync()
{
    Start(1);
    while (IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Join();
    return m_pFile->IsComplete();
}

void CFileDownloader::ThreadBody()
{
    m_pFile->SetComplete(false);
    if (m_pFile->DownloadFile() == 0)
        m_pFile->SetComplete(true);
}
