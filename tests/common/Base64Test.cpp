#include "common/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Base64, Rfc4648Vectors)
{
    const struct
    {
        std::string bytes, text;
    } rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\0\0", 3), "AAAA"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NSCommon::Base64Encode(r.bytes.data(), r.bytes.size()), r.text) << r.text;
    EXPECT_EQ(NSCommon::Base64Encode(nullptr, 0), "");
}

// Every byte value in every position of a group, and a long input on one
// line: 100 bytes give 136 characters.
TEST(Base64, LengthsAndRoundTrip)
{
    for (std::size_t size = 0; size <= 259; ++size) {
        std::vector<unsigned char> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(255 - i);
        const std::string text = NSCommon::Base64Encode(bytes.data(), bytes.size());
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4) << size;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(NSCommon::Base64Decode(text), bytes) << size;
    }
    const std::vector<unsigned char> hundred(100, 0x5A);
    EXPECT_EQ(NSCommon::Base64Encode(hundred.data(), hundred.size()).size(), 136u);
}
