#include "converter/Usage.h"

#include <cstdio>

// The driver completes this entry; until then only the usage text is served.
int main(int argc, char** /*argv*/)
{
    if (argc < 2) {
        std::fputs(NSConverter::UsageText(), stdout);
        return 88;
    }
    std::fputs("conversion is not available in this build\n", stderr);
    return 80;
}
