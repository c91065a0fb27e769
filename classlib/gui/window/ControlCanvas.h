// The canvas of a control. While the control paints, it borrows the paint DC
// (SetHandle); outside painting, asking for Handle takes a DC of the control's
// window (a windowless control: of its parent, moved to the control's origin
// and clipped to its bounds), which FreeHandle gives back.
#pragma once

#include "classlib/gui/graphics/Canvas.h"
#include "classlib/gui/handles/ClientDC.h"

#include <windows.h>

#include <optional>

namespace cl {

class TControl;

class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control = nullptr) : control_(control) {}
    ~TControlCanvas() override;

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

// A canvas over a DC someone else owns, for the span of one drawing job: the
// font, pen and brush are deselected before the DC goes back.
class BorrowedCanvas : public TCanvas {
public:
    explicit BorrowedCanvas(HDC dc) { SetHandle(dc); }
    ~BorrowedCanvas() override { SetHandle(nullptr); }
};

} // namespace cl
