// The position of an up-down control and where its two buttons lie: the range
// rules (a position outside the range is ignored, a narrower range pulls the
// position in without OnChange) and the button halves of the default look.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"

#include <functional>

namespace skinmodel {

class UpDownPosition {
public:
    cl::EventHandler<void()> OnChange{u"OnChange"};

    int Position() const noexcept { return position_; }
    int Min() const noexcept { return min_; }
    int Max() const noexcept { return max_; }

    // Fires OnChange for every position it takes, an unchanged one included.
    void SetPosition(int value);
    void SetMin(int value) noexcept;
    void SetMax(int value) noexcept;
    void SetIncrement(int value) noexcept { increment_ = value; }

    // A click of button 0 (up, or right) or 1; an increment of 0 steps nothing.
    void StepUp();
    void StepDown();

private:
    void StepBy(long long delta);

    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
};

enum class UpDownOrientation { Horizontal, Vertical };

struct UpDownButtons {
    cl::TRect Up; // button 0: the upper half, or the right one
    cl::TRect Down; // button 1

    bool operator==(const UpDownButtons&) const = default;
};

// Halves of the control, used without a skin or when the skin size is off.
UpDownButtons SplitUpDownButtons(cl::TSize size, UpDownOrientation orientation) noexcept;

// -1 for none; edges count, and button 0 is tested first, so the shared edge
// belongs to it.
int UpDownButtonAt(const UpDownButtons& buttons, cl::TPoint p) noexcept;

} // namespace skinmodel
