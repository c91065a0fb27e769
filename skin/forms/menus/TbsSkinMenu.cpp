#include "skin/forms/menus/TbsSkinMenu.h"

#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/forms/menus/SkinMenuMessages.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "skin/forms/menus/model/MenuItemCheck.h"

#include <algorithm>
#include <utility>

namespace skinforms {

TbsSkinMenu::TbsSkinMenu(cl::TComponent* owner, cl::TWinControl* form)
    : cl::TComponent(owner), form_(form), waitTimer_(std::make_unique<cl::TTimer>()),
      reaper_(std::make_unique<cl::TTimer>()), openerWatch_(std::make_unique<cl::TTimer>()) {
    waitTimer_->SetEnabled(false);
    waitTimer_->SetInterval(kSubmenuDelayMs);
    waitTimer_->SetOnTimer([this](cl::TObject*) { WaitElapsed(); });
    reaper_->SetEnabled(false);
    reaper_->SetInterval(1);
    reaper_->SetOnTimer([this](cl::TObject*) { FreeRetired(); });
    openerWatch_->SetEnabled(false);
    openerWatch_->SetInterval(kOpenerWatchMs);
    openerWatch_->SetOnTimer([this](cl::TObject*) { WatchOpener(); });
    defaultFont_.SetName(u"Arial");
    defaultFont_.SetHeight(14);
}

// A window may be freeing this engine from inside its own message (a command
// chosen there frees the form): the windows go once that has returned.
TbsSkinMenu::~TbsSkinMenu() {
    CloseMenu(0);
    for (std::unique_ptr<TbsSkinPopupWindow>& window : retired_) window.release()->Release();
    retired_.clear();
}

bool TbsSkinMenu::WillShow(const cl::TMenuItem& item, int startIndex) {
    for (int i = startIndex < 0 ? 0 : startIndex; i < item.Count(); ++i) {
        if (item.Items(i)->Visible()) return true;
    }
    return false;
}

bool TbsSkinMenu::ControlActs(const cl::TControl* control) noexcept {
    if (control != nullptr && control->Departing()) return false;
    for (const cl::TControl* c = control; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// What both kinds of popup do first: the waiting messages handled before a
// fade-in, an open menu closed, and the work area and skin taken; false when a
// menu opened or ended meanwhile took this opening's place, or when what the
// opening shows went (opening watches the control and the items).
bool TbsSkinMenu::BeginPopup(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, const cl::Survival& opening) {
    first_ = !visible_;
    if (!PumpBeforeFade(popupCtrl, opening)) return false;
    const cl::Survival engine{this};
    // The menu that ends tells its control and its handler, which may free
    // this engine or what the new menu shows.
    if (!levels_.empty() && !CloseMenu(0)) return false;
    if (!engine || !opening) return false;
    workArea_ = FormWorkArea();
    skinData_ = skinData;
    return true;
}

// Only an opening that shows a window takes the control: one that shows
// nothing must not tell a control, long gone by then, that its menu closed.
// A control that did not act when its menu opened (a menu for a control not
// shown yet) keeps the menu whatever it does.
void TbsSkinMenu::TakeControl(cl::TControl* popupCtrl) {
    popupCtrl_ = popupCtrl;
    popupAlive_ = cl::Survival{popupCtrl};
    watchCtrl_ = popupCtrl != nullptr && ControlActs(popupCtrl);
    visible_ = true;
    openerWatch_->SetEnabled(true);
}

// Hidden, disabled or freed by a handler, a timer or the program while its
// menu is open, the opener loses the menu: it closes as by a click elsewhere,
// and no command of it runs for an opener that no longer acts. Nothing tells
// of such a change, so the open menu looks.
void TbsSkinMenu::WatchOpener() {
    if (!visible_) {
        openerWatch_->SetEnabled(false);
        return;
    }
    const bool ctrlStops = watchCtrl_ && (!popupAlive_ || !ControlActs(popupCtrl_));
    if (ctrlStops || (OpenerActs && !OpenerActs())) static_cast<void>(Hide());
}

bool TbsSkinMenu::Popup(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, int startIndex, const cl::TRect& r,
                        cl::TMenuItem& item, bool popupUp) {
    if (!BeginPopup(popupCtrl, skinData, cl::Survival{popupCtrl, &item})) return false;
    if (!WillShow(item, startIndex)) return false;
    TakeControl(popupCtrl);
    PopupSub(r, item, startIndex, false, popupUp);
    first_ = false;
    return true;
}

bool TbsSkinMenu::Popup2(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, int startIndex, const cl::TRect& r,
                         cl::TMenuItem& item, cl::TMenuItem& item2, bool popupUp) {
    if (!BeginPopup(popupCtrl, skinData, cl::Survival{popupCtrl, &item, &item2})) return false;
    const int start = startIndex < 0 ? 0 : startIndex;
    // The second menu runs on from the first: without the first nothing shows.
    if (item.Count() == 0 || (!WillShow(item, start) && !WillShow(item2, std::max(start - item.Count(), 0))))
        return false;
    TakeControl(popupCtrl);
    ++generation_;
    levels_.push_back(std::make_unique<TbsSkinPopupWindow>(*this));
    levels_.back()->Show2(r, item, item2, start, popupUp);
    first_ = false;
    return true;
}

// A menu that fades in lets the application handle what waits in its queue
// first, so that the form has painted before the fade blocks the thread. No
// window of the new menu exists yet and the menu's timers are still, so none
// of them runs here; a menu that a waiting message opens or ends meanwhile
// wins, and this opening gives up, telling its control that its menu closed.
// Frees asked for meanwhile wait for the pump's end; a plain delete by a
// waiting message ends the opening before anything freed is read.
bool TbsSkinMenu::PumpBeforeFade(cl::TControl* popupCtrl, const cl::Survival& opening) {
    if (!AlphaBlend || !AlphaBlendAnimation || !first_ || opening_ || !cl::Application) return true;
    const cl::Survival engine{this};
    const bool acted = ControlActs(popupCtrl);
    const unsigned generation = ++generation_;
    opening_ = true;
    {
        const cl::LibraryPumpScope pump;
        cl::Application->ProcessMessages();
    }
    if (!engine) return false;
    opening_ = false;
    // A control hidden or disabled meanwhile has no menu opened for it.
    if (generation == generation_ && opening && (!acted || ControlActs(popupCtrl))) return true;
    if (popupCtrl && popupCtrl != popupCtrl_ && opening) popupCtrl->Perform(WM_CLOSESKINMENU);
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

bool TbsSkinMenu::Hide() {
    const cl::Survival engine{this};
    const bool outer = hiding_;
    hiding_ = true;
    const bool closed = CloseMenu(0);
    if (!closed) return false;
    hiding_ = outer;
    StopWait();
    if (form_ && form_->HandleAllocated()) ::SendMessageW(form_->Handle(), WM_CLOSESKINMENU, 0, 0);
    return engine && cl::CallOut(engine, OnHide);
}

bool TbsSkinMenu::CloseMenu(int endIndex) {
    if (endIndex < 0) endIndex = 0;
    while (static_cast<int>(levels_.size()) > endIndex) {
        std::unique_ptr<TbsSkinPopupWindow> window = std::move(levels_.back());
        levels_.pop_back();
        if (waitWindow_ == window.get()) StopWait();
        Retire(std::move(window));
    }
    return endIndex != 0 || NotifyClosed();
}

// The control hears first, then the menu's own handler; either may free the
// engine (with its form or skinning component) or the other.
bool TbsSkinMenu::NotifyClosed() {
    ++generation_;
    visible_ = false;
    StopWait();
    openerWatch_->SetEnabled(false);
    watchCtrl_ = false;
    doneCtrl_ = std::exchange(popupCtrl_, nullptr);
    doneAlive_ = std::exchange(popupAlive_, cl::Survival{});
    SideKey = nullptr;
    OpenerActs = nullptr;
    const cl::Survival engine{this};
    if (doneCtrl_ && doneAlive_) {
        doneCtrl_->Perform(WM_CLOSESKINMENU);
        if (!engine) return false;
    }
    const cl::TNotifyEvent handler = std::exchange(OnMenuClose, nullptr);
    return cl::CallOut(engine, handler, this);
}

void TbsSkinMenu::CloseTopLevel() {
    if (levels_.size() >= 2) levels_[levels_.size() - 2]->ReleaseActiveLine();
    (void)CloseMenu(LevelCount() - 1);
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
// opens come up over a closed menu; the item may be gone afterwards. The
// closing and the command may free the menu, the control that opened it, its
// form or the skinning component with this engine: the control that opened
// the menu hears that the command ran only when it is still there, and is
// taken from the engine before the command, since nothing of the engine is
// read after it.
void TbsSkinMenu::RunCommand(cl::TMenuItem& item) {
    cl::TMenu* menu = item.GetParentMenu();
    const int command = item.Command();
    const cl::Survival menuAlive{menu ? &menu->MenuComponent() : nullptr};
    if (!Hide()) return;
    cl::TControl* const done = std::exchange(doneCtrl_, nullptr);
    const cl::Survival doneAlive = std::exchange(doneAlive_, cl::Survival{});
    if (menu && menuAlive) menu->DispatchCommand(command);
    if (done && doneAlive) done->Perform(WM_SKINMENUCOMMANDDONE);
}

void TbsSkinMenu::OpenSubmenu(TbsSkinPopupWindow& window, int line) {
    cl::TMenuItem& item = window.LineItem(line);
    // The submenu's own click may free the engine or the item.
    const cl::Survival alive{this, &item};
    if (cl::TMenu* menu = item.GetParentMenu()) menu->DispatchCommand(item.Command());
    if (!alive) return;
    StopWait();
    if (LevelOf(window) >= LevelCount()) return; // the click closed the menu
    window.SetLineDown(line, true);
    PopupSub(window.LineScreenRect(line), item, 0, true, false);
}

} // namespace skinforms
