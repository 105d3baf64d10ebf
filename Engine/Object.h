#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that is held by a `Ptr`. The count is atomic; nothing else about an object is.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when the object is destroyed.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    int referenceCount() const { return m_references; }

private:
    template <class T>
    friend class Ptr;

    void addReference() const { ++m_references; }
    void dropReference() const;

    mutable std::atomic<int> m_references = 0;
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
};

/// The counted pointer. The count lives in the object, so a plain pointer to one made by `make` can become a `Ptr`.
template <class T>
class Ptr
{
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}

    Ptr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->addReference();
    }

    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ptr(const Ptr<Derived>& other) : Ptr(other.get()) {}

    ~Ptr()
    {
        if (m_object)
            m_object->dropReference();
    }

    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const T* other) const { return m_object == other; }

private:
    T* m_object = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args)
{
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

/// Two-phase creation: constructs, then runs the virtual `init()`. Null when that fails.
template <class T, class... Args>
Ptr<T> create(Args&&... args)
{
    Ptr<T> object = make<T>(std::forward<Args>(args)...);
    return object->init() ? object : nullptr;
}

/// Names an object without keeping it alive. Use it on the thread that destroys the object.
template <class T>
class WeakPtr
{
public:
    WeakPtr() = default;

    WeakPtr(T* object) : m_object(object)
    {
        if (object)
            m_lifetime = object->lifetime();
    }

    /// Null once the object is gone, even if another one has taken its address.
    T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

} // namespace engine
