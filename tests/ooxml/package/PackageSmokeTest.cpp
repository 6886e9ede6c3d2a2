#include <gtest/gtest.h>

TEST(PackageLibrary, Links) { SUCCEED(); }
