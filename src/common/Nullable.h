#pragma once
// The owning optional holder of the Office Open XML model. Every optional
// attribute and every optional child of an element is an NSCommon::nullable:
// empty means "absent from the XML", and a writer writes only what is held,
// so a document read and written back carries exactly the attributes and
// children it had (plus what a converter set on purpose).
//
// A holder owns at most one heap object and never shares it: copies are
// deep. Every assignment from a source first releases the held object and
// only then builds the new one, so a source that is absent (a null text, a
// reader with no open document, an invalid node) leaves the holder empty
// rather than holding a stale value. Copies are the exception: the copy is
// built first, so assigning a holder to itself, or a value it owns, is safe.
//
// Sources a holder can be filled from:
//   - attribute text (const wchar_t* or std::wstring): a new T made with the
//     type's default and set by its FromString (a std::wstring holder keeps a
//     copy of the text);
//   - the pull reader standing on the child's start tag: a new T constructed
//     from the reader, which reads the child to its end;
//   - a node of the XML tree: a new T constructed from the node;
//   - another holder or a value: a copy.
//
// A type whose empty value is common (a run's formatting that LibreOffice
// writes as an empty w:rPr in every run) may let all holders of that value
// share one object: it offers `static const T* SharedEmpty()` (an object
// that lives as long as the process) and `bool IsEmpty() const`. A value
// handed over by Adopt that IsEmpty is dropped for the shared one, and so is
// a copy of it; reading goes to the shared object, and the first access
// that may change the value (a non-const *, ->, get, GetPointer or release)
// gives the holder a copy of its own.
//
// A value class with few values (an enumeration) may do the same for every
// value: it offers `static const T* SharedValue(const T&)` (the object equal
// to the given one that lives as long as the process, or null) and
// `static bool IsSharedValue(const T*)`. Values read from text or adopted,
// and copies of values, then go to the shared objects in the same way.
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace NSCommon {

// A new T read from a source (the pull reader standing on its element, or a
// node): through T's constructor from that source where it has one, else
// made empty and filled by its fromXML.
template <class T, class Source> std::unique_ptr<T> MakeFrom(Source& source)
{
    if constexpr (std::is_constructible<T, Source&>::value) {
        return std::unique_ptr<T>(new T(source));
    } else {
        std::unique_ptr<T> value(new T());
        value->fromXML(source);
        return value;
    }
}

template <class T, class = void> struct SharesEmptyValue : std::false_type
{
};
template <class T>
struct SharesEmptyValue<T,
                        std::void_t<decltype(T::SharedEmpty()), decltype(std::declval<const T&>().IsEmpty())>>
    : std::true_type
{
};

template <class T, class = void> struct SharesValues : std::false_type
{
};
template <class T>
struct SharesValues<
    T, std::enable_if_t<std::is_same<decltype(T::SharedValue(std::declval<const T&>())), const T*>::value &&
                        std::is_same<decltype(T::IsSharedValue(std::declval<const T*>())), bool>::value>>
    : std::true_type
{
};

// True when p is an object its type shares between holders.
template <class T> bool IsShared(const T* p)
{
    if (p == nullptr)
        return false;
    if constexpr (SharesEmptyValue<T>::value)
        if (p == T::SharedEmpty())
            return true;
    if constexpr (SharesValues<T>::value)
        return T::IsSharedValue(p);
    return false;
}

// The shared object equal to the value, or null when it has none.
template <class T> const T* SharedEqual([[maybe_unused]] const T& value)
{
    if constexpr (SharesEmptyValue<T>::value)
        if (value.IsEmpty())
            return T::SharedEmpty();
    if constexpr (SharesValues<T>::value)
        return T::SharedValue(value);
    return nullptr;
}

// Deletes what a holder owns, never a shared object.
template <class T> struct HeldDeleter
{
    HeldDeleter() = default;
    HeldDeleter(const std::default_delete<T>&) {}
    void operator()(T* p) const
    {
        if (!IsShared<T>(p))
            delete p;
    }
};

template <class T> class nullable_base
{
public:
    nullable_base() = default;
    nullable_base(const nullable_base& other) : m_pPointer(CopyOf(other.m_pPointer.get())) {}
    nullable_base(nullable_base&& other) noexcept = default;
    // The copy is complete before the old value goes, so a holder may take a
    // copy of something its own value owns.
    nullable_base& operator=(const nullable_base& other)
    {
        if (this != &other) {
            Held copy(CopyOf(other.m_pPointer.get()));
            m_pPointer = std::move(copy);
        }
        return *this;
    }
    nullable_base& operator=(nullable_base&& other) noexcept = default;
    ~nullable_base() = default;

    bool IsInit() const { return m_pPointer != nullptr; }
    explicit operator bool() const { return IsInit(); }

    // The held value; the caller tests IsInit first.
    T& operator*() { return *Own(); }
    const T& operator*() const { return *m_pPointer; }
    T* operator->() { return Own(); }
    const T* operator->() const { return m_pPointer.get(); }
    T& get() { return *Own(); }
    const T& get() const { return *m_pPointer; }
    // The held object, the holder's own (the caller may change it).
    T* GetPointer() const { return const_cast<nullable_base*>(this)->Own(); }

    // Releases the held object; the holder is empty afterwards.
    void reset() { m_pPointer.reset(); }
    // Takes ownership of the object (null empties the holder).
    void reset(T* value) { m_pPointer.reset(value); }
    // Takes a value just read (null empties the holder); an empty value of
    // a type that shares its empty value is dropped for the shared one.
    void Adopt(std::unique_ptr<T> value)
    {
        if (value) {
            if (const T* shared = SharedEqual<T>(*value)) {
                m_pPointer.reset(const_cast<T*>(shared));
                return;
            }
        }
        m_pPointer = std::move(value);
    }
    // Gives up ownership of the held object to the caller.
    T* release()
    {
        Own();
        return m_pPointer.release();
    }

    // Holds a new default value (releasing the old one) and returns it.
    T& Init()
    {
        m_pPointer.reset();
        m_pPointer.reset(new T());
        return *m_pPointer;
    }

protected:
    using Held = std::unique_ptr<T, HeldDeleter<T>>;

    // A copy of the value, or the shared object itself.
    static T* CopyOf(const T* value)
    {
        if (value == nullptr || IsShared<T>(value))
            return const_cast<T*>(value);
        return new T(*value);
    }
    // A new copy of the value, or the shared object equal to it.
    static T* ShareOrCopy(const T& value)
    {
        if constexpr (SharesValues<T>::value)
            if (const T* shared = T::SharedValue(value))
                return const_cast<T*>(shared);
        return new T(value);
    }
    // The held object, copied first when it is a shared one.
    T* Own()
    {
        if (IsShared<T>(m_pPointer.get()))
            m_pPointer.reset(new T(*m_pPointer));
        return m_pPointer.get();
    }

    Held m_pPointer;
};

template <class T> class nullable : public nullable_base<T>
{
    using base = nullable_base<T>;

public:
    nullable() = default;
    nullable(const nullable&) = default;
    nullable(nullable&&) noexcept = default;
    nullable& operator=(const nullable&) = default;
    nullable& operator=(nullable&&) noexcept = default;
    ~nullable() = default;

    // A holder of a copy of the value.
    nullable(const T& value) { this->m_pPointer.reset(base::ShareOrCopy(value)); }

    nullable& operator=(const T& value)
    {
        typename base::Held copy(base::ShareOrCopy(value)); // value may be owned by the old one
        this->m_pPointer = std::move(copy);
        return *this;
    }

    // Attribute text; a null pointer leaves the holder empty, an empty text
    // still makes a value (whatever the type makes of empty text).
    nullable& operator=(const wchar_t* text)
    {
        this->m_pPointer.reset();
        if (text != nullptr)
            SetFromText(std::wstring(text));
        return *this;
    }

    // Attribute text that is known to be present. For the std::wstring holder
    // this is the plain assignment of a text (the empty text included).
    template <class U = T, class = std::enable_if_t<!std::is_same<U, std::wstring>::value>>
    nullable& operator=(const std::wstring& text)
    {
        this->m_pPointer.reset();
        SetFromText(text);
        return *this;
    }

    // The child element the pull reader stands on; nothing without an open
    // document.
    nullable& operator=(XmlUtils::CXmlLiteReader& reader)
    {
        this->m_pPointer.reset();
        if (reader.IsOpen())
            this->Adopt(MakeFrom<T>(reader));
        return *this;
    }

    // A child node; nothing for an invalid (empty) handle.
    nullable& operator=(const XmlUtils::CXmlNode& node)
    {
        this->m_pPointer.reset();
        if (node.IsValid())
            this->Adopt(MakeFrom<T>(node));
        return *this;
    }

    // The held value, or the fallback when none is held.
    T get_value_or(const T& fallback) const { return this->m_pPointer ? *this->m_pPointer : fallback; }

private:
    void SetFromText(const std::wstring& text)
    {
        if constexpr (std::is_same<T, std::wstring>::value) {
            this->m_pPointer.reset(new T(text));
        } else if constexpr (SharesValues<T>::value) {
            T value; // read on the stack: most values are a shared object
            value.FromString(text);
            this->m_pPointer.reset(base::ShareOrCopy(value));
        } else {
            std::unique_ptr<T> value(new T());
            value->FromString(text);
            this->m_pPointer = std::move(value);
        }
    }
};

using nullable_string = nullable<std::wstring>;

} // namespace NSCommon
