// The positioned label's margins: a horizontal and a vertical distance (0
// after construction) that fire OnUpdate only when a value really changes.
// Not the class library's cl::TMargins of aligned controls.
#pragma once

#include "controls/common/TNxIndent.h"

namespace nx {

class TMargins : public cl::TPersistent {
    CL_CLASS(TMargins, cl::TPersistent)
public:
    TMargins() = default;

    int Horizontal() const noexcept { return horizontal_; }
    void SetHorizontal(int value);
    int Vertical() const noexcept { return vertical_; }
    void SetVertical(int value);

    void Assign(const cl::TPersistent* source) override;

    NotifyEvent OnUpdate{u"OnUpdate"};

private:
    void Update();

    int horizontal_ = 0;
    int vertical_ = 0;
};

} // namespace nx
