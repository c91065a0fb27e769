// TNxButton: a push button with an optional glyph beside, above or below its
// caption, a themed face where visual styles are active and a classic one
// elsewhere, an optional drop-down arrow, and the default and cancel keys of
// dialog buttons. It paints through an off-screen bitmap. The glyph and its
// disabled copy are owned and live as long as the object, so a re-created
// window keeps them; the theme data lives with the window (in the theme services' cache).
#pragma once

#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/window/TCustomControl.h"
#include "controls/buttons/ButtonBehaviour.h"

#include <memory>

namespace nx {

enum class TNxButtonLayout { blGlyphBottom, blGlyphLeft, blGlyphRight, blGlyphTop };
using enum TNxButtonLayout;

class TNxButton : public cl::TCustomControl {
    CL_CLASS(TNxButton, cl::TCustomControl)
public:
    explicit TNxButton(cl::TComponent* owner = nullptr);
    ~TNxButton() override;

    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool value) noexcept { cancel_ = value; }
    bool Default() const noexcept { return default_; }
    void SetDefault(bool value);
    bool Down() const noexcept { return down_; }
    void SetDown(bool value);
    cl::TBitmap& Glyph() noexcept { return *glyph_; }
    // Takes a copy of the bitmap.
    void SetGlyph(const cl::TBitmap& glyph);
    int GlyphSpacing() const noexcept { return glyphSpacing_; }
    void SetGlyphSpacing(int value);
    TNxButtonLayout Layout() const noexcept { return layout_; }
    void SetLayout(TNxButtonLayout value);
    cl::TModalResult ModalResult() const noexcept { return modalResult_; }
    void SetModalResult(cl::TModalResult value) noexcept { modalResult_ = value; }
    bool ShowArrow() const noexcept { return showArrow_; }
    void SetShowArrow(bool value);
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool value);
    bool EnableDblClick() const noexcept { return enableDblClick_; }
    void SetEnableDblClick(bool value);
    cl::TBasicAction* Action() const noexcept;
    void SetAction(cl::TBasicAction* action);

    // The dialog's current default: Enter clicks this button.
    bool Active() const noexcept { return active_; }
    // Theme data of the button class is open (while the window exists and
    // themes were active when it was opened).
    bool HasThemeData();

    void Click() override;
    void WndProc(cl::TMessage& message) override;

protected:
    virtual void PaintFace(cl::TCanvas& canvas);
    // A new one takes its name as its caption.
    void NameChanged(const cl::ustring& oldName) override;
    void Paint() override;
    void CreateHandleDone() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void FocusChanged(bool focused) override;
    void EnabledChanged() override;
    void ThemeChanged() override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyUp(WORD& key, cl::TShiftState shift) override;

private:
    void GlyphChanged();
    void ApplyTransparency(cl::TBitmap& bitmap) const;
    int ThemedState();
    void PaintClassicFace(cl::TCanvas& canvas, cl::TRect r);
    void PaintGlyphAndCaption(cl::TCanvas& canvas, cl::TBitmap& glyph, int w, int h);
    void PaintArrow(cl::TCanvas& canvas, int w, int h);
    void OpenTheme();
    void HandleDialogKey(cl::TMessage& m);
    void HandleDialogChar(cl::TMessage& m);
    void HandleFocusChanged(cl::TMessage& m);

    bool active_ = false;
    bool cancel_ = false;
    bool default_ = false;
    bool down_ = false;
    std::unique_ptr<cl::TBitmap> glyph_;
    int glyphSpacing_ = 3;
    std::unique_ptr<cl::TBitmap> grayGlyph_;
    TNxButtonLayout layout_ = blGlyphLeft;
    cl::TModalResult modalResult_ = cl::mrNone;
    bool showArrow_ = false;
    bool transparent_ = false;
    bool enableDblClick_ = true;
    ButtonBehaviour behaviour_{*this};
    std::unique_ptr<cl::TControlActionLink> actionLink_;
};

} // namespace nx
