#pragma once
// One description per element class drives its reading, writing, merging,
// clearing and comparing.
//
// A class lists its attributes and children once, in the order of the
// ECMA-376 schema, as a static function template:
//
//   template <class V> static void Schema(V& v)
//   {
//       v.Attribute(ENamespace::W, L"author", &CThis::m_sAuthor);
//       v.Child(ENamespace::W, L"pStyle", &CThis::m_oPStyle);
//       v.Child(ENamespace::W, L"rPr", &CThis::m_oRPr, kNotInRevision);
//       v.Children(ENamespace::W, L"tab", &CThis::m_arrTabs);
//       v.Unknown(&CThis::m_arrUnknown);
//   }
//
// Rows:
// - Attribute: an optional value (NSCommon::nullable<V> or nullable_string)
//   or a value that is always present (parsed in place).
// - Child: one optional child; a complex type is written as
//   <name attributes/>, a class with a schema of its own under the row's
//   name, any other element through its own WriteXml.
// - Children: every occurrence of a repeated child, in document order
//   (std::vector<T> or std::vector<std::unique_ptr<T>>).
// - Unknown: where children the schema does not name are kept, as their XML
//   text with the namespace declarations they need, in document order, and
//   where they are written back (in document order, or sorted by an
//   UnknownRank). A class without this row drops them, which it declares by
//   leaving the row out.
// - Repeated(RepeatedChild::KeepFirst): a single-valued child that stands
//   twice keeps its first occurrence (the default keeps the last).
//
// Flags: kNotInRevision marks a row that the inner set of a revision record
// (w:pPrChange, w:rPrChange, ...) neither reads nor writes; such a set has
// inRevision == true, which the record's kRevisionInner row sets on what it
// reads. kMergeWhole: MergeSchema takes the child whole even when its class
// can merge. kNoMerge: the merged set leaves the row empty. kReadOnly with
// kIfUnset reads an alias (w:pStyle inside w:rPr fills w:rStyle while none
// was read) that is written under the member's own row.
//
// Classes with text or choice content keep hand-written code for that part
// and call the generic functions for the rest.
#include "common/Nullable.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/WritingElement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace OOX {

enum SchemaFlag : unsigned {
    kSchemaNone = 0,
    kNotInRevision = 1u << 0,
    kRevisionInner = 1u << 1, // the child is a revision record's inner set
    kMergeWhole = 1u << 2,    // merging takes the child whole, never its Merge
    kNoMerge = 1u << 3,       // a merged set does not have it
    kReadOnly = 1u << 4,      // another name read into a member: never written
    kIfUnset = 1u << 5,       // read only while the member holds nothing
};

enum class RepeatedChild { KeepLast, KeepFirst };

// Where a kept unknown child stands among the others when written (lower
// first; equal ranks keep document order): for extension elements whose own
// schema fixes an order that producers do not always follow.
using UnknownRank = int (*)(const XmlName& name);

namespace SchemaDetail {

// A visitor that accepts every row, to detect whether a class has a schema.
struct Probe
{
    template <class... A> void Attribute(A&&...) {}
    template <class... A> void Child(A&&...) {}
    template <class... A> void Children(A&&...) {}
    template <class... A> void Unknown(A&&...) {}
    void Repeated(RepeatedChild) {}
};

template <class C, class = void> struct HasSchema : std::false_type
{
};
template <class C>
struct HasSchema<C, std::void_t<decltype(C::Schema(std::declval<Probe&>()))>> : std::true_type
{
};

template <class C, class = void> struct HasRevisionFlag : std::false_type
{
};
template <class C>
struct HasRevisionFlag<C, std::void_t<decltype(std::declval<C&>().inRevision)>> : std::true_type
{
};

template <class C, class = void> struct HasMerge : std::false_type
{
};
template <class C>
struct HasMerge<C, std::void_t<decltype(C::Merge(std::declval<const C&>(), std::declval<const C&>()))>>
    : std::true_type
{
};

template <class T> struct IsUniquePtr : std::false_type
{
};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type
{
};

template <class T> struct IsNullable : std::false_type
{
};
template <class T> struct IsNullable<NSCommon::nullable<T>> : std::true_type
{
};

template <class C> bool InRevision(const C& self)
{
    if constexpr (HasRevisionFlag<C>::value)
        return self.inRevision;
    else
        return false;
}

template <class C> bool Skipped(const C& self, unsigned flags)
{
    return (flags & kNotInRevision) != 0 && InRevision(self);
}

} // namespace SchemaDetail

template <class C> constexpr bool HasElementSchema = SchemaDetail::HasSchema<C>::value;

template <class C> void ReadSchemaElement(XmlUtils::CXmlLiteReader& reader, C& self);
template <class C>
void WriteSchemaElement(XmlUtils::CXmlSink& out, std::wstring_view qualifiedName, const C& self);
template <class C> void WriteSchemaElement(XmlUtils::CXmlSink& out, const WrittenName& name, const C& self);

namespace SchemaDetail {

// Reads the element the reader stands on into a new value of T.
template <class T> std::unique_ptr<T> ReadNew(XmlUtils::CXmlLiteReader& reader, unsigned flags = 0)
{
    if constexpr (HasSchema<T>::value) {
        auto value = std::make_unique<T>();
        if constexpr (HasRevisionFlag<T>::value)
            value->inRevision = (flags & kRevisionInner) != 0;
        if constexpr (std::is_base_of<WritingElement, T>::value)
            value->fromXML(reader); // hand-written parts included
        else
            ReadSchemaElement(reader, *value);
        return value;
    } else if constexpr (std::is_base_of<ComplexTypes::ComplexType, T>::value) {
        auto value = std::make_unique<T>();
        value->FromXML(reader);
        return value;
    } else {
        return NSCommon::MakeFrom<T>(reader);
    }
}

// Name is a qualified name as text or a WrittenName.
template <class T, class Name>
void WriteValueElement(XmlUtils::CXmlSink& out, const Name& name, const T& value)
{
    if constexpr (std::is_base_of<ComplexTypes::ComplexType, T>::value) {
        out += L'<';
        AppendName(out, name);
        out += L' ';
        if constexpr (ComplexTypes::WritesOwnAttributeSet<T>::value)
            value.WriteAttributes(out);
        else
            out += value.ToString();
        out += L"/>";
    } else if constexpr (std::is_base_of<WritingElement, T>::value) {
        value.WriteXml(out); // an element writes its own name
    } else {
        WriteSchemaElement(out, name, value);
    }
}

template <class M> const auto& Held(const M& item)
{
    if constexpr (IsUniquePtr<M>::value)
        return *item;
    else
        return item;
}

// Reads the attribute the reader stands on into the row of its name; only
// that row's value is decoded.
template <class C> class AttributeReader
{
public:
    AttributeReader(C& self, const XmlUtils::CXmlLiteReader& reader, const XmlNameView& name)
        : m_self(self), m_reader(reader), m_name(name)
    {
    }
    template <class M> void Attribute(ENamespace ns, const wchar_t* local, M C::*member, unsigned flags = 0)
    {
        if (m_done || !m_name.Is(ns, local))
            return;
        m_done = true;
        if constexpr (IsNullable<M>::value)
            if ((flags & kIfUnset) != 0 && (m_self.*member).IsInit())
                return;
        ComplexTypes::SetFromText(m_self.*member, m_reader.GetNodeValue());
    }
    template <class... A> void Child(A&&...) {}
    template <class... A> void Children(A&&...) {}
    template <class... A> void Unknown(A&&...) {}
    void Repeated(RepeatedChild) {}

private:
    C& m_self;
    const XmlUtils::CXmlLiteReader& m_reader;
    const XmlNameView& m_name;
    bool m_done = false;
};

// Reads the child the reader stands on into the row of its name. The name
// is the reader's own text, which reading the child invalidates: a row looks
// at it only while no row has claimed the child.
inline XmlName DecodedName(const XmlName& name)
{
    return name;
}
inline XmlName DecodedName(const XmlNameView& name)
{
    return name.Decoded();
}

template <class C, class Name = XmlName> class ChildReader
{
public:
    ChildReader(C& self, XmlUtils::CXmlLiteReader& reader, const Name& name)
        : m_self(self), m_reader(reader), m_name(name)
    {
    }
    template <class... A> void Attribute(A&&...) {}
    template <class T>
    void Child(ENamespace ns, const wchar_t* local, NSCommon::nullable<T> C::*member, unsigned flags = 0)
    {
        if (m_claimed || !m_name.Is(ns, local))
            return;
        m_claimed = true;
        if (Skipped(m_self, flags))
            return;
        NSCommon::nullable<T>& target = m_self.*member;
        if ((m_keepFirst || (flags & kIfUnset) != 0) && target.IsInit())
            return;
        target.Adopt(ReadNew<T>(m_reader, flags));
    }
    template <class M>
    void Children(ENamespace ns, const wchar_t* local, std::vector<M> C::*member, unsigned flags = 0)
    {
        if (m_claimed || !m_name.Is(ns, local))
            return;
        m_claimed = true;
        if (Skipped(m_self, flags))
            return;
        if constexpr (IsUniquePtr<M>::value)
            (m_self.*member).push_back(ReadNew<typename M::element_type>(m_reader));
        else
            (m_self.*member).push_back(std::move(*ReadNew<M>(m_reader)));
    }
    void Unknown(std::vector<Logic::CRawElement> C::*member, unsigned = 0, UnknownRank = nullptr)
    {
        m_unknown = member;
    }
    void Repeated(RepeatedChild policy) { m_keepFirst = policy == RepeatedChild::KeepFirst; }

    // Keeps the child when no row claimed it and the class keeps unknowns.
    void Finish()
    {
        if (m_claimed || m_unknown == nullptr)
            return;
        Logic::CRawElement element;
        element.m_oName = DecodedName(m_name);
        element.m_sXml = Logic::CaptureOuterXml(m_reader);
        if (!element.m_sXml.empty()) // a prefix nothing binds could not be written back
            (m_self.*m_unknown).push_back(std::move(element));
    }

private:
    C& m_self;
    XmlUtils::CXmlLiteReader& m_reader;
    const Name& m_name;
    std::vector<Logic::CRawElement> C::*m_unknown = nullptr;
    bool m_claimed = false;
    bool m_keepFirst = false;
};

template <class C> class Writer
{
public:
    Writer(const C& self, XmlUtils::CXmlSink& out) : m_self(self), m_out(out) {}

    template <class M> void Attribute(ENamespace ns, const wchar_t* local, M C::*member, unsigned flags = 0)
    {
        if (Skipped(m_self, flags) || (flags & kReadOnly) != 0)
            return;
        const M& value = m_self.*member;
        const WrittenName name{ns, local};
        if constexpr (std::is_same<M, NSCommon::nullable_string>::value) {
            if (value.IsInit())
                WriteAttributeAfterBlank(m_out, name, *value);
        } else if constexpr (IsNullable<M>::value) {
            if (value.IsInit())
                WriteAttributeAfterBlank(m_out, name, value->ToString());
        } else {
            WriteAttributeAfterBlank(m_out, name, value.ToString());
        }
    }
    template <class T>
    void Child(ENamespace ns, const wchar_t* local, NSCommon::nullable<T> C::*member, unsigned flags = 0)
    {
        const NSCommon::nullable<T>& value = m_self.*member;
        if (!value.IsInit() || Skipped(m_self, flags) || (flags & kReadOnly) != 0)
            return;
        WriteValueElement(m_out, WrittenName{ns, local}, *value);
    }
    template <class M>
    void Children(ENamespace ns, const wchar_t* local, std::vector<M> C::*member, unsigned flags = 0)
    {
        if (Skipped(m_self, flags))
            return;
        const WrittenName name{ns, local};
        for (const M& item : m_self.*member)
            if constexpr (IsUniquePtr<M>::value) {
                if (item)
                    WriteValueElement(m_out, name, *item);
            } else {
                WriteValueElement(m_out, name, item);
            }
    }
    void Unknown(std::vector<Logic::CRawElement> C::*member, unsigned = 0, UnknownRank rank = nullptr)
    {
        const std::vector<Logic::CRawElement>& kept = m_self.*member;
        if (rank == nullptr) {
            for (const Logic::CRawElement& element : kept)
                m_out += element.m_sXml;
            return;
        }
        std::vector<const Logic::CRawElement*> sorted;
        sorted.reserve(kept.size());
        for (const Logic::CRawElement& element : kept)
            sorted.push_back(&element);
        std::stable_sort(sorted.begin(), sorted.end(), [rank](const auto* a, const auto* b) {
            return rank(a->m_oName) < rank(b->m_oName);
        });
        for (const Logic::CRawElement* element : sorted)
            m_out += element->m_sXml;
    }
    void Repeated(RepeatedChild) {}

private:
    const C& m_self;
    XmlUtils::CXmlSink& m_out;
};

// Visits only the attribute rows (or only the child rows) of another visitor.
template <class V> struct AttributeRows
{
    V& v;
    template <class... A> void Attribute(A&&... a) { v.Attribute(std::forward<A>(a)...); }
    template <class... A> void Child(A&&...) {}
    template <class... A> void Children(A&&...) {}
    template <class... A> void Unknown(A&&...) {}
    void Repeated(RepeatedChild) {}
};
template <class V> struct ChildRows
{
    V& v;
    template <class... A> void Attribute(A&&...) {}
    template <class... A> void Child(A&&... a) { v.Child(std::forward<A>(a)...); }
    template <class... A> void Children(A&&... a) { v.Children(std::forward<A>(a)...); }
    template <class... A> void Unknown(A&&... a) { v.Unknown(std::forward<A>(a)...); }
    void Repeated(RepeatedChild) {}
};

template <class C> class Clearer
{
public:
    explicit Clearer(C& self) : m_self(self) {}
    template <class M> void Attribute(ENamespace, const wchar_t*, M C::*member, unsigned = 0)
    {
        m_self.*member = M();
    }
    template <class M> void Child(ENamespace, const wchar_t*, M C::*member, unsigned = 0)
    {
        (m_self.*member).reset();
    }
    template <class M> void Children(ENamespace, const wchar_t*, M C::*member, unsigned = 0)
    {
        (m_self.*member).clear();
    }
    void Unknown(std::vector<Logic::CRawElement> C::*member, unsigned = 0, UnknownRank = nullptr)
    {
        (m_self.*member).clear();
    }
    void Repeated(RepeatedChild) {}

private:
    C& m_self;
};

template <class T>
NSCommon::nullable<T> MergeHeld(const NSCommon::nullable<T>& first, const NSCommon::nullable<T>& second)
{
    if (first.IsInit() && second.IsInit()) {
        if constexpr (HasMerge<T>::value)
            return NSCommon::nullable<T>(T::Merge(*first, *second));
    }
    return second.IsInit() ? second : first;
}

template <class C> class Merger
{
public:
    Merger(C& result, const C& first, const C& second) : m_result(result), m_first(first), m_second(second) {}
    template <class M> void Attribute(ENamespace, const wchar_t*, M C::*member, unsigned = 0)
    {
        m_result.*member = MergeOne(m_first.*member, m_second.*member);
    }
    template <class M> void Child(ENamespace, const wchar_t*, M C::*member, unsigned flags = 0)
    {
        if ((flags & kReadOnly) != 0)
            return;
        if ((flags & kNoMerge) != 0)
            (m_result.*member).reset();
        else if ((flags & kMergeWhole) != 0)
            m_result.*member = MergeOne(m_first.*member, m_second.*member);
        else
            m_result.*member = MergeHeld(m_first.*member, m_second.*member);
    }
    template <class M> void Children(ENamespace, const wchar_t*, M C::*member, unsigned flags = 0)
    {
        if ((flags & kNoMerge) == 0)
            m_result.*member = (m_second.*member).empty() ? m_first.*member : m_second.*member;
    }
    void Unknown(std::vector<Logic::CRawElement> C::*member, unsigned flags = 0, UnknownRank = nullptr)
    {
        if ((flags & kNoMerge) == 0)
            m_result.*member = (m_second.*member).empty() ? m_first.*member : m_second.*member;
    }
    void Repeated(RepeatedChild) {}

private:
    template <class T>
    static NSCommon::nullable<T> MergeOne(const NSCommon::nullable<T>& first,
                                          const NSCommon::nullable<T>& second)
    {
        return second.IsInit() ? second : first;
    }
    template <class M> static M MergeOne(const M&, const M& second) { return second; }

    C& m_result;
    const C& m_first;
    const C& m_second;
};

} // namespace SchemaDetail

// Reads the attributes of the element the reader stands on into the
// attribute rows; the reader is back on the element afterwards. Attributes
// the schema does not name are ignored.
template <class C> void ReadSchemaAttributes(XmlUtils::CXmlLiteReader& reader, C& self)
{
    ForEachAttributeView(reader, [&](const XmlNameView& name) {
        SchemaDetail::AttributeReader<C> visitor(self, reader, name);
        C::Schema(visitor);
    });
}

// Reads the children of the element the reader stands on into the child
// rows (unknown children kept or dropped as the schema says). The reader
// ends on the element's end tag, or stays on the start tag of an empty one.
template <class C> void ReadSchemaChildren(XmlUtils::CXmlLiteReader& reader, C& self)
{
    Logic::ForEachChildElementOnReader(reader, [&] {
        const XmlNameView name = ReaderNameView(reader);
        SchemaDetail::ChildReader<C, XmlNameView> visitor(self, reader, name);
        C::Schema(visitor);
        visitor.Finish();
    });
}

// Both: what a class with a schema and nothing hand-written reads.
template <class C> void ReadSchemaElement(XmlUtils::CXmlLiteReader& reader, C& self)
{
    ReadSchemaAttributes(reader, self);
    ReadSchemaChildren(reader, self);
}

// Appends " name="value"" for every attribute row that holds a value.
template <class C> void WriteSchemaAttributes(XmlUtils::CXmlSink& out, const C& self)
{
    SchemaDetail::Writer<C> writer(self, out);
    SchemaDetail::AttributeRows<SchemaDetail::Writer<C>> rows{writer};
    C::Schema(rows);
}

// Appends every child row that holds a value, in schema order.
template <class C> void WriteSchemaChildren(XmlUtils::CXmlSink& out, const C& self)
{
    SchemaDetail::Writer<C> writer(self, out);
    SchemaDetail::ChildRows<SchemaDetail::Writer<C>> rows{writer};
    C::Schema(rows);
}

namespace SchemaDetail {
template <class C, class Name>
void WriteNamedSchemaElement(XmlUtils::CXmlSink& out, const Name& name, const C& self)
{
    out += L'<';
    AppendName(out, name);
    WriteSchemaAttributes(out, self);
    const std::size_t open = out.size();
    out += L'>';
    WriteSchemaChildren(out, self);
    if (out.size() == open + 1) {
        out.Truncate(open);
        out += L"/>";
        return;
    }
    out += L"</";
    AppendName(out, name);
    out += L'>';
}
} // namespace SchemaDetail

// The whole element: <name attributes>children</name>, or <name attributes/>
// when no child is written.
template <class C>
void WriteSchemaElement(XmlUtils::CXmlSink& out, std::wstring_view qualifiedName, const C& self)
{
    SchemaDetail::WriteNamedSchemaElement(out, qualifiedName, self);
}
template <class C> void WriteSchemaElement(XmlUtils::CXmlSink& out, const WrittenName& name, const C& self)
{
    SchemaDetail::WriteNamedSchemaElement(out, name, self);
}

// The same appended to wide text, for writers not yet on the sink.
template <class C> void WriteSchemaAttributes(std::wstring& out, const C& self)
{
    XmlUtils::CXmlSink sink;
    WriteSchemaAttributes(sink, self);
    out += sink.ToWide();
}
template <class C> void WriteSchemaChildren(std::wstring& out, const C& self)
{
    XmlUtils::CXmlSink sink;
    WriteSchemaChildren(sink, self);
    out += sink.ToWide();
}
template <class C> void WriteSchemaElement(std::wstring& out, std::wstring_view qualifiedName, const C& self)
{
    XmlUtils::CXmlSink sink;
    WriteSchemaElement(sink, qualifiedName, self);
    out += sink.ToWide();
}

// Empties every row (a revision flag stays).
template <class C> void ClearSchema(C& self)
{
    SchemaDetail::Clearer<C> visitor(self);
    C::Schema(visitor);
}

// Row by row, the second's value where it has one; a child whose class
// offers a static Merge merges when both have it.
template <class C> C MergeSchema(const C& first, const C& second)
{
    C result;
    SchemaDetail::Merger<C> visitor(result, first, second);
    C::Schema(visitor);
    return result;
}

// Equal when both write the same XML.
template <class C> bool SchemaEqual(const C& first, const C& second)
{
    XmlUtils::CXmlSink a;
    XmlUtils::CXmlSink b;
    WriteSchemaElement(a, L"x", first);
    WriteSchemaElement(b, L"x", second);
    return a.Bytes() == b.Bytes();
}

// The base of classes that are nothing but their schema: the class gives
// its name (kNamespace, kLocalName), its type code (kType) and Schema.
// Read from the pull reader and from a node (through the reader), written,
// copied and compared through the schema.
template <class Derived> class CSchemaElement : public WritingElement
{
public:
    CSchemaElement() = default;
    CSchemaElement(const CSchemaElement&) = default;
    CSchemaElement(CSchemaElement&&) noexcept = default;
    CSchemaElement& operator=(const CSchemaElement&) = default;
    CSchemaElement& operator=(CSchemaElement&&) noexcept = default;
    ~CSchemaElement() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        ReadSchemaElement(reader, static_cast<Derived&>(*this));
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        WriteSchemaElement(out, WrittenName{Derived::kNamespace, Derived::kLocalName},
                           static_cast<const Derived&>(*this));
    }
    EElementType getType() const override
    {
        static_assert(std::is_same<const EElementType, decltype(Derived::kType)>::value,
                      "a schema element names its type code by its enumerator");
        return Derived::kType;
    }

    friend bool operator==(const Derived& a, const Derived& b) { return SchemaEqual(a, b); }
    friend bool operator!=(const Derived& a, const Derived& b) { return !SchemaEqual(a, b); }
};

} // namespace OOX
