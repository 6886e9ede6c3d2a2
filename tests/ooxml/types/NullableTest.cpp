#include "common/Nullable.h"
#include "ooxml/types/ComplexTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using NSCommon::nullable;

TEST(Nullable, EmptyAfterConstruction)
{
    nullable<SimpleTypes::CShd> holder;
    EXPECT_FALSE(holder.IsInit());
    EXPECT_FALSE(static_cast<bool>(holder));
}

TEST(Nullable, NullTextEmptiesAHeldValue)
{
    nullable<SimpleTypes::CDecimalNumber<>> holder;
    holder = L"42";
    ASSERT_TRUE(holder.IsInit());
    EXPECT_EQ(42, holder->GetValue());
    holder = static_cast<const wchar_t*>(nullptr);
    EXPECT_FALSE(holder.IsInit());
}

TEST(Nullable, EmptyTextStillMakesAValue)
{
    nullable<SimpleTypes::CShd> holder;
    holder = L"";
    ASSERT_TRUE(holder.IsInit());
    EXPECT_EQ(SimpleTypes::CShd().GetValue(), holder->GetValue());

    NSCommon::nullable_string text;
    text = std::wstring();
    ASSERT_TRUE(text.IsInit());
    EXPECT_EQ(L"", *text);
}

TEST(Nullable, InvalidNodeAndClosedReaderEmptyTheHolder)
{
    nullable<ComplexTypes::Word::CColor> holder;
    holder.Init();
    holder = XmlUtils::CXmlNode();
    EXPECT_FALSE(holder.IsInit());
    holder.Init();
    XmlUtils::CXmlLiteReader closed;
    holder = closed;
    EXPECT_FALSE(holder.IsInit());
}

TEST(Nullable, SecondAssignmentReplacesTheFirst)
{
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(
        reader.FromString(L"<r xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                          L"<w:color w:val=\"FF0000\"/><w:color w:themeColor=\"accent2\"/></r>"));
    ASSERT_TRUE(reader.ReadNextElement());
    nullable<ComplexTypes::Word::CColor> holder;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        holder = reader;
    ASSERT_TRUE(holder.IsInit());
    EXPECT_EQ(L"w:themeColor=\"accent2\" ", holder->ToString());
}

TEST(Nullable, CopiesAreDeepAndSelfAssignmentIsSafe)
{
    auto source = std::make_unique<nullable<SimpleTypes::CHexColor<>>>();
    *source = L"12ABEF";
    nullable<SimpleTypes::CHexColor<>> copy(*source);
    source.reset();
    ASSERT_TRUE(copy.IsInit());
    EXPECT_EQ(L"12ABEF", copy->ToRgbString());

    const nullable<SimpleTypes::CHexColor<>>& alias = copy;
    copy = alias;
    ASSERT_TRUE(copy.IsInit());
    EXPECT_EQ(L"12ABEF", copy->ToRgbString());

    copy = *copy; // a value the holder owns
    EXPECT_EQ(L"12ABEF", copy->ToRgbString());

    nullable<SimpleTypes::CHexColor<>> empty;
    copy = empty;
    EXPECT_FALSE(copy.IsInit());
}

TEST(Nullable, DeletingThroughTheBaseReleasesTheValue)
{
    std::unique_ptr<NSCommon::nullable_base<std::wstring>> holder(new NSCommon::nullable_string());
    static_cast<NSCommon::nullable_string&>(*holder) = std::wstring(L"kept until the holder goes");
    EXPECT_TRUE(holder->IsInit());
}

} // namespace
