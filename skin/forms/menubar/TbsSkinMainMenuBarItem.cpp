/*
 * Runs the hover, press and redraw logic of a top-level menu item. Mouse handlers set Active,
 * FMouseIn and FDown, then RedrawState picks hover frames, a fade or a plain redraw; the timer and
 * the morph read the same flags on later ticks to know which way to run. Flags must therefore be
 * set before RedrawState is called. Items also reach each other through the bar's object list, so
 * that entering one darkens the rest or takes over from the one that is down.
 */
#include "skin/forms/menubar/TbsSkinMainMenuBarItem.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/faces/ButtonMorph.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinMainMenuItem.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

namespace skinforms {

// menuItem must not be null, as its name and enabled state are read at once. The callbacks capture
// this, which holds because the item owns the morph and cannot be copied away from it.
TbsSkinMainMenuBarItem::TbsSkinMainMenuBarItem(TbsSkinMainMenuBar& parent, cl::TMenuItem* menuItem)
    : TbsMenuBarObject(parent), MenuItem(menuItem), morph_(std::make_unique<skincontrols::ButtonMorph>()) {
    IDName = menuItem->Name();
    Enabled = menuItem->Enabled();
    OldEnabled = Enabled;
    morph_->TowardsHot = [this] { return Active || FDown; };
    morph_->OnRepaint = [this] { Parent.DrawObject(*this); };
}

// Defined here, where ButtonMorph and TTimer are complete types; the header only declares them,
// and unique_ptr needs the full type to delete its object.
TbsSkinMainMenuBarItem::~TbsSkinMainMenuBarItem() = default;

namespace {

bool SkinEffectsOn(const TbsSkinMainMenuBar& bar) {
    const skincore::TbsSkinData* skin = bar.SkinData();
    return skin && !skin->Empty && skin->EnableSkinEffects;
}

} // namespace

// A true answer also means that Parent.ItemElement() is not null. Fading needs a second picture to
// fade to, hence the check of ActiveSkinRect.
bool TbsSkinMainMenuBarItem::EnableMorphing() const {
    const skincore::TbsDataSkinMainMenuItem* element = Parent.ItemElement();
    return element && element->Morphing && !element->ActiveSkinRect.IsEmpty() && SkinEffectsOn(Parent) &&
           !(Parent.ToolBarMode && Parent.ToolBarModeItemTransparent);
}

// A true answer guarantees an item element, which StartAnimation, MouseLeave and SetItemDown rely
// on when they use it without a check.
bool TbsSkinMainMenuBarItem::EnableAnimation() const {
    const skincore::TbsDataSkinMainMenuItem* element = Parent.ItemElement();
    return element && !element->AnimateSkinRect.IsEmpty() && element->FrameCount > 0 && SkinEffectsOn(Parent) &&
           !Parent.ToolBarMode;
}

void TbsSkinMainMenuBarItem::BlendMorph(const TbsSkinMainMenuBarItem& item, skincore::TbsBitmap& normal,
                                        skincore::TbsBitmap& hot, skincore::TbsMorphKind kind) {
    item.morph_->Blend(normal, hot, kind);
}

double TbsSkinMainMenuBarItem::MorphWeight() const noexcept {
    return morph_->Weight();
}

bool TbsSkinMainMenuBarItem::MorphBlending() const noexcept {
    return morph_->Blending();
}

// The hover frames run on their own timer at the object's interval; the
// fade on the morph's; otherwise the item is drawn at once.
void TbsSkinMainMenuBarItem::RedrawState() {
    // Frames take precedence: an element with both hover frames and morphing plays the frames.
    if (EnableAnimation()) {
        StartAnimation();
    } else if (EnableMorphing()) {
        morph_->Start();
    } else {
        Parent.DrawObject(*this);
    }
}

void TbsSkinMainMenuBarItem::StartAnimation() {
    // The timer is made on first use and kept for later runs. It is created disabled so that it
    // cannot tick before its handler and interval are set.
    if (!animateTimer_) {
        animateTimer_ = std::make_unique<cl::TTimer>();
        animateTimer_->SetEnabled(false);
        animateTimer_->SetOnTimer([this](cl::TObject*) { AnimateTick(); });
    }
    const int interval = Parent.ItemElement()->AnimateInterval;
    // An interval of zero or less becomes 25 milliseconds.
    animateTimer_->SetInterval(static_cast<unsigned>(interval > 0 ? interval : 25));
    animateTimer_->SetEnabled(true);
}

// Up while hot until past the last frame, down while not until none.
void TbsSkinMainMenuBarItem::AnimateTick() {
    const skincore::TbsDataSkinMainMenuItem* element = Parent.ItemElement();
    // The element is looked up again on each tick and may be null by then; the count is then taken
    // as 0.
    const int frames = element ? element->FrameCount : 0;
    bool moved = false;
    // With a FrameCount of 4, a hot item steps from 0 through 1 to 4 and stops at 5, past the last
    // frame; once it is no longer hot it steps from 5 back to 0. Reversing midway continues from
    // the current frame.
    if ((Active || FDown) && CurrentFrame <= frames) {
        ++CurrentFrame;
        moved = true;
    } else if (!(Active || FDown) && CurrentFrame > 0) {
        --CurrentFrame;
        moved = true;
    }
    // The timer stops with the last frame, not a tick later: a frame set
    // meanwhile is drawn as it is.
    const bool ended = (Active || FDown) ? CurrentFrame > frames : CurrentFrame == 0;
    if (!moved || ended) animateTimer_->SetEnabled(false);
    if (moved) Parent.DrawObject(*this);
}

bool TbsSkinMainMenuBarItem::HasSubItems() const {
    return MenuItem->Count() > 0;
}

namespace {

cl::TCustomImageList* GlyphImages(const cl::TMenuItem& item) {
    const cl::TMenu* menu = item.GetParentMenu();
    cl::TCustomImageList* images = menu ? menu->Images() : nullptr;
    const int index = item.ImageIndex();
    // The index must name an existing image: with 3 images, 0 to 2 are accepted, while -1 or 3
    // gives null and leaves the choice to the item's own bitmap.
    return images && index >= 0 && index < images->Count() ? images : nullptr;
}

} // namespace

cl::TSize TbsSkinMainMenuBarItem::GlyphSize() const {
    if (const cl::TCustomImageList* images = GlyphImages(*MenuItem)) return {images->Width(), images->Height()};
    if (MenuItem->HasBitmap() && !MenuItem->Bitmap().Empty())
        return {MenuItem->Bitmap().Width(), MenuItem->Bitmap().Height()};
    return {0, 0};
}

void TbsSkinMainMenuBarItem::DrawGlyph(cl::TCanvas& canvas, int x, int y) const {
    // The same lookup order as in GlyphSize, so the space reserved fits the picture drawn.
    if (cl::TCustomImageList* images = GlyphImages(*MenuItem)) {
        images->Draw(canvas, x, y, MenuItem->ImageIndex(), MenuItem->Enabled());
        return;
    }
    if (MenuItem->HasBitmap() && !MenuItem->Bitmap().Empty()) canvas.Draw(x, y, MenuItem->Bitmap());
}

void TbsSkinMainMenuBarItem::DrawCaption(cl::TCanvas& canvas, const cl::TRect& text, bool hot) const {
    // A true result means the menu item has drawn itself, and the standard text is left out.
    if (MenuItem->DoDrawItem(canvas, text, hot)) return;
    RECT r = cl::ToRECT(text);
    // The caption's font and colour are the canvas's, set by the look.
    const HDC dc = canvas.TextHandle();
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(MenuItem->Caption().c_str()), -1, &r,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TbsSkinMainMenuBarItem::Draw(cl::TCanvas& canvas) {
    const cl::TRect& r = ObjectRect;
    canvas.Brush().SetColor(FDown    ? static_cast<cl::TColor>(RGB(133, 147, 181))
                            : Active ? static_cast<cl::TColor>(RGB(182, 189, 210))
                                     : cl::clBtnFace);
    canvas.FillRect(r);
    if (FDown || Active) {
        canvas.Brush().SetColor(cl::clNavy);
        canvas.FrameRect(r);
    }
    canvas.Font().Assign(Parent.DefItemFont());
    canvas.Font().SetColor(MenuItem->Enabled() ? Parent.DefItemFont().Color() : cl::clBtnShadow);
    canvas.Brush().SetStyle(cl::bsClear);
    RECT text{r.Left, r.Top, r.Right, r.Bottom};
    // A glyph at the left moves the caption right by its width and a gap.
    if (const cl::TSize glyph = GlyphSize(); glyph.cx > 0) {
        DrawGlyph(canvas, r.Left + 2, r.Top + (r.Height() - glyph.cy) / 2);
        // The glyph starts 2 pixels in, so 5 of the 7 remain as the gap: with r.Left 100 and a
        // 16-pixel glyph, it covers 102 to 118 and the caption area starts at 123.
        text.left += glyph.cx + 7;
    }
    DrawCaption(canvas, cl::FromRECT(text), FDown || Active);
    // The clear brush was set for the text; solid is restored so that later fills on this canvas
    // paint again.
    canvas.Brush().SetStyle(cl::bsSolid);
}

void TbsSkinMainMenuBarItem::MouseDown(int, int, cl::TMouseButton button) {
    if (!Enabled || !Parent.SkinForm() || button != cl::mbLeft) return;
    if (HasSubItems()) {
        Parent.SetMenuActive(true);
        SetItemDown(true);
        return;
    }
    // A command: the bar leaves menu mode and the item runs it.
    Parent.LeaveMenuMode();
    RedrawState();
    // The click comes last, after the bar has left menu mode and been redrawn, and no member is
    // used once the command has run.
    MenuItem->Click();
}

void TbsSkinMainMenuBarItem::MouseEnter() {
    // This must come first: it tells whether another item was down, and so whether menu mode
    // passes to this item. If so, a submenu opens here at once, or the open menu is closed when
    // this item has none.
    if (ReleaseOtherDownItem()) {
        Active = true;
        FMouseIn = true;
        if (HasSubItems()) {
            SetItemDown(true);
        } else {
            Parent.CloseSkinMenu();
            RedrawState();
        }
        return;
    }
    LeaveOtherItems();
    FMouseIn = true;
    Active = true;
    RedrawState();
    cl::CallOutLast(Parent.OnItemMouseEnter, MenuItem);
}

void TbsSkinMainMenuBarItem::MouseLeave() {
    Active = false;
    FMouseIn = false;
    const skincore::TbsDataSkinMainMenuItem* element = Parent.ItemElement();
    // Without a backward run the frames are dropped at once. The RedrawState below then starts the
    // timer, whose first tick finds frame 0 on an item that is not hot and stops it.
    if (EnableAnimation() && !element->InActiveAnimation) {
        CurrentFrame = 0;
        Parent.DrawObject(*this);
    }
    RedrawState();
    cl::CallOutLast(Parent.OnItemMouseLeave, MenuItem);
}

void TbsSkinMainMenuBarItem::SetItemDown(bool value) {
    FDown = value;
    if (value) {
        // The fade is settled and the pressed look drawn before the submenu opens.
        morph_->Settle(true);
        Parent.DrawObject(*this);
        Parent.PopupItemMenu(*this);
        return;
    }
    // With FDown and Active both false, the morph and the frame timer run towards the normal
    // picture from here on.
    Active = false;
    if (EnableAnimation()) {
        // The frames run back when the object asks for it.
        if (Parent.ItemElement()->InActiveAnimation) {
            // Starts just past the last frame, wherever the hover run had got to: with a
            // FrameCount of 4 it counts from 5 down to 0.
            CurrentFrame = Parent.ItemElement()->FrameCount + 1;
            RedrawState();
        } else {
            CurrentFrame = 0;
            Parent.DrawObject(*this);
        }
    } else if (EnableMorphing()) {
        morph_->Settle(true);
        RedrawState();
    } else {
        Parent.DrawObject(*this);
    }
}

// Every other item, by identity: items of menu items without a name share
// the empty name, and one lit by the keyboard must still go dark.
void TbsSkinMainMenuBarItem::LeaveOtherItems() {
    for (int i = 0; i < Parent.ObjectCount(); ++i) {
        TbsMenuBarObject& other = Parent.Object(i);
        // The cast leaves the bar's other objects, such as the system buttons, as they are.
        if (&other != this && other.Active && dynamic_cast<TbsSkinMainMenuBarItem*>(&other)) other.MouseLeave();
    }
}

// Releases the first other item found down and answers whether there was one. It does not close
// that item's menu; the caller opens its own or calls CloseSkinMenu.
bool TbsSkinMainMenuBarItem::ReleaseOtherDownItem() {
    for (int i = 0; i < Parent.ObjectCount(); ++i) {
        auto* other = dynamic_cast<TbsSkinMainMenuBarItem*>(&Parent.Object(i));
        if (other && other != this && other->FDown) {
            other->SetItemDown(false);
            return true;
        }
    }
    return false;
}

} // namespace skinforms
