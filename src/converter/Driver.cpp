#include "converter/Driver.h"

#include "converter/ConversionDirection.h"
#include "converter/ConversionParams.h"
#include "converter/Dispatch.h"
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/ResultCodes.h"
#include "converter/Usage.h"
#include "converter/fronts/ScriptRenderer.h"

#include "common/NativePath.h"

#include <cstdio>
#include <cstdlib>

namespace NSConverter {

namespace {

void PrintError(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
}

bool EndsWithXml(const std::wstring& argument)
{
    return argument.size() >= 4 && argument.compare(argument.size() - 4, 4, L".xml") == 0;
}

// The work folder of one run. "Temp" beside the source when there is none
// yet; otherwise a fresh "Temp-..." sibling, so a user's own "Temp" and the
// folders of other runs are never touched. Only what the run made is deleted.
class CRunTempFolder
{
public:
    explicit CRunTempFolder(const std::wstring& source)
    {
        std::wstring parent = Files::GetFolderOfPath(source);
        if (parent.empty() && !source.empty() && (source[0] == L'/' || source[0] == L'\\'))
            parent = L"/";
        if (parent.empty())
            parent = Files::CurrentFolder();
        if (parent.empty())
            return;

        const std::wstring plain = Files::JoinPath(parent, L"Temp");
        switch (Files::MakeFolder(plain)) {
        case Files::FolderState::Created:
            // Decrypted packages and work files of the run are nobody else's to read.
            m_path = Files::RestrictToOwner(plain) ? plain : std::wstring();
            if (m_path.empty())
                Files::RemoveTree(plain);
            break;
        case Files::FolderState::Existed:
            m_path = Files::MakeUniqueFolder(parent, L"Temp-");
            break;
        case Files::FolderState::Failed:
            break;
        }
    }
    ~CRunTempFolder()
    {
        if (!m_path.empty())
            Files::RemoveTree(m_path);
    }
    CRunTempFolder(const CRunTempFolder&) = delete;
    CRunTempFolder& operator=(const CRunTempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

// Directions whose destination is not one file written by the step.
bool WritesOneDestinationFile(int32_t direction, int32_t formatTo)
{
    switch (direction) {
    case Direction::ZipToFolder:
    case Direction::ContainerToBinary:
    case Direction::MailMerge:
        return false;
    case Direction::EditorContainerToAny:
        return (formatTo & Format::FamilyEditorBinary) == 0;
    default:
        return true;
    }
}

// The destination file appears whole or not at all: the step writes a
// private name in the destination's folder, renamed into place on success.
class CStagedDestination
{
public:
    CStagedDestination(const std::wstring& destination, bool staged) : m_final(destination)
    {
        if (!staged) {
            m_working = destination;
            return;
        }
        m_working = Files::MakeUniqueName(Files::GetDirectoryFromPath(destination), L".dorvex-",
                                          L"-" + Files::GetFileName(destination));
    }
    ~CStagedDestination() { Discard(); }
    CStagedDestination(const CStagedDestination&) = delete;
    CStagedDestination& operator=(const CStagedDestination&) = delete;

    const std::wstring& Working() const { return m_working; }

    // False when a written destination could not be put in place.
    bool Commit()
    {
        if (m_working == m_final)
            return true;
        bool ok = true;
        if (Files::PathExists(m_working))
            ok = Files::RenamePath(m_working, m_final);
        Discard();
        m_working = m_final;
        return ok;
    }

private:
    void Discard()
    {
        if (m_working == m_final || !Files::PathExists(m_working))
            return;
        if (Files::IsFolder(m_working))
            Files::RemoveTree(m_working);
        else
            Files::RemoveFile(m_working);
    }

    std::wstring m_final;
    std::wstring m_working;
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
    if (arguments.empty()) {
        std::fputs(UsageText(), stdout);
        return kExitUsage;
    }

    CConversionParams params;
    int32_t direction = Direction::None;
    if (EndsWithXml(arguments[0])) {
        if (!params.FromXmlFile(arguments[0])) {
            PrintError("Couldn't read the parameters file");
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
        if (formatFrom == Format::Txt || formatFrom == Format::Csv)
            return kExitTxtCsvOptionsNeeded;
        PrintError("Couldn't recognize conversion direction from an argument");
        return kExitUsage;
    }
    if (source.empty() || destination.empty()) {
        PrintError("Empty sFileFrom or sFileTo");
        return kExitUsage;
    }
    if (direction == Direction::FromExtensions) {
        direction = GetDirectionFromExtensions(source, destination);
        if (direction == Direction::None) {
            PrintError("Couldn't automatically recognize conversion direction from extensions");
            return kExitUsage;
        }
    }

    CRunTempFolder temp(source);
    if (temp.Path().empty()) {
        PrintError("Couldn't create temp folder");
        return kExitTempFolder;
    }

    ConversionResult result = kResultConvertFailed;
    {
        CStagedDestination output(destination, WritesOneDestinationFile(direction, formatTo));
        CConversionParams stepParams = params;
        stepParams.m_sFileTo = output.Working();

        StepContext context;
        context.source = source;
        context.destination = output.Working();
        context.temp = temp.Path();
        context.params = &stepParams;
        context.fromChanges = params.m_bFromChanges.value_or(false);
        context.themeDir = params.m_sThemeDir.value_or(std::wstring());
        context.formatFrom = formatFrom;
        context.formatTo = formatTo;

        result = RunConversionStep(direction, context);
        if (IsStageSuccess(result) && !output.Commit()) {
            PrintError("Couldn't write the destination file");
            result = kResultConvertFailed;
        }
    }

    NSDocqRenderer::CScrivane::Dispose();
    return ResultToExitStatus(result);
}

} // namespace NSConverter
