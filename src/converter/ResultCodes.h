#pragma once
// Result codes of the conversion steps and their exit statuses.
#include "common/Status.h"

#include <cstdint>

namespace NSConverter {

using ConversionResult = uint32_t;

constexpr ConversionResult kResultOk = 0;
constexpr ConversionResult kResultConvertFailed = 0x80041350;
constexpr ConversionResult kResultChangesPartial = 0x80041356; // output written, changes in part
constexpr ConversionResult kResultPasswordNeeded = 0x8004135A;
constexpr ConversionResult kResultPasswordWrong = 0x8004135B;

// Answers of the legacy readers that the steps translate.
constexpr ConversionResult kReaderPasswordWrong = 0x80040305;
constexpr ConversionResult kReaderPasswordNeeded = 0x80040306;
constexpr ConversionResult kReaderOdfFailed = 0x80040300;

// Exit statuses that do not come from a step result.
constexpr int kExitUsage = 88;
constexpr int kExitTxtCsvOptionsNeeded = 89;
constexpr int kExitTempFolder = 1;
constexpr int kExitConvertFailed = 80;

// A stage that may be followed by the next one: success, or changes applied
// in part with the output written.
inline bool IsStageSuccess(ConversionResult result)
{
    return result == kResultOk || result == kResultChangesPartial;
}

// 0 for success, result + 0x7FFBED00 for the known failure codes. Any other
// code becomes 80: only the low 8 bits of a status survive, and a stray code
// must never read as success.
int ResultToExitStatus(ConversionResult result);

// The result code of a failure status: the password causes keep their
// statuses (90, 91), every other cause is a failed conversion (80).
ConversionResult ResultOfStatus(const NSCommon::Status& status);

} // namespace NSConverter
