#include "common/LogSink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogSink, TakesTextAndLinesWithoutFailing)
{
    std::wostream& log = NSCommon::log_sink();
    EXPECT_EQ(&log, &NSCommon::log_sink());
    // Many lines: nothing is kept, and the stream never goes bad.
    for (int i = 0; i < 10000; ++i)
        log << L"[info] : GetMaxDigitSizePixels..." << std::wstring(100, L'x') << i << L"ok" << std::endl;
    EXPECT_TRUE(log.good());
}

} // namespace
