// One counted reference to a COM interface, released when its owner goes or
// takes another. Move-only: a second owner takes a reference of its own
// through Share, so every AddRef has its Release in one place. The template
// asks nothing of T but AddRef, Release and QueryInterface, so it needs no
// platform header and the portable libraries' tests exercise it with fakes.
#pragma once

#include <utility>

namespace cl {

template <class T>
class ComRef {
public:
    ComRef() noexcept = default;
    // Takes over a reference the caller was handed (a creating call, a new
    // object of our own); adds none.
    explicit ComRef(T* object) noexcept : p_(object) {}
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ComRef(ComRef&& other) noexcept : p_(other.Detach()) {}
    ComRef& operator=(ComRef&& other) noexcept {
        if (this != &other) Reset(other.Detach());
        return *this;
    }
    ~ComRef() { Reset(); }

    // Adds a reference of its own to an object someone else keeps (an
    // argument, a field of a structure handed in).
    static ComRef Share(T* object) noexcept {
        if (object) object->AddRef();
        return ComRef(object);
    }

    T* Get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    // The address for the out parameter of a creating call; releases what
    // was held first, so a reused owner does not leak its old reference.
    T** Put() noexcept {
        Reset();
        return &p_;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

    // Releases the held reference (if any) and takes over the new one.
    void Reset(T* object = nullptr) noexcept {
        if (T* old = std::exchange(p_, object)) old->Release();
    }
    // The reference, handed on to the caller, who now releases it.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(p_, nullptr); }

    // The same object under another interface; empty when it has none.
    template <class U, class Iid>
    ComRef<U> Query(const Iid& iid) const noexcept {
        ComRef<U> other;
        if (p_) p_->QueryInterface(iid, other.PutVoid());
        return other;
    }

private:
    T* p_ = nullptr;
};

} // namespace cl
