#include "converter/Driver.h"

#include "converter/ConversionDirection.h"
#include "converter/ConversionParams.h"
#include "converter/Dispatch.h"
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/Report.h"
#include "converter/ResultCodes.h"
#include "converter/StagedOutput.h"
#include "converter/Steps.h"
#include "converter/Usage.h"
#include "converter/fronts/ScriptRenderer.h"

#include "common/File.h"
#include "common/NativePath.h"
#include "common/ProcessEnd.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace NSConverter {

namespace {

bool EndsWithXml(const std::wstring& argument)
{
    return argument.size() >= 4 && argument.compare(argument.size() - 4, 4, L".xml") == 0;
}

// The work folder of one run: beside the source when its folder can hold it
// (read-only inputs cannot), else beside the destination, else in the
// system's temporary folder. Only what the run made is deleted.
class CRunTempFolder
{
public:
    CRunTempFolder(const std::wstring& source, const std::wstring& destination)
    {
        std::wstring sourceFolder = Files::GetFolderOfPath(source);
        if (sourceFolder.empty() && !source.empty() && (source[0] == L'/' || source[0] == L'\\'))
            sourceFolder = L"/";
        if (sourceFolder.empty())
            sourceFolder = Files::CurrentFolder();
        std::wstring destinationFolder = Files::GetDirectoryFromPath(destination);
        if (destinationFolder.empty())
            destinationFolder = Files::CurrentFolder();
        m_path = Files::MakeRunFolder({sourceFolder, destinationFolder, Files::SystemTempFolder()});
        NSCommon::SetScratchFolder(m_path);
    }
    ~CRunTempFolder() { Remove(); }
    CRunTempFolder(const CRunTempFolder&) = delete;
    CRunTempFolder& operator=(const CRunTempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    void Remove()
    {
        if (!m_path.empty() && !Files::RemoveTree(m_path))
            std::fprintf(stderr, "%s: the temporary folder could not be removed completely\n",
                         NSCommon::ToNativePath(m_path).c_str());
        m_path.clear();
        NSCommon::SetScratchFolder(std::wstring());
    }

private:
    std::wstring m_path;
};

// The line of a failed run whose stages noted no cause and printed nothing.
std::string CauseOfResult(ConversionResult result)
{
    switch (result) {
    case kResultPasswordNeeded:
        return "the document is protected and needs a password";
    case kResultPasswordWrong:
        return "the password is wrong";
    case kResultChangesPartial:
        return "the collaborative changes were applied only in part";
    default:
        return "conversion failed";
    }
}

// The noted failure as the user sees it: the staged output is named by the
// destination it stands for.
NSCommon::Status AsUserSees(const NSCommon::Status& failure, const std::wstring& working,
                            const std::wstring& destination)
{
    if (working.empty() || failure.where() != NSCommon::ToNativePath(working))
        return failure;
    NSCommon::Status named(failure.code(), NSCommon::ToNativePath(destination), failure.detail());
    if (failure.line() > 0)
        named.AtLine(failure.line());
    if (failure.offset() >= 0)
        named.AtOffset(failure.offset());
    return named;
}

// Test hook: DORVEX_FAULT_INJECT="<kind>:<stage>" makes the run fail at that
// stage as if the system had failed there. Kinds: "bad_alloc" (an allocation
// fails) and "exception" (any other fault); stages: "start" (before the work
// folder exists) and "step" (after the conversion step, before its output is
// put in place). It can only make a run fail, never change an output.
void InjectFault(const char* stage)
{
    const char* setting = std::getenv("DORVEX_FAULT_INJECT");
    if (!setting)
        return;
    const std::string text(setting);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || text.compare(colon + 1, std::string::npos, stage) != 0)
        return;
    const std::string kind = text.substr(0, colon);
    if (kind == "bad_alloc")
        throw std::bad_alloc();
    if (kind == "exception")
        throw std::runtime_error("injected fault at " + std::string(stage));
}

// Runs the conversion and turns any exception into the conversion-failed
// status with one line naming the source: nothing may end the run without
// its line, and the caller still removes what the run made.
template <class Work> int RunCatching(const std::wstring& source, Work work)
{
    NSCommon::StatusCode cause = NSCommon::StatusCode::Internal;
    std::string detail;
    try {
        return work();
    } catch (const std::bad_alloc&) {
        cause = NSCommon::StatusCode::OutOfMemory;
    } catch (const std::exception& e) {
        detail = e.what();
    } catch (...) {
    }
    ReportLine(NSCommon::Status(cause, NSCommon::ToNativePath(source), detail).Message());
    return kExitConvertFailed;
}

// The second line after a fixed usage message: why the source gave no direction.
void ExplainSourceWithoutDirection(const std::wstring& source, const std::wstring& destination)
{
    if (!Files::PathExists(source)) {
        ReportFailure(source, "the source file does not exist");
        return;
    }
    CFileFormatChecker checker;
    if (checker.CheckFile(source) && checker.UnreadableReason()) {
        ReportFailure(source, checker.UnreadableReason());
        return;
    }
    const std::wstring name = Files::GetFileName(destination);
    const std::size_t dot = name.rfind(L'.');
    ReportFailure(source, "its content has no conversion to \"" +
                              NSCommon::ToNativePath(dot == std::wstring::npos ? name : name.substr(dot)) +
                              "\" files");
}

// Directions that read the source as a document of some format (not a folder or plain zip).
bool ReadsSourceFormat(int32_t direction)
{
    return direction != Direction::FolderToZip && direction != Direction::ZipToFolder &&
           direction != Direction::ContainerToBinary && direction != Direction::BinaryToContainer;
}

bool IsTextSourceDirection(int32_t direction)
{
    return direction == 41 || direction == 42 || direction == 43;
}

// The conversion itself, once the work folder is made: the step, the check
// of its output and the line of a failure.
int ConvertInRun(int32_t direction, const CConversionParams& params, const std::wstring& temp,
                 CStagedDestination& output, const OutputPlan& plan)
{
    const std::wstring source = params.m_sFileFrom.value_or(std::wstring());
    const std::wstring destination = params.m_sFileTo.value_or(std::wstring());
    const long long started = static_cast<long long>(std::time(nullptr));

    const std::wstring working = output.Working();
    CConversionParams stepParams = params;
    stepParams.m_sFileTo = working;
    StepContext context;
    context.source = source;
    context.destination = working;
    context.temp = temp;
    context.params = &stepParams;
    context.fromChanges = params.m_bFromChanges.value_or(false);
    context.themeDir = params.m_sThemeDir.value_or(std::wstring());
    context.formatFrom = params.m_nFormatFrom.value_or(0);
    context.formatTo = params.m_nFormatTo.value_or(0);

    ConversionResult result = RunConversionStep(direction, context);
    InjectFault("step");
    if (IsStageSuccess(result)) {
        // No output is no success: look where the step's output is documented to be.
        NSCommon::Status failure = output.Commit();
        if (failure.ok() && !plan.unchecked) {
            if (!plan.elsewhere.empty()) {
                if (Files::ModificationTime(plan.elsewhere) < started - 1)
                    failure = NoOutputWritten(plan.elsewhere);
            } else if (!Files::PathExists(destination)) {
                failure = NoOutputWritten(destination);
            }
        }
        if (!failure.ok()) {
            ReportLine(failure.Message());
            result = kResultConvertFailed;
        }
    }
    output.Discard();
    NSDocqRenderer::CScrivane::Dispose();

    const int status = ResultToExitStatus(result);
    if (status != 0 && !WasReported()) {
        // A password or partial-changes answer is the run's cause even after
        // an earlier stage noted a failure that a later one got past.
        if (!NotedFailure().ok() && status == kExitConvertFailed)
            ReportLine(AsUserSees(NotedFailure(), working, destination).Message());
        else
            ReportFailure(source, CauseOfResult(result));
    }
    return status;
}

// Runs the conversion in a child process, so that SIGTERM, SIGINT or SIGHUP
// can end it at any point: the parent then removes the run's work folder and
// staged output, and ends itself by the same signal. Waiting with sigwaitinfo
// keeps every step of that out of signal handlers.
class CSignalGuard
{
public:
    CSignalGuard()
    {
        sigemptyset(&m_stops);
        sigaddset(&m_stops, SIGTERM);
        sigaddset(&m_stops, SIGINT);
        sigaddset(&m_stops, SIGHUP);
        m_waited = m_stops;
        sigaddset(&m_waited, SIGCHLD);
        // A child that is reaped automatically could not be waited for.
        std::signal(SIGCHLD, SIG_DFL);
        m_active = sigprocmask(SIG_BLOCK, &m_waited, &m_previous) == 0;
    }
    ~CSignalGuard()
    {
        if (m_active)
            sigprocmask(SIG_SETMASK, &m_previous, nullptr);
    }
    CSignalGuard(const CSignalGuard&) = delete;
    CSignalGuard& operator=(const CSignalGuard&) = delete;

    // Runs work in a child and ends this process with its status (returns it
    // only when no child could be made). cleanup(stopped) runs in this process
    // once the child has ended, also when a signal ended the run (the child is
    // stopped first); stopped tells that the child did not exit by itself.
    template <class Work, class Cleanup> int Run(Work work, Cleanup cleanup)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = m_active ? ::fork() : -1;
        if (child < 0) {
            Release();
            return work();
        }
        if (child == 0) {
            Release();
            // The child ends with the conversion: its models need not be
            // taken apart (its outputs are complete when work returns, and
            // the work folder is this process's to remove).
            NSCommon::EndProcessAfterWork();
            const int status = work();
            std::fflush(stdout);
            std::fflush(stderr);
            std::exit(status);
        }
        for (;;) {
            siginfo_t info;
            const int signal = sigwaitinfo(&m_waited, &info);
            if (signal < 0 && errno == EINTR)
                continue;
            int raw = 0;
            if (signal == SIGCHLD || signal < 0) {
                const pid_t done = ::waitpid(child, &raw, signal < 0 ? 0 : WNOHANG);
                if (done == 0)
                    continue;
                const bool exited = done == child && WIFEXITED(raw);
                cleanup(!exited);
                // The child has checked everything this process holds; ending here
                // spares a second check of the same memory at exit.
                if (exited) {
                    std::fflush(stdout);
                    std::fflush(stderr);
                    std::_Exit(WEXITSTATUS(raw));
                }
                // A child ended by a signal (a crash included) ends this run the same way.
                EndBySignal(done == child && WIFSIGNALED(raw) ? WTERMSIG(raw) : SIGABRT);
            }
            ::kill(child, SIGKILL);
            while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
            }
            cleanup(true);
            EndBySignal(signal);
        }
    }

private:
    void Release()
    {
        if (m_active)
            sigprocmask(SIG_SETMASK, &m_previous, nullptr);
        m_active = false;
    }

    [[noreturn]] void EndBySignal(int signal)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(signal);
        std::_Exit(128 + signal);
    }

    sigset_t m_stops;
    sigset_t m_waited;
    sigset_t m_previous;
    bool m_active = false;
};

} // namespace

std::wstring DefaultDocumentPassword()
{
    const char* setting = std::getenv("DORVEX_DEFAULT_PASSWORD");
    if (setting)
        return NSCommon::FromNativePath(std::string(setting));
    return L"brandemo";
}

int RunConverter(const std::vector<std::wstring>& arguments)
{
    InjectFault("start");
    if (arguments.empty()) {
        std::fputs(UsageText(), stdout);
        return kExitUsage;
    }

    CConversionParams params;
    int32_t direction = Direction::None;
    const bool paramsForm = EndsWithXml(arguments[0]);
    if (paramsForm) {
        if (!params.FromXmlFile(arguments[0])) {
            ReportLine("Couldn't read the parameters file");
            ReportFailure(arguments[0], Files::PathExists(arguments[0]) ? "not a well-formed XML file"
                                                                        : "the file does not exist");
            return kExitUsage;
        }
        direction = GetConversionDirection(params);
    } else {
        params.m_sFileFrom = arguments[0];
        params.m_sFileTo = arguments.size() > 1 ? arguments[1] : std::wstring();
        params.m_sPassword = DefaultDocumentPassword();
        if (arguments.size() > 2)
            params.m_sFontDir = arguments[2];
        direction = Direction::FromExtensions;
    }

    const std::wstring source = params.m_sFileFrom.value_or(std::wstring());
    const std::wstring destination = params.m_sFileTo.value_or(std::wstring());
    const int32_t formatFrom = params.m_nFormatFrom.value_or(0);
    const int32_t formatTo = params.m_nFormatTo.value_or(0);

    if (direction == Direction::None) {
        if (formatFrom == Format::Txt || formatFrom == Format::Csv) {
            ReportFailure(source,
                          formatFrom == Format::Txt
                              ? "the text has no byte-order mark: m_nCsvTxtEncoding must name its encoding"
                              : "m_nCsvTxtEncoding and m_nCsvDelimiter must name the encoding and "
                                "delimiter of the CSV source");
            return kExitTxtCsvOptionsNeeded;
        }
        ReportLine("Couldn't recognize conversion direction from an argument");
        return kExitUsage;
    }
    if (source.empty() || destination.empty()) {
        ReportLine("Empty sFileFrom or sFileTo");
        return kExitUsage;
    }
    if (direction == Direction::FromExtensions) {
        direction = GetDirectionFromExtensions(source, destination);
        if (direction == Direction::None) {
            ReportLine("Couldn't automatically recognize conversion direction from extensions");
            ExplainSourceWithoutDirection(source, destination);
            return kExitUsage;
        }
    }

    // The two-path form found its direction from the content already; a named
    // format never makes a file that no reader takes into a document.
    if (paramsForm && ReadsSourceFormat(direction)) {
        CFileFormatChecker checker;
        if (checker.CheckFile(source) && checker.UnreadableReason()) {
            ReportFailure(source, checker.UnreadableReason());
            return kExitConvertFailed;
        }
    }
    if (Files::IsSameFile(source, destination)) {
        ReportFailure(destination, "the source and the destination are the same file");
        return kExitConvertFailed;
    }
    // The two-path form names no encoding: a text without a byte-order mark
    // must be UTF-8, or the service is asked for its encoding.
    if (!paramsForm && IsTextSourceDirection(direction) && DetectTextEncoding(params) == -1 &&
        !Files::IsUtf8File(source)) {
        CopySourceAsOrigin(source, destination);
        ReportFailure(source, "the text is not UTF-8 and has no byte-order mark: a parameters file must name "
                              "its encoding (m_nCsvTxtEncoding)");
        return kExitTxtCsvOptionsNeeded;
    }

    const OutputPlan plan = PlanOutput(direction, formatFrom, formatTo, destination);
    if (plan.staged) {
        std::wstring folder = Files::GetDirectoryFromPath(destination);
        if (folder.empty())
            folder = L".";
        const char* problem = !Files::IsFolder(folder)           ? "the destination folder does not exist"
                              : !Files::IsWritableFolder(folder) ? "the destination folder is not writable"
                                                                 : nullptr;
        if (problem) {
            ReportLine(NSCommon::Status(NSCommon::StatusCode::CannotWrite,
                                        NSCommon::ToNativePath(destination), problem)
                           .Message());
            return kExitConvertFailed;
        }
    }

    CSignalGuard guard;
    CRunTempFolder temp(source, destination);
    if (temp.Path().empty()) {
        ReportLine("Couldn't create temp folder");
        ReportFailure(source,
                      "no work folder could be made beside the source, beside the destination or in " +
                          NSCommon::ToNativePath(Files::SystemTempFolder()));
        return kExitTempFolder;
    }
    CStagedDestination output(destination, plan);
    return guard.Run(
        [&] {
            return RunCatching(source,
                               [&] { return ConvertInRun(direction, params, temp.Path(), output, plan); });
        },
        [&](bool stopped) {
            output.Discard(stopped);
            temp.Remove();
        });
}

} // namespace NSConverter
