// The frozen picture that covers an inactive form's client area while its
// skinning component shows the inactive effect: the client as it was, dimmed
// through the form's background or blurred. One panel serves one inactive
// period; the component frees it when the form is activated again.
#pragma once

#include "classlib/gui/window/TCustomControl.h"

#include <memory>

namespace cl {
class TCustomForm;
}

namespace skincore {
class TbsBitmap;
}

namespace skinforms {

enum class TbsClientInActiveEffect { bsieSemiTransparent, bsieBlur };

class TbsClientInActivePanel : public cl::TCustomControl {
    CL_CLASS(TbsClientInActivePanel, cl::TCustomControl)
public:
    explicit TbsClientInActivePanel(cl::TComponent* owner = nullptr);
    ~TbsClientInActivePanel() override;

    // Covers the form's client area with its picture; nothing for a form that
    // is not shown or has no client area.
    void ShowPanel(cl::TCustomForm* form, TbsClientInActiveEffect effect);
    void HidePanel();
    // The frozen picture; nullptr while hidden.
    const skincore::TbsBitmap* Buffer() const noexcept { return buffer_.get(); }

protected:
    void Paint() override;
    void WndProc(cl::TMessage& message) override;

private:
    void Capture(cl::TCustomForm& form, int width, int height);
    void BlendWithBackground(cl::TCustomForm& form, int width, int height);

    std::unique_ptr<skincore::TbsBitmap> buffer_;
};

} // namespace skinforms
