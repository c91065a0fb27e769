/*
 * Paints a toolbar window from the skin, with hot, pressed and greyed buttons. Paint draws the
 * panel and then each button: its face, its caption and its image. Images come from a private copy
 * of the bar's image list, renewed when the control or window is set, when an image message passes
 * through Dispatch, or at the next paint if the copy was marked as out of date. Mouse messages
 * keep the index of the button under the pointer, and PaintButton reads it to choose the hot face.
 */
#include "skin/adapter/subclasses/bars/TbsaToolBarSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

namespace skinadapter {
namespace {

// Width in pixels taken from the right end of a drop-down button; PaintFace places the arrow by it
// and PaintButton narrows the caption area by it, so both must use the same value.
constexpr int kToolArrowWidth = 13;
// The key without its top byte, because pixels are compared under the same mask after GDI has
// drawn on them.
constexpr std::uint32_t kToolGreyKey = skincore::TransparentKey & skincore::kRgbMask;

// The button's caption. The platform copies it whole, with no room given, so
// its length is asked first and the buffer made to fit.
cl::ustring ButtonText(HWND window, int command) {
    const auto id = static_cast<WPARAM>(command);
    const LRESULT length = ::SendMessageW(window, TB_GETBUTTONTEXTW, id, 0);
    if (length <= 0) return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const LRESULT copied = ::SendMessageW(window, TB_GETBUTTONTEXTW, id, reinterpret_cast<LPARAM>(buffer.data()));
    // The second answer is held to the room the first one made: a failure of -1 becomes 0 and
    // gives an empty text.
    const auto size = static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length));
    return cl::ustring(reinterpret_cast<const char16_t*>(buffer.data()), size);
}

} // namespace

// Besides drawing, this leaves the state's font colour on the canvas, and PaintButton draws the
// caption with it. Without the skin element neither a face nor an arrow is drawn.
void TbsaToolBarSubclass::PaintFace(cl::TCanvas& canvas, const cl::TRect& r, bool arrow, bool flat, bool pressed,
                                    bool hot) {
    skincore::TbsSkinData* skin = Skin();
    const TbsaSkinAdapter* adapter = Adapter();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(
        skin, adapter ? adapter->SpeedButtonSkinDataName() : cl::ustring(u"resizetoolbutton"));
    if (!e) return;
    cl::TRect source;
    cl::TColor color = e->FontColor;
    // Pressed takes the down picture. If the skin has none, a pressed button falls through to the
    // active picture, and to the normal one if that is missing too. An idle button on a flat bar
    // gets no face at all, so the bar's background shows.
    if (pressed && !e->DownSkinRect.IsEmpty()) {
        source = e->DownSkinRect;
        color = e->DownFontColor;
    } else if ((!pressed && !hot) || e->ActiveSkinRect.IsEmpty()) {
        if (!flat) source = e->SkinRect;
    } else {
        source = e->ActiveSkinRect;
        color = e->ActiveFontColor;
    }
    canvas.Font().SetColor(color);
    if (!source.IsEmpty()) DrawElementFace(canvas.Handle(), skin, *e, source, r);
    if (arrow)
        skincore::DrawArrow(canvas, cl::Rect(r.Right - kToolArrowWidth, r.Top, r.Right, r.Bottom), color,
                            skincore::ArrowDirection::Down);
}

void TbsaToolBarSubclass::AttachControl(cl::TControl* control) {
    // The base class goes first, so that the window is known when the image list is asked for.
    TbsaPaintedSubclass::AttachControl(control);
    RenewImageList();
}

void TbsaToolBarSubclass::SetHandle(HWND window) {
    TbsaPaintedSubclass::SetHandle(window);
    RenewImageList();
}

// A control hooked before its window was made is copied once its window stands.
void TbsaToolBarSubclass::InitSkin() {
    if (!imagesTaken_) RenewImageList();
}

// Messages pass unseen while the adapter has no skin: the bar's list is
// copied again when it is next painted.
void TbsaToolBarSubclass::Unskin() {
    imagesTaken_ = false;
}

void TbsaToolBarSubclass::RenewImageList() {
    const HWND window = WindowHandle();
    if (!window) return;
    // Set even when the bar has no list, so that Paint does not ask again each time. Without a
    // window the flag stays as it was and a later call can still take the copy.
    imagesTaken_ = true;
    const auto list = reinterpret_cast<HIMAGELIST>(::SendMessageW(window, TB_GETIMAGELIST, 0, 0));
    // The copy belongs to images_ and does not follow later changes to the bar's own list, which
    // is why Dispatch watches the messages that change it.
    images_.Reset(list ? ::ImageList_Duplicate(list) : nullptr);
}

void TbsaToolBarSubclass::PaintImage(cl::TCanvas& canvas, int image, const cl::TRect& r, bool enabled) {
    const HIMAGELIST list = images_.Get();
    if (!list || image < 0) return;
    if (enabled) {
        ::ImageList_Draw(list, image, canvas.Handle(), r.Left, r.Top, ILD_TRANSPARENT);
        return;
    }
    // Greyed through a key colour, so that what the image leaves out stays see-through.
    skincore::TbsBitmap grey;
    grey.SetSize(r.Width(), r.Height());
    grey.Clear(skincore::TransparentKey);
    ::ImageList_Draw(list, image, grey.Canvas().Handle(), 0, 0, ILD_TRANSPARENT);
    for (int y = 0; y < grey.Height(); ++y) {
        for (int x = 0; x < grey.Width(); ++x) {
            skincore::TbsColor* pixel = grey.PixelPtr(x, y);
            const std::uint32_t c = *pixel & skincore::kRgbMask;
            // Pixels the image did not touch still hold the key colour; they get the full key
            // value back, top byte included, so that they count as transparent when drawn.
            if (c == kToolGreyKey) {
                *pixel = skincore::TransparentKey;
                continue;
            }
            // The weights add up to 256, so the shift by 8 keeps the result within 0 to 255 and it
            // cannot spill into the next byte. White stays 255; 255 in bits 16 to 23 alone gives
            // 61 * 255 >> 8 = 60.
            const std::uint32_t g = (61 * ((c >> 16) & 0xFF) + 174 * ((c >> 8) & 0xFF) + 21 * (c & 0xFF)) >> 8;
            *pixel = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
    grey.SetTransparent(true);
    grey.Draw(canvas, r.Left, r.Top);
}

void TbsaToolBarSubclass::PaintButton(cl::TCanvas& canvas, int index, bool flat) {
    const HWND window = WindowHandle();
    TBBUTTON button{};
    RECT item{};
    if (!::SendMessageW(window, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button))) return;
    ::SendMessageW(window, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (button.fsState & TBSTATE_HIDDEN) return;
    cl::TRect r = cl::Rect(item.left, item.top, item.right, item.bottom);
    const bool enabled = (button.fsState & TBSTATE_ENABLED) != 0;
    // A checked button looks the same as one held down, and it does not turn hot under the mouse.
    const bool pressed = (button.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED)) != 0;
    const bool hot = !pressed && enabled && index == hotButton_ && mouseIn_;
    skincore::TbsSkinData* skin = Skin();
    if (button.fsStyle & BTNS_SEP) {
        // A separator is a groove 2 pixels wide in its middle: left 50 and width 8 give 53 to 55.
        // Shadow comes before highlight here, so it looks sunken.
        const int c = r.Left + r.Width() / 2;
        skincore::DrawFrame3D(canvas, cl::Rect(c - 1, r.Top, c + 1, r.Bottom), skin->SkinColors().FcBtnShadow,
                              skin->SkinColors().FcBtnHighLight);
        return;
    }
    // A whole drop-down is one face with the arrow on it; a split one gets two faces side by side.
    // In both cases r then loses the arrow's width, so that image and caption are centred in what
    // remains.
    if (button.fsStyle & BTNS_WHOLEDROPDOWN) {
        PaintFace(canvas, r, true, flat, pressed, hot);
        r.Right -= kToolArrowWidth;
    } else if (button.fsStyle & BTNS_DROPDOWN) {
        PaintFace(canvas, cl::Rect(r.Left, r.Top, r.Right - kToolArrowWidth, r.Bottom), false, flat, pressed, hot);
        PaintFace(canvas, cl::Rect(r.Right - kToolArrowWidth, r.Top, r.Right, r.Bottom), true, flat, pressed, hot);
        r.Right -= kToolArrowWidth;
    } else {
        PaintFace(canvas, r, false, flat, pressed, hot);
    }
    // Must come after PaintFace, which sets the font colour for the button's state.
    if (!enabled) canvas.Font().SetColor(skin->SkinColors().FcBtnShadow);
    const cl::ustring text = ButtonText(window, button.idCommand);
    int iw = 0;
    int ih = 0;
    // With no copied list or no image index the size stays 0, which keeps the caption centred and
    // skips the image at the end.
    if (images_ && button.iBitmap >= 0) ::ImageList_GetIconSize(images_.Get(), &iw, &ih);
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    const bool list_style = (style & TBSTYLE_LIST) != 0;
    const bool showText = !text.empty() && (flat || list_style);
    const int tw = showText ? skincore::WideTextWidth(canvas, text) : 0;
    const int th = showText ? skincore::WideTextHeight(canvas, text) : 0;
    cl::TPoint image{r.Left + (r.Width() - iw) / 2, r.Top + (r.Height() - ih) / 2};
    cl::TPoint caption{r.Left + (r.Width() - tw) / 2, r.Top + (r.Height() - th) / 2};
    // On a flat bar the image sits above the caption, each moved by half the other's height. In a
    // button 40 high with an image of 16 and text of 14, the image moves from 12 to 5 and the
    // caption from 13 to 21, just below it.
    if (showText && iw > 0 && flat) {
        caption.Y += ih / 2;
        image.Y -= th / 2;
    } else if (showText && iw > 0 && list_style) {
        // Here the caption stands to the right of the image: at width 100 with an image of 16 and
        // text of 40, the image starts at 22 and the caption at 38.
        caption.X += iw / 2;
        image.X -= tw / 2;
    }
    if (showText) {
        canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
        skincore::DrawCaptionCentered(canvas, text, cl::Rect(caption.X, caption.Y, caption.X + tw, caption.Y + th));
    }
    if (iw > 0) PaintImage(canvas, button.iBitmap, cl::Bounds(image.X, image.Y, iw, ih), enabled);
}

void TbsaToolBarSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const int w = ControlWidth();
    const int h = ControlHeight();
    const TbsaSkinAdapter* adapter = Adapter();
    const auto* panel = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(
        skin, adapter ? adapter->ToolBarSkinDataName() : cl::ustring(u"resizetoolpanel"));
    // A missing panel element leaves out the background but not the buttons.
    if (panel && w > 0 && h > 0)
        FillElementBackground(canvas.Handle(), skin,
                              {panel->PictureIndex, panel->SkinRect, &panel->Cut, panel->BGPictureIndex},
                              cl::Rect(0, 0, w, h), {w, h});
    const HWND window = WindowHandle();
    if (!imagesTaken_) RenewImageList();
    if (Control()) canvas.Font().Assign(Control()->Font());
    const bool flat = (::GetWindowLongPtrW(window, GWL_STYLE) & TBSTYLE_FLAT) != 0;
    const int count = static_cast<int>(::SendMessageW(window, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) PaintButton(canvas, i, flat);
}

void TbsaToolBarSubclass::MouseMove(cl::TMessage& message) {
    const HWND window = WindowHandle();
    const POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    const int count = static_cast<int>(::SendMessageW(window, TB_BUTTONCOUNT, 0, 0));
    // Stays -1 when the pointer is over no button; the loop stops at the first button that
    // contains the point.
    int hit = -1;
    for (int i = 0; i < count && hit < 0; ++i) {
        RECT item{};
        ::SendMessageW(window, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        if (::PtInRect(&item, point)) hit = i;
    }
    // Moves within the same button end here, so the bar is not repainted for every mouse message.
    if (hit == hotButton_) return;
    hotButton_ = hit;
    mouseIn_ = true;
    RefreshControl();
}

void TbsaToolBarSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        MouseMove(message);
        break;
    case cl::CM_MOUSEENTER:
    case cl::CM_MOUSELEAVE:
        CallDefaultProc(message);
        mouseIn_ = message.Msg == cl::CM_MOUSEENTER;
        // Forgetting the button on leaving keeps it from lighting up again when the mouse comes
        // back in over another one.
        if (!mouseIn_) hotButton_ = -1;
        RefreshControl();
        Handled = true;
        break;
    case WM_SIZE:
        // The buttons' rectangles are read while painting, so the default procedure must lay them
        // out before the refresh.
        CallDefaultProc(message);
        Handled = true;
        RefreshControl();
        break;
    // Other images given to the bar, or images added to its list: a new copy.
    case TB_SETIMAGELIST:
    case TB_ADDBITMAP:
    case TB_REPLACEBITMAP:
    case TB_LOADIMAGES:
        // The bar has to take the new images first; a copy made before this call would still hold
        // the old ones.
        CallDefaultProc(message);
        Handled = true;
        RenewImageList();
        RefreshControl();
        break;
    default:
        TbsaPaintedSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
