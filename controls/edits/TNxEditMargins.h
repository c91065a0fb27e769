// The text margins of a plain edit, left and right (0 unless set); a new value
// re-creates the edit's window so that the margins apply.
#pragma once

#include "classlib/core/TPersistent.h"

namespace nx {

class TNxCustomEdit;

class TNxEditMargins : public cl::TPersistent {
    CL_CLASS(TNxEditMargins, cl::TPersistent)
public:
    explicit TNxEditMargins(TNxCustomEdit* owner) : owner_(owner) {}

    int Left() const noexcept { return left_; }
    void SetLeft(int value);
    int Right() const noexcept { return right_; }
    void SetRight(int value);

    void Assign(const cl::TPersistent* source) override;
    cl::TPersistent* GetOwner() const override;

private:
    void Changed();

    TNxCustomEdit* owner_; // not owned: the edit owns these margins
    int left_ = 0;
    int right_ = 0;
};

} // namespace nx
