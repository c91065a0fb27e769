// Hears when components that a part of the form refers to without owning
// them are freed, so that the part forgets them: parts that are no components
// themselves hold one.
#pragma once

#include "classlib/core/components/TComponent.h"

#include <functional>
#include <utility>

namespace skinforms {

class RemovalWatch : public cl::TComponent {
    CL_CLASS(RemovalWatch, cl::TComponent)
public:
    explicit RemovalWatch(std::function<void(cl::TComponent* removed)> onRemoved)
        : cl::TComponent(nullptr), onRemoved_(std::move(onRemoved)) {}

    // Stops watching old and starts watching now; either may be nullptr.
    void Replace(cl::TComponent* old, cl::TComponent* now) {
        if (old == now) return;
        if (old) old->RemoveFreeNotification(this);
        if (now) now->FreeNotification(this);
    }

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override {
        cl::TComponent::Notification(component, operation);
        if (operation == cl::opRemove && onRemoved_) onRemoved_(component);
    }

private:
    std::function<void(cl::TComponent* removed)> onRemoved_;
};

} // namespace skinforms
