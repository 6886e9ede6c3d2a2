#pragma once
// Where a conversion's output is written and how it is put in place: one file
// (or a new folder) under a short private name beside the destination, renamed
// on success; or, for the directions whose documented output lies elsewhere,
// the place where success is checked.
#include "common/Status.h"

#include <cstdint>
#include <string>

namespace NSConverter {

struct OutputPlan
{
    bool staged = true;     // one file (or a new folder) written under a private name
    bool folder = false;    // the staged output is a folder
    std::wstring elsewhere; // the documented output when it is not the destination itself
    bool unchecked = false; // outputs named by the step itself (mail merge)
};

OutputPlan PlanOutput(int32_t direction, int32_t formatFrom, int32_t formatTo,
                      const std::wstring& destination);

// The destination appears whole or not at all: the step writes a short,
// fixed-length private name in the destination's folder (keeping a short
// extension, which some writers read), renamed into place on success.
class CStagedDestination
{
public:
    CStagedDestination(const std::wstring& destination, const OutputPlan& plan);
    ~CStagedDestination() { Discard(); }
    CStagedDestination(const CStagedDestination&) = delete;
    CStagedDestination& operator=(const CStagedDestination&) = delete;

    const std::wstring& Working() const { return m_working; }

    // Success when the written output is in place; else the failure, named
    // by the destination. No output at all is a failure too.
    NSCommon::Status Commit();
    // Removes the staged output (nothing when it was put in place). With
    // writersStopped, a writer of the run was stopped before it could remove
    // its temporary files beside the staged output: they go too.
    void Discard(bool writersStopped = false);

private:
    std::wstring m_final;
    std::wstring m_working;
};

// The failure of a step that reported success but wrote nothing at output.
NSCommon::Status NoOutputWritten(const std::wstring& output);

} // namespace NSConverter
