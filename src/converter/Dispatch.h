#pragma once
// From a direction code to the one step that performs it.
#include "converter/Steps.h"

#include <cstdint>
#include <string>

namespace NSConverter {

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
