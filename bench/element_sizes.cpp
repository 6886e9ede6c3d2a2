// Prints the size of the property classes every paragraph, run, table and
// section holds, so a change to the representation shows what it costs per
// element. Needs only the headers (nothing is constructed):
//
//   c++ -std=c++17 -I src $(pkg-config --cflags libxml-2.0) bench/element_sizes.cpp -o element_sizes
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/TableProperty.h"
#if __has_include("ooxml/word/SectPr.h")
#include "ooxml/word/SectPr.h"
#else
#include "ooxml/package/SectPr.h" // where older trees keep it
#endif

#include <cstdio>

int main()
{
    std::printf("%-24s %6s\n", "class", "bytes");
    std::printf("%-24s %6zu\n", "CParagraphProperty", sizeof(OOX::Logic::CParagraphProperty));
    std::printf("%-24s %6zu\n", "CRunProperty", sizeof(OOX::Logic::CRunProperty));
    std::printf("%-24s %6zu\n", "CTableProperty", sizeof(OOX::Logic::CTableProperty));
    std::printf("%-24s %6zu\n", "CSectionProperty", sizeof(OOX::Logic::CSectionProperty));
    return 0;
}
