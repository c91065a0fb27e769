// TNxLabel: a label that places itself at a side or corner of another control
// (its associate), inside or outside it, and follows it when it moves or is
// resized. It watches the associate through its own link in the associate's
// window-procedure chain, so hooks others install before or after it keep
// working when the label lets go. The associate is not owned; the margins are.
#pragma once

#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "controls/common/ControlGeometry.h"
#include "controls/common/TMargins.h"

#include <memory>

namespace nx {

class TNxLabel : public cl::TLabel {
    CL_CLASS(TNxLabel, cl::TLabel)
public:
    explicit TNxLabel(cl::TComponent* owner = nullptr);
    ~TNxLabel() override;

    cl::TControl* Associate() const noexcept { return link_.Target(); }
    // The label itself or the current associate change nothing.
    void SetAssociate(cl::TControl* control);
    THorizontalPosition HorizontalPosition() const noexcept { return horizontalPosition_; }
    void SetHorizontalPosition(THorizontalPosition value);
    TVerticalPosition VerticalPosition() const noexcept { return verticalPosition_; }
    void SetVerticalPosition(TVerticalPosition value);
    bool InnerHorizontal() const noexcept { return innerHorizontal_; }
    void SetInnerHorizontal(bool value);
    bool InnerVertical() const noexcept { return innerVertical_; }
    void SetInnerVertical(bool value);
    TMargins& InnerMargins() noexcept { return *innerMargins_; }

    // Copies the other label's placement, the margins as values; the
    // associate stays.
    void Assign(const cl::TPersistent* source) override;
    void WndProc(cl::TMessage& message) override;

protected:
    void Teardown() override;

private:
    void Reposition();

    bool innerHorizontal_ = true;
    bool innerVertical_ = false;
    std::unique_ptr<TMargins> innerMargins_;
    THorizontalPosition horizontalPosition_ = hpLeft;
    TVerticalPosition verticalPosition_ = vpTop;
    cl::WindowProcLink link_; // to the associate (not owned), dropped when it goes
};

} // namespace nx
