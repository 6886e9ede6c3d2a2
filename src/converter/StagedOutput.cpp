#include "converter/StagedOutput.h"

#include "common/Directory.h"
#include "common/NativePath.h"

#include "converter/ConversionDirection.h"
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/Steps.h"

#include <cerrno>
#include <cstring>

namespace NSConverter {

OutputPlan PlanOutput(int32_t direction, int32_t formatFrom, int32_t formatTo,
                      const std::wstring& destination)
{
    OutputPlan plan;
    const std::wstring binaryBeside =
        Files::JoinPath(FolderOfPathOrCurrent(destination), WorkName::EditorBin);
    const bool htmlSource =
        formatFrom == Format::Html || formatFrom == Format::Mht || formatFrom == Format::Epub;
    switch (direction) {
    case Direction::ZipToFolder:
        // Into an existing folder the entries are added; a new one appears whole.
        plan.staged = !Files::PathExists(destination);
        plan.folder = true;
        break;
    case Direction::ContainerToBinary:
        plan.staged = false;
        plan.elsewhere = binaryBeside;
        break;
    case Direction::MailMerge:
        plan.staged = false;
        plan.unchecked = true;
        break;
    case Direction::EditorContainerToAny:
        if (formatTo & Format::FamilyEditorBinary) {
            plan.staged = false;
            plan.elsewhere = binaryBeside;
        }
        break;
    case Direction::DocumentToAny:
        if (htmlSource && formatTo == Format::DocumentBinary) {
            plan.staged = false;
            plan.elsewhere = binaryBeside;
        }
        break;
    case Direction::FixedLayoutToAny:
        if (formatTo == Format::DocumentBinary) {
            plan.staged = false;
            plan.elsewhere = binaryBeside;
        }
        break;
    default:
        break;
    }
    return plan;
}

CStagedDestination::CStagedDestination(const std::wstring& destination, const OutputPlan& plan)
    : m_final(destination)
{
    m_working = destination;
    if (!plan.staged)
        return;
    const std::wstring name = Files::GetFileName(destination);
    const std::size_t dot = name.rfind(L'.');
    const std::wstring extension =
        (dot != std::wstring::npos && name.size() - dot <= 8) ? name.substr(dot) : std::wstring();
    m_working = Files::MakeUniqueName(Files::GetDirectoryFromPath(destination), L".dorvex-", extension);
    // A new folder is made here, so the step unpacks into it and it is ours to remove.
    if (plan.folder && Files::MakeFolder(m_working) != Files::FolderState::Created)
        m_working = destination;
}

NSCommon::Status CStagedDestination::Commit()
{
    if (m_working == m_final)
        return NSCommon::Status();
    NSCommon::Status failure;
    if (!Files::PathExists(m_working))
        failure = NoOutputWritten(m_final);
    else if (!Files::RenamePath(m_working, m_final))
        failure =
            NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::ToNativePath(m_final),
                             std::string("the output could not be put in place: ") + std::strerror(errno));
    Discard();
    m_working = m_final;
    return failure;
}

NSCommon::Status NoOutputWritten(const std::wstring& output)
{
    return NSCommon::Status(NSCommon::StatusCode::Internal, NSCommon::ToNativePath(output),
                            "the conversion wrote no output");
}

void CStagedDestination::Discard(bool writersStopped)
{
    if (m_working == m_final)
        return;
    // A file written in place is first written under its name, ".~" and
    // random letters (NSCommon::CAtomicFile); the staged name is the run's
    // own, so whatever starts with it is too.
    if (writersStopped) {
        const std::wstring prefix = Files::GetFileName(m_working) + L".~";
        for (const std::wstring& file : NSCommon::GetFilesInFolder(FolderOfPathOrCurrent(m_working), false))
            if (Files::GetFileName(file).compare(0, prefix.size(), prefix) == 0)
                Files::RemoveFile(file);
    }
    if (!Files::PathExists(m_working))
        return;
    if (Files::IsFolder(m_working))
        Files::RemoveTree(m_working);
    else
        Files::RemoveFile(m_working);
}

} // namespace NSConverter
