/*
 * Paints a skinned form's frame, caption, client background and logo, and sets the window's
 * region. PaintFrame gets the geometry from the owner and takes the skinned path, which composes
 * four border strips with the caption objects drawn into the top one, or the default path, which
 * draws straight onto the DC. Under a full layered border the caption lies outside the window, so
 * painting and region take another route. Pictures and mask strips made from the skin are cached,
 * so ForgetSkin has to run when the skin changes. Two window timers step the caption's effects and
 * repaint through PaintFrameNow.
 */
#include "skin/forms/form/paint/SkinFormPainter.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinRegion.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/caption/CaptionEffects.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/FormShadow.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/state/SkinFormWindowState.h"
#include "skin/forms/frame/geometry/LogoPlacement.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace skinforms {

namespace {

// 25 ms gives about 40 fade steps a second.
constexpr unsigned kMorphIntervalMs = 25;
// The period is the animation's own tick, so one timer message stands for one step of it.
constexpr unsigned kAnimateIntervalMs = skinframe::CaptionAnimation::kTick;

// The brush comes from GetSysColorBrush, which the system owns, so it is not deleted here. As with
// the Win32 call, the right and bottom edges of r are not painted.
void FillRect(HDC dc, const cl::TRect& r, int sysColor) {
    const RECT rect = cl::ToRECT(r);
    ::FillRect(dc, &rect, ::GetSysColorBrush(sysColor));
}

// One-pixel frame: top and left in one colour, bottom and right in another.
void DrawBevel(HDC dc, const cl::TRect& r, int topLeft, int bottomRight) {
    FillRect(dc, {r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
    FillRect(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
    // Painted after the top and left sides, so the two corners they share, bottom-left and
    // top-right, end up in the bottomRight colour.
    FillRect(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    FillRect(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

// The client background: the skin's background picture, or else the client
// part of the frame picture; left empty when the skin has neither (or names a
// picture it does not have).
void BackgroundPicture(const skincore::TbsSkinData& skin, skincore::TbsBitmap& target) {
    const int index = skin.BGPictureIndex;
    if (index >= 0) {
        if (index < skin.FActivePictures.Count() && !skin.FActivePictures[index]->Empty())
            skin.FActivePictures[index]->AssignTo(target);
        return;
    }
    const cl::TRect r = skin.Cut.ClRect;
    if (r.IsEmpty() || skin.FPicture.Empty()) return;
    // The stored picture has to become a bitmap with a DC of its own before the client part can be
    // copied out of it.
    skincore::TbsBitmap whole;
    skin.FPicture.AssignTo(whole);
    // The target takes the size of the client part first, since the blit writes from its origin
    // over exactly that area.
    target.SetSize(r.Width(), r.Height());
    ::BitBlt(static_cast<HDC>(target.DC()), 0, 0, r.Width(), r.Height(), static_cast<HDC>(whole.DC()), r.Left, r.Top,
             SRCCOPY);
}

// Stretched over the client, or tiled from its top-left corner.
void FillWithPicture(HDC dc, const skincore::TbsBitmap& picture, cl::TSize client, bool stretch) {
    // Both sides of the picture must be above zero, or the tiling loops would not advance;
    // PaintClientBackground checks that before it calls.
    HDC source = static_cast<HDC>(picture.DC());
    const int w = picture.Width();
    const int h = picture.Height();
    if (stretch) {
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchBlt(dc, 0, 0, client.cx, client.cy, source, 0, 0, w, h, SRCCOPY);
        return;
    }
    // Whole tiles are drawn and the DC clips the overhang: a client 250 wide with a picture 100
    // wide gets tiles at 0, 100 and 200, the last one reaching to 300.
    for (int y = 0; y < client.cy; y += h)
        for (int x = 0; x < client.cx; x += w) ::BitBlt(dc, x, y, w, h, source, 0, 0, SRCCOPY);
}

// The rectangle inside the mask joined with the inside runs of the mask's four
// strips composed for the window's size.
HRGN MaskRegion(const skincore::TbsSkinData& skin, const skinframe::FrameGeometry& frame) {
    // Builds a new region that the caller has to hand on or delete; UpdateRegion gives it to the
    // window.
    skincore::TbsBitmap mask;
    skin.FMask.AssignTo(mask);
    // The skin's own division says where to cut the mask picture, the fresh one where those parts
    // lie at the window's present size.
    const skincore::TbsSkinDivision fresh = frame.Cut.Division();
    skincore::TbsBitmap top, left, right, bottom;
    skincore::CreateSkinMaskImages(skin.Cut.Division(), fresh, skincore::ViewOf(mask), top, left, right, bottom,
                                   frame.Window.cx, frame.Window.cy);
    // The list starts with the solid middle, so the strips need to add just the shaped edges round
    // it.
    std::vector<cl::TRect> runs{frame.MaskRectArea};
    const std::pair<skincore::TbsBitmap*, cl::TPoint> strips[] = {
        {&top, frame.MaskTopAt}, {&left, frame.MaskLeftAt}, {&right, frame.MaskRightAt}, {&bottom, frame.MaskBottomAt}};
    // The runs are found in the strip's own coordinates, and the offset at moves them to the
    // strip's place in the window. A side the skin leaves without a strip adds nothing.
    for (const auto& [strip, at] : strips)
        if (!strip->Empty()) skincore::AppendMaskRuns(skincore::ViewOf(*strip), at.X, at.Y, runs);
    // The rectangles are packed into one RGNDATA block with the window as its bounds, so a single
    // call makes the region instead of one combine per run.
    const std::vector<std::uint8_t> data = skincore::RegionDataOf(runs, {0, 0, frame.Window.cx, frame.Window.cy});
    return ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

// Turns a mask strip into one byte per pixel, row after row, with 1 for black. An empty strip
// gives a default MaskStrip without pixels.
skinframe::MaskStrip MaskStripOf(const skincore::TbsBitmap& strip) {
    skinframe::MaskStrip result;
    if (strip.Empty()) return result;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(strip);
    if (pixels.Empty()) return result;
    result.Width = pixels.Width;
    result.Height = pixels.Height;
    result.Black.reserve(static_cast<std::size_t>(result.Width) * static_cast<std::size_t>(result.Height));
    for (int y = 0; y < result.Height; ++y) {
        const std::uint32_t* row = pixels.Bits + static_cast<std::ptrdiff_t>(y) * pixels.Width;
        // The top byte is masked off, so it has no say in what counts as black: 0xFF000000 and
        // 0x00000000 both give 1, while 0x00000001 gives 0.
        for (int x = 0; x < result.Width; ++x) result.Black.push_back((row[x] & 0xFFFFFFu) == 0 ? 1 : 0);
    }
    return result;
}

} // namespace

namespace {

std::unique_ptr<cl::TFont> DefaultCaptionFont(cl::TColor color) {
    auto font = std::make_unique<cl::TFont>();
    font->SetName(u"Arial");
    font->SetStyle({cl::TFontStyle::fsBold});
    font->SetHeight(14);
    font->SetColor(color);
    return font;
}

// The rows a form collapsed to its caption under a full border keeps: the
// frame's own height for it; a frame that gives none keeps one row on
// Windows 7 and none elsewhere.
int CollapsedFormHeight(const TbsFormLayerBorder& border) {
    const int height = border.Data().RollUpFormHeight;
    if (height != 0) return height;
    return skincore::IsWindows7() ? 1 : 0;
}

} // namespace

// The two default fonts differ in their colour alone. They are made here and afterwards changed in
// place, so the getters can return references to them at once.
SkinFormPainter::SkinFormPainter(TbsBusinessSkinForm& owner, PainterForm form)
    : owner_(owner), form_(std::move(form)), defCaptionFont_(DefaultCaptionFont(cl::clBtnText)),
      defInActiveCaptionFont_(DefaultCaptionFont(cl::clBtnShadow)) {
    // The title asks this hook for its painting, and true means that the application has drawn it.
    // The answer after the call is a constant because the handler may free the component, so no
    // member is read once it has run. The lambda holds this, so it may not be called after the
    // painter is gone.
    owner_.Buttons().Title().OnCaptionPaint = [this](HDC dc, const cl::TRect& rect, bool active) {
        if (!OnCaptionPaint) return false;
        cl::CallOutLast(OnCaptionPaint, dc, rect, active);
        return true;
    };
}

// The icon is destroyed before the early return because it does not depend on the window. The
// timers belong to the window, so without a form or a handle there is nothing left to kill.
SkinFormPainter::~SkinFormPainter() {
    if (icon_) ::DestroyIcon(icon_);
    cl::TCustomForm* form = form_.Form();
    if (!form || !form->HandleAllocated()) return;
    if (morphTimer_) ::KillTimer(form->Handle(), kMorphTimerId);
    if (animateTimer_) ::KillTimer(form->Handle(), kAnimateTimerId);
}

// The cached pictures carry no mark of the skin they came from, and the mask strips are checked by
// size alone, so without this call a new skin would be painted with the old one's parts. The
// strips' data may stay: a size of -1 by -1 matches no window and forces them to be made again.
void SkinFormPainter::ForgetSkin() noexcept {
    activeBitmap_.reset();
    inactiveBitmap_.reset();
    maskStripsSize_ = {-1, -1};
}

// Returns a pointer into this object. It stays valid as long as the painter does, but its contents
// are replaced by the next call at another window size.
const skinframe::MaskStrips* SkinFormPainter::MaskStripsAt(const skinframe::FrameGeometry& frame) {
    const skincore::TbsSkinData* skin = owner_.SkinData();
    if (!owner_.SkinSupport() || skin->FMask.Empty()) return nullptr;
    if (maskStripsSize_ == frame.Window) return &maskStrips_;
    skincore::TbsBitmap mask;
    skin->FMask.AssignTo(mask);
    const skincore::TbsSkinDivision fresh = frame.Cut.Division();
    skincore::TbsBitmap top, left, right, bottom;
    skincore::CreateSkinMaskImages(skin->Cut.Division(), fresh, skincore::ViewOf(mask), top, left, right, bottom,
                                   frame.Window.cx, frame.Window.cy);
    maskStrips_ = {MaskStripOf(top), MaskStripOf(left), MaskStripOf(right), MaskStripOf(bottom)};
    // Recorded after the strips are made, so the size describes the data that is really there.
    maskStripsSize_ = frame.Window;
    return &maskStrips_;
}

// Picks one of three shapes: the bare client under a full layered border, no region, or the mask
// or rectangle that the geometry asks for. In each case SetWindowRgn also has the window redrawn.
void SkinFormPainter::UpdateRegion() {
    const skinframe::FrameGeometry frame = owner_.Frame();
    HWND window = form_.Form()->Handle();
    if (owner_.FullBorderInUse()) {
        // The whole window is client area, its frame lies around it; collapsed
        // to the caption, the form keeps only the height the frame gives it.
        const int height = owner_.CollapsedToCaption() ? CollapsedFormHeight(owner_.LayerBorder()) : frame.Window.cy;
        ::SetWindowRgn(window, ::CreateRectRgn(0, 0, frame.Window.cx, height), TRUE);
        return;
    }
    // An empty rectangle is treated like a removal, because an empty region would make the window
    // vanish. A null region gives the window its full rectangle back.
    if (frame.Region == skinframe::RegionKind::Remove || frame.RegionRect.IsEmpty()) {
        ::SetWindowRgn(window, nullptr, TRUE);
        return;
    }
    // The window owns the region from here on.
    const cl::TRect& r = frame.RegionRect;
    HRGN region = frame.Region == skinframe::RegionKind::Mask ? MaskRegion(*owner_.SkinData(), frame)
                                                              : ::CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
    ::SetWindowRgn(window, region, TRUE);
}

// An MDI client window takes the skin's MDI picture when it has one, and the
// work-space colour where a form takes the face colour; a form under a ribbon
// takes the MDI picture too.
void SkinFormPainter::PaintClientBackground(HDC dc, cl::TSize size, bool mdiClient) const {
    if (!dc) return;
    const bool skinned = owner_.SkinSupport();
    const skincore::TbsSkinData* skin = owner_.SkinData();
    skincore::TbsBitmap picture;
    // Starts with the setting for the client background; the MDI picture brings its own and
    // replaces it below.
    bool stretch = skinned && skin->Cut.StretchEffect;
    // The result is -1 when no MDI picture applies, so one range check below covers that case as
    // well as an index beyond the list.
    const int mdiIndex = skinned && (mdiClient || owner_.UseRibbon()) ? skin->MDIBGPictureIndex : -1;
    if (mdiIndex >= 0 && mdiIndex < skin->FActivePictures.Count() && !skin->FActivePictures[mdiIndex]->Empty()) {
        skin->FActivePictures[mdiIndex]->AssignTo(picture);
        stretch = skin->MDIBGStretchEffect;
    } else if (skinned) {
        // Also reached when the skin names an MDI picture that is absent or empty, so such a
        // window falls back to the ordinary client background.
        BackgroundPicture(*skin, picture);
    }
    // Covers a form without a skin and a skin without a usable picture. It also keeps a size of
    // zero away from the tiling loops.
    if (picture.Empty() || picture.Width() <= 0 || picture.Height() <= 0) {
        const RECT client{0, 0, size.cx, size.cy};
        ::FillRect(dc, &client, ::GetSysColorBrush(mdiClient ? COLOR_APPWORKSPACE : COLOR_BTNFACE));
        // A skin without a client picture shows the plain face alone.
        if (!skinned) DrawLogo(dc, size);
        return;
    }
    FillWithPicture(dc, picture, size, stretch);
    // The logo comes after the background because it lies on top of it.
    DrawLogo(dc, size);
}

// A stretched background changes everywhere when the size does: the client
// is painted again at once, and the controls that show it behind them hear of it.
void SkinFormPainter::StretchedBackgroundResized() const {
    // Does nothing for a tiled background: its tiles start at the top-left corner, so the part
    // already shown stays right when the size changes.
    cl::TCustomForm& form = *form_.Form();
    if (!owner_.SkinSupport() || !owner_.SkinData()->Cut.StretchEffect || !form.HandleAllocated()) return;
    form.Repaint();
    for (int i = 0; i < form.ControlCount(); ++i) {
        cl::TControl* control = form.Controls(i);
        // A windowed control gets the message through its window and is passed over while it has
        // none. A control without a window of its own is told directly.
        if (auto* windowed = dynamic_cast<cl::TWinControl*>(control); windowed && windowed->HandleAllocated())
            ::SendMessageW(windowed->Handle(), skincontrols::WM_PARENTBACKGROUNDCHANGED, 0, 0);
        else if (!windowed)
            control->Perform(skincontrols::WM_PARENTBACKGROUNDCHANGED, 0, 0);
    }
}

void SkinFormPainter::SetDefCaptionFont(const cl::TFont& value) {
    // The value is copied into the existing font object. The caption title may hold a pointer to
    // that object, so replacing it would leave the title with a dangling pointer.
    defCaptionFont_->Assign(&value);
    if (!owner_.SkinSupport()) form_.RepaintFrame();
}

void SkinFormPainter::SetDefInActiveCaptionFont(const cl::TFont& value) {
    defInActiveCaptionFont_->Assign(&value);
    if (!owner_.SkinSupport()) form_.RepaintFrame();
}

void SkinFormPainter::SetUseSkinFontInCaption(bool value) {
    useSkinFontInCaption_ = value;
    // The title's font is switched before the repaint, so the new frame already shows it.
    ApplyCaptionOptions();
    form_.RepaintFrame();
}

bool SkinFormPainter::ShowIcon() const noexcept {
    return owner_.Buttons().ShowIcon();
}

void SkinFormPainter::SetShowIcon(bool value) {
    owner_.Buttons().SetShowIcon(value);
    owner_.UpdateFormNC();
}

// The caption buttons lay out and draw by these options.
void SkinFormPainter::ApplyCaptionOptions() {
    // Null leaves the title to the skin's font. Otherwise the title gets a bare pointer to a font
    // owned here, which must outlive its use there.
    owner_.Buttons().Title().Font = useSkinFontInCaption_ ? nullptr : defCaptionFont_.get();
}

// Width and height fall back separately: if the small icon's metric is 0, the caption button's
// size takes its place for that dimension.
cl::TSize SkinFormPainter::IconSize() noexcept {
    int w = ::GetSystemMetrics(SM_CXSMICON);
    int h = ::GetSystemMetrics(SM_CYSMICON);
    if (w == 0) w = ::GetSystemMetrics(SM_CXSIZE);
    if (h == 0) h = ::GetSystemMetrics(SM_CYSIZE);
    return {w, h};
}

HICON SkinFormPainter::FormIcon() {
    // Once made, the same icon is returned until the painter is destroyed. Callers must not
    // destroy it.
    if (icon_) return icon_;
    HICON source = form_.Form()->Icon();
    if (!source && cl::Application) source = cl::Application->Icon();
    HICON system = source ? nullptr : ::LoadIconW(nullptr, IDI_APPLICATION);
    const cl::TSize size = IconSize();
    // The copy is ours; the shared icon of the system is not.
    HANDLE from = source ? source : system;
    // LR_COPYFROMRESOURCE lets the system load the best-fitting size from the icon's resource
    // instead of scaling. An icon that has no such resource can make this fail, and then the plain
    // copy below is tried.
    icon_ = static_cast<HICON>(::CopyImage(from, IMAGE_ICON, size.cx, size.cy, LR_COPYFROMRESOURCE));
    if (!icon_) icon_ = static_cast<HICON>(::CopyImage(from, IMAGE_ICON, size.cx, size.cy, 0));
    return icon_;
}

// Made on first request, so merely asking for the logo creates an empty bitmap; HasLogo and
// DrawLogo treat that as no logo.
cl::TBitmap& SkinFormPainter::LogoBitMap() {
    if (!logo_) logo_ = std::make_unique<cl::TBitmap>();
    return *logo_;
}

bool SkinFormPainter::HasLogo() const noexcept {
    return logo_ && !logo_->Empty();
}

void SkinFormPainter::DrawLogo(HDC dc, cl::TSize client) const {
    if (!logo_ || logo_->Empty()) return;
    // The setter stores just the flag, so the bitmap is brought into line here, when it is about
    // to be drawn.
    if (logo_->Transparent() != logoTransparent_) logo_->SetTransparent(logoTransparent_);
    const cl::TPoint at = skinframe::LogoPosition(client, {logo_->Width(), logo_->Height()});
    cl::TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Draw(at.X, at.Y, *logo_);
    // The DC belongs to the caller, so the canvas lets go of it before it is destroyed.
    canvas.SetHandle(nullptr);
}

void SkinFormPainter::EnableShadow(bool showShadow, bool hideFormBefore) {
    // A repeated call with the same value leaves the window alone, so it does not flicker through
    // a needless hide and show.
    if (showShadow == showShadow_) return;
    showShadow_ = showShadow;
    // Without a window the wish is merely recorded in showShadow_.
    if (!form_.Form()->HandleAllocated()) return;
    HWND window = form_.Form()->Handle();
    // A form that is already hidden must stay so; without the visibility test, the ShowWindow at
    // the end would bring it up.
    const bool hide = hideFormBefore && ::IsWindowVisible(window);
    if (hide) ::ShowWindow(window, SW_HIDE);
    SetDropShadow(window, showShadow);
    // SW_SHOWNA shows the form again without activating it, so the focus stays where it is.
    if (hide) ::ShowWindow(window, SW_SHOWNA);
}

void SkinFormPainter::StartAnimateTimer() {
    cl::TCustomForm* form = form_.Form();
    // The flag takes the result of SetTimer, so a start that failed can be tried again by a later
    // call. A running timer is not set anew, which would restart its interval.
    if (!animateTimer_ && form->HandleAllocated())
        animateTimer_ = ::SetTimer(form->Handle(), kAnimateTimerId, kAnimateIntervalMs, nullptr) != 0;
}

void SkinFormPainter::StartMorphTimer() {
    if (!morphTimer_) morphTimer_ = ::SetTimer(form_.Form()->Handle(), kMorphTimerId, kMorphIntervalMs, nullptr) != 0;
}

void SkinFormPainter::MorphTick() {
    // The step comes before the paint, so the last tick still paints the final state and the timer
    // is stopped after that.
    const bool running = owner_.Buttons().TickMorph();
    if (form_.HasFrame()) PaintFrameNow();
    if (running) return;
    ::KillTimer(form_.Form()->Handle(), kMorphTimerId);
    morphTimer_ = false;
}

void SkinFormPainter::AnimateTick() {
    bool repaint = false;
    // Unlike the fade, the animation reports whether this tick changed the picture, and the frame
    // is painted only then.
    const bool running = owner_.Buttons().TickAnimation(repaint);
    if (repaint && form_.HasFrame()) PaintFrameNow();
    if (running) return;
    ::KillTimer(form_.Form()->Handle(), kAnimateTimerId);
    animateTimer_ = false;
}

void SkinFormPainter::PaintFrameNow() {
    // While painting is stopped for a skin change, the frame is left alone unless a skin is in use
    // to draw it.
    if (form_.StopPainting() && !owner_.SkinSupport()) return;
    if (owner_.FullBorderInUse()) {
        // The caption shows in the layered border's top strip.
        owner_.LayerBorder().UpdateBorder();
        return;
    }
    // The window DC covers the frame as well as the client, in the window coordinates that
    // PaintFrame expects.
    cl::WindowDC own(form_.Form()->Handle());
    PaintFrame(own.Handle());
}

void SkinFormPainter::PaintFrame(HDC dc) {
    if (form_.StopPainting() && !owner_.SkinSupport()) return;
    if (owner_.FullBorderInUse()) return;
    const skinframe::FrameGeometry frame = owner_.Frame();
    if (frame.Look == skinframe::FrameLook::None) return;
    const skinframe::FormSkinFrame* skinFrame = form_.SkinFrame();
    // Below the skin's minimum size the frame is not painted at all.
    if (skinFrame && (frame.Window.cx < skinFrame->FormMinWidth || frame.Window.cy < skinFrame->FormMinHeight)) return;
    // Restores the DC when the method ends, so the clipping set below does not reach the caller's
    // later drawing.
    cl::SavedDC saved(dc);
    // The client is cut out of the clip, so neither look can paint over the form's contents. An
    // empty client leaves nothing to protect.
    if (!frame.Client.IsEmpty())
        ::ExcludeClipRect(dc, frame.Client.Left, frame.Client.Top, frame.Client.Right, frame.Client.Bottom);
    if (frame.Look == skinframe::FrameLook::Skinned)
        PaintSkinnedFrame(dc, frame);
    else
        PaintDefaultFrame(dc, frame);
}

void SkinFormPainter::PaintSkinnedFrame(HDC dc, const skinframe::FrameGeometry& frame) {
    const skincore::TbsSkinData& skin = *owner_.SkinData();
    // Without a picture of its own, an inactive form uses the active one, and the effect further
    // down may change its look.
    const bool inactivePicture = !owner_.FormActive() && !skin.FInActivePicture.Empty();
    // A reference to the cache slot itself, so the bitmap made below is kept for later paints.
    std::unique_ptr<skincore::TbsBitmap>& made = inactivePicture ? inactiveBitmap_ : activeBitmap_;
    // Made once per skin.
    if (!made) {
        made = std::make_unique<skincore::TbsBitmap>();
        (inactivePicture ? skin.FInActivePicture : skin.FPicture).AssignTo(*made);
    }
    skincore::TbsBitmap& picture = *made;
    const skincore::TbsSkinDivision fresh = frame.Cut.Division();
    // Four strips, the caption objects drawn into the top one, four blits.
    skincore::TbsBitmap left, top, right, bottom;
    skincore::CreateSkinBorderImages(skin.Cut, fresh, left, top, right, bottom, skincore::ViewOf(picture),
                                     {0, 0, picture.Width(), picture.Height()}, frame.Window.cx, frame.Window.cy);
    // Both layouts come before the drawing, because the buttons and quick buttons are drawn at the
    // places found for this window size.
    owner_.Buttons().Layout(*form_.SkinFrame(), frame);
    form_.LayoutQuickButtons();
    if (!top.Empty()) {
        // The user objects' and the title's paint handlers may free the component
        // or its skin: nothing of theirs is read after one did.
        const cl::Survival alive{&owner_, &skin};
        // Drawing stops when Draw returns false or when the owner or the skin is gone. The strips
        // are local, so leaving here loses just this one frame.
        if (!owner_.Buttons().Draw(top, owner_.FormActive(), owner_.States().RestoreStateNow()) || !alive) return;
        const CaptionQuickButtons& quick = owner_.QuickButtonsInCaption();
        quick.Draw(top, &skin);
        // The title gets the number and image width of the quick buttons drawn into the same
        // strip, and zeros when there are none.
        owner_.Buttons().Title().Draw(top, owner_.FrameCaption(), owner_.FormActive(),
                                      quick.InUse() ? quick.Count() : 0, quick.InUse() ? quick.Images()->Width() : 0);
        if (!alive) return;
    }
    const bool render = !owner_.FormActive() && !inactivePicture && skin.AutoRenderingInActiveImage;
    // Without a top strip the side strips begin at row 0.
    const int topHeight = top.Empty() ? 0 : top.Height();
    // In a window of 400 by 300 with a top strip 30 high and 8-pixel side and bottom strips, the
    // right one goes to (392, 30) and the bottom one to (0, 292).
    const std::pair<skincore::TbsBitmap*, cl::TPoint> strips[] = {
        {&top, {0, 0}},
        {&left, {0, topHeight}},
        {&right, {frame.Window.cx - right.Width(), topHeight}},
        {&bottom, {0, frame.Window.cy - bottom.Height()}},
    };
    for (const auto& [strip, at] : strips) {
        if (strip->Empty()) continue;
        // An inactive form without an inactive picture: its frame in the skin's inactive look.
        if (render) ApplyInActiveEffect(*strip, skin.InActiveEffect);
        ::BitBlt(dc, at.X, at.Y, strip->Width(), strip->Height(), static_cast<HDC>(strip->DC()), 0, 0, SRCCOPY);
    }
}

void SkinFormPainter::PaintDefaultFrame(HDC dc, const skinframe::FrameGeometry& frame) {
    const int w = frame.Window.cx;
    const int h = frame.Window.cy;
    const int b = skinframe::kDefaultBorder;
    const cl::TRect bar{b, b, w - b, b + frame.CaptionHeight};
    FillRect(dc, bar, COLOR_BTNFACE);
    // The default look's buttons must exist before LayoutDefault places them.
    form_.MakeDefaultObjects();
    const cl::TRect left = owner_.Buttons().LayoutDefault(frame);
    // The layout returns the space the buttons leave free, and this keeps it within the bar in
    // case it reaches past either end.
    const cl::TRect caption{std::max(bar.Left, left.Left), bar.Top, std::min(bar.Right, left.Right), bar.Bottom};
    // Stripes alternate light and shadow behind the caption text.
    for (int i = 0; i < frame.CaptionHeight - 4; ++i)
        FillRect(dc, {caption.Left + 2, caption.Top + 2 + i, caption.Right - 2, caption.Top + 3 + i},
                 i % 2 == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    if (!OnCaptionPaint)
        DrawCaptionText(dc, caption);
    else if (!cl::CallOut(cl::Survival{&owner_}, OnCaptionPaint, dc, caption, owner_.FormActive()))
        return;
    owner_.Buttons().DrawDefault(dc, owner_.States().RestoreStateNow());
    // Three nested one-pixel rings, from the window's edge inwards, form the raised border.
    DrawBevel(dc, {0, 0, w, h}, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    DrawBevel(dc, {1, 1, w - 1, h - 1}, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    DrawBevel(dc, {2, 2, w - 2, h - 2}, COLOR_BTNFACE, COLOR_BTNFACE);
}

// The title centred in the caption, in the active or the inactive caption
// font and the character set of the skin's strings; the stripes behind it go.
void SkinFormPainter::DrawCaptionText(HDC dc, const cl::TRect& caption) {
    const cl::ustring text = owner_.FrameCaption();
    if (text.empty()) return;
    // Declared before the selection below, so the DC gives up the font before the font is
    // destroyed.
    cl::TFont font;
    font.Assign(owner_.FormActive() ? defCaptionFont_.get() : defInActiveCaptionFont_.get());
    const skincore::TbsSkinData* skin = owner_.SkinData();
    // The character set goes onto the local copy, so the fonts the application set keep theirs.
    if (skin && skin->ResourceStrData()) font.SetCharset(skin->ResourceStrData()->CharSet());
    const cl::ObjectSelection selection(dc, font.Handle());
    SIZE extent{};
    const auto* chars = reinterpret_cast<const wchar_t*>(text.c_str());
    ::GetTextExtentPoint32W(dc, chars, static_cast<int>(text.size()), &extent);
    // With a caption from 100 to 300 and a text 80 wide, x is 100 + 100 - 40 = 160, and the
    // stripes are cleared from 158 to 242.
    const int x = caption.Left + caption.Width() / 2 - extent.cx / 2;
    FillRect(dc, {x - 2, caption.Top, x + extent.cx + 2, caption.Bottom}, COLOR_BTNFACE);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, cl::ToCOLORREF(font.Color()));
    // A text wider than the caption starts to the left of it, so the clip rectangle cuts it at
    // both ends and keeps it off the buttons.
    RECT clip = cl::ToRECT(caption);
    ::ExtTextOutW(dc, x, caption.Top + (caption.Height() - extent.cy) / 2, ETO_CLIPPED, &clip, chars,
                  static_cast<UINT>(text.size()), nullptr);
}

} // namespace skinforms
