// One reference to a COM object, released when the holder goes.
#pragma once

#include <utility>

namespace tv {

template <class I>
class TVTComReference {
public:
    // Takes over a reference the caller was handed.
    explicit TVTComReference(I* object = nullptr) : object_(object) {}
    TVTComReference(const TVTComReference&) = delete;
    TVTComReference& operator=(const TVTComReference&) = delete;
    ~TVTComReference() { Reset(); }

    I* Get() const { return object_; }
    I** Out() {
        Reset();
        return &object_;
    }
    void Reset(I* object = nullptr) {
        if (I* old = std::exchange(object_, object)) old->Release();
    }

private:
    I* object_ = nullptr;
};

} // namespace tv
