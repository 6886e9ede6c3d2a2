#pragma once
// A property set read from a fragment through one of the two readers; an
// empty set (and a failed expectation) when the fragment cannot be read.
#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace DorvexTest {

template <class T> T PullAs(const std::wstring& fragment)
{
    std::unique_ptr<T> object;
    EXPECT_TRUE(ReadFromPullReader(fragment, object));
    return object ? *object : T();
}

template <class T> T FromNodeAs(const std::wstring& fragment)
{
    std::unique_ptr<T> object;
    EXPECT_TRUE(ReadFromNode(fragment, object));
    return object ? *object : T();
}

} // namespace DorvexTest
