// A windowless label that draws its caption over a soft shadow, sized to the
// text plus the room the shadow needs; double-buffered it draws over its
// parent's picture in one copy, and its accelerator focuses FocusControl.
#pragma once

#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "skin/controls/base/control/TbsGraphicSkinControl.h"

namespace skincontrols {

class TbsSkinShadowLabel : public TbsGraphicSkinControl {
    CL_CLASS(TbsSkinShadowLabel, TbsGraphicSkinControl)
public:
    explicit TbsSkinShadowLabel(cl::TComponent* owner = nullptr);

    int ShadowSize() const noexcept { return shadowSize_; }
    // 1 to 10; other values are ignored.
    void SetShadowSize(int value);
    int ShadowOffset() const noexcept { return shadowOffset_; }
    // 0 to 100; other values are ignored.
    void SetShadowOffset(int value);
    cl::TColor ShadowColor() const noexcept { return shadowColor_; }
    void SetShadowColor(cl::TColor value);
    cl::TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(cl::TAlignment value);
    bool WordWrap() const noexcept { return wordWrap_; }
    void SetWordWrap(bool value);
    bool ShowAccelChar() const noexcept { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    void SetAutoSize(bool value) override;
    // Stored only: the text is always drawn from the top.
    cl::TTextLayout Layout() const noexcept { return layout_; }
    void SetLayout(cl::TTextLayout value);
    bool DoubleBuffered() const noexcept { return doubleBuffered_; }
    // Opaque while on: the label draws its parent's picture itself.
    void SetDoubleBuffered(bool value);
    // Takes the focus on the caption's accelerator; not owned.
    cl::TWinControl* FocusControl() const noexcept { return focusControl_; }
    void SetFocusControl(cl::TWinControl* value);

    void ChangeSkinData() override;
    void WndProc(cl::TMessage& message) override;

protected:
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    virtual cl::ustring GetLabelText() const { return Caption(); }
    // Fits the bounds to the text and the shadow when AutoSize is on.
    void AdjustBounds();

private:
    unsigned TextFlags() const;
    bool HandleDialogChar(WPARAM key);

    int shadowSize_ = 2;
    int shadowOffset_ = 0;
    cl::TColor shadowColor_ = cl::clBlack;
    cl::TAlignment alignment_ = cl::taLeftJustify;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    cl::TTextLayout layout_ = cl::tlTop;
    bool doubleBuffered_ = false;
    cl::TWinControl* focusControl_ = nullptr; // not owned
};

} // namespace skincontrols
