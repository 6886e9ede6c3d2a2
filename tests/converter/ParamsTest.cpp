#include "converter/ConversionParams.h"
#include "converter/Driver.h"

#include "common/XmlNode.h"

#include <cstdlib>

#include <gtest/gtest.h>

using namespace NSConverter;

namespace {

CConversionParams Parse(const std::string& body)
{
    CConversionParams params;
    EXPECT_TRUE(params.FromXmlText("<?xml version=\"1.0\"?><TaskQueueDataConvert>" + body +
                                   "</TaskQueueDataConvert>"));
    return params;
}

TEST(ConversionParams, NewObjectHasOnlyTheSourceFormat)
{
    CConversionParams params;
    EXPECT_EQ(params.m_nFormatFrom, 0);
    EXPECT_FALSE(params.m_nFormatTo);
    EXPECT_FALSE(params.m_sFileFrom);
    EXPECT_FALSE(params.m_oMailMergeSend);
}

TEST(ConversionParams, BooleanTexts)
{
    const std::pair<const char*, bool> cases[] = {{"TRUE", true}, {"True", true}, {"1", true},  {"t", true},
                                                  {"On", true},   {"yes", false}, {"2", false}, {" ", false}};
    for (const auto& c : cases) {
        const auto params = Parse(std::string("<m_bFromChanges>") + c.first + "</m_bFromChanges>");
        ASSERT_TRUE(params.m_bFromChanges) << c.first;
        EXPECT_EQ(*params.m_bFromChanges, c.second) << c.first;
    }
}

TEST(ConversionParams, FieldsByExactName)
{
    const auto params = Parse("<m_nFormatTo>65x</m_nFormatTo><m_nCsvDelimiter>x65</m_nCsvDelimiter>"
                              "<m_sFileTo></m_sFileTo><M_SKEY>k</M_SKEY>"
                              "<m_sFileFrom>first</m_sFileFrom><m_sFileFrom>second</m_sFileFrom>"
                              "<m_sKey>  spaced  </m_sKey><m_sPassword>p\xc3\xa4ss</m_sPassword>");
    EXPECT_EQ(params.m_nFormatTo, 65);
    EXPECT_EQ(params.m_nCsvDelimiter, 0);
    EXPECT_FALSE(params.m_sFileTo);
    EXPECT_EQ(params.m_sFileFrom, std::wstring(L"second"));
    EXPECT_EQ(params.m_sKey, std::wstring(L"  spaced  "));
    EXPECT_EQ(params.GetPassword(), L"p\u00e4ss");
}

TEST(ConversionParams, MailMerge)
{
    auto params = Parse("<m_oMailMergeSend/>");
    ASSERT_TRUE(params.m_oMailMergeSend);
    EXPECT_FALSE(params.m_oMailMergeSend->to);

    params = Parse("<m_oMailMergeSend><to>a@b</to><recordFrom>3</recordFrom><subject></subject>"
                   "</m_oMailMergeSend>");
    ASSERT_TRUE(params.m_oMailMergeSend);
    EXPECT_EQ(params.m_oMailMergeSend->to, std::wstring(L"a@b"));
    EXPECT_EQ(params.m_oMailMergeSend->recordFrom, 3);
    EXPECT_FALSE(params.m_oMailMergeSend->subject);
}

TEST(ConversionParams, MalformedTextIsRefused)
{
    const char* cases[] = {"", "not xml", "<root><m_sFileFrom>a</m_sFileFrom>", "<root><a></b></root>"};
    for (const char* text : cases) {
        CConversionParams params;
        EXPECT_FALSE(params.FromXmlText(text)) << text;
    }
}

TEST(ConversionParams, XmlOptions)
{
    struct Case
    {
        std::optional<int32_t> from, to, encoding, delimiter;
        std::wstring expected;
    };
    const Case cases[] = {
        {0,
         {},
         {},
         {},
         L"<xmlOptions><fileOptions fileType='1' codePage='46' delimiter=','  /><TXTOptions><Encoding>46"
         L"</Encoding></TXTOptions></xmlOptions>"},
        {0x104,
         {},
         1251,
         2,
         L"<xmlOptions><fileOptions fileType='2' codePage='1251' delimiter=';'  /><TXTOptions><Encoding>1251"
         L"</Encoding></TXTOptions></xmlOptions>"},
        {0x101, 0x104, 46, 1,
         L"<xmlOptions><fileOptions fileType='2' codePage='46' delimiter='&#9;'  /><TXTOptions><Encoding>46"
         L"</Encoding></TXTOptions></xmlOptions>"},
        {0x101,
         0x808,
         {},
         7,
         L"<xmlOptions><fileOptions fileType='1' codePage='46' delimiter=','  saveFileType='3' /><TXTOptions>"
         L"<Encoding>46</Encoding></TXTOptions></xmlOptions>"},
        {{},
         {},
         {},
         5,
         L"<xmlOptions><fileOptions fileType='1' codePage='46' delimiter=' '  /><TXTOptions><Encoding>46"
         L"</Encoding></TXTOptions></xmlOptions>"},
    };
    for (const auto& c : cases) {
        CConversionParams params;
        params.m_nFormatFrom = c.from;
        params.m_nFormatTo = c.to;
        params.m_nCsvTxtEncoding = c.encoding;
        params.m_nCsvDelimiter = c.delimiter;
        EXPECT_EQ(params.GetXmlOptions(), c.expected);
    }
}

// The readers of the options text see the delimiter that was asked for,
// tab included, after an XML reader has normalised the attribute.
TEST(ConversionParams, XmlOptionsDelimiterReadBack)
{
    const std::pair<int32_t, const wchar_t*> cases[] = {
        {1, L"\t"}, {2, L";"}, {3, L":"}, {4, L","}, {5, L" "}};
    for (const auto& c : cases) {
        CConversionParams params;
        params.m_nCsvDelimiter = c.first;
        XmlUtils::CXmlNode root;
        ASSERT_TRUE(root.FromXmlString(params.GetXmlOptions())) << c.first;
        XmlUtils::CXmlNode file;
        ASSERT_TRUE(root.GetNode(L"fileOptions", file)) << c.first;
        EXPECT_EQ(file.GetAttribute(L"delimiter"), c.second) << c.first;
    }
}

TEST(ConversionParams, DefaultPasswordSetting)
{
    unsetenv("DORVEX_DEFAULT_PASSWORD");
    EXPECT_EQ(DefaultDocumentPassword(), L"brandemo");
    setenv("DORVEX_DEFAULT_PASSWORD", "s\xc3\xa9same", 1);
    EXPECT_EQ(DefaultDocumentPassword(), L"s\u00e9same");
    unsetenv("DORVEX_DEFAULT_PASSWORD");
}

} // namespace
