#pragma once
// From a direction code to the one step that performs it.
#include "converter/ConversionParams.h"
#include "converter/ResultCodes.h"

#include <cstdint>
#include <string>

namespace NSConverter {

struct StepContext
{
    std::wstring source;                       // S
    std::wstring destination;                  // D
    std::wstring temp;                         // T
    const CConversionParams* params = nullptr; // P, never null at dispatch
    bool fromChanges = false;                  // C
    std::wstring themeDir;                     // H
    int32_t formatFrom = 0;                    // F
    int32_t formatTo = 0;                      // G
};

using StepFunction = ConversionResult (*)(const StepContext&);

struct DispatchRow
{
    int32_t direction;
    const char* stepName;
    StepFunction step;
};

// The row of a direction code; null for codes that have no step.
const DispatchRow* FindDispatchRow(int32_t direction);

// Runs the step of the direction. A code without a step is a failure with a
// message: nothing was converted.
ConversionResult RunConversionStep(int32_t direction, const StepContext& context);

} // namespace NSConverter
