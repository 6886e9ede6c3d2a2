#include "common/Base64.h"

namespace NSCommon {

std::string Base64Encode(const void* bytes, std::size_t count)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    if (bytes == nullptr || count == 0)
        return out;
    const auto* in = static_cast<const unsigned char*>(bytes);
    out.reserve((count / 3 + (count % 3 != 0)) * 4);
    std::size_t i = 0;
    for (; count - i >= 3; i += 3) {
        const unsigned bits = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8) | in[i + 2];
        out += kAlphabet[(bits >> 18) & 0x3F];
        out += kAlphabet[(bits >> 12) & 0x3F];
        out += kAlphabet[(bits >> 6) & 0x3F];
        out += kAlphabet[bits & 0x3F];
    }
    if (count - i == 1) {
        const unsigned bits = unsigned(in[i]) << 16;
        out += kAlphabet[(bits >> 18) & 0x3F];
        out += kAlphabet[(bits >> 12) & 0x3F];
        out += "==";
    } else if (count - i == 2) {
        const unsigned bits = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8);
        out += kAlphabet[(bits >> 18) & 0x3F];
        out += kAlphabet[(bits >> 12) & 0x3F];
        out += kAlphabet[(bits >> 6) & 0x3F];
        out += '=';
    }
    return out;
}

} // namespace NSCommon
