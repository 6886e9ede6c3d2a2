#pragma once
// The counted pointer through which package parts are held. One part may be
// reachable from several containers (two relationships to one file share one
// object); it is destroyed through its virtual destructor when the last
// holder lets go.
#include <memory>
#include <utility>

namespace NSCommon {

template <class T> class smart_ptr
{
public:
    smart_ptr() = default;
    // Takes ownership of a new object.
    explicit smart_ptr(T* object) : m_object(object) {}
    explicit smart_ptr(std::shared_ptr<T> object) : m_object(std::move(object)) {}
    // A pointer to a derived class converts to one to its base.
    template <class U> smart_ptr(const smart_ptr<U>& other) : m_object(other.shared()) {}

    bool IsInit() const { return m_object != nullptr; }
    explicit operator bool() const { return IsInit(); }
    T* GetPointer() const { return m_object.get(); }
    T* operator->() const { return m_object.get(); }
    T& operator*() const { return *m_object; }
    void reset() { m_object.reset(); }
    long use_count() const { return m_object.use_count(); }

    // The same object as a U sharing this pointer's count, or an empty
    // pointer when the object is not a U.
    template <class U> smart_ptr<U> smart_dynamic_cast() const
    {
        return smart_ptr<U>(std::dynamic_pointer_cast<U>(m_object));
    }

    const std::shared_ptr<T>& shared() const { return m_object; }
    std::weak_ptr<T> weak() const { return m_object; }

    template <class U> bool operator==(const smart_ptr<U>& other) const
    {
        return GetPointer() == other.GetPointer();
    }
    template <class U> bool operator!=(const smart_ptr<U>& other) const { return !(*this == other); }

private:
    std::shared_ptr<T> m_object;
};

} // namespace NSCommon
