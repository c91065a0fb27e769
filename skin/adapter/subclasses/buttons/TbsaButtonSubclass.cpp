/*
 * Draws a push button from a skin element and turns mouse and keyboard messages into the state
 * that picks its face. A message runs the button's own handling with drawing off, stores the
 * pressed or hot flag in the property store and asks for a refresh; Paint later reads the flags
 * back and chooses picture and caption colour from them. The flags must therefore be written
 * before the refresh.
 */
#include "skin/adapter/subclasses/buttons/TbsaButtonSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/Messages.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/model/faces/ButtonFace.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

namespace skinadapter {
namespace {

// The part of the skin picture to draw and the caption colour that goes with it.
struct ButtonFacePick {
    cl::TRect Source;
    cl::TColor Color = 0;
};

ButtonFacePick PickButtonFace(const skincore::TbsDataSkinButtonControl& e, const ButtonState& state) {
    // An empty rectangle means that the skin has no picture for that state; the chooser is told so
    // and can settle on another face.
    const ButtonFacePictures pictures{!e.ActiveSkinRect.IsEmpty(), !e.DownSkinRect.IsEmpty(),
                                      !e.FocusedSkinRect.IsEmpty(), !e.DisabledSkinRect.IsEmpty()};
    const ButtonFaceChoice choice = ChoosePushButtonFace(state, pictures);
    // Starts from the normal face and colour, which is why the Normal and None cases below change
    // nothing.
    ButtonFacePick pick{e.SkinRect, e.FontColor};
    switch (choice.Face) {
    case ButtonFace::Active:
        pick.Source = e.ActiveSkinRect;
        break;
    case ButtonFace::Down:
        pick.Source = e.DownSkinRect;
        break;
    case ButtonFace::Focused:
        pick.Source = e.FocusedSkinRect;
        break;
    case ButtonFace::Disabled:
        pick.Source = e.DisabledSkinRect;
        break;
    case ButtonFace::Normal:
    case ButtonFace::None:
        break;
    }
    // The colour is a choice separate from the picture, so the two can come from different states.
    // There is no colour case for the focused face.
    switch (choice.Color) {
    case ButtonFontColor::Active:
        pick.Color = e.ActiveFontColor;
        break;
    case ButtonFontColor::Down:
        pick.Color = e.DownFontColor;
        break;
    case ButtonFontColor::Disabled:
        pick.Color = e.DisabledFontColor;
        break;
    case ButtonFontColor::Normal:
        break;
    }
    return pick;
}

} // namespace

// Without an adapter the element name falls back to "resizebutton" and the height is left alone.
// Paint uses the same fallback, and the two must agree or the height would come from a different
// element than the face.
void TbsaButtonSubclass::SkinChange() {
    const TbsaSkinAdapter* adapter = Adapter();
    ButtonSkinChange(adapter ? adapter->ButtonSkinDataName() : cl::ustring(u"resizebutton"),
                     adapter && adapter->ButtonUseSkinSize());
}

void TbsaButtonSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const TbsaSkinAdapter* adapter = Adapter();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(
        skin, adapter ? adapter->ButtonSkinDataName() : cl::ustring(u"resizebutton"));
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    // Returning here leaves the buffer with just the parent's colour that it was cleared to.
    if (!e || !picture || e->SkinRect.IsEmpty()) return;
    // Done before the size is read, because it may change the control's height and the face must
    // be composed for the new one.
    KeepSkinHeight(e->Cut, e->SkinRect, adapter && adapter->ButtonUseSkinSize());
    const int width = ControlWidth();
    const int height = ControlHeight();
    const ButtonState state{Props().ReadBool(u"pressed"), IsMouseInControl(), IsFocused(), ControlEnabled()};
    const ButtonFacePick pick = PickButtonFace(*e, state);
    const skincore::TbsNinePieceCut& cut = e->Cut;
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    skincore::TbsBitmap face;
    face.SetSize(width, height);
    // The corner points were stored for the element's own size, so they are first moved to fit the
    // button's present size.
    skincore::CreateSkinImage(
        cut, skincore::ResizedDivision(stored, e->SkinRect.Width(), e->SkinRect.Height(), width, height), face,
        skincore::ViewOf(picture->Pixels()), pick.Source, width, height);
    if (e->ShowFocus && IsFocused()) {
        // The client piece grown with the button; the dots take the canvas's first ink.
        const cl::TRect& c = cut.ClRect;
        // Left and top stay, while right and bottom move by the growth. For an element of 60 by
        // 20, a button of 100 by 25 and a client piece (5, 3, 55, 17), the focus rectangle is (5,
        // 3, 95, 22).
        const cl::TRect focus =
            cl::Rect(c.Left, c.Top, c.Right + width - e->SkinRect.Width(), c.Bottom + height - e->SkinRect.Height());
        face.Canvas().Brush().SetStyle(cl::TBrushStyle::bsSolid);
        face.Canvas().Brush().SetColor(skin->SkinColors().FcBtnFace);
        skincore::DrawSkinFocusRect(face.Canvas(), focus);
    }
    // The caption is drawn on the canvas after the face is copied there; drawn earlier, it would
    // be covered.
    face.Draw(canvas.Handle(), 0, 0);
    cl::ustring caption = GetCaptionText();
    canvas.Font().SetColor(pick.Color);
    canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    // Leaves 4 pixels free, about 2 on either side of the centred text: a button 75 wide cuts its
    // caption to 71.
    skincore::CutTextToWidth(canvas, caption, width - 4);
    skincore::DrawCaptionCentered(canvas, caption, cl::Rect(0, 0, width, height));
}

// Expects both flags as they should stand after the message, and overwrites them even if the
// button's own handling changed something meanwhile.
void TbsaButtonSubclass::StateChange(cl::TMessage& message, bool pressed, bool mouseIn) {
    QuietDefault(message);
    Props().WriteBool(u"pressed", pressed);
    Props().WriteBool(u"mouseincontrol", mouseIn);
    RefreshControl();
    Handled = true;
}

void TbsaButtonSubclass::KeyMessage(cl::TMessage& message, bool down) {
    // Space sets the pressed and the hot flag together and its release clears both. Other keys do
    // not alter the face, so they go to the button without a repaint.
    if (message.WParam == VK_SPACE)
        StateChange(message, down, down);
    else
        CallDefaultProc(message);
    Handled = true;
}

void TbsaButtonSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case cl::CM_MOUSEENTER:
    case cl::CM_MOUSELEAVE:
        QuietDefault(message);
        Props().WriteBool(u"mouseincontrol", message.Msg == cl::CM_MOUSEENTER);
        RefreshControl();
        Handled = true;
        break;
    case WM_KEYDOWN:
        KeyMessage(message, true);
        break;
    case WM_KEYUP:
        KeyMessage(message, false);
        break;
    case WM_LBUTTONDOWN:
    // Windows sends the second press of a quick pair as a double click in place of a button-down,
    // so it has to count as a press too.
    case WM_LBUTTONDBLCLK:
        StateChange(message, true, true);
        break;
    case WM_LBUTTONUP:
        // The mouse position is judged before the button's own handling runs, since arguments are
        // evaluated before the call.
        StateChange(message, false, IsMouseInControl());
        break;
    // While the button is held, a move may take the mouse in or out of it, which Paint asks about.
    // Without a press, enter and leave messages are enough and no repaint is spent on each move.
    case WM_MOUSEMOVE:
        CallDefaultProc(message);
        if (Props().ReadBool(u"pressed")) RefreshControl();
        Handled = true;
        break;
    default:
        TbsaPaintedSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
