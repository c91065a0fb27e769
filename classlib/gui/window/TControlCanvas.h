// The canvas of a control. While the control paints, it borrows the paint DC
// (BindPaintDC); outside painting, asking for Handle takes a DC of the control's
// window (a windowless control: of its parent, moved to the control's origin
// and clipped to its bounds), which FreeHandle gives back.
#pragma once

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"

#include <windows.h>

#include <optional>

namespace cl {

class TControl;

class TControlCanvas : public TCanvas {
public:
    // The paint DC lent to the canvas for one paint, with the control's font;
    // windowed and windowless controls bind alike. The DC goes back and the
    // canvas is unlocked when the binding ends.
    class PaintBinding {
    public:
        PaintBinding(TControlCanvas& canvas, HDC dc);
        PaintBinding(const PaintBinding&) = delete;
        PaintBinding& operator=(const PaintBinding&) = delete;
        ~PaintBinding();

    private:
        TControlCanvas& canvas_;
    };

    explicit TControlCanvas(TControl* control = nullptr) : control_(control) {}
    ~TControlCanvas() override;

    [[nodiscard]] PaintBinding BindPaintDC(HDC dc) { return PaintBinding(*this, dc); }

    TControl* Control() const noexcept { return control_; }
    void SetControl(TControl* control);
    // Gives back a DC the canvas took for itself (a borrowed one just goes).
    void FreeHandle() noexcept;

protected:
    void CreateHandle() override;

private:
    TControl* control_; // not owned
    std::optional<ClientDC> ownDC_;
};

// Moves a canvas over the parent's surface onto a windowless child: origin at
// the child's top-left, clip inside its bounds. A saved state undoes it.
void EnterControlSurface(TCanvas& canvas, const TControl& control);

// A canvas over a DC someone else owns, for the span of one drawing job: the
// font, pen and brush are deselected before the DC goes back.
class BorrowedCanvas : public TCanvas {
public:
    explicit BorrowedCanvas(HDC dc) { SetHandle(dc); }
    ~BorrowedCanvas() override { SetHandle(nullptr); }
};

} // namespace cl
