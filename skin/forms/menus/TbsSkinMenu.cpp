#include "skin/forms/menus/TbsSkinMenu.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/forms/menus/SkinMenuMessages.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "skin/forms/menus/model/MenuItemCheck.h"

namespace skinforms {

TbsSkinMenu::TbsSkinMenu(cl::TComponent* owner, cl::TWinControl* form)
    : cl::TComponent(owner), form_(form), waitTimer_(std::make_unique<cl::TTimer>()),
      reaper_(std::make_unique<cl::TTimer>()) {
    waitTimer_->SetEnabled(false);
    waitTimer_->SetInterval(kSubmenuDelayMs);
    waitTimer_->SetOnTimer([this](cl::TObject*) { WaitElapsed(); });
    reaper_->SetEnabled(false);
    reaper_->SetInterval(1);
    reaper_->SetOnTimer([this](cl::TObject*) { FreeRetired(); });
    defaultFont_.SetName(u"Arial");
    defaultFont_.SetHeight(14);
}

TbsSkinMenu::~TbsSkinMenu() {
    CloseMenu(0);
    retired_.clear();
}

bool TbsSkinMenu::WillShow(const cl::TMenuItem& item, int startIndex) {
    for (int i = startIndex < 0 ? 0 : startIndex; i < item.Count(); ++i) {
        if (item.Items(i)->Visible()) return true;
    }
    return false;
}

// What both kinds of popup do first: the waiting messages handled before a
// fade-in, an open menu closed, and the control, work area and skin taken;
// false when a menu opened or ended meanwhile took this opening's place.
bool TbsSkinMenu::BeginPopup(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData) {
    first_ = !visible_;
    if (!PumpBeforeFade(popupCtrl)) return false;
    if (!levels_.empty()) CloseMenu(0);
    popupCtrl_ = popupCtrl;
    workArea_ = FormWorkArea();
    skinData_ = skinData;
    return true;
}

void TbsSkinMenu::Popup(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, int startIndex, const cl::TRect& r,
                        cl::TMenuItem& item, bool popupUp) {
    if (!BeginPopup(popupCtrl, skinData)) return;
    if (!WillShow(item, startIndex)) return;
    visible_ = true;
    PopupSub(r, item, startIndex, false, popupUp);
    first_ = false;
}

void TbsSkinMenu::Popup2(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, int startIndex, const cl::TRect& r,
                         cl::TMenuItem& item, cl::TMenuItem& item2, bool popupUp) {
    if (!BeginPopup(popupCtrl, skinData)) return;
    const int start = startIndex < 0 ? 0 : startIndex;
    if (item.Count() == 0 || start >= item.Count() + item2.Count()) return;
    visible_ = true;
    ++generation_;
    levels_.push_back(std::make_unique<TbsSkinPopupWindow>(*this));
    levels_.back()->Show2(r, item, item2, start, popupUp);
    first_ = false;
}

// A menu that fades in lets the application handle what waits in its queue
// first, so that the form has painted before the fade blocks the thread. No
// window of the new menu exists yet and the menu's timers are still, so none
// of them runs here; a menu that a waiting message opens or ends meanwhile
// wins, and this opening gives up, telling its control that its menu closed.
bool TbsSkinMenu::PumpBeforeFade(cl::TControl* popupCtrl) {
    if (!AlphaBlend || !AlphaBlendAnimation || !first_ || opening_ || !cl::Application) return true;
    const unsigned generation = ++generation_;
    opening_ = true;
    cl::Application->ProcessMessages();
    opening_ = false;
    if (generation == generation_) return true;
    if (popupCtrl && popupCtrl != popupCtrl_) popupCtrl->Perform(WM_CLOSESKINMENU);
    return false;
}

cl::TRect TbsSkinMenu::FormWorkArea() const {
    if (form_ && form_->HandleAllocated()) return cl::MonitorAreaOf(form_->Handle(), true);
    return cl::MonitorAreaAt(cl::TPoint{0, 0}, true);
}

void TbsSkinMenu::PopupSub(const cl::TRect& r, cl::TMenuItem& item, int startIndex, bool byItem, bool up) {
    ++generation_;
    levels_.push_back(std::make_unique<TbsSkinPopupWindow>(*this));
    levels_.back()->Show(r, item, startIndex, byItem, up);
}

void TbsSkinMenu::Hide() {
    const bool outer = hiding_;
    hiding_ = true;
    CloseMenu(0);
    hiding_ = outer;
    StopWait();
    if (form_ && form_->HandleAllocated()) ::SendMessageW(form_->Handle(), WM_CLOSESKINMENU, 0, 0);
    if (OnHide) OnHide();
}

void TbsSkinMenu::CloseMenu(int endIndex) {
    if (endIndex < 0) endIndex = 0;
    while (static_cast<int>(levels_.size()) > endIndex) {
        std::unique_ptr<TbsSkinPopupWindow> window = std::move(levels_.back());
        levels_.pop_back();
        if (waitWindow_ == window.get()) StopWait();
        Retire(std::move(window));
    }
    if (endIndex == 0) NotifyClosed();
}

void TbsSkinMenu::NotifyClosed() {
    ++generation_;
    visible_ = false;
    StopWait();
    doneCtrl_ = popupCtrl_;
    OnSideKey = nullptr;
    if (cl::TControl* control = popupCtrl_) {
        popupCtrl_ = nullptr;
        control->Perform(WM_CLOSESKINMENU);
    }
    if (OnMenuClose) {
        cl::TNotifyEvent handler = std::move(OnMenuClose);
        OnMenuClose = nullptr;
        handler(this);
    }
}

void TbsSkinMenu::CloseTopLevel() {
    if (levels_.size() >= 2) levels_[levels_.size() - 2]->ReleaseActiveLine();
    CloseMenu(LevelCount() - 1);
}

void TbsSkinMenu::Retire(std::unique_ptr<TbsSkinPopupWindow> window) {
    window->Retire();
    retired_.push_back(std::move(window));
    reaper_->SetEnabled(true);
}

void TbsSkinMenu::FreeRetired() {
    reaper_->SetEnabled(false);
    retired_.clear();
}

int TbsSkinMenu::LevelOf(const TbsSkinPopupWindow& window) const noexcept {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (levels_[i].get() == &window) return static_cast<int>(i);
    }
    return LevelCount();
}

TbsSkinPopupWindow* TbsSkinMenu::TopWindow() const noexcept {
    return levels_.empty() ? nullptr : levels_.back().get();
}

void TbsSkinMenu::StopWait() {
    waitTimer_->SetEnabled(false);
    waitWindow_ = nullptr;
    waitLine_ = -1;
}

void TbsSkinMenu::CancelWait(const TbsSkinPopupWindow& window, int line) {
    if (waitWindow_ == &window && waitLine_ == line) StopWait();
}

void TbsSkinMenu::WaitElapsed() {
    TbsSkinPopupWindow* window = waitWindow_;
    const int line = waitLine_;
    StopWait();
    if (window && LevelOf(*window) < LevelCount()) CheckItem(*window, line, true, false);
}

void TbsSkinMenu::CheckItem(TbsSkinPopupWindow& window, int line, bool click, bool keyboard) {
    cl::TMenuItem& item = window.LineItem(line);
    const int level = LevelOf(window);
    switch (CheckMenuItem(item.Count() > 0, click, keyboard)) {
    case MenuCheckAction::Nothing:
        return;
    case MenuCheckAction::CloseDeeper:
        StopWait();
        if (LevelCount() > level + 1) CloseMenu(level + 1);
        return;
    case MenuCheckAction::WaitForSubmenu:
        StopWait();
        if (LevelCount() > level + 1) CloseMenu(level + 1);
        waitWindow_ = &window;
        waitLine_ = line;
        waitTimer_->SetEnabled(true);
        return;
    case MenuCheckAction::RunCommand:
        StopWait();
        RunCommand(item);
        return;
    case MenuCheckAction::OpenSubmenu:
        OpenSubmenu(window, line);
        return;
    }
}

// The menu is closed before the command runs, so that windows the command
// opens come up over a closed menu; the item may be gone afterwards.
void TbsSkinMenu::RunCommand(cl::TMenuItem& item) {
    cl::TMenu* menu = item.GetParentMenu();
    const int command = item.Command();
    Hide();
    if (menu) menu->DispatchCommand(command);
    if (cl::TControl* control = doneCtrl_) {
        doneCtrl_ = nullptr;
        control->Perform(WM_SKINMENUCOMMANDDONE);
    }
}

void TbsSkinMenu::OpenSubmenu(TbsSkinPopupWindow& window, int line) {
    cl::TMenuItem& item = window.LineItem(line);
    if (cl::TMenu* menu = item.GetParentMenu()) menu->DispatchCommand(item.Command());
    StopWait();
    if (LevelOf(window) >= LevelCount()) return; // the click closed the menu
    window.SetLineDown(line, true);
    PopupSub(window.LineScreenRect(line), item, 0, true, false);
}

} // namespace skinforms
