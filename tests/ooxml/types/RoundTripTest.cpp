#include "../RoundTrip.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundTripHelper, ComparesAsXml)
{
    struct Case
    {
        const wchar_t* expected;
        const wchar_t* actual;
        bool equal;
    };
    const Case cases[] = {
        {L"<w:b w:val=\"1\" w:x=\"2\"/>", L"<w:b  w:x=\"2\"   w:val=\"1\" />", true},
        {L"<w:t>a b</w:t>", L"<w:t>a b</w:t>", true},
        {L"<w:t>a&amp;b</w:t>", L"<w:t>a&#38;b</w:t>", true},
        {L"<w:b/>", L"<w:b xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>", true},
        {L"<w:t>a b</w:t>", L"<w:t>a  b</w:t>", false},
        {L"<w:b w:val=\"1\"/>", L"<w:b/>", false},
        {L"<w:b/>", L"<w:b w:val=\"1\"/>", false},
        {L"<w:b/><w:i/>", L"<w:i/><w:b/>", false},
        {L"<w:p><w:r/></w:p>", L"<w:p/>", false},
        {L"<w:b/>", L"<w:b>", false},
        {L"<w:b/>", L"<x:b/>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<bool>(DorvexTest::XmlEquivalent(c.expected, c.actual)), c.equal)
            << DorvexTest::Detail::Narrow(c.actual);
}

} // namespace
