#include "common/LogSink.h"

#include <streambuf>

namespace NSCommon {
namespace {

// Accepts every character and keeps none.
class DiscardingWideBuffer : public std::wstreambuf
{
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char_type*, std::streamsize count) override { return count; }
};

} // namespace

std::wostream& log_sink()
{
    static DiscardingWideBuffer buffer;
    static std::wostream stream(&buffer);
    return stream;
}

} // namespace NSCommon
