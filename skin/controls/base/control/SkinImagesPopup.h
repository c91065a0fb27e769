// What a button opens to pick a picture: a grid of images shown beside a
// screen rectangle for the control that opened it, whose chosen item the
// button can show on its face. The forms library's images menu answers it;
// tests give a double. The button holds no reference once it is told to
// forget the grid, and the grid none to the control once it closed.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/geometry/Geometry.h"

#include <functional>

namespace cl {
class TControl;
class TCustomImageList;
} // namespace cl

namespace skincontrols {

class SkinImagesPopup {
public:
    virtual ~SkinImagesPopup() = default;
    // Shows the grid beside screenRect (above it when there is no room below)
    // for opener; the open grid closes, choosing nothing, once opener, a
    // container of it or its form is hidden, disabled, released or freed.
    // False when no grid opened (its handler refused, it has nothing to
    // show): then the button hears of no close.
    virtual bool PopupFromRect2(cl::TControl& opener, const cl::TRect& screenRect) = 0;
    // The button's handlers: the choice changed; the grid closed (with or
    // without a choice). Empty functions take them away.
    virtual void SetButtonEvents(std::function<void()> changed, std::function<void()> closed) = 0;
    // The chosen item's image number in Images (below 0: none) and caption;
    // false while nothing is chosen.
    virtual bool Chosen(int& imageIndex, cl::ustring& caption) const = 0;
    virtual cl::TCustomImageList* Images() const = 0;

    // Ends when the grid is freed, so that a button holding it never calls
    // it afterwards.
    const cl::LifeMark& MenuLife() const noexcept { return life_; }

private:
    cl::LifeMark life_;
};

} // namespace skincontrols
