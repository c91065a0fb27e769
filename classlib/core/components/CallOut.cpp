/*
 * Lets code that has run a handler learn whether the objects it watched still exist. A LifeMark
 * shares a flag with each Survival watching it and turns it false on End, which its destructor
 * also calls. Survival stores these flags, and Alive reads them without touching the watched
 * objects.
 */
#include "classlib/core/components/CallOut.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/TComponent.h"

namespace cl {

std::shared_ptr<const bool> LifeMark::Token() const {
    // The flag is shared, so it can be read after the mark itself is destroyed.
    if (!token_) token_ = std::make_shared<bool>(true);
    return token_;
}

void LifeMark::End() noexcept {
    if (token_) *token_ = false;
}

Survival::Survival(std::initializer_list<const TComponent*> components) {
    for (const TComponent* component : components) Watch(component);
}

Survival::Survival(std::initializer_list<const LifeMark*> marks) {
    for (const LifeMark* mark : marks) Watch(mark);
}

Survival::Survival(std::initializer_list<const TComponent*> components, std::initializer_list<const LifeMark*> marks) {
    for (const TComponent* component : components) Watch(component);
    for (const LifeMark* mark : marks) Watch(mark);
}

void Survival::Watch(const TComponent* component) {
    if (component != nullptr) Add(component->Life().Token(), component);
}

void Survival::Watch(const LifeMark* mark) {
    if (mark != nullptr) Add(mark->Token(), nullptr);
}

void Survival::Add(std::shared_ptr<const bool> token, const TComponent* component) {
    Assert(count_ < kMaxWatched, u"A call-out watches at most four objects");
    // Both arrays use the same slot; a plain mark leaves a null component there.
    components_[count_] = component;
    tokens_[count_++] = std::move(token);
}

bool Survival::Alive() const noexcept {
    for (std::size_t i = 0; i < count_; ++i)
        if (!*tokens_[i]) return false;
    return true;
}

} // namespace cl
