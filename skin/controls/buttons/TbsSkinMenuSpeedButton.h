// The skinned tool button that opens a menu, the windowless twin of the menu
// button: the whole button or, with TrackButtonMode, its track part opens the
// menu through the popup interface; the menu engine's close message reaches
// it through the control. It leaves the menu up and not hot, wherever the
// pointer is, until the pointer next enters. The popup menu is not owned.
#pragma once

#include "skin/controls/buttons/MenuButtonCore.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/model/MenuButtonLook.h"
#include "skin/core/drawing/ArrowDirection.h"

namespace skincontrols {

class SkinMenuPopup;

class TbsSkinMenuSpeedButton : public TbsSkinSpeedButton {
    CL_CLASS(TbsSkinMenuSpeedButton, TbsSkinSpeedButton)
public:
    explicit TbsSkinMenuSpeedButton(cl::TComponent* owner = nullptr);

    bool TrackButtonMode() const noexcept { return menu_.TrackButtonMode(); }
    void SetTrackButtonMode(bool value) { menu_.SetTrackButtonMode(value); }
    // The new style: the face and the track strip from the skin's resize
    // button elements, the strip at the right or the bottom.
    bool NewStyle() const noexcept { return newStyle_; }
    // On also takes the element "resizetoolbutton".
    void SetNewStyle(bool value);
    enum class TrackPosition { Right, Bottom };
    TrackPosition GetTrackPosition() const noexcept { return trackPosition_; }
    void SetTrackPosition(TrackPosition value);
    // A plain arrow in the font colour instead of the menu marker, pointing
    // ArrowType's way (the tabs bar's scroll buttons).
    bool DrawStandardArrow = false;
    skincore::ArrowDirection ArrowType = skincore::ArrowDirection::Down;
    SkinMenuPopup* SkinPopupMenu() const noexcept { return menu_.Popup(); }
    // Not owned; must outlive the button or be set back to nullptr.
    void SetSkinPopupMenu(SkinMenuPopup* value) { menu_.SetPopup(value); }

    cl::TNotifyEvent OnShowTrackMenu{u"OnShowTrackMenu"};
    cl::TNotifyEvent OnHideTrackMenu{u"OnHideTrackMenu"};

    cl::TRect TrackRect() const { return menu_.TrackRect(); }
    virtual bool CanMenuTrack(int x, int y) const;
    virtual void TrackMenu();

    void WndProc(cl::TMessage& message) override;

protected:
    void ImagesMenuClosed() override;
    void GetSkinData() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) override;
    void PaintContentOnly() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void MenuClosed();
    void DrawMarker(skincore::TbsBitmap& target, const cl::TRect& area, bool down, bool mouseIn, bool flat);
    // Idle and transparent, straight over the parent: the element's flat
    // marker (its normal one for want of it), else an arrow.
    void DrawIdleMarker(cl::TRect area);
    // The strip kMenuTrackWidth wide at the right, or high at the bottom.
    cl::TRect TrackStrip() const;
    // The element's own track part serves unless it is one of the resize or
    // tool buttons, which have none.
    bool ElementTrack() const;
    void DrawNewStyleButtonImage(skincore::TbsBitmap& target, bool down, bool mouseIn);
    void DrawNewStyleDefaultImage(skincore::TbsBitmap& target);

    MenuButtonCore menu_{*this, Binding(), Core()};
    bool newStyle_ = false;
    TrackPosition trackPosition_ = TrackPosition::Right;
};

} // namespace skincontrols
