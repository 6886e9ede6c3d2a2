#include "ooxml/sheet/SheetComplexTypes.h"
#include "ooxml/sheet/SheetNumberTypes.h"
#include "ooxml/types/Measures.h"

#include <gtest/gtest.h>

#include <string>

using namespace SimpleTypes::Spreadsheet;

namespace {

struct NumberRow
{
    const wchar_t* text;
    long long value;
    const wchar_t* written;
};

template <class C> void ExpectNumbers(std::initializer_list<NumberRow> rows)
{
    for (const auto& r : rows) {
        C value;
        EXPECT_EQ(static_cast<long long>(value.FromString(r.text)), r.value) << r.text;
        EXPECT_EQ(value.ToString(), r.written) << r.text;
    }
}

} // namespace

TEST(SheetNumberTypes, FontCharsetKeepsOnlyListedSets)
{
    ExpectNumbers<CFontCharset<>>({{L"204", 204, L"204"},
                                   {L"3", 0, L"0"},
                                   {L" 238", 238, L"238"},
                                   {L"77px", 77, L"77"},
                                   {L"-204", 0, L"0"},
                                   {L"99999999999", 0, L"0"},
                                   {L"", 0, L"0"},
                                   {L"CC", 0, L"0"}});
    for (const auto& row : NSCommon::EnumTable<SimpleTypes::EFontCharset>::rows) {
        CFontCharset<> value(NSCommon::IntToWide(row.value));
        EXPECT_EQ(value.GetValue(), row.value);
        EXPECT_EQ(value.ToHexString(), row.text);
    }
    EXPECT_EQ(CFontCharset<>(L"204").ToHexString(), L"CC");
    EXPECT_EQ(CFontCharset<>(static_cast<SimpleTypes::EFontCharset>(3)).ToHexString(), L"");
}

TEST(SheetNumberTypes, FontFamilyThemeColourAndPageSize)
{
    ExpectNumbers<CFontFamily<>>({{L"5", 5, L"5"}, {L"6", 0, L"0"}, {L"-1", 0, L"0"}, {L"2", 2, L"2"}});
    ExpectNumbers<CThemeColor<>>({{L"1", 1, L"1"},
                                  {L"12", 1, L"1"},
                                  {L"x", 1, L"1"},
                                  {L"0", 0, L"0"},
                                  {L"5", 5, L"5"},
                                  {L"11", 11, L"11"},
                                  {L"-1", 1, L"1"},
                                  {L"", 1, L"1"}});
    EXPECT_EQ(CThemeColor<>().ToString(), L"1");
    ExpectNumbers<CPageSize<>>({{L"70000", 70000, L"70000"}, {L"", 0, L"0"}, {L"-3", -3, L"-3"}});
    EXPECT_EQ(CPageSize<>().GetValue(), 9);
}

// Page margins are inches, column widths and offsets points or EMU.
TEST(SheetMeasures, UnitsAndBareNumbers)
{
    const struct
    {
        double points;
        double expected;
    } rows[] = {
        {SimpleTypes::CInch(L"0.75").ToPoints(), 54.0},
        {SimpleTypes::CInch(L"2cm").ToPoints(), 72.0 / 2.54 * 2.0},
        {SimpleTypes::CInch(L"12pt").ToPoints(), 12.0},
        {SimpleTypes::CInch(L"1pc").ToPoints(), 12.0},
        {SimpleTypes::CInch(L"").ToPoints(), 0.0},
        {SimpleTypes::CInch(L"abc").ToPoints(), 0.0},
        {SimpleTypes::CPoint(L"7.5").ToPoints(), 7.5},
        {SimpleTypes::CEmu(L"12700").ToPoints(), 1.0},
        {SimpleTypes::CEmu(L"10mm").ToPoints(), 72.0 / 2.54},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(r.points, r.expected, 1e-9);
    EXPECT_NEAR(SimpleTypes::CInch(L"2cm").ToPoints(), 56.69, 0.005);
    EXPECT_EQ(SimpleTypes::CInch(L"0.75").ToString(), L"0.750000in");

    SimpleTypes::CEmu emu;
    emu.FromPx(4);
    EXPECT_DOUBLE_EQ(emu.ToPoints(), 3.0);
    for (const auto& [points, emus] : {std::pair{1.0, 12700LL}, {0.5, 6350LL}, {0.75, 9525LL}}) {
        emu.FromPoints(points);
        EXPECT_EQ(emu.ToEmu(), emus);
    }
}

namespace {

const std::wstring kRoot = L"<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
                           L" xmlns:x=\"urn:other\">";

// Reads the first child through the pull reader and checks that the reader
// ends on the element, not inside it or past it.
template <class T> T ViaReader(const std::wstring& fragment)
{
    XmlUtils::CXmlLiteReader reader;
    EXPECT_TRUE(reader.FromString(kRoot + fragment + L"<next/></sst>"));
    EXPECT_TRUE(reader.ReadNextElement());
    EXPECT_TRUE(reader.ReadNextElement());
    T value(reader);
    EXPECT_TRUE(reader.ReadNextChildAtDepth(0));
    EXPECT_EQ(L"next", reader.GetNodeName()) << "the reader went past the element";
    return value;
}

template <class T> T ViaNode(const std::wstring& fragment)
{
    XmlUtils::CXmlNode root;
    EXPECT_TRUE(root.FromXmlString(kRoot + fragment + L"</sst>"));
    XmlUtils::CXmlNodeList children;
    root.GetNodes(L"*", children);
    EXPECT_EQ(1u, children.GetCount());
    return T(children[0]);
}

struct WrapperRow
{
    std::wstring xml;
    std::wstring written;
};

template <class T> void ExpectWritten(std::initializer_list<WrapperRow> rows)
{
    for (const auto& r : rows) {
        EXPECT_EQ(ViaReader<T>(r.xml).ToString(), r.written) << r.xml;
        EXPECT_EQ(ViaNode<T>(r.xml).ToString(), r.written) << r.xml;
    }
}

} // namespace

TEST(SheetComplexTypes, OneValAttribute)
{
    using namespace ComplexTypes::Spreadsheet;
    ExpectWritten<COnOff2<>>({{L"<b/>", L"val=\"true\" "},
                              {L"<b val=\"0\"/>", L"val=\"false\" "},
                              {L"<b val=\"false\"/>", L"val=\"false\" "},
                              {L"<b val=\"1\"/>", L"val=\"true\" "},
                              {L"<b x:val=\"0\"/>", L"val=\"true\" "},
                              {L"<b val=\"0\"><u/></b>", L"val=\"false\" "}});
    ExpectWritten<CString_>({{L"<name/>", L""},
                             {L"<name val=\"\"/>", L"val=\"\" "},
                             {L"<name val=\"A &amp; &quot;B&quot;\"/>", L"val=\"A &amp; &quot;B&quot;\" "},
                             {L"<name val=\"Calibri\"><x/>text</name>", L"val=\"Calibri\" "}});
    ExpectWritten<CDouble>({{L"<sz/>", L""},
                            {L"<sz val=\"11\"/>", L"val=\"11\" "},
                            {L"<sz val=\"10.5\"></sz>", L"val=\"10.5\" "},
                            {L"<sz val=\"big\"/>", L"val=\"0\" "}});

    EXPECT_TRUE(ViaReader<COnOff2<>>(L"<b/>").m_oVal.ToBool());
    EXPECT_FALSE(ViaReader<CString_>(L"<name/>").m_sVal.IsInit());
    EXPECT_EQ(*ViaNode<CString_>(L"<name val=\"a&lt;b\"/>").m_sVal, L"a<b");
    EXPECT_DOUBLE_EQ(ViaReader<CDouble>(L"<sz val=\"8.25\"/>").m_oVal->GetValue(), 8.25);
}
