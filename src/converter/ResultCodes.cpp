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

ConversionResult ResultOfStatus(const NSCommon::Status& status)
{
    switch (status.code()) {
    case NSCommon::StatusCode::Ok:
        return kResultOk;
    case NSCommon::StatusCode::PasswordNeeded:
        return kResultPasswordNeeded;
    case NSCommon::StatusCode::PasswordWrong:
        return kResultPasswordWrong;
    default:
        return kResultConvertFailed;
    }
}

} // namespace NSConverter
