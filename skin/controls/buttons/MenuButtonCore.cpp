/*
 * The part that menu buttons share: where the track (the menu arrow's area) lies, whether a point
 * falls on it, opening the menus, and the faces drawn with a track. ReadSkin must run after the
 * binding finds its element, because TrackRect and DrawTrackedFace work from the rectangle it
 * stores. Pictures, caption and glyph come from the button core, and the track is composed around
 * or over them.
 */
#include "skin/controls/buttons/MenuButtonCore.h"

#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/buttons/ImagesMenuFace.h"
#include "skin/controls/buttons/MenuButtonDrawing.h"
#include "skin/controls/buttons/SkinButtonCore.h"
#include "skin/controls/model/MenuButtonLook.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

namespace skincontrols {

void MenuButtonCore::SetTrackButtonMode(bool value) {
    trackButtonMode_ = value;
    if (!binding_.HasElement()) control_.Invalidate();
}

void MenuButtonCore::ReadSkin() {
    if (const auto* e = binding_.ElementAs<skincore::TbsDataSkinMenuButtonControl>())
        trackButtonRect_ = e->TrackButtonRect;
}

cl::TRect MenuButtonCore::TrackRect() const {
    const cl::TSize size{control_.Width(), control_.Height()};
    // The stored rectangle is in the skin picture's coordinates, so it moves with the edge that
    // grows. With an 80 wide picture, a track from 60 to 80 and a 120 wide button, it shifts by 40
    // to lie from 100 to 120.
    cl::TRect moved = trackButtonRect_;
    const skinmodel::ElementSizing& sizing = binding_.Sizing();
    const cl::TRect skinRect = sizing.Cut().SkinRect;
    if (sizing.Mode() == skinmodel::ResizeMode::Horizontal)
        moved = cl::OffsetRect(moved, size.cx - skinRect.Width(), 0);
    if (sizing.Mode() == skinmodel::ResizeMode::Vertical) moved = cl::OffsetRect(moved, 0, size.cy - skinRect.Height());
    return skinmodel::MenuTrackRect(size, binding_.HasElement(), binding_.SkinDataName(), moved);
}

bool MenuButtonCore::CanMenuTrack(cl::TPoint p, const cl::TRect& track) const {
    return skinmodel::CanMenuTrack(popup_.Get() != nullptr || button_.SkinImagesMenu() != nullptr, trackButtonMode_,
                                   track, p);
}

// With both menus set, onShow may be raised twice, once before each menu.
bool MenuButtonCore::TrackMenu(const cl::TNotifyEvent& onShow) {
    return DropButtonMenus(control_, popup_.Get(), button_.SkinImagesMenu(),
                           [this, &onShow] { cl::CallOutLast(onShow, &control_); });
}

void MenuButtonCore::DrawOwnFace(skincore::TbsBitmap& target, bool tracked, bool down, bool mouseIn,
                                 const std::function<void(const cl::TRect& area)>& marker) {
    const cl::ustring& name = binding_.SkinDataName();
    const cl::TSize size{control_.Width(), control_.Height()};
    const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(tracked, down, mouseIn);
    const bool stretched = name == u"toolbutton" || name == u"bigtoolbutton";
    ComposeMenuFace(target, binding_, button_.Rects(), look, trackButtonMode_, size, stretched);
    // Sized() answers for the size last calculated, so it is calculated for the whole control
    // before the client rectangle is read.
    binding_.Sizing().CalcSize(size);
    cl::TRect client = binding_.Sizing().Sized().ClRect;
    // The marker gets the strip at the client's right end and the caption and glyph get the rest,
    // so the client is narrowed only after the marker is drawn.
    marker(cl::Rect(client.Right - skinmodel::kMenuTrackWidth, client.Top, client.Right, client.Bottom));
    client.Right -= skinmodel::kMenuTrackWidth;
    // A pressed look passes both flags as true and a hot one only the second, in keeping with
    // ButtonFace, where pressed counts only under the mouse.
    button_.DrawFaceContent(target, client, look.Font == skinmodel::PartLook::Down,
                            look.Font != skinmodel::PartLook::Normal);
}

// False means nothing was drawn and the caller still has to paint the face.
bool MenuButtonCore::DrawTrackedFace(skincore::TbsBitmap& target, bool tracked) {
    const skincore::TbsSkinPicture* picture = binding_.Picture();
    const skinmodel::StateRects& rects = button_.Rects();
    if (!tracked || !trackButtonMode_ || trackButtonRect_.IsEmpty() || rects.DownSkinRect.IsEmpty() ||
        picture == nullptr)
        return false;
    // The whole button is drawn hot first and the pressed track over it; the other way round the
    // hot picture would cover the track. trackButtonRect_ gives the track in the skin picture,
    // TrackRect() its place on the control.
    button_.DrawButtonImage(target, MenuPartRect(rects, skinmodel::PartLook::Hot), false, true);
    DrawPressedTrackPart(target, *picture, rects, trackButtonRect_, TrackRect());
    return true;
}

} // namespace skincontrols
