#include "converter/ResultCodes.h"

namespace NSConverter {

int ResultToExitStatus(ConversionResult result)
{
    switch (result) {
    case kResultOk:
        return 0;
    case kResultConvertFailed:
    case kResultChangesPartial:
    case kResultPasswordNeeded:
    case kResultPasswordWrong:
        return static_cast<int>(static_cast<uint32_t>(result + 0x7FFBED00u));
    default:
        return kExitConvertFailed;
    }
}

} // namespace NSConverter
