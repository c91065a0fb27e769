// The minimum and maximum width and height a control (or a form's window) may
// take; 0 means no limit. OnChange tells the control to re-apply them.
#pragma once

#include "classlib/core/components/EventHandler.h"

#include <functional>

namespace cl {

class TSizeConstraints {
public:
    int MinWidth() const noexcept { return minWidth_; }
    int MinHeight() const noexcept { return minHeight_; }
    int MaxWidth() const noexcept { return maxWidth_; }
    int MaxHeight() const noexcept { return maxHeight_; }
    void SetMinWidth(int value);
    void SetMinHeight(int value);
    void SetMaxWidth(int value);
    void SetMaxHeight(int value);

    // The width and height kept within the limits.
    int ClampWidth(int width) const noexcept;
    int ClampHeight(int height) const noexcept;

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    void Set(int& field, int value);

    int minWidth_ = 0;
    int minHeight_ = 0;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
};

} // namespace cl
