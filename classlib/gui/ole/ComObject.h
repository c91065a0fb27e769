// ComObject<Interfaces...>: IUnknown for a small COM object of ours: the
// interface queries for IUnknown and each listed interface, and a reference
// count that frees the object at zero. Create it with new and hand it on
// through its interfaces; the last Release frees it.
#pragma once

#include <unknwn.h>

#include <atomic>

namespace cl {

template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid == __uuidof(IUnknown))
            *object = static_cast<IUnknown*>(static_cast<First*>(this));
        else
            ((iid == __uuidof(Interfaces) ? (*object = static_cast<Interfaces*>(this), true) : false) || ...);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    template <class T, class...>
    struct FirstOf {
        using Type = T;
    };
    using First = typename FirstOf<Interfaces...>::Type;

    std::atomic<ULONG> references_{1};
};

} // namespace cl
