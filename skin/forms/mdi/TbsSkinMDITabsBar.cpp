/*
 * Draws and drives a strip of tabs, one for each child form given to it, in a skin's look or a
 * plain one. Painting, hit tests and menus work from rectangles and visibility flags that
 * CalcTabRects stores in the tabs, so it must run before they are read. Mouse input activates
 * children, drags tabs to a new place and closes children by a button in the tab. Handlers called
 * on the way may free the bar or change its tabs, so callers check for both. Two buttons list the
 * tabs in menus rebuilt at each opening.
 */
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/ParentBackground.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/frame/bars/MdiTabsLayout.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <algorithm>

namespace skinforms {

namespace {

// A menu item is named after its child plus one of these endings, and ChildItemClick cuts the
// ending off to get the child's name back. Neither ending is the tail of the other, so the order
// in which they are tried does not matter.
constexpr char16_t kTabListSuffix[] = u"_BSFCHILDITEMBAR";
constexpr char16_t kHiddenTabListSuffix[] = u"_BSFCHILDITEMBARHIDE";
// These two colours serve only the look without a skin: the ground of hot and active tabs, and
// that of the close button while it is hot or pressed.
constexpr cl::TColor kHotTabColor = 13811126;
constexpr cl::TColor kActiveTabColor = 11899781;

// Null when there is no application object, no main form, or a main form that is not an MDI frame;
// callers must check for it.
cl::TCustomForm* MdiMainForm() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    return main && main->FormStyle() == cl::fsMDIForm ? main : nullptr;
}

// The child's window state as its skinning component keeps it, else the
// form's own.
cl::TWindowState ChildState(cl::TCustomForm* child) {
    const TbsBusinessSkinForm* component = GetSkinFormComponent(child);
    return component ? component->WindowState() : child->WindowState();
}

} // namespace

// The two menus get no component owner because the unique_ptr members own them. They start empty:
// the OnPopup handlers fill them just before they show, so adding or deleting a tab need not touch
// them.
TbsSkinMDITabsBar::TbsSkinMDITabsBar(cl::TComponent* owner)
    : skincontrols::TbsSkinControl(owner), listMenu_(std::make_unique<TbsSkinPopupMenu>(nullptr)),
      hideListMenu_(std::make_unique<TbsSkinPopupMenu>(nullptr)) {
    SetSkinDataName(u"tab");
    SetBounds(0, 0, 150, 21);
    defaultFont_.SetName(u"Arial");
    defaultFont_.SetHeight(14);
    listMenu_->OnPopup = [this](cl::TObject*) { RebuildListMenu(false); };
    hideListMenu_->OnPopup = [this](cl::TObject*) { RebuildListMenu(true); };
}

TbsSkinMDITabsBar::~TbsSkinMDITabsBar() {
    BeforeDestruction();
}

// Registers for the form's free notification, so that Notification can clear the pointer when the
// form goes first. The old form is released before the pointer is replaced.
void TbsSkinMDITabsBar::SetSkinForm(TbsBusinessSkinForm* value) {
    if (skinForm_) skinForm_->RemoveFreeNotification(this);
    skinForm_ = value;
    if (skinForm_) skinForm_->FreeNotification(this);
}

void TbsSkinMDITabsBar::Notification(cl::TComponent* component, cl::TOperation operation) {
    skincontrols::TbsSkinControl::Notification(component, operation);
    if (operation == cl::opRemove && component == skinForm_) skinForm_ = nullptr;
}

// Does not look for an existing tab, so adding the same child twice gives it two tabs. The change
// count must go up whenever a tab is added or erased: paint loops compare it to learn that their
// indexes and references no longer hold.
void TbsSkinMDITabsBar::AddTab(cl::TCustomForm* child) {
    if (!child) return;
    tabs_.push_back(std::make_unique<TbsMDITab>(*this, child));
    ++tabsChanged_;
    CheckListButtons();
    UpdateActiveTab();
}

// Does nothing for a child without a tab, and erases only the first tab found for one that has
// several.
void TbsSkinMDITabsBar::DeleteTab(cl::TCustomForm* child) {
    const auto it = std::find_if(tabs_.begin(), tabs_.end(), [&](const auto& tab) { return tab->Child == child; });
    if (it == tabs_.end()) return;
    const int index = static_cast<int>(it - tabs_.begin());
    if (index == activeTabIndex_) {
        // The tab under the pointer is told of the leave while it still exists. A false result
        // means the bar itself did not outlive the handler, so no member may be touched after it.
        if (!cl::CallOut(cl::Survival{this}, OnTabMouseLeave, it->get())) return;
        activeTabIndex_ = -1;
        oldTabIndex_ = -1;
    }
    // The drag ends with its tab. Otherwise dragIndex_ would name the tab that moves into the gap,
    // or lie past the end of the list.
    if (index == dragIndex_) {
        dragIndex_ = -1;
        isDrag_ = false;
        down_ = false;
    }
    tabs_.erase(it);
    ++tabsChanged_;
    CheckListButtons();
    Invalidate();
}

// Brings the two buttons in step with the tabs: the left one exists while there are tabs, the
// right one while some of them are hidden. It does no layout itself but takes the hidden count
// that the last CalcTabRects stored. Calling it again with nothing changed has no effect.
void TbsSkinMDITabsBar::CheckListButtons() {
    if (!tabs_.empty() && !listButton_) {
        listButton_ = new skincontrols::TbsSkinMenuSpeedButton(this);
        listButton_->SetSkinDataName(u"resizetoolbutton");
        listButton_->SetSkinData(SkinData());
        listButton_->SetSkinPopupMenu(listMenu_.get());
        listButton_->DrawStandardArrow = true;
        listButton_->ArrowType = skincore::ArrowDirection::Down;
        listButton_->SetBounds(0, 0, skinframe::cMdiTabsListButtonWidth, Height());
        listButton_->SetAlign(cl::alLeft);
        listButton_->SetParent(this);
    } else if (tabs_.empty() && listButton_) {
        // The member is emptied before the button is freed, so code that runs during the freeing
        // finds null and not a dying button.
        cl::FreeComponent(std::exchange(listButton_, nullptr));
    }
    const bool someHidden = invisibleCount_ > 0 && !tabs_.empty();
    if (someHidden && !hideListButton_) {
        hideListButton_ = new skincontrols::TbsSkinMenuSpeedButton(this);
        hideListButton_->SetSkinDataName(u"resizetoolbutton");
        hideListButton_->SetSkinData(SkinData());
        hideListButton_->SetSkinPopupMenu(hideListMenu_.get());
        hideListButton_->DrawStandardArrow = true;
        hideListButton_->ArrowType = skincore::ArrowDirection::Right;
        hideListButton_->SetBounds(Width() - skinframe::cMdiTabsListButtonWidth, 0, skinframe::cMdiTabsListButtonWidth,
                                   Height());
        hideListButton_->SetAlign(cl::alRight);
        hideListButton_->SetParent(this);
    } else if (!someHidden && hideListButton_) {
        cl::FreeComponent(std::exchange(hideListButton_, nullptr));
    }
}

// Passes the bar's sizes and the drag to LayOutMdiTabs and copies the result into the tabs, index
// by index. The strip under the tabs is not theirs: a bar 29 high with a strip of 4 gives tabs 25
// high. Tabs that do not fit stay in the list with Visible false.
void TbsSkinMDITabsBar::CalcTabRects() {
    skinframe::MdiTabsParams params;
    params.Count = TabCount();
    params.Width = Width();
    params.TabHeight = Height() - BottomOffset();
    params.DefaultTabWidth = DefaultTabWidth;
    params.MinTabWidth = MinTabWidth;
    // Outside a drag the index goes in as -1 and the distance as 0. A tab that is merely pressed,
    // with dragIndex_ set but isDrag_ still false, therefore stays in its place.
    params.DragIndex = isDrag_ ? dragIndex_ : -1;
    params.DragDistance = isDrag_ ? tabDx_ : 0;
    const skinframe::MdiTabsLayout layout = skinframe::LayOutMdiTabs(params);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->ObjectRect = layout.Tabs[i];
        tabs_[i]->Visible = layout.Visible[i];
    }
    invisibleCount_ = layout.InvisibleCount;
    rightLimit_ = layout.RightLimit;
}

// Index of the tab whose place the dragged one would take, or -1 outside a drag. It uses the
// rectangles stored by the last layout and computes no new ones, so the drop agrees with the
// indicator drawn from them.
int TbsSkinMDITabsBar::DropTarget() const {
    if (!isDrag_ || dragIndex_ < 0) return -1;
    skinframe::MdiTabsLayout layout;
    for (const auto& tab : tabs_) {
        layout.Tabs.push_back(tab->ObjectRect);
        layout.Visible.push_back(tab->Visible);
    }
    return skinframe::MdiTabDropTarget(layout, dragIndex_, tabDx_);
}

// Hidden tabs are skipped, as their rectangles take no clicks. Both edges count as inside, so
// where two tabs share an edge the lower index wins: with tabs at 0 to 100 and 100 to 200, x = 100
// gives the first.
int TbsSkinMDITabsBar::GetTabIndex(int x, int y) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const TbsMDITab& tab = *tabs_[i];
        const cl::TRect& r = tab.ObjectRect;
        if (tab.Visible && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return static_cast<int>(i);
    }
    return -1;
}

// The pointer belongs to the list and is good only until that tab is deleted; a miss gives null.
TbsMDITab* TbsSkinMDITabsBar::GetTab(int x, int y) const {
    const int index = GetTabIndex(x, y);
    return index == -1 ? nullptr : tabs_[static_cast<std::size_t>(index)].get();
}

// Reads the active child from the frame, so it must run after the activation has taken place.
// Without an MDI main form or an active child, no child's tab is marked.
void TbsSkinMDITabsBar::UpdateActiveTab() {
    cl::TCustomForm* main = MdiMainForm();
    cl::TCustomForm* active = main ? main->ActiveMDIChild() : nullptr;
    for (const auto& tab : tabs_) tab->Active = tab->Child == active;
    Invalidate();
}

// --- painting

void TbsSkinMDITabsBar::DrawDefaultImage(skincore::TbsBitmap& target) {
    if (TabElement()) {
        DrawSkinLook(target);
        return;
    }
    CalcTabRects();
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    // The pressed tab is left out of the loop and drawn last, so that while dragged it lies over
    // the neighbours it passes.
    const int pressed = down_ ? dragIndex_ : -1;
    const cl::Survival alive{this};
    const unsigned tabs = tabsChanged_;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (static_cast<int>(i) != pressed) DrawTab(target, *tabs_[i]);
        // DrawTab calls a handler, which may free the bar or add and delete tabs. Either one ends
        // this paint, since the loop's index and the list it runs over no longer match.
        if (!PaintGoesOn(alive, tabs)) return;
    }
    if (pressed >= 0 && pressed < TabCount()) DrawTab(target, *tabs_[static_cast<std::size_t>(pressed)]);
    if (!PaintGoesOn(alive, tabs)) return;
    DrawDropIndicator(canvas, DropTarget());
}

// Builds the tab in a bitmap of its own and copies it to the target at the end. Coordinates inside
// are therefore relative to the tab, the close button's rectangle included.
void TbsSkinMDITabsBar::DrawTab(skincore::TbsBitmap& target, TbsMDITab& tab) {
    const cl::TRect& r = tab.ObjectRect;
    if (r.IsEmpty()) return;
    const int w = r.Width();
    const int h = r.Height();
    skincore::TbsBitmap image;
    image.SetSize(w, h);
    cl::TCanvas& c = image.Canvas();
    c.Brush().SetColor(tab.Active ? kActiveTabColor : tab.MouseIn ? kHotTabColor : cl::clBtnFace);
    c.FillRect(cl::Rect(0, 0, w, h));
    cl::TRect textRect = cl::Rect(2, 0, w - 2, h);
    if (ShowCloseButtons) {
        // The text gives up the button's width and 5 pixels: with a tab 150 wide and a button of
        // 14 it ends at 131, and the button takes 131 to 145.
        textRect.Right = w - GetCloseSize() - 5;
        DrawCloseButton(c, tab, cl::Rect(textRect.Right, 0, w, h));
    }
    c.Font().Assign(defaultFont_);
    ApplySkinCharset(c.Font());
    tab.TextFontColor = defaultFont_.Color();
    // On false the tab, or even the bar, may be gone, so the half-made image is dropped without
    // reading the tab again.
    if (!DrawTabText(c, tab, textRect)) return;
    image.Draw(target, r.Left, r.Top);
}

// The survival test must come first: tabsChanged_ is a member and cannot be read once the bar is
// gone.
bool TbsSkinMDITabsBar::PaintGoesOn(const cl::Survival& alive, unsigned tabs) const noexcept {
    return alive && tabs == tabsChanged_;
}

// A tab whose child went while its handler ran is gone too; the bar paints
// its tabs anew.
bool TbsSkinMDITabsBar::DrawTabText(cl::TCanvas& canvas, TbsMDITab& tab, const cl::TRect& textRect) {
    // The colour goes into the canvas before the handler is called, so what the handler sets on
    // the canvas font is what the text is drawn with.
    canvas.Font().SetColor(tab.TextFontColor);
    const cl::Survival alive{this};
    const unsigned tabs = tabsChanged_;
    if (!cl::CallOut(alive, OnTabGetDrawParamsEvent, &tab, canvas)) return false;
    if (tabs != tabsChanged_) {
        Invalidate();
        return false;
    }
    cl::ustring text = tab.Child ? tab.Child->Caption() : cl::ustring();
    // The caption is shortened to the room first and measured afterwards, so the centring uses the
    // width of the text that is really drawn.
    skincore::CutWideTextToWidth(canvas, text, textRect.Width());
    canvas.Brush().SetStyle(cl::bsClear);
    const cl::TSize extent = canvas.TextExtent(text);
    canvas.TextRect(textRect, textRect.Left + (textRect.Width() - extent.cx) / 2,
                    textRect.Top + (textRect.Height() - extent.cy) / 2, text);
    // The clear brush was only for the text, to keep the tab's picture behind it; later fills on
    // this canvas need a solid one again.
    canvas.Brush().SetStyle(cl::bsSolid);
    return true;
}

// --- the skin's look

const skincore::TbsDataSkinTabControl* TbsSkinMDITabsBar::TabElement() const {
    skincore::TbsSkinData* skin = SkinData();
    if (!skin || skin->Empty) return nullptr;
    const auto* element = skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(skin, SkinDataName());
    if (!element || element->TabRect.IsEmpty() || !skincore::SkinActivePicture(skin, element->PictureIndex))
        return nullptr;
    return element;
}

// The strip under the tabs, for the tab kind with a skin.
int TbsSkinMDITabsBar::BottomOffset() const {
    const skincore::TbsDataSkinTabControl* element = TabElement();
    return element && TabKind == TbsSkinMDITabKind::bstkTab ? element->Cut.ClRect.Top : 0;
}

// Takes the strip off the client area, so the aligned list buttons end where the tabs do and do
// not cover it.
void TbsSkinMDITabsBar::AdjustClientRect(cl::TRect& rect) {
    skincontrols::TbsSkinControl::AdjustClientRect(rect);
    rect.Bottom -= BottomOffset();
}

void TbsSkinMDITabsBar::ChangeSkinData() {
    skincontrols::TbsSkinControl::ChangeSkinData();
    const skincore::TbsDataSkinTabControl* element = TabElement();
    // With the skin's size the height is the tab piece plus the strip, 25 + 4 = 29 for example,
    // from which CalcTabRects gets the 25 back. Otherwise DefaultHeight applies, and a value of 0
    // or less leaves the height as it is.
    if (element && UseSkinSize)
        SetHeight(element->TabRect.Height() + BottomOffset());
    else if (DefaultHeight > 0)
        SetHeight(DefaultHeight);
    // CheckListButtons hands a button the skin only when it makes it, so buttons that already
    // exist must be given the new one here. The realign follows because the strip, and with it the
    // client area, may have changed.
    for (skincontrols::TbsSkinMenuSpeedButton* button : {listButton_, hideListButton_})
        if (button) button->SetSkinData(SkinData());
    Realign();
    Invalidate();
}

void TbsSkinMDITabsBar::DrawSkinImage(skincore::TbsBitmap& target) {
    DrawDefaultImage(target);
}

// The "tab" element is no element of the controls' binding: the bar finds it
// itself and draws from it whichever way the binding decided.
void TbsSkinMDITabsBar::DrawSkinLook(skincore::TbsBitmap& target) {
    // Not tested for null: DrawDefaultImage comes here only after TabElement has found the
    // element.
    const skincore::TbsDataSkinTabControl* element = TabElement();
    CalcTabRects();
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), element->PictureIndex);
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    const int bottom = BottomOffset();
    if (Transparent()) {
        cl::PaintParentBackground(*this, canvas);
    } else if (!element->TabsBGRect.IsEmpty()) {
        // The background piece tiled across the bar.
        skincore::TbsBitmap background;
        skincore::CreateHSkinImage(0, 0, background, pixels, element->TabsBGRect, Width(), Height() - bottom, false);
        background.Draw(target, 0, 0);
    }
    const cl::TRect& skinRect = element->SkinRect;
    if (bottom > 0 && !skinRect.IsEmpty()) {
        skincore::TbsBitmap strip;
        // The strip is cut from the top rows of SkinRect, as many as the strip is high. Its ends
        // keep their width: with SkinRect 100 wide and RTPoint.X at 90, the right end is the last
        // 10 pixels, and the part between the ends fills the bar's width.
        const cl::TRect band = cl::Rect(skinRect.Left, skinRect.Top, skinRect.Right, skinRect.Top + bottom);
        skincore::CreateHSkinImage(element->Cut.LTPoint.X, skinRect.Width() - element->Cut.RTPoint.X, strip, pixels,
                                   band, Width(), bottom, element->Cut.TopStretch);
        strip.Draw(target, 0, Height() - bottom);
    }
    const int pressed = down_ ? dragIndex_ : -1;
    const cl::Survival alive{this};
    const unsigned tabs = tabsChanged_;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (static_cast<int>(i) != pressed) DrawSkinTab(target, *tabs_[i]);
        if (!PaintGoesOn(alive, tabs)) return;
    }
    if (pressed >= 0 && pressed < TabCount()) DrawSkinTab(target, *tabs_[static_cast<std::size_t>(pressed)]);
    if (!PaintGoesOn(alive, tabs)) return;
    DrawDropIndicator(canvas, DropTarget());
}

// Active goes before hot: an active tab under the pointer does not change its look. A state whose
// piece is empty in the skin uses the normal tab piece.
cl::TRect TbsSkinMDITabsBar::TabStateRect(const TbsMDITab& tab) const {
    const skincore::TbsDataSkinTabControl* element = TabElement();
    if (tab.Active && !element->ActiveTabRect.IsEmpty()) return element->ActiveTabRect;
    if (tab.MouseIn && !tab.Active && !element->MouseInTabRect.IsEmpty()) return element->MouseInTabRect;
    return element->TabRect;
}

void TbsSkinMDITabsBar::DrawSkinTab(skincore::TbsBitmap& target, TbsMDITab& tab) {
    const cl::TRect& r = tab.ObjectRect;
    if (r.IsEmpty()) return;
    // The button kind needs the skin's "resizebutton" element; where that is missing, the tab is
    // drawn from the tab picture like the other kind.
    if (TabKind == TbsSkinMDITabKind::bstkButton && DrawButtonTab(target, tab)) return;
    const skincore::TbsDataSkinTabControl* element = TabElement();
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), element->PictureIndex);
    const cl::TRect state = TabStateRect(tab);
    skincore::TbsBitmap image;
    const int w = r.Width();
    cl::TRect textRect;
    // Here the image takes the height of the skin's piece and not of the tab's rectangle, so a
    // taller piece for the active tab reaches down over the strip.
    if (UseSkinSize) {
        skincore::CreateHSkinImage(element->TabLeftOffset, element->TabRightOffset, image,
                                   skincore::ViewOf(picture->Pixels()), state, w, state.Height(),
                                   element->TabStretchEffect);
        textRect = cl::Rect(element->TabLeftOffset, 1, w - element->TabRightOffset, image.Height());
    } else {
        // Stretched to the bar's height, the ends and a quarter at the top
        // and bottom kept; the active tab as much taller as its picture is.
        const int a = element->TabRect.Height() / 4;
        // With TabRect 20 high and ActiveTabRect 23, a is 5 and taller is 3: the active tab's
        // image is 3 pixels higher than its rectangle, and rows 5 to 18 of the piece are the part
        // that stretches. A lower active piece never shrinks the image, because of the max with 0.
        const int taller = tab.Active && !element->ActiveTabRect.IsEmpty()
                               ? std::max(0, element->ActiveTabRect.Height() - element->TabRect.Height())
                               : 0;
        image.SetSize(w, r.Height() + taller);
        skincore::CreateStretchImage(
            image, skincore::ViewOf(picture->Pixels()), state,
            cl::Rect(element->TabLeftOffset, a, state.Width() - element->TabRightOffset, state.Height() - a), true);
        textRect = cl::Rect(2, 1, w - 2, image.Height());
    }
    cl::TCanvas& c = image.Canvas();
    const int h = image.Height();
    tab.TextFontColor = tab.Active    ? element->FocusFontColor
                        : tab.MouseIn ? element->MouseInFontColor
                                      : element->FontColor;
    if (ShowCloseButtons) {
        const int size = GetCloseSize();
        // Replaces the text area of both branches above, since the button's place is counted from
        // the tab's right edge and not from the skin's offsets.
        textRect = cl::Rect(2, 1, w - size - 5, h);
        const cl::TRect button = cl::Bounds(textRect.Right, (h - size) / 2, size, size);
        tab.ButtonRect = button;
        // A skin without a close button piece still gets a button: the glyph is drawn by code, in
        // the text's colour until it is hot or pressed.
        if (!DrawSkinCloseButton(image, tab, button))
            skincore::DrawCloseGlyphCentered(
                c, button, tab.ButtonMouseIn || tab.ButtonMouseDown ? cl::clWhite : tab.TextFontColor);
    }
    SetTabFont(c, element->FontName, element->FontHeight, element->FontStyle);
    if (!DrawTabText(c, tab, textRect)) return;
    image.Draw(target, r.Left, r.Top);
}

// False means that nothing was drawn and the caller should use the tab picture. Once the element
// is found the answer is true, whatever the text handler does.
bool TbsSkinMDITabsBar::DrawButtonTab(skincore::TbsBitmap& target, TbsMDITab& tab) {
    skincore::TbsSkinData* skin = SkinData();
    const auto* element = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"resizebutton");
    const skincore::TbsSkinPicture* picture =
        element ? skincore::SkinActivePicture(skin, element->PictureIndex) : nullptr;
    if (!picture || element->SkinRect.IsEmpty()) return false;
    // Missing pieces fall back step by step: pressed to hot, hot to normal. The active tab wears
    // the pressed piece, so it shows as a button held down.
    const cl::TRect hot = element->ActiveSkinRect.IsEmpty() ? element->SkinRect : element->ActiveSkinRect;
    const cl::TRect down = element->DownSkinRect.IsEmpty() ? hot : element->DownSkinRect;
    const cl::TRect& state = tab.Active ? down : tab.MouseIn ? hot : element->SkinRect;
    const cl::TRect& r = tab.ObjectRect;
    const skincore::TbsNinePieceCut& cut = element->Cut;
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    // Carries the skin's division over from the size of its piece to the size of this tab, which
    // also yields the text area in the tab's own coordinates.
    const skincore::TbsSkinDivision fresh =
        skincore::ResizedDivision(stored, element->SkinRect.Width(), element->SkinRect.Height(), r.Width(), r.Height());
    skincore::TbsBitmap image;
    skincore::CreateSkinImage(cut, fresh, image, skincore::ViewOf(picture->Pixels()), state, r.Width(), r.Height());
    cl::TRect textRect = fresh.ClRect;
    if (ShowCloseButtons) {
        const int size = GetCloseSize();
        textRect.Right -= size + 3;
        tab.ButtonRect = cl::Bounds(textRect.Right, (r.Height() - size) / 2, size, size);
        if (!DrawSkinCloseButton(image, tab, tab.ButtonRect))
            skincore::DrawCloseGlyphCentered(image.Canvas(), tab.ButtonRect,
                                             tab.ButtonMouseIn || tab.ButtonMouseDown ? cl::clWhite : cl::clBlack);
    }
    cl::TCanvas& c = image.Canvas();
    tab.TextFontColor = tab.Active    ? element->DownFontColor
                        : tab.MouseIn ? element->ActiveFontColor
                                      : element->FontColor;
    SetTabFont(c, element->FontName, element->FontHeight, element->FontStyle);
    // Still true: the handler may have removed the tab or the bar, and false would make the caller
    // go on to draw with them.
    if (!DrawTabText(c, tab, textRect)) return true;
    image.Draw(target, r.Left, r.Top);
    return true;
}

// The skin's font, or DefaultFont without UseSkinFont, in the character set
// of the skin's strings where there are any.
void TbsSkinMDITabsBar::SetTabFont(cl::TCanvas& canvas, const cl::ustring& name, int height,
                                   cl::TFontStyles style) const {
    if (UseSkinFont) {
        canvas.Font().SetName(name);
        canvas.Font().SetHeight(height);
        canvas.Font().SetStyle(style);
    } else {
        canvas.Font().Assign(defaultFont_);
    }
    ApplySkinCharset(canvas.Font());
}

// Changes only the character set, so it must come after the font has been assigned, which would
// overwrite it.
void TbsSkinMDITabsBar::ApplySkinCharset(cl::TFont& font) const {
    skincore::TbsSkinData* skin = SkinData();
    if (skin && skin->ResourceStrData()) font.SetCharset(skin->ResourceStrData()->CharSet());
}

// The element is tested first, as it being there also means that skin is not null.
bool TbsSkinMDITabsBar::Transparent() const {
    skincore::TbsSkinData* skin = SkinData();
    return TabElement() && skin->MDITabsTransparent;
}

// Only a transparent bar shows its parent's picture, so any other has nothing to repaint when that
// changes.
void TbsSkinMDITabsBar::CheckParentBackground() {
    if (Transparent()) Invalidate();
}

// One number serves as both width and height of the button's rectangle: the width of the skin's
// piece, or 14 without one. Drawing and layout both ask here, which keeps the text's edge and the
// button together.
int TbsSkinMDITabsBar::GetCloseSize() const {
    const skincore::TbsDataSkinTabControl* element = TabElement();
    return element && !element->CloseButtonRect.IsEmpty() ? element->CloseButtonRect.Width() : 14;
}

// The pressed, hot or normal piece of the tab picture, an empty pressed
// piece falling back to the hot one and an empty hot one to the normal one,
// centred in the button's height.
bool TbsSkinMDITabsBar::DrawSkinCloseButton(skincore::TbsBitmap& image, TbsMDITab& tab, const cl::TRect& button) {
    const skincore::TbsDataSkinTabControl* element = TabElement();
    if (!element || element->CloseButtonRect.IsEmpty()) return false;
    const cl::TRect hot =
        element->CloseButtonActiveRect.IsEmpty() ? element->CloseButtonRect : element->CloseButtonActiveRect;
    const cl::TRect down = element->CloseButtonDownRect.IsEmpty() ? hot : element->CloseButtonDownRect;
    const cl::TRect& piece = tab.ButtonMouseDown ? down : tab.ButtonMouseIn ? hot : element->CloseButtonRect;
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), element->PictureIndex);
    skincore::TbsBitmap glyph;
    skincore::CreateHSkinImage(0, 0, glyph, skincore::ViewOf(picture->Pixels()), piece, piece.Width(), piece.Height(),
                               false);
    if (element->ButtonTransparent) {
        const cl::TColor key = element->ButtonTransparentColor;
        glyph.CheckingTransparent(skincore::bsPack(GetRValue(key), GetGValue(key), GetBValue(key), 255));
    }
    // The rectangle is as high as the piece is wide, so the piece may be lower than it: one of 14
    // by 10 is drawn 2 pixels down.
    glyph.Draw(image, button.Left, button.Top + (button.Height() - piece.Height()) / 2);
    return true;
}

// The menu comes from the child's skinning component, so a child without one shows none. The point
// is in screen coordinates.
void TbsSkinMDITabsBar::PopupChildSystemMenu(TbsMDITab& tab, cl::TPoint screen) {
    TbsBusinessSkinForm* component = tab.Child ? GetSkinFormComponent(tab.Child) : nullptr;
    if (!SupportChildMenus || !component) return;
    component->PopupSysMenu(screen);
}

void TbsSkinMDITabsBar::DrawCloseButton(cl::TCanvas& canvas, TbsMDITab& tab, const cl::TRect& r) {
    const int size = GetCloseSize();
    const cl::TRect button = cl::Bounds(r.Left, r.Top + (r.Height() - size) / 2, size, size);
    tab.ButtonRect = button;
    if (tab.ButtonMouseIn || tab.ButtonMouseDown) {
        canvas.Brush().SetColor(tab.ButtonMouseDown ? kActiveTabColor : kHotTabColor);
        canvas.FillRect(button);
    }
    skincore::DrawCloseGlyphCentered(canvas, button,
                                     tab.ButtonMouseIn || tab.ButtonMouseDown ? cl::clWhite : cl::clBlack);
}

// Marks the edge where the tab will land: the target's right edge when dragging to the right, else
// its left one, as MouseUp inserts it on that side.
void TbsSkinMDITabsBar::DrawDropIndicator(cl::TCanvas& canvas, int target) {
    if (target < 0) return;
    const cl::TRect& r = tabs_[static_cast<std::size_t>(target)]->ObjectRect;
    const int x = tabDx_ > 0 ? r.Right : r.Left;
    const int mid = Height() / 2;
    // Inverting what lies below keeps the mark visible on a skin of any colour. The mode is set
    // back at the end because the canvas is used for more than this. For an edge at 100 the lines
    // are at 99 to 101 and the arrow heads at 95 to 98 and 102 to 105.
    canvas.Pen().SetMode(cl::TPenMode::pmNot);
    for (int dx : {-1, 0, 1}) {
        canvas.MoveTo(x + dx, 0);
        canvas.LineTo(x + dx, Height());
    }
    for (int side : {-1, 1}) {
        const cl::TPoint arrow[] = {
            {x + side * 2, mid}, {x + side * 5, mid - 3}, {x + side * 5, mid + 3}, {x + side * 2, mid}};
        canvas.Polyline(arrow);
    }
    canvas.Pen().SetMode(cl::TPenMode::pmCopy);
}

// --- mouse

bool TbsSkinMDITabsBar::InCloseButton(const TbsMDITab& tab, int x, int y) const {
    if (!ShowCloseButtons || tab.ButtonRect.IsEmpty()) return false;
    return cl::OffsetRect(tab.ButtonRect, tab.ObjectRect.Left, tab.ObjectRect.Top).Contains({x, y});
}

// A child its component minimized is restored by that component: the form
// itself does not know it is minimized.
void TbsSkinMDITabsBar::ActivateChild(cl::TCustomForm* child) {
    if (!child) return;
    if (ChildState(child) == cl::wsMinimized) {
        if (TbsBusinessSkinForm* component = GetSkinFormComponent(child))
            component->SetWindowState(cl::wsNormal);
        else
            child->SetWindowState(cl::wsNormal);
    }
    // The marks are refreshed last, since UpdateActiveTab asks the frame which child is active by
    // then.
    child->Show();
    UpdateActiveTab();
}

void TbsSkinMDITabsBar::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    skincontrols::TbsSkinControl::MouseDown(button, shift, x, y);
    CalcTabRects();
    const int index = GetTabIndex(x, y);
    if (index == -1) return;
    TbsMDITab* tab = tabs_[static_cast<std::size_t>(index)].get();
    if (button == cl::mbLeft) {
        ActivateChild(tab->Child);
        down_ = true;
        // Without MoveTabs the index stays -1, and MouseMove then never starts a drag. dx_ keeps
        // the press position from which the drag distance is measured.
        if (MoveTabs) dragIndex_ = index;
        dx_ = x;
        tabDx_ = 0;
        if (shift.Contains(cl::ssDouble) && DblClickChildMove && tab->Child && ChildState(tab->Child) == cl::wsNormal)
            tab->Child->SetBounds(0, 0, tab->Child->Width(), tab->Child->Height());
        if (ShowCloseButtons) {
            const bool inButton = InCloseButton(*tab, x, y);
            // A press on the close button takes back the drag set up above, so that moving a
            // little before the release does not turn the click into a move of the tab.
            if (inButton) {
                down_ = false;
                dragIndex_ = -1;
            }
            tab->ButtonMouseIn = inButton;
            tab->ButtonMouseDown = inButton;
            Invalidate();
        }
    }
    if (button == cl::mbRight) {
        // The event's point is relative to the bar, while the menu wants screen coordinates.
        POINT at{x, y};
        ::ClientToScreen(Handle(), &at);
        PopupChildSystemMenu(*tab, {at.x, at.y});
    }
    cl::CallOutLast(OnTabMouseDown, button, shift, tab);
}

void TbsSkinMDITabsBar::MouseMove(cl::TShiftState shift, int x, int y) {
    skincontrols::TbsSkinControl::MouseMove(shift, x, y);
    // The drag begins with the first move to another x and then lasts until the release, even back
    // at the start: pressed at 50, moved to 80 and back, tabDx_ is 30 and then 0 with the drag
    // still on. Hot tracking rests meanwhile.
    if (down_ && dragIndex_ != -1 && (isDrag_ || x != dx_)) {
        isDrag_ = true;
        tabDx_ = x - dx_;
        Invalidate();
        return;
    }
    TestActive(x, y);
}

// A handler that hid or disabled the bar ends the pointer's tracking: no tab
// stays under the pointer, to be told of leaving later.
bool TbsSkinMDITabsBar::DroppedTracking() {
    if (Visible() && Enabled()) return false;
    for (auto& tab : tabs_) tab->MouseIn = false;
    activeTabIndex_ = -1;
    oldTabIndex_ = -1;
    Invalidate();
    return true;
}

// Moves the hot state from the old tab to the one at the point, telling the old of the leave
// before the new of the entry. The new index is stored before either handler runs. After each
// handler it stops if the bar is gone or has been hidden or disabled.
void TbsSkinMDITabsBar::TestActive(int x, int y) {
    CalcTabRects();
    oldTabIndex_ = activeTabIndex_;
    activeTabIndex_ = GetTabIndex(x, y);
    bool repaint = false;
    if (activeTabIndex_ != oldTabIndex_) {
        // The old index may be out of range by now, as tabs can be deleted between two moves.
        if (oldTabIndex_ >= 0 && oldTabIndex_ < TabCount()) {
            TbsMDITab* old = tabs_[static_cast<std::size_t>(oldTabIndex_)].get();
            old->MouseIn = false;
            if (!cl::CallOut(cl::Survival{this}, OnTabMouseLeave, old)) return;
            if (DroppedTracking()) return;
        }
        if (activeTabIndex_ >= 0) {
            TbsMDITab* tab = tabs_[static_cast<std::size_t>(activeTabIndex_)].get();
            tab->MouseIn = true;
            if (!cl::CallOut(cl::Survival{this}, OnTabMouseEnter, tab)) return;
            if (DroppedTracking()) return;
        }
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            if (static_cast<int>(i) == activeTabIndex_) continue;
            repaint = repaint || tabs_[i]->ButtonMouseIn || tabs_[i]->ButtonMouseDown;
            tabs_[i]->ButtonMouseIn = false;
            tabs_[i]->ButtonMouseDown = false;
        }
        repaint = true;
    }
    if (activeTabIndex_ >= 0 && ShowCloseButtons) {
        TbsMDITab& tab = *tabs_[static_cast<std::size_t>(activeTabIndex_)];
        const bool inButton = InCloseButton(tab, x, y);
        if (inButton != tab.ButtonMouseIn) {
            tab.ButtonMouseIn = inButton;
            // Leaving the button also drops its press, so coming back with the mouse still held
            // and releasing there does not close the child.
            if (!inButton) tab.ButtonMouseDown = false;
            repaint = true;
        }
    }
    if (repaint) Invalidate();
}

// Ends either a drag, by moving the tab in the list, or a click, by telling the handler and
// perhaps closing the child. A drag that ends calls no OnTabMouseUp.
void TbsSkinMDITabsBar::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    skincontrols::TbsSkinControl::MouseUp(button, shift, x, y);
    down_ = false;
    if (isDrag_) {
        // Must be asked while isDrag_ is still set, as DropTarget answers -1 otherwise.
        const int target = DropTarget();
        if (target != -1 && target != dragIndex_) {
            auto moving = std::move(tabs_[static_cast<std::size_t>(dragIndex_)]);
            tabs_.erase(tabs_.begin() + dragIndex_);
            // The target counts in the list before the erase and is the tab's final index after
            // it. From A B C D, moving A to 2 gives B C A D, to the right of C; moving D to 1
            // gives A D B C, to the left of B.
            tabs_.insert(tabs_.begin() + target, std::move(moving));
        }
        isDrag_ = false;
        dragIndex_ = -1;
        dx_ = 0;
        tabDx_ = 0;
        Invalidate();
        return;
    }
    dragIndex_ = -1;
    CalcTabRects();
    TbsMDITab* tab = GetTab(x, y);
    if (tab && !cl::CallOut(cl::Survival{this}, OnTabMouseUp, button, shift, tab)) return;
    if (!ShowCloseButtons || button != cl::mbLeft) return;
    // The handler above may have deleted the tab, so its pointer is only compared with those still
    // in the list and not followed. A null tab matches none.
    for (const auto& each : tabs_) {
        if (each.get() == tab && each->ButtonMouseDown && InCloseButton(*each, x, y)) {
            // The button's state is settled before Close, because the tab may not exist
            // afterwards, and the return keeps the loop from going on over a changed list.
            each->ButtonMouseIn = true;
            each->ButtonMouseDown = false;
            Invalidate();
            // Closing may free the child, and its tab with it.
            if (cl::TCustomForm* child = each->Child) child->Close();
            return;
        }
    }
    for (const auto& each : tabs_) each->ButtonMouseDown = false;
    Invalidate();
}

// A point outside the bar, so the tab that was hot gets its leave call and no other becomes hot.
void TbsSkinMDITabsBar::MouseLeave() {
    TestActive(-1, -1);
}

void TbsSkinMDITabsBar::WndProc(cl::TMessage& message) {
    skincontrols::TbsSkinControl::WndProc(message);
    if (message.Msg == WM_SIZE) CheckListButtons();
    // A bar that is not aligned shows another piece of its parent when moved.
    if (message.Msg == WM_MOVE && Align() == cl::alNone) CheckParentBackground();
}

// --- tab menus

void TbsSkinMDITabsBar::RebuildListMenu(bool hiddenOnly) {
    TbsSkinPopupMenu& menu = hiddenOnly ? *hideListMenu_ : *listMenu_;
    menu.Items().Clear();
    CalcTabRects();
    cl::TCustomForm* main = MdiMainForm();
    cl::TCustomForm* active = main ? main->ActiveMDIChild() : nullptr;
    for (const auto& tab : tabs_) {
        if (!tab->Child || (hiddenOnly && tab->Visible)) continue;
        auto* item = new cl::TMenuItem();
        item->SetName(tab->Child->Name() + (hiddenOnly ? kHiddenTabListSuffix : kTabListSuffix));
        item->SetCaption(tab->Child->Caption());
        item->SetRadioItem(true);
        item->SetChecked(tab->Child == active);
        // The item passes itself, since its name is what leads back to the child.
        item->OnClick = [this, item](cl::TObject*) { ChildItemClick(item); };
        menu.Items().Add(item);
    }
}

// Finds the child by name among the frame's present children, so one closed while the menu was
// open is simply not found and nothing happens. "Child1_BSFCHILDITEMBAR" is cut to "Child1", and
// the first child of that name is activated.
void TbsSkinMDITabsBar::ChildItemClick(cl::TMenuItem* item) {
    cl::ustring name = item->Name();
    for (const cl::ustring_view suffix : {cl::ustring_view(kHiddenTabListSuffix), cl::ustring_view(kTabListSuffix)}) {
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.resize(name.size() - suffix.size());
            break;
        }
    }
    cl::TCustomForm* main = MdiMainForm();
    if (!main) return;
    for (cl::TCustomForm* child : main->MDIChildList()) {
        if (child->Name() == name) {
            ActivateChild(child);
            return;
        }
    }
}

} // namespace skinforms
