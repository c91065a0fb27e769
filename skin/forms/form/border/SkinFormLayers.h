// The skinned form's layered border kept with the form: when the skin's
// layered border is in use, shown and hidden with the form, following its
// moves and activation, held back during a smart show and brought above the
// application's other forms again after the tray; the form's bounds kept
// across a change of skin or of the border; and the form animation's and the
// skin data's messages about it.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "skin/forms/frame/layer/OldFormBounds.h"

#include <windows.h>

#include <functional>
#include <utility>

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsBusinessSkinForm;

// What the layers need of the form beyond its public face: the form itself,
// gone (nullptr) once it is being freed.
struct LayersForm {
    std::function<cl::TCustomForm*()> Form;
};

class SkinFormLayers {
public:
    SkinFormLayers(TbsBusinessSkinForm& owner, LayersForm form) noexcept : owner_(owner), form_(std::move(form)) {}

    // No layered border for this form, whatever the skin says.
    bool AlwaysDisableLayeredFrames() const noexcept { return alwaysDisable_; }
    void SetAlwaysDisableLayeredFrames(bool value) noexcept { alwaysDisable_ = value; }
    // The form shows a skin's preview: it always looks active, has no layered
    // border and lights no caption button under the pointer.
    bool PreviewMode() const noexcept { return previewMode_; }
    void SetPreviewMode(bool value) noexcept { previewMode_ = value; }
    // A show animation of the form is running: the border waits for its end.
    bool SmartShowRunning() const noexcept { return smartShow_; }

    // The skin data's and the form animation's messages about the layered
    // border and the form's show; false for any other message.
    bool HandleMessage(cl::TMessage& message);
    void WindowPosChanged(const WINDOWPOS& pos);
    void ActivationChanged(bool active);
    // The main form's layered border came up again: the other forms the user
    // sees are shown again, so they stay above its strips.
    void CheckAppLayeredBorders();
    // The bounds before a change of skin or layered border, and after it: the
    // form with its full border takes the place the form had with or without
    // one before the change.
    void SaveOldBounds();
    void RestoreOldBounds();

private:
    void ChangeLayeredBorders();
    void ShowAfterTray();
    void EndSmartShow();
    bool IsOtherPlainForm(cl::TCustomForm& other) const;

    TbsBusinessSkinForm& owner_;
    LayersForm form_;
    bool alwaysDisable_ = false;
    bool previewMode_ = false;
    bool smartShow_ = false;
    skinframe::OldFormBounds oldFormBounds_;
};

} // namespace skinforms
