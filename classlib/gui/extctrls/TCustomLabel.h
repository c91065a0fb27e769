// TCustomLabel: a windowless text label. AutoSize fits the bounds to the text
// (DrawText's DT_CALCRECT, one line or wrapped at the width); "&" marks an
// accelerator that focuses FocusControl when ShowAccelChar is set.
// Descendants draw differently by overriding DoDrawText.
#pragma once

#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/window/TGraphicControl.h"

namespace cl {

class TCustomLabel : public TGraphicControl {
    CL_CLASS(TCustomLabel, TGraphicControl)
public:
    explicit TCustomLabel(TComponent* owner = nullptr);
    ~TCustomLabel() override;

    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const noexcept { return layout_; }
    void SetLayout(TTextLayout value);
    bool WordWrap() const noexcept { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const noexcept { return !ControlStyle().Contains(csOpaque); }
    void SetTransparent(bool value);
    bool ShowAccelChar() const noexcept { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    TWinControl* FocusControl() const noexcept { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    void SetAutoSize(bool value) override;
    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    // Draws (or with DT_CALCRECT measures into rect) the caption.
    virtual void DoDrawText(TRect& rect, UINT flags);
    // Fits the bounds to the text when AutoSize is set.
    virtual void AdjustBounds();
    // The text DrawText gets: the caption, or a blank for an empty caption
    // being measured, so that the label keeps one line of height.
    ustring LabelText() const;
    void Notification(TComponent* component, TOperation operation) override;

private:
    UINT TextFlags() const;

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr; // not owned; cleared by removal notification
};

} // namespace cl
