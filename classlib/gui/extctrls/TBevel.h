// TBevel: a windowless sunken or raised box, frame or line.
#pragma once

#include "classlib/gui/window/TGraphicControl.h"

namespace cl {

// Box and frame follow the whole edge, the line shapes one side with two adjoining lines. bsSpacer
// paints nothing but still takes up its bounds.
enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
using enum TBevelShape;
// bsLowered puts the shadow colour at the top left and the highlight at the bottom right; bsRaised
// swaps them.
enum class TBevelStyle { bsLowered, bsRaised };
using enum TBevelStyle;

class TBevel : public TGraphicControl {
    CL_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* owner = nullptr);
    ~TBevel() override;

    TBevelShape Shape() const noexcept { return shape_; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const noexcept { return style_; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

} // namespace cl
