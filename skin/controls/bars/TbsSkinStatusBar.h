// The skinned status bar: a panel on the "statusbar" element, aligned to the
// bottom of its form, with an optional size grip at its right end that sizes
// the window: the skin's grip picture, or diagonal lines without one.
#pragma once

#include "skin/controls/model/bars/StatusBarGrip.h"
#include "skin/controls/panels/TbsSkinPanel.h"

namespace skincontrols {

class TbsSkinStatusBar : public TbsSkinPanel {
    CL_CLASS(TbsSkinStatusBar, TbsSkinPanel)
public:
    explicit TbsSkinStatusBar(cl::TComponent* owner = nullptr);

    bool SizeGrip() const noexcept { return sizeGrip_; }
    void SetSizeGrip(bool value);
    bool ShowGrip() const noexcept { return showGrip_; }
    void SetShowGrip(bool value);
    // Where the grip lies and the client area it leaves; only meaningful
    // while GripShown().
    skinmodel::StatusBarGrip Grip();
    bool GripShown() const noexcept { return sizeGrip_ && showGrip_; }

    // The bar's windowed skinned children take the same skin.
    void SetSkinData(skincore::TbsSkinData* value) override;
    void WndProc(cl::TMessage& message) override;

protected:
    void AdjustClientRect(cl::TRect& rect) override;
    void GetSkinData() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;

private:
    void DrawGripLines(cl::TCanvas& canvas, cl::TColor light, cl::TColor dark);
    void DrawGripPicture(skincore::TbsBitmap& target);
    // The hit code of a screen point on the grip.
    LRESULT GripHitTest(LPARAM point);

    bool sizeGrip_ = false;
    bool showGrip_ = true;
    cl::TRect gripperRect_;
    bool gripperTransparent_ = false;
    cl::TColor gripperTransparentColor_ = 0xFF00FF;
};

} // namespace skincontrols
