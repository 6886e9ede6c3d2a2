#include "common/ProcessEnd.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct CCounted
{
    explicit CCounted(int& destroyed) : m_destroyed(destroyed) {}
    ~CCounted() { ++m_destroyed; }
    int& m_destroyed;
};

} // namespace

// A library caller's objects are destroyed when released; once the process
// ends after its work they are kept (except under AddressSanitizer, whose
// leak check covers their teardown).
TEST(ProcessEnd, ReleasedObjectsAreKeptOnlyOnceTheProcessEndsAfterWork)
{
    int destroyed = 0;
    ASSERT_FALSE(NSCommon::ProcessEndsAfterWork());
    NSCommon::ReleaseLargeObject(std::make_unique<CCounted>(destroyed));
    EXPECT_EQ(destroyed, 1);
    NSCommon::ReleaseLargeObject(std::unique_ptr<CCounted>());

    NSCommon::EndProcessAfterWork();
    NSCommon::ReleaseLargeObject(std::make_unique<CCounted>(destroyed));
    EXPECT_EQ(destroyed, NSCommon::ProcessEndsAfterWork() ? 1 : 2);
}
