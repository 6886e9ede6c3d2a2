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

template <class T> class nullable_base
{
public:
    nullable_base() = default;
    nullable_base(const nullable_base& other)
        : m_pPointer(other.m_pPointer ? new T(*other.m_pPointer) : nullptr)
    {
    }
    nullable_base(nullable_base&& other) noexcept = default;
    // The copy is complete before the old value goes, so a holder may take a
    // copy of something its own value owns.
    nullable_base& operator=(const nullable_base& other)
    {
        if (this != &other) {
            std::unique_ptr<T> copy(other.m_pPointer ? new T(*other.m_pPointer) : nullptr);
            m_pPointer = std::move(copy);
        }
        return *this;
    }
    nullable_base& operator=(nullable_base&& other) noexcept = default;
    ~nullable_base() = default;

    bool IsInit() const { return m_pPointer != nullptr; }
    explicit operator bool() const { return IsInit(); }

    // The held value; the caller tests IsInit first.
    T& operator*() { return *m_pPointer; }
    const T& operator*() const { return *m_pPointer; }
    T* operator->() { return m_pPointer.get(); }
    const T* operator->() const { return m_pPointer.get(); }
    T& get() { return *m_pPointer; }
    const T& get() const { return *m_pPointer; }
    T* GetPointer() const { return m_pPointer.get(); }

    // Releases the held object; the holder is empty afterwards.
    void reset() { m_pPointer.reset(); }
    // Takes ownership of the object (null empties the holder).
    void reset(T* value) { m_pPointer.reset(value); }
    // Gives up ownership of the held object to the caller.
    T* release() { return m_pPointer.release(); }

    // Holds a new default value (releasing the old one) and returns it.
    T& Init()
    {
        m_pPointer.reset();
        m_pPointer.reset(new T());
        return *m_pPointer;
    }

protected:
    std::unique_ptr<T> m_pPointer;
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
    nullable(const T& value) { this->m_pPointer.reset(new T(value)); }

    nullable& operator=(const T& value)
    {
        std::unique_ptr<T> copy(new T(value)); // value may be owned by the old one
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
            this->m_pPointer = MakeFrom<T>(reader);
        return *this;
    }

    // A child node; nothing for an invalid (empty) handle.
    nullable& operator=(const XmlUtils::CXmlNode& node)
    {
        this->m_pPointer.reset();
        if (node.IsValid())
            this->m_pPointer = MakeFrom<T>(node);
        return *this;
    }

    // The held value, or the fallback when none is held.
    T get_value_or(const T& fallback) const { return this->m_pPointer ? *this->m_pPointer : fallback; }

private:
    void SetFromText(const std::wstring& text)
    {
        if constexpr (std::is_same<T, std::wstring>::value) {
            this->m_pPointer.reset(new T(text));
        } else {
            std::unique_ptr<T> value(new T());
            value->FromString(text);
            this->m_pPointer = std::move(value);
        }
    }
};

using nullable_string = nullable<std::wstring>;

} // namespace NSCommon
