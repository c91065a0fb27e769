// An indent of a left and a top value (9 and 5 unless set) that tells its
// owner of every write through OnChange, also of a value equal to the old one.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"

#include <functional>

namespace nx {

using NotifyEvent = cl::EventHandler<void(cl::TObject* sender)>;

class TNxIndent : public cl::TPersistent {
    CL_CLASS(TNxIndent, cl::TPersistent)
public:
    TNxIndent() = default;

    int Left() const noexcept { return left_; }
    void SetLeft(int value);
    int Top() const noexcept { return top_; }
    void SetTop(int value);

    void Assign(const cl::TPersistent* source) override;

    NotifyEvent OnChange{u"OnChange"};

protected:
    void DoChange();

private:
    int left_ = 9;
    int top_ = 5;
};

} // namespace nx
