// The skinning component's window procedure: one switch that answers each
// message once, through its typed view, by a handler that asks the form's
// parts in a fixed order and calls the procedure below the component where
// the form must still see the message. A hit test asks the quick buttons, the
// caption buttons, the layered border and then the frame's portable hit test.
// The skin-change messages re-skin the form and tell its skinned controls and
// skin components; a close that arrives inside a handler waits for it.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcChain.h"

#include <functional>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class TbsBusinessSkinForm;

class SkinFormMessages {
public:
    explicit SkinFormMessages(TbsBusinessSkinForm& owner) noexcept : owner_(owner) {}
    SkinFormMessages(const SkinFormMessages&) = delete;
    SkinFormMessages& operator=(const SkinFormMessages&) = delete;

    void SkinFormWindowProc(cl::TMessage& message, const cl::TWndMethod& oldProc);
    // The procedure below sees the message; false when that freed the component.
    bool PassOn(cl::TMessage& message, const cl::TWndMethod& oldProc);

private:
    void DispatchSkinMessage(cl::TMessage& message, const cl::TWndMethod& oldProc);
    bool DispatchFrameMessage(cl::TMessage& message, const cl::TWndMethod& oldProc);
    bool DefersClose(const cl::TMessage& message) const noexcept;
    static bool PlatformFrameMessage(unsigned msg) noexcept;
    void HandleChangeSkinnableForm(const cl::TMessage& message);
    void CloseSkinMenusOn(const cl::TMessage& message);
    void CancelModeSkinControls();
    void HandleNCCalcSize(cl::TWMNCCalcSize view);
    void HandleNCPaint(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleNCActivate(cl::TWMNCActivate view);
    void HandleSetText(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandlePaintSkinToDC(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleEraseBackground(cl::TWMEraseBkgnd view);
    void HandleSyncPaint(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleMouseActivate(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleSysCommand(cl::TWMSysCommand view, const cl::TWndMethod& oldProc);
    void HandleKeyMenu(cl::TWMSysCommand view, const cl::TWndMethod& oldProc);
    void HandleLayersMessage(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleShowWindow(cl::TWMShowWindow view, const cl::TWndMethod& oldProc);
    void HandleWindowPosChanged(cl::TWMWindowPosMsg view, const cl::TWndMethod& oldProc);
    void HandleDestroy(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleTimer(cl::TWMTimer view, const cl::TWndMethod& oldProc);
    void HandleSize(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleSizeMove(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleMoving(cl::TWMMoving view, const cl::TWndMethod& oldProc);
    void HandleGetMinMaxInfo(cl::TWMGetMinMaxInfo view);
    void HandleSkinMessage(cl::TMessage& message);
    void HandleBeforeChange(skincore::TbsSkinData* skin);
    void HandleChange(skincore::TbsSkinData* skin);

    TbsBusinessSkinForm& owner_;
    int procDepth_ = 0; // nested calls of the window procedure running now
    bool inCloseCommand_ = false; // the innermost call running now is a close command
    bool closeDeferred_ = false; // a close arrived inside a handler
};

} // namespace skinforms
