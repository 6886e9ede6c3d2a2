#pragma once
// The round trip every element class with a schema must pass, driven by the
// schema itself: a fragment that sets every attribute and every child row
// (a sample value of each value type: what its default value prints) is read
// from the pull reader, written, read again and written again; both writes
// and both objects must be equal, the node entry must give the same object,
// and every row must show up in the written text in the order of the rows.
//
// A family lists its classes in one test:
//   TEST(SchemaClasses, Tables)
//   {
//       DorvexTest::ExpectSchemaRoundTrips<CTableProperty, CTableRowProperties>();
//   }
#include "RoundTrip.h"
#include "common/Nullable.h"
#include "ooxml/types/ElementSchema.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace DorvexTest {

namespace SchemaSample {

using OOX::ENamespace;

template <class M> struct Held
{
    using type = M;
};
template <class T> struct Held<std::unique_ptr<T>>
{
    using type = T;
};

template <class T> struct IsNullable : std::false_type
{
};
template <class T> struct IsNullable<NSCommon::nullable<T>> : std::true_type
{
    using type = T;
};

template <class M> std::wstring SampleText()
{
    if constexpr (std::is_same<M, NSCommon::nullable_string>::value || std::is_same<M, std::wstring>::value)
        return L"s";
    else if constexpr (IsNullable<M>::value)
        return typename IsNullable<M>::type().ToString();
    else
        return M().ToString();
}

inline void AppendAttribute(std::wstring& out, ENamespace ns, std::wstring_view local,
                            const std::wstring& value)
{
    out += L' ';
    out += OOX::Logic::QualifiedName(ns, local);
    out += L"=\"";
    out += OOX::EscapeAttributeValue(value);
    out += L'"';
}

// Attributes of a complex type, from its member list.
template <class T> std::wstring ComplexSample(const std::wstring& name)
{
    std::wstring out = L"<" + name;
    T probe;
    probe.ForEachMember([&out](ENamespace ns, const wchar_t* local, auto& member) {
        AppendAttribute(out, ns, local, SampleText<std::decay_t<decltype(member)>>());
    });
    out += L"/>";
    return out;
}

template <class C> std::wstring Fragment(const std::wstring& name, int depth, bool inRevision);

// The fragment of a child of class T under the row's name.
template <class T> std::wstring ChildSample(const std::wstring& name, int depth, unsigned flags)
{
    if constexpr (std::is_base_of<ComplexTypes::ComplexType, T>::value)
        return ComplexSample<T>(name);
    else if constexpr (OOX::HasElementSchema<T>)
        return depth > 3 ? std::wstring() : Fragment<T>(name, depth + 1, (flags & OOX::kRevisionInner) != 0);
    else
        return L"<" + name + L"/>"; // a kept element or a class with hand-written reading
}

template <class C> class Builder
{
public:
    Builder(int depth, bool inRevision) : m_depth(depth), m_inRevision(inRevision) {}

    template <class M> void Attribute(ENamespace ns, const wchar_t* local, M C::*, unsigned flags = 0)
    {
        if (Used(flags))
            AppendAttribute(attributes, ns, local, SampleText<M>());
    }
    template <class T>
    void Child(ENamespace ns, const wchar_t* local, NSCommon::nullable<T> C::*, unsigned flags = 0)
    {
        if (Used(flags))
            Add(ns, local, ChildSample<T>(OOX::Logic::QualifiedName(ns, local), m_depth, flags));
    }
    template <class M>
    void Children(ENamespace ns, const wchar_t* local, std::vector<M> C::*, unsigned flags = 0)
    {
        if (!Used(flags))
            return;
        using T = typename Held<M>::type;
        Add(ns, local, ChildSample<T>(OOX::Logic::QualifiedName(ns, local), m_depth, flags));
    }
    template <class M, class... A> void Unknown(M C::*, A&&...)
    {
        Add(ENamespace::Other, L"unknownSample",
            L"<x:unknownSample xmlns:x=\"urn:dorvex:test\"><x:inner a=\"1\"/></x:unknownSample>");
    }
    void Repeated(OOX::RepeatedChild) {}

    std::wstring attributes;
    std::wstring children;
    std::vector<std::wstring> names; // local names in row order

private:
    bool Used(unsigned flags) const
    {
        if ((flags & OOX::kReadOnly) != 0)
            return false;
        return !((flags & OOX::kNotInRevision) != 0 && m_inRevision);
    }
    void Add(ENamespace, const wchar_t* local, const std::wstring& xml)
    {
        if (xml.empty())
            return;
        children += xml;
        names.emplace_back(local);
    }

    int m_depth;
    bool m_inRevision;
};

template <class C> std::wstring Fragment(const std::wstring& name, int depth, bool inRevision)
{
    Builder<C> builder(depth, inRevision);
    C::Schema(builder);
    std::wstring out = L"<" + name + builder.attributes;
    if (builder.children.empty())
        return out + L"/>";
    return out + L">" + builder.children + L"</" + name + L">";
}

template <class C> std::wstring QualifiedNameOf()
{
    return OOX::Logic::QualifiedName(C::kNamespace, C::kLocalName);
}

} // namespace SchemaSample

// The sample fragment of a class: every row set once.
template <class C> std::wstring SchemaSampleFragment()
{
    return SchemaSample::Fragment<C>(SchemaSample::QualifiedNameOf<C>(), 0, false);
}

template <class C> void ExpectSchemaRoundTrip()
{
    SCOPED_TRACE(typeid(C).name());
    const std::wstring fragment = SchemaSampleFragment<C>();
    std::unique_ptr<C> first;
    ASSERT_TRUE(ReadFromPullReader(fragment, first));
    const std::wstring written = first->toXML();

    std::unique_ptr<C> second;
    ASSERT_TRUE(ReadFromPullReader(written, second));
    EXPECT_EQ(written, second->toXML()) << "a second pass changes the text";
    EXPECT_TRUE(OOX::SchemaEqual(*first, *second));

    std::unique_ptr<C> fromNode;
    ASSERT_TRUE(ReadFromNode(fragment, fromNode));
    // A node writes an empty kept element as <x></x>: the same XML.
    EXPECT_TRUE(XmlEquivalent(written, fromNode->toXML())) << "the node entry reads another object";

    // Every row is written, in row order.
    SchemaSample::Builder<C> rows(0, false);
    C::Schema(rows);
    const auto tree = Detail::Parse(written);
    ASSERT_TRUE(tree && !tree->m_children.empty());
    std::vector<std::wstring> writtenNames;
    for (const auto& child : tree->m_children[0]->m_children) {
        const std::size_t colon = child->m_name.find(L':');
        writtenNames.push_back(colon == std::wstring::npos ? child->m_name : child->m_name.substr(colon + 1));
    }
    std::size_t at = 0;
    for (const std::wstring& local : rows.names) {
        std::size_t j = at;
        while (j < writtenNames.size() && writtenNames[j] != local)
            ++j;
        EXPECT_LT(j, writtenNames.size())
            << "row " << Detail::Narrow(local) << " missing or out of order in " << Detail::Narrow(written);
        if (j < writtenNames.size())
            at = j + 1;
    }
}

template <class... C> void ExpectSchemaRoundTrips()
{
    (ExpectSchemaRoundTrip<C>(), ...);
}

} // namespace DorvexTest
