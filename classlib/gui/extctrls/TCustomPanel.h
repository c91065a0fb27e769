// TCustomPanel: our own windowed container with a raised or lowered bevel
// frame (outer bevel, border, inner bevel) and a centred caption. Aligned
// children sit inside the bevels.
#pragma once

#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/window/TCustomControl.h"

namespace cl {

class TCustomPanel : public TCustomControl {
    CL_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* owner = nullptr);
    ~TCustomPanel() override;

    // The panel's own bevels (not the window frame of TWinControl's bevel kind).
    TBevelCut BevelInner() const noexcept { return bevelInner_; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const noexcept { return bevelOuter_; }
    void SetBevelOuter(TBevelCut value);
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment value);
    bool ShowCaption() const noexcept { return showCaption_; }
    void SetShowCaption(bool value);

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) override;

private:
    int BevelSize() const noexcept;

    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    TAlignment alignment_ = taCenter;
    bool showCaption_ = true;
};

// Draws a 3-D frame of the given width inside rect and shrinks rect past it.
void Frame3D(HDC dc, TRect& rect, TColor topColor, TColor bottomColor, int width);

} // namespace cl
