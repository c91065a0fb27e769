// Placed on a component as one it owns, tells when that owner has been freed:
// a test that frees a form from its own handler waits for this.
#pragma once

#include "classlib/core/components/TComponent.h"

namespace testing_support {

class FreeWatch : public cl::TComponent {
public:
    FreeWatch(cl::TComponent* owner, bool& freed) : cl::TComponent(owner), freed_(freed) {}
    ~FreeWatch() override { freed_ = true; }

private:
    bool& freed_;
};

} // namespace testing_support
