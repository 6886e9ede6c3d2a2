#include "common/Nullable.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/WordEnums.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A value type whose empty value holders share.
struct Counter
{
    int value = 0;
    bool IsEmpty() const { return value == 0; }
    static const Counter* SharedEmpty()
    {
        static const Counter* const empty = new Counter();
        return empty;
    }
};

// Empty values handed over by Adopt, and their copies, are the shared one
// while they are only read; any access that may change a holder's value
// gives that holder its own copy first, and the shared value never changes.
TEST(Nullable, EmptyValuesAreSharedUntilChanged)
{
    const Counter* shared = Counter::SharedEmpty();
    nullable<Counter> first;
    first.Adopt(std::make_unique<Counter>());
    ASSERT_TRUE(first.IsInit());
    const nullable<Counter>& reading = first;
    EXPECT_EQ(shared, &*reading);
    EXPECT_EQ(shared, reading.operator->());

    nullable<Counter> copy(first);
    nullable<Counter> assigned;
    assigned = first;
    EXPECT_EQ(shared, &std::as_const(copy).get());
    EXPECT_EQ(shared, &std::as_const(assigned).get());

    const std::vector<std::function<Counter*(nullable<Counter>&)>> changers = {
        [](nullable<Counter>& h) { return h.operator->(); },
        [](nullable<Counter>& h) { return &*h; },
        [](nullable<Counter>& h) { return &h.get(); },
        [](nullable<Counter>& h) { return h.GetPointer(); },
    };
    for (const auto& change : changers) {
        nullable<Counter> holder(first);
        Counter* own = change(holder);
        ASSERT_NE(shared, own);
        own->value = 5;
        EXPECT_EQ(5, std::as_const(holder)->value);
    }
    std::unique_ptr<Counter> released(copy.release());
    ASSERT_NE(shared, released.get());
    EXPECT_FALSE(copy.IsInit());
    EXPECT_EQ(0, shared->value);
    EXPECT_EQ(0, std::as_const(first)->value);

    // A value that holds something stays the holder's own.
    auto full = std::make_unique<Counter>();
    full->value = 3;
    const Counter* given = full.get();
    first.Adopt(std::move(full));
    EXPECT_EQ(given, &*std::as_const(first));
    first.Adopt(nullptr);
    EXPECT_FALSE(first.IsInit());
}

// Enumerated values read from text, adopted, assigned or copied are one shared
// object per value while they are only read; a change goes to the holder's own
// copy and never reaches the shared object or the other holders.
template <class T> void ExpectValuesShared(const std::wstring& text, typename T::ValueType other)
{
    nullable<T> read;
    read = text;
    ASSERT_TRUE(read.IsInit());
    const T* shared = &*std::as_const(read);
    const auto value = shared->GetValue();
    ASSERT_NE(other, value);

    nullable<T> adopted;
    adopted.Adopt(std::make_unique<T>(value));
    nullable<T> assigned;
    assigned = T(value);
    nullable<T> copy(read);
    for (const nullable<T>* holder : {&adopted, &assigned, &copy})
        EXPECT_EQ(shared, &**holder);

    copy->SetValue(other);
    EXPECT_NE(shared, &*std::as_const(copy));
    EXPECT_EQ(other, copy->GetValue());
    EXPECT_EQ(value, shared->GetValue());
    EXPECT_EQ(value, std::as_const(read)->GetValue());

    std::unique_ptr<T> released(read.release());
    EXPECT_NE(shared, released.get());
    EXPECT_EQ(value, released->GetValue());
    EXPECT_FALSE(read.IsInit());
    adopted.reset();
    EXPECT_EQ(value, shared->GetValue());
}

TEST(Nullable, EnumeratedValuesAreSharedUntilChanged)
{
    ExpectValuesShared<SimpleTypes::CXmlSpace>(L"preserve", SimpleTypes::xmlspaceDefault);
    ExpectValuesShared<SimpleTypes::CFldCharType>(L"separate", SimpleTypes::fldchartypeEnd);
    ExpectValuesShared<SimpleTypes::CFldCharType>(L"unknown", SimpleTypes::fldchartypeEnd); // the default
    ExpectValuesShared<SimpleTypes::COnOff<>>(L"1", SimpleTypes::onoffFalse);
    ExpectValuesShared<SimpleTypes::COnOff<SimpleTypes::onoffTrue>>(L"off", SimpleTypes::onoffTrue);
}

// A class derived from a value class may hold more than the value: each of its
// holders keeps its own object.
TEST(Nullable, DerivedValueClassesAreNotShared)
{
    nullable<SimpleTypes::COnOffDigit> first;
    nullable<SimpleTypes::COnOffDigit> second;
    first = L"1";
    second = L"1";
    EXPECT_NE(&*std::as_const(first), &*std::as_const(second));
    EXPECT_EQ(L"1", first->ToString());
}

// Children that hold nothing but an enumerated or on/off w:val are shared the
// same way, one object per value (and one without a value), and still write
// what they read.
template <class T>
void ExpectChildrenShared(const std::wstring& first, const std::wstring& same, const std::wstring& other)
{
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(
        reader.FromString(L"<r xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
                          first + same + other + L"</r>"));
    ASSERT_TRUE(reader.ReadNextElement());
    std::vector<nullable<T>> holders;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        holders.emplace_back();
        holders.back() = reader;
    }
    ASSERT_EQ(3U, holders.size());
    const nullable<T>& read = holders[0];
    EXPECT_EQ(&*read, &*std::as_const(holders[1]));
    EXPECT_NE(&*read, &*std::as_const(holders[2]));
    const std::wstring text = read->ToString();
    const T* own = holders[1].GetPointer(); // may be changed: the holder's own copy
    EXPECT_NE(&*read, own);
    EXPECT_EQ(text, own->ToString());
    EXPECT_EQ(text, read->ToString());
}

TEST(Nullable, EnumeratedChildrenAreShared)
{
    ExpectChildrenShared<ComplexTypes::Word::COnOff2>(L"<w:b/>", L"<w:b w:val=\"1\"/>",
                                                      L"<w:b w:val=\"0\"/>");
    ExpectChildrenShared<ComplexTypes::Word::CEm>(L"<w:em w:val=\"dot\"/>", L"<w:em w:val=\"dot\"/>",
                                                  L"<w:em/>");
    ExpectChildrenShared<ComplexTypes::Word::CEm>(L"<w:em/>", L"<w:em/>", L"<w:em w:val=\"comma\"/>");
}

TEST(Nullable, DeletingThroughTheBaseReleasesTheValue)
{
    std::unique_ptr<NSCommon::nullable_base<std::wstring>> holder(new NSCommon::nullable_string());
    static_cast<NSCommon::nullable_string&>(*holder) = std::wstring(L"kept until the holder goes");
    EXPECT_TRUE(holder->IsInit());
}

} // namespace
