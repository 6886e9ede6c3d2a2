#include "converter/Driver.h"

#include "common/WideString.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(NSCommon::GetWideFromSystemCodePage(argv[i]));
    return NSConverter::RunConverter(arguments);
}
