#include <gtest/gtest.h>

TEST(WordLibrary, Links) { SUCCEED(); }
