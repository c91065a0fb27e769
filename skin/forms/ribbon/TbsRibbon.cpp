/*
 * Draws the tab row, the tool buttons, the MDI buttons and the page frame as one picture, and
 * turns mouse, wheel and key input into tab changes, clicks and the application menu. Painting
 * also does the layout: it looks up the skin element, then CalcItemRects stores the tab and button
 * rectangles that the pointer code later tests against. Tab changes from input go through
 * SetTabIndex, which swaps the pages. Event handlers may free the ribbon, so code that goes on
 * after a call-out first checks that the ribbon is still alive.
 */
#include "skin/forms/ribbon/TbsRibbon.h"

#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/SkinMenuPopup.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"
#include "skin/forms/ribbon/PageFace.h"
#include "skin/forms/ribbon/SkinPartCopy.h"
#include "skin/forms/ribbon/TbsAppButton.h"
#include "skin/forms/ribbon/TbsAppMenu.h"
#include "skin/forms/ribbon/TbsRibbonPage.h"

#include <windowsx.h>

#include <algorithm>

namespace skinforms {

namespace {

// The plain row is one pixel taller than a plain tab, the same relation GetTabsHeight keeps for a
// skinned row.
constexpr int kPlainTabsHeight = 24;
constexpr int kPlainTabHeight = 23;
constexpr int kPlainMDIButtonSize = 22;

// The layout and press helpers work on plain lists of states, so the states are copied out here
// and written back with StoreRibbonButtonStates. A change to the copy is lost without that second
// step.
std::vector<RibbonButtonState> RibbonButtonStates(const std::vector<std::unique_ptr<TbsRibbonButtonItem>>& items) {
    std::vector<RibbonButtonState> states;
    states.reserve(items.size());
    for (const auto& item : items) states.push_back(item->State);
    return states;
}

void StoreRibbonButtonStates(std::vector<std::unique_ptr<TbsRibbonButtonItem>>& items,
                             const std::vector<RibbonButtonState>& states) {
    // The shorter list sets the limit: with three items and two states the third item keeps the
    // state it has.
    for (std::size_t i = 0; i < items.size() && i < states.size(); ++i) items[i]->State = states[i];
}

cl::TColor RibbonTabFontColor(const skincore::TbsDataSkinTabControl& e, bool hovered) {
    return hovered ? e.MouseInFontColor : e.FontColor;
}

// The MDI buttons act on the maximized child of the main form: close (1),
// restore (2), minimize (3); nothing while no child is maximized.
void RunRibbonMDIButton(int code) {
    TbsBusinessSkinForm* child = GetMaximizedMDIChildSkinForm();
    if (!child) return;
    switch (code) {
    case 1:
        child->Form().Close();
        break;
    case 2:
        child->SetWindowState(cl::wsNormal);
        break;
    case 3:
        child->SetWindowState(cl::wsMinimized);
        break;
    default:
        break;
    }
}

} // namespace

TbsRibbon::TbsRibbon(cl::TComponent* owner) : TbsSkinControl(owner), tabs_(std::make_unique<TbsRibbonTabs>(this)) {
    IncludeControlStyle(cl::csAcceptsControls);
    SetBounds(0, 0, 300, 115);
    SetAlign(cl::alTop);
    SetSkinDataName(u"officetab");
    // This also sets leftOffset_, which the tab layout needs to keep clear of the button.
    CreateAppButton();
}

TbsRibbon::~TbsRibbon() {
    // The hook's callback holds a bare pointer to this ribbon, so it must not outlive it.
    if (inAppHook_ && cl::Application) cl::Application->RemoveMessageHook(appHookToken_);
    // Another ribbon may have been registered with the form since, and its entry must stay.
    if (BSF && BSF->SkinRibbon() == this) BSF->SetSkinRibbon(nullptr);
}

void TbsRibbon::KeyMenu() {
    if (AppMenuShown()) HideAppMenu(nullptr);
    if (CanFocus()) SetFocus();
}

void TbsRibbon::CreateAppButton() {
    appButton_ = new TbsAppButton(this);
    appButton_->SetCanFocused(true);
    appButton_->SetTabStop(false);
    appButton_->Ribbon = this;
    appButton_->SetBounds(3, 1, appButtonWidth_, 24);
    appButton_->SetParent(this);
    appButton_->SetSkinDataName(u"officemenubutton");
    // The end of the button's own popup menu is reported through the same event as the end of the
    // application menu.
    appButton_->OnHideTrackMenu = [this](cl::TObject*) { cl::CallOutLast(OnMenuClose, this); };
    // The button starts at 3, and another 3 pixels follow it: a width of 50 covers 3 to 53 and
    // gives an offset of 56.
    leftOffset_ = appButtonWidth_ + 6;
}

// --- tabs and pages

void TbsRibbon::SetTabIndex(int value) {
    // SelectRibbonTab works on the visibility flags and indices alone and decides what should
    // happen; the rest of this method carries it out on the tabs and pages.
    const std::vector<bool> visible = tabs_->VisibleFlags();
    const RibbonTabSelection s = SelectRibbonTab(visible, tabIndex_, value, stopCheckTabIndex_);
    // With no visible tab left the selection becomes -1. OnChangePage does not run in this case.
    if (s.TabIndex == -1 && FirstVisibleTab(visible) < 0 && !stopCheckTabIndex_) {
        tabIndex_ = -1;
        Invalidate();
        return;
    }
    // Callers may pass an index that is no tab, such as the -1 that MouseDown hands on when the
    // pointer is over none. With three tabs, both -1 and 3 end here.
    if (value < 0 || value >= tabs_->Count()) return;
    TbsRibbonTab& tab = tabs_->Items(value);
    if (s.MakeVisible) tab.SetVisibleField(true);
    if (s.Changed) {
        const int old = tabIndex_;
        // The index changes before any page is touched, so ActivePage already returns the new page
        // to code that runs while the pages are swapped.
        tabIndex_ = value;
        if (TbsRibbonPage* page = tab.Page()) {
            if (page->Parent() != this) page->SetParent(this);
            page->SetBounds(0, 0, 0, 0);
            page->Show();
            page->BringToFront();
        }
        // The old index can be -1, or past the end when tabs have been removed since. The old page
        // is hidden after the new one is up, so the area is not left bare in between.
        if (old >= 0 && old < tabs_->Count())
            if (TbsRibbonPage* oldPage = tabs_->Items(old).Page()) oldPage->Hide();
        // The handler may free the ribbon; in that case not even the Invalidate below may run.
        if (!cl::CallOut(cl::Survival{this}, OnChangePage, this)) return;
    } else if (TbsRibbonPage* page = tab.Page(); page && !page->Visible()) {
        // Choosing the selected tab again brings back a page that was hidden meanwhile, without
        // raising OnChangePage.
        page->Show();
    }
    Invalidate();
}

TbsRibbonPage* TbsRibbon::ActivePage() const {
    // The index is -1 when nothing is selected, and the upper test covers a tab list that has
    // become shorter.
    if (tabIndex_ < 0 || tabIndex_ >= tabs_->Count()) return nullptr;
    return tabs_->Items(tabIndex_).Page();
}

int TbsRibbon::TabIndexOfPage(const TbsRibbonPage* page) const noexcept {
    // The first match wins. A null page would match a tab that has no page, which is why
    // SetActivePage turns null away beforehand.
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i).Page() == page) return i;
    return -1;
}

void TbsRibbon::SetActivePage(TbsRibbonPage* page) {
    if (page == nullptr || FirstVisibleTab(tabs_->VisibleFlags()) < 0) return;
    const int index = TabIndexOfPage(page);
    if (index < 0) return;
    // The tab is made visible first, because SetTabIndex reads the visibility flags afresh to
    // decide.
    tabs_->Items(index).SetVisibleField(true);
    SetTabIndex(index);
}

void TbsRibbon::TabVisibleChanged(int index, bool visible) {
    TbsRibbonTab& tab = tabs_->Items(index);
    if (!visible) {
        if (tab.Page() && tab.Page()->Visible()) tab.Page()->Hide();
        // Hiding the selected tab moves the selection to the tab TabAfterHiding names; hiding
        // another one leaves the selection alone. If the same index comes back there is nowhere to
        // go, and nothing is selected anew.
        if (index == tabIndex_) {
            const int next = TabAfterHiding(tabs_->VisibleFlags(), index);
            if (next != index) SetTabIndex(next);
        }
    }
    Invalidate();
}

int TbsRibbon::GetTabsHeight() const {
    // One row more than the tab itself: a skin tab 25 high makes a row of 26.
    if (data_) return data_->TabRect.Height() + 1;
    return kPlainTabsHeight;
}

cl::TRect TbsRibbon::GetPageRect() {
    // Callers may ask outside a paint, so the element is looked up again before its measures are
    // used.
    GetSkinData();
    const int tabsHeight = GetTabsHeight();
    if (data_) {
        const cl::TRect cl = data_->Cut.ClRect;
        const cl::TRect sk = data_->SkinRect;
        // The element's margins round its client part keep their size and the rest grows. With a
        // ribbon of 500 by 115, a row of 24 and an element of 100 by 50 whose client part runs
        // from 4,2 to 96,46, the page starts at 4,26 and is 500+92-100=492 wide and
        // 115+44-50-24=85 high.
        return cl::Bounds(cl.Left, tabsHeight + cl.Top, Width() + cl.Width() - sk.Width(),
                          Height() + cl.Height() - sk.Height() - tabsHeight);
    }
    // Leaves one pixel at each side, two rows above and three below: at a height of 115 and a row
    // of 24 the page runs from 26 to 112.
    return cl::Bounds(1, tabsHeight + 2, Width() - 2, Height() - tabsHeight - 5);
}

void TbsRibbon::SetUseSkinFont(bool value) {
    useSkinFont_ = value;
    Invalidate();
}

// --- buttons

TbsRibbonButtonItem& TbsRibbon::AddButton() {
    // Each item is allocated on its own, so the returned reference stays good when the list grows
    // and moves its pointers.
    buttons_.push_back(std::make_unique<TbsRibbonButtonItem>());
    Invalidate();
    return *buttons_.back();
}

void TbsRibbon::SetButtonsImageList(cl::TCustomImageList* value) {
    // The list belongs to someone else. The free notification makes Notification run when it is
    // destroyed, which clears the pointer; the old list is signed off first so that it no longer
    // reports here.
    if (buttonsImageList_) buttonsImageList_->RemoveFreeNotification(this);
    buttonsImageList_ = value;
    if (buttonsImageList_) buttonsImageList_->FreeNotification(this);
    Invalidate();
}

void TbsRibbon::SetSkinHint(skincontrols::TbsSkinHint* value) {
    if (skinHint_) skinHint_->RemoveFreeNotification(this);
    skinHint_ = value;
    if (skinHint_) skinHint_->FreeNotification(this);
}

void TbsRibbon::MDIChildMaximize() {
    // A second child that is maximized finds the buttons already there, so there is never more
    // than one set.
    if (mdiButtons_.empty()) CreateMDIButtons();
}

// The buttons stay while another child is still maximized.
void TbsRibbon::MDIChildRestore() {
    if (mdiButtons_.empty() || GetMaximizedMDIChildSkinForm()) return;
    mdiButtons_.clear();
    Invalidate();
}

void TbsRibbon::CreateMDIButtons() {
    for (int code = 1; code <= 3; ++code) {
        auto item = std::make_unique<TbsRibbonButtonItem>();
        item->Code = code;
        // The handler captures the number alone, neither the item nor the ribbon, so a copy of it
        // can still run after the click has removed the buttons.
        item->OnClick = [code](cl::TObject*) { RunRibbonMDIButton(code); };
        mdiButtons_.push_back(std::move(item));
    }
    Invalidate();
}

// --- application button and menu

void TbsRibbon::SetAppButtonWidth(int value) {
    // Widths under 35 are refused, not raised: 34 leaves the present width in force.
    if (value == appButtonWidth_ || value < 35) return;
    appButtonWidth_ = value;
    appButton_->SetWidth(value);
    // Must follow the same sum as CreateAppButton, or the tabs would overlap the button or leave a
    // gap.
    leftOffset_ = value + 6;
    Invalidate();
}

void TbsRibbon::SetAppButtonImageList(cl::TCustomImageList* value) {
    appButton_->SetImageList(value);
    Invalidate();
}

void TbsRibbon::SetAppButtonImageIndex(int value) {
    // Negative values become 0, so -1 selects the first image and does not mean "no image".
    appButtonImageIndex_ = std::max(value, 0);
    appButton_->SetImageIndex(appButtonImageIndex_);
    appButton_->Invalidate();
}

void TbsRibbon::SetAppButtonPopupMenu(skincontrols::SkinMenuPopup* value) {
    appButton_->SetSkinPopupMenu(value);
}

void TbsRibbon::SetAppMenu(TbsAppMenu* value) {
    if (appMenu_) appMenu_->RemoveFreeNotification(this);
    appMenu_ = value;
    if (appMenu_) appMenu_->FreeNotification(this);
    if (appMenu_) {
        // The menu gets its way back to the ribbon and stays hidden until ShowAppMenu gives it a
        // parent and bounds.
        appMenu_->Ribbon = this;
        appMenu_->Hide();
    }
}

bool TbsRibbon::ShowAppMenu() {
    // The result tells the caller whether the menu is up; false covers a missing menu as well as a
    // handler that did away with something needed here.
    if (!appMenu_) return false;
    // A ribbon whose form the handler released is on its way out: no menu.
    if (!cl::CallOut(cl::Survival{this, appMenu_}, appMenu_->OnShowMenu, this) || Departing()) return false;
    // The handler may also have detached the menu while both objects live on, so the pointer is
    // tested again.
    if (!appMenu_) return false;
    // The flag keeps it to one hook when the menu is shown again without having been hidden.
    if (!inAppHook_ && cl::Application) {
        appHookToken_ =
            cl::Application->AddMessageHook([this](MSG& msg, bool& handled) { AppMessageHook(msg, handled); });
        inAppHook_ = true;
    }
    cl::TCustomForm* form = GetParentForm();
    // The menu becomes a child of the form, not of the ribbon, since it reaches far below the
    // ribbon's own area.
    if (form && appMenu_->Parent() != form) appMenu_->SetParent(form);
    const int top = Top() + appButton_->Top() + appButton_->Height();
    const int clientWidth = form ? form->ClientWidth() : Width();
    const int clientHeight = form ? form->ClientHeight() : Height();
    // The anchors are off while the bounds are set, and then tie all four sides, so that the menu
    // follows the form when it is resized.
    appMenu_->SetAnchors({});
    appMenu_->SetBounds(0, top, clientWidth, clientHeight - Top() + appButton_->Top() - appButton_->Height());
    appMenu_->SetAnchors({cl::akLeft, cl::akTop, cl::akRight, cl::akBottom});
    // Starts on the item whose page is the active one; without such an item, on item 0.
    int index = 0;
    if (TbsAppMenuPage* page = appMenu_->ActivePage())
        for (int i = 0; i < appMenu_->ItemCount(); ++i)
            if (appMenu_->Items(i).Page == page) index = i;
    appMenu_->SetItemIndex(index);
    appMenu_->Show();
    appMenu_->BringToFront();
    appMenu_->SetFocus();
    // A hidden or disabled item must not stay selected, so the selection moves on. The first test
    // covers a menu without items.
    if (index < appMenu_->ItemCount() && (!appMenu_->Items(index).Visible || !appMenu_->Items(index).Enabled))
        appMenu_->FindNextItem();
    if (TbsAppMenuPage* page = appMenu_->ActivePage()) {
        // Has to come before GetScrollInfo, which does nothing while the flag is set.
        page->FStopScroll = false;
        page->UpDateSize();
        page->GetScrollInfo();
    }
    // The selected tab loses its selected look while the menu is up, so the row is drawn again.
    Invalidate();
    return true;
}

void TbsRibbon::HideAppMenu(TbsAppMenuItem* item) {
    // A null item means the menu closes without a command, as with Escape. The order is fixed: the
    // menu is hidden first, then waiting messages run, then the item's OnClick, OnMenuClose and at
    // last OnHideMenu.
    if (!appMenu_) return;
    if (inAppHook_) {
        // Cleared together with the hook, so that the next ShowAppMenu installs a new one and the
        // destructor does not remove it a second time.
        inAppHook_ = false;
        if (cl::Application) cl::Application->RemoveMessageHook(appHookToken_);
    }
    appMenu_->SetAnchors({});
    appMenu_->Hide();
    Invalidate();
    appButton_->AppMenuClosed();
    // The repaint and whatever else waits run before the command; frees asked
    // for meanwhile wait until it is over. The command and the handlers may
    // free the ribbon, the menu or the form with both.
    TbsAppMenu* const menu = appMenu_;
    // The guard watches both objects, and the menu is kept in a local because a handler may change
    // appMenu_ while the menu itself lives on.
    const cl::Survival alive{this, menu};
    if (cl::Application) {
        const cl::LibraryPumpScope pump;
        cl::Application->ProcessMessages();
    }
    // The messages just processed can run any code of the program, so no member may be used before
    // this test.
    if (!alive) return;
    if (item && !cl::CallOut(alive, item->OnClick, this)) return;
    if (!cl::CallOut(alive, OnMenuClose, this)) return;
    cl::CallOutLast(menu->OnHideMenu, this);
}

// Closes the menu on Escape, whichever control has the focus. Other messages pass untouched, and
// so does Escape while the menu is hidden or the ribbon's form is not the active one.
void TbsRibbon::AppMessageHook(MSG& msg, bool& handled) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE) return;
    if (!appMenu_ || !appMenu_->Visible() || !BSF || !BSF->Form().Active()) return;
    HideAppMenu(nullptr);
    // With the message emptied and marked as handled, the same Escape does not go on to act on the
    // focused control. From here on only the caller's references are used, as HideAppMenu may have
    // led to the ribbon's end.
    msg.message = 0;
    handled = true;
}

// --- skin

void TbsRibbon::GetSkinData() {
    TbsSkinControl::GetSkinData();
    // DataPicture reads data_, so the element has to be stored before its picture can be tested.
    data_ = skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(SkinData(), SkinDataName());
    // An element without a picture counts as no skin. This is the rule that lets the drawing code
    // use DataPicture() without a null test wherever data_ is set.
    if (data_ && DataPicture() == nullptr) data_ = nullptr;
}

const skincore::TbsSkinPicture* TbsRibbon::DataPicture() const {
    return data_ ? skincore::SkinActivePicture(SkinData(), data_->PictureIndex) : nullptr;
}

void TbsRibbon::SetSkinData(skincore::TbsSkinData* value) {
    TbsSkinControl::SetSkinData(value);
    // The button does its own drawing and needs the skin too.
    appButton_->SetSkinData(value);
    GetSkinData();
}

void TbsRibbon::ChangeSkinData() {
    TbsSkinControl::ChangeSkinData();
    // The page area is derived from the skin element's measures, so the active page has to be
    // fitted again.
    if (TbsRibbonPage* page = ActivePage()) page->UpDateSize();
    // Puts the button back in its corner with whatever size it now has.
    appButton_->SetBounds(3, 1, appButton_->Width(), appButton_->Height());
}

void TbsRibbon::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinControl::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // The component is on its way out, so the pointers are dropped without calling it again. The
    // tests are independent of each other, and a component that matches none changes nothing.
    if (component == appMenu_) appMenu_ = nullptr;
    if (component == buttonsImageList_) {
        buttonsImageList_ = nullptr;
        Invalidate();
    }
    if (component == appButton_) appButton_ = nullptr;
    if (component == skinHint_) skinHint_ = nullptr;
    if (component == BSF) BSF = nullptr;
}

// --- painting

void TbsRibbon::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    // The element is looked up for each paint, so data_ matches the skin that is in force at that
    // moment.
    GetSkinData();
    // The whole control is composed off screen and copied in one go, so the separate layers do not
    // flicker.
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    PaintRibbon(picture);
    picture.Draw(Canvas(), 0, 0);
}

// Draws the same picture into a device context the caller supplies. The layout is computed here as
// well, so the stored rectangles are renewed just as in Paint.
void TbsRibbon::PaintTo(HDC dc) {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    PaintRibbon(picture);
    picture.Draw(dc, 0, 0);
}

void TbsRibbon::PaintRibbon(skincore::TbsBitmap& target) {
    if (data_)
        PaintSkinned(target);
    else
        PaintPlain(target);
}

void TbsRibbon::PaintPlain(skincore::TbsBitmap& target) {
    const int tabsHeight = GetTabsHeight();
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnShadow);
    // The fill starts where the band ends: with a row of 24 the band covers rows 0 to 25 and this
    // covers the rest from 26.
    canvas.FillRect(cl::Rect(0, tabsHeight + 2, Width(), Height()));
    skincore::TbsBitmap band;
    band.SetSize(Width(), tabsHeight + 2);
    band.Canvas().Brush().SetColor(cl::clBtnShadow);
    band.Canvas().FillRect(cl::Rect(0, 0, band.Width(), band.Height()));
    // Without tabs there is no page to cover this area, so the ribbon fills it itself.
    if (tabs_->Count() == 0) {
        canvas.Brush().SetColor(cl::clBtnFace);
        canvas.FillRect(GetPageRect());
    }
    // The font must be in place before CalcItemRects, which measures the captions with this
    // canvas.
    band.Canvas().SetFont(Font());
    CalcItemRects(band.Canvas());
    if (FirstVisibleTab(tabs_->VisibleFlags()) >= 0)
        for (int i = 0; i < tabs_->Count(); ++i)
            if (tabs_->Items(i).Visible()) DrawDefaultTab(band.Canvas(), i);
    DrawButtons(band);
    band.Draw(target, 0, 0);
}

void TbsRibbon::PaintSkinned(skincore::TbsBitmap& target) {
    const skincore::TbsDataSkinTabControl& e = *data_;
    // DataPicture() cannot be null here, because GetSkinData clears data_ when the picture is
    // missing.
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(DataPicture()->Pixels());
    const int tabsHeight = GetTabsHeight();
    const cl::TRect page = GetPageRect();
    const cl::TRect clRect = e.Cut.ClRect;
    // Works back from the page to the outer edge of the frame. A page from 4,26 to 496,111, with a
    // client part from 4,2 to 96,46 in an element of 100 by 50, gives a frame from 0,24 to
    // 500,115.
    const cl::TRect frame =
        cl::Rect(page.Left - clRect.Left, page.Top - clRect.Top, page.Right + (e.SkinRect.Width() - clRect.Right),
                 page.Bottom + (e.SkinRect.Height() - clRect.Bottom));
    // The frame round the page area as the element's four border parts, each
    // tiled or stretched as the skin says; the page (or the page area) fills
    // what they leave.
    skincore::TbsBitmap left, top, right, bottom;
    skincore::CreateSkinBorderImages(e.Cut,
                                     skincore::ResizedDivision(e.Cut.Division(), e.SkinRect.Width(),
                                                               e.SkinRect.Height(), frame.Width(), frame.Height()),
                                     left, top, right, bottom, pixels, e.SkinRect, frame.Width(), frame.Height());
    // The tab row with the frame's top part below it.
    skincore::TbsBitmap band;
    // The frame's top part belongs to the band so that the tabs, drawn later, can lie over it: an
    // active tab picture taller than the row then covers the border under it.
    band.SetSize(Width(), tabsHeight + (top.Empty() ? 0 : top.Height()));
    if (e.TabsBGRect.IsEmpty()) {
        band.Canvas().Brush().SetColor(SkinData()->SkinColors().FcBtnShadow);
        band.Canvas().FillRect(cl::Rect(0, 0, band.Width(), tabsHeight));
    } else {
        // The background part is cut out at its own size first and then drawn over the full width
        // and height of the row.
        skincore::TbsBitmap bg;
        bg.SetSize(e.TabsBGRect.Width(), e.TabsBGRect.Height());
        skincore::CopyPixels(skincore::ViewOf(bg), cl::Rect(0, 0, bg.Width(), bg.Height()), pixels, e.TabsBGRect);
        bg.Draw(band, cl::Rect(0, 0, band.Width(), tabsHeight));
    }
    if (!top.Empty()) top.Draw(band, frame.Left, band.Height() - top.Height());
    // Either font is set before CalcItemRects, since the tab widths depend on it.
    if (useSkinFont_) {
        band.Canvas().Font().SetName(e.FontName);
        band.Canvas().Font().SetStyle(e.FontStyle);
        band.Canvas().Font().SetHeight(e.FontHeight);
    } else {
        band.Canvas().SetFont(Font());
    }
    CalcItemRects(band.Canvas());
    if (FirstVisibleTab(tabs_->VisibleFlags()) >= 0)
        for (int i = 0; i < tabs_->Count(); ++i)
            if (tabs_->Items(i).Visible()) DrawSkinTab(band, i);
    DrawButtons(band);
    // The side parts start below the top part, which is already in the band; a skin may lack any
    // of the four parts.
    const int topHeight = top.Empty() ? 0 : top.Height();
    if (!left.Empty()) left.Draw(target, frame.Left, frame.Top + topHeight);
    if (!right.Empty()) right.Draw(target, frame.Right - right.Width(), frame.Top + topHeight);
    if (!bottom.Empty()) bottom.Draw(target, frame.Left, frame.Bottom - bottom.Height());
    band.Draw(target, 0, 0);
    // With a visible tab the page itself covers this area, so it is drawn only when there is none.
    if (FirstVisibleTab(tabs_->VisibleFlags()) < 0) DrawPageArea(target, page);
}

// The skin's page picture, else the element's client part, over the page
// area: the same face a page shows.
void TbsRibbon::DrawPageArea(skincore::TbsBitmap& target, const cl::TRect& r) {
    if (r.IsEmpty()) return;
    const skincore::TbsDataSkinTabControl& e = *data_;
    const skincore::TbsSkinPicture* picture = DataPicture();
    cl::TRect source = cl::OffsetRect(e.Cut.ClRect, e.SkinRect.Left, e.SkinRect.Top);
    // A skin that names a page picture gets that picture or nothing: if it cannot be found the
    // source stays empty and the client part is not used in its place.
    if (e.BGPictureIndex != -1) {
        picture = skincore::SkinActivePicture(SkinData(), e.BGPictureIndex);
        source = picture ? cl::Rect(0, 0, picture->Width(), picture->Height()) : cl::TRect{};
    }
    if (!picture || source.IsEmpty()) return;
    skincore::TbsBitmap face;
    face.SetSize(r.Width(), r.Height());
    LayPageFace(face, *picture, source, e.Cut.StretchEffect, e.Cut.StretchType);
    face.Draw(target, r.Left, r.Top);
}

void TbsRibbon::CalcItemRects(cl::TCanvas& canvas) {
    // The buttons are laid out before the tabs, because the space they take at the right limits
    // the tab row. The results are stored in the items, where drawing and hit-testing read them.
    std::vector<RibbonButtonState> states = RibbonButtonStates(buttons_);
    std::vector<RibbonButtonState> mdiStates = RibbonButtonStates(mdiButtons_);
    // The close button's size serves for all three MDI buttons; without a skin size the plain
    // square is used.
    const cl::TSize mdiSize = data_ && !data_->MDICloseRect.IsEmpty()
                                  ? cl::TSize{data_->MDICloseRect.Width(), data_->MDICloseRect.Height()}
                                  : cl::TSize{kPlainMDIButtonSize, kPlainMDIButtonSize};
    const int imageWidth = buttonsImageList_ ? buttonsImageList_->Width() : 0;
    rightOffset_ = LayOutRibbonButtons(Width(), GetTabsHeight(), imageWidth, buttonsImageList_ != nullptr, states,
                                       mdiSize, mdiStates)
                       .RightOffset;
    StoreRibbonButtonStates(buttons_, states);
    StoreRibbonButtonStates(mdiButtons_, mdiStates);

    RibbonTabRowInput in;
    in.Width = Width();
    in.LeftOffset = leftOffset_;
    in.RightOffset = rightOffset_;
    in.TabHeight = data_ ? data_->TabRect.Height() : kPlainTabHeight;
    in.Visible = tabs_->VisibleFlags();
    for (int i = 0; i < tabs_->Count(); ++i) {
        const TbsRibbonPage* page = tabs_->Items(i).Page();
        // A hidden tab or one without a page counts as width 0, but it still gets an entry, so the
        // lists keep the same indices as the tabs.
        in.CaptionWidths.push_back(
            in.Visible[static_cast<std::size_t>(i)] && page ? skincore::WideTextWidth(canvas, page->PageCaption()) : 0);
    }
    const RibbonTabRow row = LayOutRibbonTabs(in);
    showDivider_ = row.ShowDivider;
    for (int i = 0; i < tabs_->Count(); ++i) {
        TbsRibbonTab& tab = tabs_->Items(i);
        // A hidden tab keeps the rectangle of an earlier layout, so users of ItemRect must test
        // Visible first, as TrackMouse does.
        if (!tab.Visible()) continue;
        tab.ItemRect = row.Rects[static_cast<std::size_t>(i)];
        tab.Width = row.Widths[static_cast<std::size_t>(i)];
    }
}

void TbsRibbon::DrawTabCaption(cl::TCanvas& canvas, int index, cl::TRect r) {
    const TbsRibbonPage* page = tabs_->Items(index).Page();
    const cl::ustring caption = page ? page->PageCaption() : cl::ustring();
    // The 6 are the margins of 3 at each side. In a tab 60 wide, a caption of 54 is still centred,
    // while one of 55 is drawn as a single line in the given rectangle.
    if (skincore::WideTextWidth(canvas, caption) > tabs_->Items(index).Width - 6)
        skincore::DrawSingleLineText(canvas, caption, r);
    else
        skincore::DrawCaptionCentered(canvas, caption, r);
}

void TbsRibbon::DrawDefaultTab(cl::TCanvas& canvas, int index) {
    const TbsRibbonTab& tab = tabs_->Items(index);
    const cl::TRect r = tab.ItemRect;
    if (index == tabIndex_) {
        skincore::TbsBitmap face;
        // Two rows taller than the tab, so that the selected face covers the strip between the tab
        // row and the page and the two look joined.
        face.SetSize(r.Width(), r.Height() + 2);
        face.Canvas().Brush().SetColor(cl::clBtnFace);
        face.Canvas().FillRect(cl::Rect(0, 0, face.Width(), face.Height()));
        face.Canvas().SetFont(canvas.Font());
        face.Canvas().Font().SetColor(cl::clBtnText);
        face.Canvas().Brush().SetStyle(cl::bsClear);
        DrawTabCaption(face.Canvas(), index, cl::Rect(3, 0, face.Width() - 3, face.Height() - 1));
        face.Draw(canvas, r.Left, r.Top);
        return;
    }
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.Font().SetColor(cl::clBtnHighlight);
    DrawTabCaption(canvas, index, cl::Rect(r.Left + 3, r.Top, r.Right - 3, r.Bottom));
    // The selected tab has returned above, so a divider is drawn only after the other ones, and
    // only when the layout asks for it.
    if (showDivider_) {
        canvas.Pen().SetColor(cl::cl3DDkShadow);
        canvas.MoveTo(r.Right, r.Top);
        canvas.LineTo(r.Right, r.Bottom + 1);
    }
}

void TbsRibbon::DrawSkinTab(skincore::TbsBitmap& band, int index) {
    const skincore::TbsDataSkinTabControl& e = *data_;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(DataPicture()->Pixels());
    const TbsRibbonTab& tab = tabs_->Items(index);
    const cl::TRect r = tab.ItemRect;
    // While the application menu is up no tab looks selected, although tabIndex_ stays as it is.
    const bool selected = index == tabIndex_ && !AppMenuShown();
    cl::TRect source;
    cl::TColor color = 0;
    int captionBottomCut = 1;
    // The order is focused, selected, under the pointer. A part the skin leaves empty falls
    // through to the next: a focused tab without a focus part uses the active one. The colour goes
    // with the part that was chosen.
    if (selected && Focused() && !e.FocusTabRect.IsEmpty()) {
        source = e.FocusTabRect;
        color = e.FocusFontColor;
    } else if (selected && !e.ActiveTabRect.IsEmpty()) {
        source = e.ActiveTabRect;
        color = e.ActiveFontColor;
    } else if (tab.Active && !e.MouseInTabRect.IsEmpty()) {
        source = e.MouseInTabRect;
        color = e.MouseInFontColor;
        captionBottomCut = 0;
    }
    cl::TCanvas& canvas = band.Canvas();
    // No part applies, so the caption goes straight onto the band's background; dividers are drawn
    // for such tabs alone.
    if (source.IsEmpty()) {
        canvas.Brush().SetStyle(cl::bsClear);
        canvas.Font().SetColor(RibbonTabFontColor(e, tab.Active));
        DrawTabCaption(canvas, index, cl::Rect(r.Left + 3, r.Top, r.Right - 3, r.Bottom));
        if (!showDivider_) return;
        if (e.DividerRect.IsEmpty()) {
            canvas.Pen().SetColor(SkinData()->SkinColors().FcBtnShadow);
            canvas.MoveTo(r.Right, r.Top);
            canvas.LineTo(r.Right, r.Bottom);
        } else {
            // The divider picture sits inside the tab, against its lower right corner: 2 wide in a
            // tab that ends at 100, it starts at 98.
            CopySkinPart(band, {r.Right - e.DividerRect.Width(), r.Bottom - e.DividerRect.Height()},
                         DataPicture()->Pixels(), e.DividerRect, e.DividerTransparent, e.DividerTransparentColor);
        }
        return;
    }
    skincore::TbsBitmap face;
    // Only the width is fitted to the tab. The height stays that of the skin part, so the face may
    // reach below the tab's rectangle.
    skincore::CreateHSkinImage(e.TabLeftOffset, e.TabRightOffset, face, pixels, source, r.Width(), source.Height(),
                               e.TabStretchEffect);
    // The face has a canvas of its own, and the caption must use the font its width was measured
    // with.
    face.Canvas().SetFont(canvas.Font());
    face.Canvas().Font().SetColor(color);
    face.Canvas().Brush().SetStyle(cl::bsClear);
    DrawTabCaption(face.Canvas(), index, cl::Rect(3, 0, face.Width() - 3, face.Height() - captionBottomCut));
    face.Draw(band, r.Left, r.Top);
}

void TbsRibbon::DrawButtons(skincore::TbsBitmap& band) {
    // Tool buttons are nothing but images, so without an image list none is drawn. The MDI buttons
    // do not depend on it.
    if (buttonsImageList_)
        for (const auto& item : buttons_)
            if (item->State.Visible) DrawButton(band, *item);
    for (const auto& item : mdiButtons_) DrawMDIButton(band, *item);
}

void TbsRibbon::DrawButton(skincore::TbsBitmap& band, const TbsRibbonButtonItem& item) {
    const cl::TRect r = item.State.Rect;
    // The position is found by address, because popupButton_ holds an index. The button whose menu
    // is open keeps its pressed look even when the pointer has left it.
    const int index = static_cast<int>(
        std::find_if(buttons_.begin(), buttons_.end(), [&](const auto& b) { return b.get() == &item; }) -
        buttons_.begin());
    const bool downLook = (item.State.Active && item.State.Down) || index == popupButton_;
    const bool hotLook = item.State.Active;
    // The highlight is a square as high as the button is wide, counted from the top.
    const cl::TRect square = cl::Bounds(r.Left, r.Top, r.Width(), r.Width());
    if (!data_) {
        if (downLook || hotLook) {
            band.Canvas().Brush().SetColor(downLook ? cl::cl3DDkShadow : cl::clBtnFace);
            band.Canvas().FillRect(square);
        }
    } else if (downLook || hotLook) {
        const auto* b =
            skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(SkinData(), u"officeribbonbutton");
        // A skin without the ribbon's own button element falls back to this one. If that is
        // missing too, the source stays empty and the image is drawn without a highlight.
        if (!b) b = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(SkinData(), u"resizetoolbutton");
        const skincore::TbsSkinPicture* picture =
            b ? skincore::SkinActivePicture(SkinData(), b->PictureIndex) : nullptr;
        const cl::TRect source = b ? (downLook ? b->DownSkinRect : b->ActiveSkinRect) : cl::TRect{};
        if (picture && !source.IsEmpty()) {
            skincore::TbsBitmap face;
            face.SetSize(square.Width(), square.Height());
            skincore::CreateStretchImage(face, skincore::ViewOf(picture->Pixels()), source, b->Cut.ClRect, true);
            face.Draw(band, square.Left, square.Top);
        }
    }
    // An index outside the list, such as -1, leaves the button without an image. The list itself
    // is not null, as DrawButtons tests it first.
    if (item.ImageIndex >= 0 && item.ImageIndex < buttonsImageList_->Count()) {
        const int x = r.Left + r.Width() / 2 - buttonsImageList_->Width() / 2;
        const int y = r.Top + r.Height() / 2 - buttonsImageList_->Height() / 2 + 1;
        buttonsImageList_->Draw(band.Canvas(), x, y, item.ImageIndex, item.State.Enabled);
    }
}

bool TbsRibbon::DrawSkinMDIButton(skincore::TbsBitmap& band, const TbsRibbonButtonItem& item) {
    if (!data_) return false;
    const skincore::TbsDataSkinTabControl& e = *data_;
    const cl::TRect normal = item.Code == 1 ? e.MDICloseRect : item.Code == 2 ? e.MDIRestoreRect : e.MDIMinRect;
    cl::TRect hot = item.Code == 1   ? e.MDICloseActiveRect
                    : item.Code == 2 ? e.MDIRestoreActiveRect
                                     : e.MDIMinActiveRect;
    cl::TRect down = item.Code == 1 ? e.MDICloseDownRect : item.Code == 2 ? e.MDIRestoreDownRect : e.MDIMinDownRect;
    // The order matters: an empty hot part takes the normal one, and then an empty pressed part
    // takes whatever hot has become. A skin with a normal part alone thus uses it for all three
    // states.
    if (hot.IsEmpty()) hot = normal;
    if (down.IsEmpty()) down = hot;
    const cl::TRect source = item.State.Active && item.State.Down ? down : item.State.Active ? hot : normal;
    // False sends DrawMDIButton on to the plain glyph, so a button the skin has no part for still
    // appears.
    if (source.IsEmpty()) return false;
    CopySkinPart(band, item.State.Rect.TopLeft(), DataPicture()->Pixels(), source, e.MDIButtonsTransparent,
                 e.MDIButtonsTransparentColor);
    return true;
}

void TbsRibbon::DrawMDIButton(skincore::TbsBitmap& band, const TbsRibbonButtonItem& item) {
    if (DrawSkinMDIButton(band, item)) return;
    cl::TCanvas& canvas = band.Canvas();
    const cl::TRect r = item.State.Rect;
    // The plain glyph also stays lit while the button is held down and the pointer is elsewhere;
    // the skinned one needs the pointer over it.
    const bool lit = item.State.Active || item.State.Down;
    const int x = r.Left + r.Width() / 2 - 5;
    const int y = r.Top + r.Height() / 2 - 4;
    const cl::TColor color = lit ? cl::clBtnHighlight : cl::clBtnText;
    if (item.Code == 1) skincore::DrawCloseGlyph(canvas, x, y, color);
    if (item.Code == 2) skincore::DrawRestoreGlyph(canvas, x, y, color);
    if (item.Code == 3) skincore::DrawMinimizeGlyph(canvas, x, y, color);
}

// --- pointer

bool TbsRibbon::TrackButtons(std::vector<std::unique_ptr<TbsRibbonButtonItem>>& items, RibbonButtonPress& press,
                             cl::TPoint point) {
    // The press object decides on the copy which button is hot or down, and the answer says
    // whether a repaint is needed.
    std::vector<RibbonButtonState> states = RibbonButtonStates(items);
    const bool changed = press.Track(states, point);
    StoreRibbonButtonStates(items, states);
    return changed;
}

void TbsRibbon::TrackMouse(int x, int y) {
    if (tabs_->Count() == 0) return;
    const cl::TPoint point{x, y};
    int hovered = -1;
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i).Visible() && tabs_->Items(i).ItemRect.Contains(point)) {
            hovered = i;
            break;
        }
    bool changed = false;
    if (hovered != tabActive_) {
        // The remembered index may be out of range when tabs have been removed since the last
        // move.
        if (tabActive_ >= 0 && tabActive_ < tabs_->Count()) tabs_->Items(tabActive_).Active = false;
        if (hovered >= 0) tabs_->Items(hovered).Active = true;
        tabActive_ = hovered;
        changed = true;
    }
    // The call stands before "|| changed" on purpose: the other way round, a changed tab would
    // skip the tracking.
    if (!mdiButtons_.empty()) changed = TrackButtons(mdiButtons_, mdiPress_, point) || changed;
    if (!buttons_.empty()) {
        // Has to be read before TrackButtons, which moves the hovered index on to the new button.
        const int oldActive = buttonPress_.Hovered();
        const bool buttonsChanged = TrackButtons(buttons_, buttonPress_, point);
        TrackHint(oldActive, buttonsChanged);
        changed = buttonsChanged || changed;
    }
    if (changed) Invalidate();
}

void TbsRibbon::TrackHint(int oldActiveButton, bool activeChanged) {
    if (!skinHint_ || !buttonsShowHint_) return;
    const int active = buttonPress_.Hovered();
    // The hint starts once, on entering a button, and not again with each move inside it. Leaving
    // the buttons altogether hides it.
    if (active >= 0 && active != oldActiveButton) {
        const cl::ustring& hint = buttons_[static_cast<std::size_t>(active)]->Hint;
        if (!hint.empty()) skinHint_->ActivateHint2(hint);
    } else if (activeChanged && active < 0) {
        skinHint_->HideHint();
    }
}

void TbsRibbon::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinControl::MouseMove(shift, x, y);
    TrackMouse(x, y);
}

void TbsRibbon::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsSkinControl::MouseDown(button, shift, x, y);
    // A press of any mouse button drops a press still under way, so a right click during a held
    // left button cancels the click.
    buttonPress_.Reset();
    mdiPress_.Reset();
    if (button != cl::mbLeft) return;
    // The hover state is brought up to the point of the press, since what follows goes by it and
    // not by the coordinates.
    TrackMouse(x, y);
    // The tabs do not react while the application menu is up, but the buttons below still do.
    if (!AppMenuShown()) {
        if (tabActive_ != tabIndex_) SetTabIndex(tabActive_);
        if (tabActive_ >= 0 && !Focused()) SetFocus();
    }
    PressButtons();
}

void TbsRibbon::PressButtons() {
    std::vector<RibbonButtonState> mdi = RibbonButtonStates(mdiButtons_);
    mdiPress_.Press(mdi);
    // The states go back into the items before Repaint, which draws from them, so the pressed look
    // shows before a menu opens.
    StoreRibbonButtonStates(mdiButtons_, mdi);
    std::vector<RibbonButtonState> states = RibbonButtonStates(buttons_);
    buttonPress_.Press(states);
    StoreRibbonButtonStates(buttons_, states);
    const int pressed = buttonPress_.Hovered();
    if (buttonsShowHint_ && skinHint_) skinHint_->HideHint();
    Repaint();
    // A button without a menu is done for now: its click fires on release.
    if (pressed < 0 || buttons_[static_cast<std::size_t>(pressed)]->PopupMenu.Get() == nullptr) return;
    // Set before the menu opens; DrawButton and HandleCloseSkinMenu recognise the button by it.
    popupButton_ = pressed;
    const cl::TRect r = buttons_[static_cast<std::size_t>(pressed)]->State.Rect;
    const cl::TPoint topLeft = ClientToScreen(r.TopLeft());
    const cl::TPoint bottomRight = ClientToScreen(r.BottomRight());
    // The popup takes screen coordinates. The rectangle is one row taller than the button, so a
    // bottom of 124 is passed as 125.
    buttons_[static_cast<std::size_t>(pressed)]->PopupMenu->PopupFromRect2(
        *this, cl::Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y + 1), false);
}

void TbsRibbon::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsSkinControl::MouseUp(button, shift, x, y);
    if (button != cl::mbLeft) return;
    TrackMouse(x, y);
    ReleaseButtons();
}

void TbsRibbon::ReleaseButtons() {
    std::vector<RibbonButtonState> mdi = RibbonButtonStates(mdiButtons_);
    // MDI buttons never open a menu, so there is no popup button to name.
    const int mdiFired = mdiPress_.Release(mdi, -1);
    StoreRibbonButtonStates(mdiButtons_, mdi);
    std::vector<RibbonButtonState> states = RibbonButtonStates(buttons_);
    const int fired = buttonPress_.Release(states, popupButton_);
    StoreRibbonButtonStates(buttons_, states);
    // Has to come before the handlers, as the ribbon may not exist after them.
    Invalidate();
    // The MDI buttons go when their child is no longer maximized: the
    // handler runs from a copy.
    // The MDI buttons go when their child is no longer maximized: the
    // call-out runs the handler from a copy.
    const cl::Survival ribbon{this};
    if (mdiFired >= 0 && !cl::CallOut(ribbon, mdiButtons_[static_cast<std::size_t>(mdiFired)]->OnClick, this)) return;
    // The range is tested again, since the MDI handler that ran before may have changed the list
    // of buttons.
    if (fired >= 0 && fired < ButtonCount()) cl::CallOutLast(buttons_[static_cast<std::size_t>(fired)]->OnClick, this);
}

void TbsRibbon::HandleCloseSkinMenu() {
    if (popupButton_ < 0 || popupButton_ >= ButtonCount()) return;
    // Both marks must go: either Down under the pointer or the popup index would keep the pressed
    // look.
    buttons_[static_cast<std::size_t>(popupButton_)]->State.Down = false;
    popupButton_ = -1;
    Repaint();
}

// --- keyboard

void TbsRibbon::KeyDown(WORD& key, cl::TShiftState shift) {
    // The base class goes first and gets the key by reference, so a key it sets to 0 ends in the
    // default branch.
    TbsSkinControl::KeyDown(key, shift);
    RibbonKey k;
    switch (key) {
    case VK_NEXT:
        k = RibbonKey::PageDown;
        break;
    case VK_PRIOR:
        k = RibbonKey::PageUp;
        break;
    case VK_LEFT:
        k = RibbonKey::Left;
        break;
    case VK_UP:
        k = RibbonKey::Up;
        break;
    case VK_RIGHT:
        k = RibbonKey::Right;
        break;
    case VK_DOWN:
        k = RibbonKey::Down;
        break;
    default:
        return;
    }
    ApplyKeyTarget(RibbonKeyTarget(k, tabs_->VisibleFlags(), tabIndex_));
}

void TbsRibbon::ApplyKeyTarget(int target) {
    // This value is a marker and not a tab index, so it is tested before the target is used as
    // one. It lets the keys move from the tabs to the application button.
    if (target == kFocusAppButton) {
        appButton_->SetFocus();
        return;
    }
    // Any other negative target means that the key leads nowhere, and the selection stays.
    if (target >= 0) SetTabIndex(target);
}

void TbsRibbon::HandleMouseWheel(cl::TMessage& m) {
    if (!Focused()) return;
    // The macro keeps the sign of the turn, which gives the direction: one notch is 120 one way
    // and -120 the other.
    const int target = RibbonWheelTarget(GET_WHEEL_DELTA_WPARAM(m.WParam), tabs_->VisibleFlags(), tabIndex_);
    if (target >= 0) SetTabIndex(target);
}

void TbsRibbon::FocusChanged(bool) {
    // A skin may have a separate picture and font colour for the focused tab.
    Invalidate();
}

void TbsRibbon::MouseLeave() {
    // A point outside every rectangle ends the hover of tabs and buttons and hides the hint
    // through the usual path.
    TrackMouse(-1, -1);
}

void TbsRibbon::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_GETDLGCODE:
        // Asks for the arrow keys, which would otherwise serve to move the focus between controls
        // and not reach KeyDown.
        m.Result = DLGC_WANTARROWS;
        return;
    case WM_MOUSEWHEEL:
        TbsSkinControl::WndProc(m);
        HandleMouseWheel(m);
        return;
    case WM_SIZE:
        TbsSkinControl::WndProc(m);
        // The row is laid out for the current width during painting, so a new size needs a full
        // repaint.
        Invalidate();
        return;
    default:
        break;
    }
    if (m.Msg == skincontrols::WM_CLOSESKINMENU) {
        // Sent when a button's menu closes; the button is released here, and the message goes no
        // further.
        HandleCloseSkinMenu();
        return;
    }
    TbsSkinControl::WndProc(m);
}

} // namespace skinforms
