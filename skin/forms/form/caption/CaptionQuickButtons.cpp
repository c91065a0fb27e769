/*
 * Lays out, paints and tracks the row of quick buttons in a form's caption. Layout stores the
 * caption's rectangle, the divider and each button's ItemRect, and both painting and hit testing
 * read them, so it has to run first and again when the caption changes. The mouse state is three
 * indices, hot_, held_ and menu_, with -1 for none; the items' Active and Down flags carry it to
 * the drawing code. Click handlers and menus may destroy the form, so the calls out are guarded by
 * life_ or made last.
 */
#include "skin/forms/form/caption/CaptionQuickButtons.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/forms/form/caption/CaptionEffects.h"
#include "skin/forms/form/caption/CaptionTitleObject.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/frame/caption/QuickButtonLayout.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace skinforms {

namespace {

constexpr int kQuickDividerInset = 3; // from the caption's left end
constexpr int kBandRowInset = 5; // a row without a divider, in the layered band

// Hidden items get a slot too, so that one index means the same button in the items, the slots and
// the rectangles.
std::vector<skinframe::QuickButtonSlot> QuickSlotsOf(const TbsQuickButtonItems& items) {
    std::vector<skinframe::QuickButtonSlot> slots;
    for (int i = 0; i < items.Count(); ++i) {
        const TbsQuickButtonItem& item = *items.Button(i);
        slots.push_back({item.Visible(), item.Enabled()});
    }
    return slots;
}

// The skin's background of a quick button under the mouse: its own element,
// else the resizable tool button's; nullptr when the skin has neither.
const skincore::TbsDataSkinButtonControl* QuickButtonElement(const skincore::TbsSkinData& skin) {
    for (const char16_t* name : {u"officequickbutton", u"resizetoolbutton"})
        if (const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(&skin, name)) return e;
    return nullptr;
}

void DrawQuickBackground(skincore::TbsBitmap& top, const skincore::TbsSkinData& skin, const TbsQuickButtonItem& item) {
    const skincore::TbsDataSkinButtonControl* e = QuickButtonElement(skin);
    // The picture list is indexed directly below, so the index is checked against its bounds here.
    if (!e || e->PictureIndex < 0 || e->PictureIndex >= skin.FActivePictures.Count()) return;
    const cl::TRect& source = item.Down ? e->DownSkinRect : e->ActiveSkinRect;
    if (source.IsEmpty()) return;
    skincore::TbsBitmap background;
    background.SetSize(item.ItemRect.Width(), item.ItemRect.Height());
    skincore::CreateStretchImage(background, skincore::ViewOf(skin.FActivePictures[e->PictureIndex]->Pixels()), source,
                                 e->Cut.ClRect, true);
    background.Draw(top, item.ItemRect.Left, item.ItemRect.Top);
}

} // namespace

TbsQuickButtonItem& CaptionQuickButtons::Item(int index) const {
    return *items_.Button(index);
}

int CaptionQuickButtons::Count() const {
    return items_.Count();
}

// Guards the uses of images_: the layout, size and drawing entry points return early when this is
// false.
bool CaptionQuickButtons::InUse() const {
    return images_ != nullptr && items_.Count() > 0;
}

// The divider is the title's: its element is the skin's caption object.
void CaptionQuickButtons::FindDivider(const CaptionTitleObject& title, const skincore::TbsSkinData* skin,
                                      bool formActive) {
    // Everything is reset first, so that no pointer into an earlier skin survives an early return.
    // Afterwards a divider_ that isn't empty means that caption_ and dividerPicture_ are both set,
    // which ForEachDividerPixel relies on.
    caption_ = nullptr;
    dividerPicture_ = nullptr;
    divider_ = cl::TRect{};
    if (!skin || !showDivider_) return;
    caption_ = title.Element();
    if (!caption_) return;
    dividerPicture_ = skincore::SkinActivePicture(skin, caption_->ActivePictureIndex);
    // An inactive form uses the inactive divider only if the skin defines one, else the normal
    // one.
    const bool inactive = !formActive && !caption_->InActiveDividerRect.IsEmpty();
    divider_ = inactive ? caption_->InActiveDividerRect : caption_->DividerRect;
    if (!dividerPicture_) divider_ = cl::TRect{};
}

void CaptionQuickButtons::Layout(const CaptionTitleObject& title, const skincore::TbsSkinData* skin, bool formActive) {
    LayoutRow(title, skin, formActive, 0);
}

void CaptionQuickButtons::LayoutInBand(const CaptionTitleObject& title, const skincore::TbsSkinData* skin,
                                       bool formActive) {
    LayoutRow(title, skin, formActive, kBandRowInset);
}

// inset: how far in from the title's left end a row without a divider starts.
void CaptionQuickButtons::LayoutRow(const CaptionTitleObject& title, const skincore::TbsSkinData* skin, bool formActive,
                                    int inset) {
    if (!InUse() || !title.Object()) return;
    captionRect_ = title.Object()->ObjectRect;
    FindDivider(title, skin, formActive);
    cl::TRect rowRect = captionRect_;
    // With an inset of 5 and a caption starting at 10, the row starts at 15. With a divider the
    // row keeps the caption's left end and the divider's width is passed to the layout instead.
    if (divider_.IsEmpty()) rowRect.Left += inset;
    const skinframe::QuickButtonRow row{rowRect, cl::TSize{images_->Width(), images_->Height()}, divider_.Width()};
    const std::vector<cl::TRect> rects = skinframe::LayoutQuickButtons(row, QuickSlotsOf(items_));
    for (int i = 0; i < items_.Count(); ++i) Item(i).ItemRect = rects[static_cast<std::size_t>(i)];
}

int CaptionQuickButtons::Width() const {
    if (!InUse()) return 0;
    // Counts hidden buttons too, and leaves the divider out.
    return skinframe::QuickButtonsWidth(items_.Count(), cl::TSize{images_->Width(), images_->Height()});
}

void CaptionQuickButtons::Draw(skincore::TbsBitmap& top, const skincore::TbsSkinData* skin) const {
    if (!InUse()) return;
    DrawDivider(top);
    for (int i = 0; i < items_.Count(); ++i) DrawButton(top, skin, Item(i));
}

// Three pixels in from the caption's left end, centred on its height; the
// skin's key colour, when it names one, left out.
void CaptionQuickButtons::DrawDivider(skincore::TbsBitmap& top) const {
    ForEachDividerPixel(top, [&top](int x, int y, std::uint32_t rgb) { top.SetPixel(x, y, rgb | 0xFF000000u); });
}

void CaptionQuickButtons::ForEachDividerPixel(const skincore::TbsBitmap& top,
                                              const std::function<void(int, int, std::uint32_t)>& put) const {
    // Must come before the dereferences below, as the picture and the caption element may be null
    // when there is no divider.
    if (divider_.IsEmpty()) return;
    const cl::PixelBuffer& pixels = dividerPicture_->Pixels();
    const int x0 = captionRect_.Left + kQuickDividerInset;
    // The halves are rounded down separately: a caption at 4 and 30 high with a divider 21 high
    // gives 4 + 15 - 10 = 9.
    const int y0 = captionRect_.Top + captionRect_.Height() / 2 - divider_.Height() / 2;
    const cl::TColor key = caption_->DividerTransparentColor;
    // TColor keeps red in the low byte while the pixels keep blue there, so the two are swapped
    // before comparing: 0x112233 becomes 0x332211.
    const std::uint32_t keyRgb = (key & 0xFF) << 16 | (key & 0xFF00) | (key >> 16 & 0xFF);
    for (int y = 0; y < divider_.Height(); ++y) {
        for (int x = 0; x < divider_.Width(); ++x) {
            const int sx = divider_.Left + x;
            const int sy = divider_.Top + y;
            const int tx = x0 + x;
            const int ty = y0 + y;
            // Source and target are clipped separately, so a divider reaching past its picture or
            // past the target loses just those pixels.
            if (sx < 0 || sy < 0 || sx >= pixels.Width() || sy >= pixels.Height()) continue;
            if (tx < 0 || ty < 0 || tx >= top.Width() || ty >= top.Height()) continue;
            const std::uint32_t pixel = pixels.Pixel(sx, sy) & 0xFFFFFFu;
            if (caption_->DividerTransparent && pixel == keyRgb) continue;
            put(tx, ty, pixel);
        }
    }
}

void CaptionQuickButtons::DrawButton(skincore::TbsBitmap& top, const skincore::TbsSkinData* skin,
                                     const TbsQuickButtonItem& item) const {
    if (!item.Visible() || item.ImageIndex() < 0) return;
    if (item.Active && skin) DrawQuickBackground(top, *skin, item);
    if (item.ImageIndex() >= images_->Count()) return;
    const cl::TRect& r = item.ItemRect;
    // Centres the image in the button: a button 24 wide with an image 16 wide leaves 4 on the
    // left.
    const int x = r.Left + (r.Width() - images_->Width()) / 2;
    const int y = r.Top + (r.Height() - images_->Height()) / 2;
    images_->Draw(top.Canvas(), x, y, item.ImageIndex(), item.Enabled());
}

int CaptionQuickButtons::ButtonAt(cl::TPoint windowPoint) const {
    std::vector<cl::TRect> rects;
    for (int i = 0; i < items_.Count(); ++i) rects.push_back(Item(i).ItemRect);
    return skinframe::QuickButtonAt(rects, QuickSlotsOf(items_), windowPoint);
}

bool CaptionQuickButtons::OverButton(cl::TPoint windowPoint) const {
    return InUse() && ButtonAt(windowPoint) >= 0;
}

// Moves the highlight to the button under the point and tells whether a repaint is needed. The
// button with the open menu is passed over, so it keeps its look while the mouse moves elsewhere.
bool CaptionQuickButtons::Track(cl::TPoint windowPoint) {
    if (!InUse()) return false;
    const int old = hot_;
    hot_ = ButtonAt(windowPoint);
    bool changed = hot_ != old;
    for (int i = 0; i < items_.Count(); ++i) {
        if (i == menu_) continue;
        TbsQuickButtonItem& item = Item(i);
        const bool active = i == hot_;
        // The flags are compared as well as the index, because Press and MenuClosed clear Active
        // without changing hot_; the next move then lights the button again and reports the
        // change.
        changed = changed || item.Active != active;
        item.Active = active;
    }
    return changed;
}

// Returns the button whose menu the caller has to open, or null for a plain press or a press
// beside the buttons.
TbsQuickButtonItem* CaptionQuickButtons::Press(cl::TPoint windowPoint) {
    Track(windowPoint);
    if (hot_ < 0) return nullptr;
    TbsQuickButtonItem* withMenu = nullptr;
    for (int i = 0; i < items_.Count(); ++i) {
        TbsQuickButtonItem& item = Item(i);
        item.Down = i == hot_;
        if (i != hot_) item.Active = false;
    }
    TbsQuickButtonItem& pressed = Item(hot_);
    // A press that opens a menu isn't held, so its release is no click. If this button's menu is
    // already noted as open, the press counts as a plain one and no second menu is started.
    if (pressed.PopupMenu() && menu_ != hot_) {
        menu_ = hot_;
        held_ = -1;
        withMenu = &pressed;
    } else {
        held_ = hot_;
    }
    return withMenu;
}

TbsQuickButtonItem* CaptionQuickButtons::Release(cl::TPoint windowPoint) {
    Track(windowPoint);
    // Taken before it is cleared, since the click test at the end compares it with the button
    // under the mouse.
    const int held = held_;
    held_ = -1;
    if (hot_ < 0) {
        // Released beside the buttons: the held one pops up without a click. The upper bound
        // covers items removed during the press.
        if (held >= 0 && held < items_.Count()) Item(held).Down = Item(held).Active = false;
        return nullptr;
    }
    TbsQuickButtonItem& over = Item(hot_);
    const bool wasDown = over.Down;
    for (int i = 0; i < items_.Count(); ++i) {
        if (i != menu_) Item(i).Down = false;
    }
    // A click needs press and release on the same button: pressed on 1 and released over 2, hot_
    // is 2 and held is 1, so null is returned. wasDown was read before the loop cleared the flags.
    return wasDown && hot_ == held ? &over : nullptr;
}

void CaptionQuickButtons::FormDeactivated() {
    // menu_ is left alone here; MenuClosed resets it when the menu goes.
    for (int i = 0; i < items_.Count(); ++i) Item(i).Active = Item(i).Down = false;
    hot_ = held_ = -1;
}

void CaptionQuickButtons::MenuClosed() {
    if (menu_ < 0) return;
    // The item may have been removed while its menu was open, so the index is checked before use.
    if (menu_ < items_.Count()) Item(menu_).Down = Item(menu_).Active = false;
    menu_ = -1;
}

CaptionQuickButtons::~CaptionQuickButtons() = default;

cl::TPoint CaptionQuickButtons::WindowPointOf(cl::TPoint screenPoint) const {
    RECT r{};
    ::GetWindowRect(form_.Window(), &r);
    // Relative to the window's corner, not the client area's, because the item rectangles are too:
    // with the window at 100, 50, the screen point 130, 60 becomes 30, 10.
    return {screenPoint.X - r.left, screenPoint.Y - r.top};
}

void CaptionQuickButtons::MouseMove(cl::TPoint windowPoint) {
    // Read before Track overwrites hot_, so that ShowHintOf can tell a new button from the same
    // one.
    const int oldHot = hot_;
    if (!Track(windowPoint)) return;
    form_.PaintFrame();
    ShowHintOf(oldHot);
}

// A button newly under the mouse shows its hint; leaving the buttons hides it.
void CaptionQuickButtons::ShowHintOf(int oldHot) {
    if (hot_ < 0) return HideHint();
    // While the mouse stays on one button the hint isn't started again.
    if (!hint_ || !showHint_ || hot_ == oldHot) return;
    const cl::ustring& text = Item(hot_).Hint;
    if (!text.empty()) hint_->ActivateHint2(text);
}

void CaptionQuickButtons::HideHint() {
    if (hint_ && showHint_) hint_->HideHint();
}

void CaptionQuickButtons::PressAt(cl::TPoint windowPoint) {
    HideHint();
    TbsQuickButtonItem* withMenu = Press(windowPoint);
    form_.PaintFrame();
    // Either a menu opens or the mouse is captured, not both. The capture brings the release to
    // this window even when the mouse has left it.
    if (withMenu) {
        RECT window{};
        ::GetWindowRect(form_.Window(), &window);
        PopupMenuOf(*withMenu, {window.left, window.top});
    } else
        ::SetCapture(form_.Window());
}

// Returns true when the message has been dealt with and false when the caller should go on with
// it. During a held press the old procedure is called from here, so the caller must not pass the
// message on again.
bool CaptionQuickButtons::ClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc) {
    cl::TMessage& message = view.Message;
    // A move over the client area with nothing held means the mouse has left the caption; a point
    // outside the window puts out the highlight and hides the hint.
    if (message.Msg == WM_MOUSEMOVE && !Held()) MouseMove({-1, -1});
    if (!Held()) return false;
    const cl::Survival buttons{&life_};
    oldProc(message);
    // The old procedure may have destroyed this object, so no member is touched after that. The
    // message has already been passed on, hence true.
    if (!buttons) return true;
    POINT p{view.XPos(), view.YPos()};
    ::ClientToScreen(form_.Window(), &p);
    // The message holds client coordinates, so they go through the screen to the window
    // coordinates of the item rectangles.
    const cl::TPoint at = WindowPointOf({p.x, p.y});
    if (message.Msg == WM_MOUSEMOVE) {
        MouseMove(at);
        return true;
    }
    TbsQuickButtonItem* clicked = Release(at);
    ::ReleaseCapture();
    form_.PaintFrame();
    // Comes last, with state and picture already settled, because the handler may free the form
    // and nothing here is used after it.
    if (clicked) cl::CallOutLast(clicked->OnClick, form_.Sender);
    return true;
}

// The menu drops under the button; the button stays down until it closes.
void CaptionQuickButtons::PopupMenuOf(TbsQuickButtonItem& item, cl::TPoint origin) {
    TbsSkinPopupMenu& menu = *item.PopupMenu();
    if (!menu.Host()) menu.SetHost(&form_.MenuHost());
    // The menu's OnPopup, or a message a fading menu lets run first, may free
    // the menu or the form with these buttons.
    const cl::Survival buttons{&life_};
    const cl::Survival menuAlive{&menu};
    menu.PopupFromRect(cl::OffsetRect(item.ItemRect, origin.X, origin.Y), false);
    // The order matters: without the buttons not even a member may be read, and only then is the
    // menu itself checked. If the menu is gone or didn't stay open, no close event can be counted
    // on, so the button is released at once.
    if (!buttons) return;
    if (!menuAlive) return MenuOfButtonClosed();
    TbsSkinMenu& engine = menu.Host()->Engine();
    if (!engine.Visible()) return MenuOfButtonClosed();
    // The handler found there is kept and called first. Each callback holds its own guard, as the
    // engine may call it after these buttons are gone.
    engine.OnMenuClose = [this, buttons = cl::Survival{&life_},
                          previous = std::move(engine.OnMenuClose)](cl::TObject* sender) {
        if (cl::CallOut(buttons, previous, sender)) MenuOfButtonClosed();
    };
    engine.OpenerActs = [this, buttons = cl::Survival{&life_}] { return buttons && MenuButtonActs(); };
}

// The button whose menu is open is still shown and enabled, on a form shown
// and enabled.
bool CaptionQuickButtons::MenuButtonActs() const {
    if (menu_ < 0 || menu_ >= items_.Count()) return false;
    const TbsQuickButtonItem& item = Item(menu_);
    const HWND window = form_.Window();
    return item.Visible() && item.Enabled() && ::IsWindowVisible(window) && ::IsWindowEnabled(window);
}

void CaptionQuickButtons::MenuOfButtonClosed() {
    MenuClosed();
    form_.PaintFrame();
}

// Here the item rectangles are relative to the band, so bandOrigin is what turns them into screen
// coordinates for the menu. Unlike PressAt it takes no capture.
void CaptionQuickButtons::PressInBand(cl::TPoint bandPoint, cl::TPoint bandOrigin) {
    HideHint();
    TbsQuickButtonItem* withMenu = Press(bandPoint);
    form_.PaintFrame();
    if (withMenu) PopupMenuOf(*withMenu, bandOrigin);
}

int CaptionQuickButtons::BandSpace() const {
    if (!InUse()) return 0;
    // Three buttons with images 16 wide take 3 * 24 = 72. Without a divider the result is 77; with
    // one 10 wide it is 10 + 72 + 6 = 88.
    const int buttons = items_.Count() * (images_->Width() + 8);
    return divider_.IsEmpty() ? buttons + 5 : divider_.Width() + buttons + 6;
}

void CaptionQuickButtons::DrawAlpha(skincore::TbsBitmap& band, const skincore::TbsSkinData* skin) const {
    if (!InUse()) return;
    DrawDividerAlpha(band);
    for (int i = 0; i < items_.Count(); ++i) DrawButtonAlpha(band, skin, Item(i));
}

// The divider's pixels take the alpha of the band under them.
void CaptionQuickButtons::DrawDividerAlpha(skincore::TbsBitmap& band) const {
    band.Bits();
    ForEachDividerPixel(band, [&band](int x, int y, std::uint32_t rgb) {
        skincore::TbsColor& p = *band.PixelPtr(x, y);
        // Only the colour is replaced: 0x80112233 under a divider pixel of 0x445566 becomes
        // 0x80445566, so the band stays as see-through as before.
        p = (p & 0xFF000000u) | rgb;
    });
}

// The lit button's background, with the alpha of the caption's mask laid
// over the button's size like the background (its corners kept); the image
// over it, opaque.
void CaptionQuickButtons::DrawButtonAlpha(skincore::TbsBitmap& band, const skincore::TbsSkinData* skin,
                                          const TbsQuickButtonItem& item) const {
    if (!item.Visible() || item.ImageIndex() < 0) return;
    const skincore::TbsDataSkinButtonControl* e = skin ? QuickButtonElement(*skin) : nullptr;
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    // The mixed operands make the condition yield a copy, and the reference keeps that copy alive
    // to the end of the function.
    const cl::TRect& source = e ? (item.Down ? e->DownSkinRect : e->ActiveSkinRect) : cl::TRect{};
    if (item.Active && picture && !source.IsEmpty()) {
        skincore::TbsBitmap background;
        background.SetSize(item.ItemRect.Width(), item.ItemRect.Height());
        skincore::CreateStretchImage(background, skincore::ViewOf(picture->Pixels()), source, e->Cut.ClRect, true);
        const int maskIndex = caption_ ? caption_->QuickButtonAlphaMaskPictureIndex : -1;
        const skincore::TbsSkinPicture* mask = skincore::SkinActivePicture(skin, maskIndex);
        background.SetAlphaBlend(true);
        if (!mask) {
            background.SetAlpha(255);
        } else {
            // The mask's corners lie where the element's do.
            const cl::TRect whole = cl::Rect(0, 0, mask->Width(), mask->Height());
            const cl::TRect& c = e->Cut.ClRect;
            const cl::TRect& r = e->SkinRect;
            // The right and bottom margins are taken over from the element: with an element 20
            // wide, a cut ending at 16 and a mask 30 wide, the client part ends at 30 - 4 = 26.
            // The margin stays 4, so the mask's corners stretch like the background's.
            const cl::TRect client = cl::Rect(c.Left, c.Top, mask->Width() - (r.Width() - c.Right),
                                              mask->Height() - (r.Height() - c.Bottom));
            skincore::TbsBitmap maskImage;
            maskImage.SetSize(item.ItemRect.Width(), item.ItemRect.Height());
            skincore::CreateStretchImage(maskImage, skincore::ViewOf(mask->Pixels()), whole, client, true);
            skincore::SetPremultipliedAlphaFromMask(background, maskImage);
        }
        // Blended before the image is drawn, which has to lie on top.
        BlendOnto(band, background, item.ItemRect);
    }
    if (item.ImageIndex() >= images_->Count()) return;
    skincore::TbsBitmap image;
    image.SetSize(images_->Width(), images_->Height());
    // Has to come before the image list draws: where the list paints nothing the key colour
    // remains, and CheckingTransparent is given the same key.
    image.Clear(skincore::TransparentKey);
    images_->Draw(image.Canvas(), 0, 0, item.ImageIndex(), item.Enabled());
    image.CheckingTransparent(skincore::TransparentKey);
    image.SetAlpha(255);
    // Blending is off for the image, so its pixels replace the band's instead of mixing with them.
    image.SetAlphaBlend(false);
    const cl::TRect& r = item.ItemRect;
    image.Draw(band, r.Left + (r.Width() - images_->Width()) / 2, r.Top + (r.Height() - images_->Height()) / 2);
}

} // namespace skinforms
