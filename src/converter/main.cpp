#include "converter/Driver.h"
#include "converter/ResultCodes.h"

#include "common/HeapPages.h"
#include "common/Status.h"
#include "common/WideString.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    NSCommon::PrepareHeapForConversion();
    // The driver catches what its run throws; this catches what happens
    // before the run and while the arguments are read. Unwinding removes the
    // work folder of a run that has one.
    NSCommon::StatusCode cause = NSCommon::StatusCode::Internal;
    std::string detail;
    try {
        std::vector<std::wstring> arguments;
        for (int i = 1; i < argc; ++i)
            arguments.push_back(NSCommon::GetWideFromSystemCodePage(argv[i]));
        return NSConverter::RunConverter(arguments);
    } catch (const std::bad_alloc&) {
        cause = NSCommon::StatusCode::OutOfMemory;
    } catch (const std::exception& e) {
        detail = e.what();
    } catch (...) {
    }
    const std::string where = argc > 1 ? std::string(argv[1]) : std::string("dorvex");
    std::fprintf(stderr, "%s\n", NSCommon::Status(cause, where, detail).Message().c_str());
    return NSConverter::kExitConvertFailed;
}
