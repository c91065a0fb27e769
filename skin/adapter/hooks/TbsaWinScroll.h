// The window that covers one of a control's platform scroll bars and draws
// the skinned bar there: a sibling of the control, above it, that lets the
// mouse through to the control below. Owned by its scroll subclass object,
// which it tells when its parent frees it first.
#pragma once

#include "classlib/gui/window/TCustomControl.h"

namespace skinadapter {

class TbsaScrollSubclass;

class TbsaWinScroll : public cl::TCustomControl {
    CL_CLASS(TbsaWinScroll, cl::TCustomControl)
public:
    TbsaWinScroll(TbsaScrollSubclass* subclass, bool vertical);
    ~TbsaWinScroll() override;

    bool Vertical() const noexcept { return vertical_; }
    // The subclass object is gone; nothing to draw or tell any more.
    void Unlink() noexcept { subclass_ = nullptr; }

protected:
    void Paint() override;
    void WndProc(cl::TMessage& message) override;

private:
    TbsaScrollSubclass* subclass_; // not owned: the owner
    bool vertical_;
};

} // namespace skinadapter
