/*
 * Runs the menus of a skinned form: system menu, tray menu, popups and main menu mode. A request
 * for the system menu closes the open one, fills the lines from the form's state and shows them
 * through the menu host; an MDI child uses the main form's host instead of its own. Menus and bars
 * set from outside are not owned, and the watch calls Forget when one is freed. Main menu mode
 * lasts from MainMenuEntered to MainMenuLeft, and its exit event waits until a menu still open has
 * closed.
 */
#include "skin/forms/form/component/SkinFormMenus.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/RemovalWatch.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <array>
#include <utility>

namespace skinforms {

namespace {

// Gives 0 for a name without a command, such as the separator; NewSystemMenuItem then attaches no
// click handler.
WPARAM SystemMenuCommand(const std::u16string& name) {
    if (name == u"BSF_MINITEM") return SC_MINIMIZE;
    if (name == u"BSF_MAXITEM") return SC_MAXIMIZE;
    if (name == u"BSF_RESTORE") return SC_RESTORE;
    if (name == u"BSF_ROLLUP") return kSysCommandRollUp;
    if (name == u"BSF_MINTOTRAY") return kSysCommandMinimizeToTray;
    if (name == u"BSF_CLOSE") return SC_CLOSE;
    return 0;
}

// The skin's text for the line in its current language, else the line's own.
std::u16string SystemMenuCaption(const SystemMenuLine& line, const skincore::TbsSkinData* strings) {
    if (strings && strings->ResourceStrData() && !line.ResourceName.empty()) {
        cl::ustring text = strings->ResourceStrData()->GetResStr(line.ResourceName);
        // An empty resource text counts as missing, so the line keeps its own caption.
        if (!text.empty()) return text;
    }
    return line.Caption;
}

// The name is the only mark of a line the form added, so a user's item bearing one of these names
// is replaced too.
bool IsFormLine(const std::u16string& name) {
    static constexpr std::array<std::u16string_view, 6> kNames{u"BSF_MINITEM",   u"BSF_MAXITEM", u"BSF_CLOSE",
                                                               u"BSF_MINTOTRAY", u"BSF_ROLLUP",  u"BSF_RESTORE"};
    for (std::u16string_view known : kNames)
        if (name == known) return true;
    return false;
}

// The result points into the vector and is good only while that vector lives unchanged.
const SystemMenuLine* FindLine(const std::vector<SystemMenuLine>& lines, std::u16string_view name) {
    for (const SystemMenuLine& line : lines)
        if (line.Name == name) return &line;
    return nullptr;
}

bool AltOnly(const MSG& msg) {
    // Bit 29 of a key message's lParam is set while Alt is held. GetKeyState is negative for a key
    // that is down, so the tests for >= 0 demand Shift and Ctrl up.
    constexpr LPARAM kAltDown = LPARAM{1} << 29;
    return (msg.lParam & kAltDown) != 0 && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0;
}

} // namespace

SkinFormMenus::SkinFormMenus(cl::TCustomForm& form)
    : form_(form), host_(std::make_unique<SkinMenuHost>(&form)), sysMenu_(std::make_unique<cl::TPopupMenu>()),
      trayMenu_(std::make_unique<TbsSkinPopupMenu>()),
      watch_(std::make_unique<RemovalWatch>([this](cl::TComponent* removed) { Forget(removed); })) {
    host_->Mode().OnOpen = [this] { cl::CallOutLast(OnSkinMenuOpen, Sender()); };
    // The menus go with the form and its component: a handler may free either.
    host_->Mode().OnClose = [this] {
        // A false answer means the form or component died in the handler, and this object may have
        // gone with it, so no member may be touched afterwards.
        if (!cl::CallOut(cl::Survival{&form_, Component()}, OnSkinMenuClose, Sender())) return;
        // The flag is cleared before the event fires, so one leaving of the main menu gives one
        // exit event even if the handler opens another menu.
        if (std::exchange(mainMenuExitPending_, false)) cl::CallOutLast(OnMainMenuExit, Sender());
    };
    // The form's menus are drawn opaque until asked, and at this alpha once blended.
    host_->Engine().AlphaBlendValue = kDefaultMenusAlphaBlendValue;
    // The main form's open menu is asked first; the bar gets the key only if that one did not take
    // it.
    host_->Mode().PassKey = [this](unsigned key) { return PassKeyToMainForm(key) || PassKeyToBar(key); };
    trayMenu_->SetComponentForm(&form_);
    BuildTrayMenu();
}

// The form is going: no event fires from its menus any more.
SkinFormMenus::~SkinFormMenus() {
    // The callbacks are dropped before CloseMenu, which could otherwise call back into an object
    // being destroyed.
    host_->Mode().OnOpen = nullptr;
    host_->Mode().OnClose = nullptr;
    host_->Mode().PassKey = nullptr;
    host_->CloseMenu();
    // Setting each reference to nullptr also takes the watch off a component that outlives this
    // object.
    SetSystemMenu(nullptr);
    SetMainMenu(nullptr);
    SetMainMenuBar(nullptr);
    SetModeBar(nullptr);
}

TbsBusinessSkinForm* SkinFormMenus::Component() const {
    return GetSkinFormComponent(&form_);
}

// Events name the skinning component as their sender, or the form itself while it has none.
cl::TObject* SkinFormMenus::Sender() const {
    if (TbsBusinessSkinForm* component = Component()) return component;
    return &form_;
}

bool SkinFormMenus::IsMDIChild() const noexcept {
    return form_.FormStyle() == cl::TFormStyle::fsMDIChild;
}

// A user's system menu freed while it shows takes the open menu with it:
// its windows show the menu's lines.
void SkinFormMenus::Forget(cl::TComponent* component) {
    if (component == systemMenu_) {
        systemMenu_ = nullptr;
        // For an MDI child this is the main form's host, because that is where its system menu was
        // shown.
        if (SkinMenuHost* host = SysMenuHost(); host && host->Engine().Visible()) host->CloseMenu();
    }
    if (component == mainMenu_) mainMenu_ = nullptr;
    // A bar freed in its menu mode leaves it.
    if (component == mainMenuBar_ || component == modeBar_) {
        // Both fields are emptied before MainMenuLeft, so SetModeBar finds nothing to unsubscribe
        // from the bar that is being freed.
        if (component == mainMenuBar_) mainMenuBar_ = nullptr;
        if (component == modeBar_) modeBar_ = nullptr;
        MainMenuLeft();
    }
}

// --- the system menu

cl::TMenuItem* SkinFormMenus::NewSystemMenuItem(const SystemMenuLine& line, const skincore::TbsSkinData* strings) {
    // The new item belongs to no menu yet; the callers add or insert it at once.
    auto* item = new cl::TMenuItem();
    item->SetCaption(SystemMenuCaption(line, strings));
    if (line.Name != u"-") item->SetName(line.Name);
    item->SetShortCut(cl::TextToShortCut(line.ShortCut));
    const WPARAM command = SystemMenuCommand(line.Name);
    // Posted: the form is never closed or sized inside the menu's handling.
    if (command != 0) item->OnClick = [this, command](cl::TObject*) { RunSystemCommand(command); };
    return item;
}

void SkinFormMenus::BuildSysMenu(const SystemMenuState& state, const skincore::TbsSkinData* strings) {
    cl::TMenuItem& items = sysMenu_->Items();
    // The lines are rebuilt for each popup, since the form's state decides which of them exist.
    items.Clear();
    for (const SystemMenuLine& line : SystemMenuLines(state)) items.Add(NewSystemMenuItem(line, strings));
}

void SkinFormMenus::RunSystemCommand(WPARAM command) {
    ::PostMessageW(form_.Handle(), WM_SYSCOMMAND, command, 0);
}

void SkinFormMenus::SetSystemMenu(cl::TPopupMenu* value) {
    watch_->Replace(systemMenu_, value);
    systemMenu_ = value;
}

// The lines the form gives the user's menu are those of the built-in menu
// without its separator, in the order the user's menu shows them.
void SkinFormMenus::UpdateUserSysMenu(const SystemMenuState& state, const skincore::TbsSkinData* strings) {
    if (!systemMenu_) return;
    cl::TMenuItem& items = systemMenu_->Items();
    // Runs from the end because a deletion moves the later items down, which would make a forward
    // loop skip one.
    for (int i = items.Count() - 1; i >= 0; --i)
        if (IsFormLine(items.Items(i)->Name())) items.Delete(i);
    const std::vector<SystemMenuLine> lines = SystemMenuLines(state);
    // Each line goes in at index 0, so the list is the reverse of what shows: minimize, restore,
    // maximize, roll up, tray. Lines the current state lacks are passed over.
    for (std::u16string_view name : {u"BSF_MINTOTRAY", u"BSF_ROLLUP", u"BSF_MAXITEM", u"BSF_RESTORE", u"BSF_MINITEM"})
        if (const SystemMenuLine* line = FindLine(lines, name)) items.Insert(0, NewSystemMenuItem(*line, strings));
    // Close is added last, below the user's own items.
    if (const SystemMenuLine* close = FindLine(lines, u"BSF_CLOSE")) items.Add(NewSystemMenuItem(*close, strings));
}

cl::TMenuItem& SkinFormMenus::GetSysMenuItems(const SystemMenuState& state, const skincore::TbsSkinData* strings) {
    if (systemMenu_) {
        // With the default lines switched off, the user's menu is shown just as it stands.
        if (useDefaultSysMenu_) UpdateUserSysMenu(state, strings);
        return systemMenu_->Items();
    }
    BuildSysMenu(state, strings);
    return sysMenu_->Items();
}

// Answers nullptr for an MDI child when there is no application object or no host serves the main
// form; callers must check.
SkinMenuHost* SkinFormMenus::SysMenuHost() {
    if (!IsMDIChild()) return host_.get();
    return cl::Application ? SkinMenuHost::Serving(cl::Application->MainForm()) : nullptr;
}

void SkinFormMenus::PopupSysMenu(cl::TPoint screen, const SystemMenuState& state, const skincore::TbsSkinData* strings,
                                 skincore::TbsSkinData* skin) {
    // A point is passed as an empty rectangle, with left equal to right and top equal to bottom.
    PopupSysMenuRect(cl::TRect{screen.X, screen.Y, screen.X, screen.Y}, state, strings, skin);
}

SkinMenuHost* SkinFormMenus::PopupSysMenuRect(const cl::TRect& screen, const SystemMenuState& state,
                                              const skincore::TbsSkinData* strings, skincore::TbsSkinData* skin) {
    SkinMenuHost* host = SysMenuHost();
    if (!host) return nullptr;
    // Closing comes before the items are fetched: GetSysMenuItems deletes and recreates lines that
    // an open menu may still be showing.
    host->CloseMenu();
    cl::TMenuItem& items = GetSysMenuItems(state, strings);
    // On the main form's host the menu takes that form's skin, and the skin passed in is ignored.
    host->Show(nullptr, host == host_.get() ? skin : host->FormSkin(), screen, items, false);
    return host;
}

bool SkinFormMenus::CloseOpenMenu() {
    if (!host_->Engine().Visible()) return false;
    host_->CloseMenu();
    return true;
}

// --- other menus through the form's engine

void SkinFormMenus::DoPopupMenu(cl::TPopupMenu& menu, int x, int y) {
    // The OnPopup handler may free the menu, the form or the component; nothing is shown then, as
    // the lines below use them.
    if (!cl::CallOut(cl::Survival{&menu, &form_, Component()}, menu.OnPopup, &menu)) return;
    host_->CloseMenu();
    // Looked up after the handler has run, so the skin is that of the component the form has now.
    TbsBusinessSkinForm* component = Component();
    host_->Show(nullptr, component ? component->SkinData() : nullptr, cl::TRect{x, y, x, y}, menu.Items(), false);
}

void SkinFormMenus::PopupSkinMenu(cl::TPopupMenu& menu, cl::TPoint screen) {
    PopupSkinMenu1(menu, cl::TRect{screen.X, screen.Y, screen.X, screen.Y}, false);
}

void SkinFormMenus::PopupSkinMenu1(cl::TPopupMenu& menu, const cl::TRect& screen, bool popupUp) {
    // No OnPopup is raised here and no open menu is closed first, unlike in DoPopupMenu.
    host_->Show(nullptr, host_->FormSkin(), screen, menu.Items(), popupUp);
}

// --- the tray menu

void SkinFormMenus::BuildTrayMenu() {
    for (const SystemMenuLine& line : TrayMenuLines(IsMDIChild())) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(line.Caption);
        if (line.Name != u"-") item->SetName(line.Name);
        item->SetShortCut(cl::TextToShortCut(line.ShortCut));
        if (line.Name == u"TRAY_BSF_RESTORE")
            item->OnClick = [this](cl::TObject*) {
                // The component is looked up at the click, not when the menu is built, so the
                // handler holds no pointer that could go stale.
                if (TbsBusinessSkinForm* component = Component()) component->Tray().RestoreFromTray();
            };
        if (line.Name == u"TRAY_BSF_CLOSE") item->OnClick = [this](cl::TObject*) { form_.Close(); };
        trayMenu_->Items().Add(item);
    }
    trayMenu_->OnPopup = [this](cl::TObject*) { UpdateTrayMenu(); };
}

// At each popup the lines take the texts of the form's skin in the language
// it holds now, and the menu the form's skin.
void SkinFormMenus::UpdateTrayMenu() {
    TbsBusinessSkinForm* component = Component();
    const skincore::TbsSkinData* strings = component ? component->SkinData() : nullptr;
    const std::vector<SystemMenuLine> lines = TrayMenuLines(IsMDIChild());
    cl::TMenuItem& items = trayMenu_->Items();
    // Item i is matched to line i, because BuildTrayMenu added them in this order. The double
    // bound stops at the shorter of the two lists if items were added or removed since.
    for (int i = 0; i < items.Count() && i < static_cast<int>(lines.size()); ++i) {
        const SystemMenuLine& line = lines[static_cast<std::size_t>(i)];
        if (line.Name == u"-") continue;
        items.Items(i)->SetCaption(SystemMenuCaption(line, strings));
        items.Items(i)->SetShortCut(cl::TextToShortCut(line.ShortCut));
    }
    // Without a component the tray menu keeps the skin it had.
    if (component) trayMenu_->SetSkinData(component->SkinData());
}

// --- the look of the menus

bool SkinFormMenus::MenusAlphaBlend() const noexcept {
    return host_->Engine().AlphaBlend;
}

void SkinFormMenus::SetMenusAlphaBlend(bool value) noexcept {
    host_->Engine().AlphaBlend = value;
}

std::uint8_t SkinFormMenus::MenusAlphaBlendValue() const noexcept {
    return host_->Engine().AlphaBlendValue;
}

void SkinFormMenus::SetMenusAlphaBlendValue(std::uint8_t value) noexcept {
    host_->Engine().AlphaBlendValue = value;
}

bool SkinFormMenus::MenusAlphaBlendAnimation() const noexcept {
    return host_->Engine().AlphaBlendAnimation;
}

void SkinFormMenus::SetMenusAlphaBlendAnimation(bool value) noexcept {
    host_->Engine().AlphaBlendAnimation = value;
}

int SkinFormMenus::MaxMenuItemsInWindow() const noexcept {
    return host_->Engine().MaxMenuItemsInWindow;
}

void SkinFormMenus::SetMaxMenuItemsInWindow(int value) noexcept {
    // Zero is accepted here and negative values are ignored, whereas SetDefMenuItemHeight ignores
    // zero as well.
    if (value >= 0) host_->Engine().MaxMenuItemsInWindow = value;
}

int SkinFormMenus::DefMenuItemHeight() const noexcept {
    return host_->Engine().DefaultMenuItemHeight;
}

void SkinFormMenus::SetDefMenuItemHeight(int value) noexcept {
    if (value > 0) host_->Engine().DefaultMenuItemHeight = value;
}

const cl::TFont& SkinFormMenus::DefMenuItemFont() const noexcept {
    return host_->Engine().DefaultMenuItemFont();
}

void SkinFormMenus::SetDefMenuItemFont(const cl::TFont& value) {
    host_->Engine().DefaultMenuItemFont().Assign(value);
}

bool SkinFormMenus::UseSkinFontInMenu() const noexcept {
    return host_->Engine().UseSkinFont;
}

void SkinFormMenus::SetUseSkinFontInMenu(bool value) noexcept {
    host_->Engine().UseSkinFont = value;
}

bool SkinFormMenus::UseSkinSizeInMenu() const noexcept {
    return host_->Engine().UseSkinSize;
}

void SkinFormMenus::SetUseSkinSizeInMenu(bool value) noexcept {
    host_->Engine().UseSkinSize = value;
}

// --- the main menu and its bar

void SkinFormMenus::SetMainMenu(cl::TMainMenu* value) {
    // The watch moves before the field changes, since it needs the old menu to unsubscribe from.
    watch_->Replace(mainMenu_, value);
    mainMenu_ = value;
}

// Each bar is watched once, whichever fields name it.
void SkinFormMenus::SetMainMenuBar(TbsSkinMainMenuBar* value) {
    // If both fields name bar A and this one is set to nullptr, A stays watched because modeBar_
    // still needs it; SetModeBar(nullptr) then ends the watch.
    if (mainMenuBar_ != modeBar_) watch_->Replace(mainMenuBar_, nullptr);
    if (value != modeBar_) watch_->Replace(nullptr, value);
    mainMenuBar_ = value;
}

void SkinFormMenus::SetModeBar(TbsSkinMainMenuBar* bar) {
    if (modeBar_ != mainMenuBar_) watch_->Replace(modeBar_, nullptr);
    if (bar != mainMenuBar_) watch_->Replace(nullptr, bar);
    modeBar_ = bar;
}

void SkinFormMenus::MainMenuEntered(TbsSkinMainMenuBar* bar) {
    // A second entry before MainMenuLeft is ignored, so the bar and the enter event stay those of
    // the first.
    if (inMainMenu_) return;
    SetModeBar(bar);
    // Set before the event, so a handler that asks or leaves already finds the mode on.
    inMainMenu_ = true;
    cl::CallOutLast(OnMainMenuEnter, Sender());
}

// A menu of the bar still in menu mode tells of its end first, then the
// bar's menu mode ends.
void SkinFormMenus::MainMenuLeft() {
    // The bar is dropped even when the mode was not on, which makes repeated calls harmless.
    SetModeBar(nullptr);
    if (!inMainMenu_) return;
    inMainMenu_ = false;
    if (host_->Mode().InMenu())
        mainMenuExitPending_ = true;
    else
        cl::CallOutLast(OnMainMenuExit, Sender());
}

void SkinFormMenus::LeaveMainMenu() {
    if (host_->Engine().Visible()) host_->CloseMenu();
    if (TbsSkinMainMenuBar* bar = ModeBar()) bar->LeaveMenuMode();
    host_->Mode().Close();
    // If a step above has already ended the mode, inMainMenu_ is false and no second exit event
    // follows.
    MainMenuLeft();
}

void SkinFormMenus::KeyMenu() {
    // A set flag swallows this one call and is cleared, so the next call works as usual.
    if (std::exchange(altChordTaken_, false)) return;
    // The menu key toggles: in menu mode it leaves, otherwise it closes any open menu and enters
    // the bar.
    if (inMainMenu_) return LeaveMainMenu();
    host_->CloseMenu();
    if (mainMenuBar_) mainMenuBar_->EnterMenuMode();
}

// An MDI child's keys go to the main form's menu while that one is open:
// its menu mode hooks the application too, and the newest hook is asked first.
bool SkinFormMenus::PassKeyToMainForm(unsigned key) {
    if (!IsMDIChild() || !cl::Application) return false;
    SkinMenuHost* main = SkinMenuHost::Serving(cl::Application->MainForm());
    if (!main || main == host_.get()) return false;
    if (!main->Mode().InMenu() && !main->Engine().Visible()) return false;
    // The key counts as taken whatever the main form's menu does with it, so the child's own menu
    // does not act on it too.
    main->Mode().MenuKeyDown(key);
    return true;
}

// In the bar's menu mode a letter of one of the bar's items moves there
// before the open menu's lines are asked.
bool SkinFormMenus::PassKeyToBar(unsigned key) {
    if (!inMainMenu_) return false;
    TbsSkinMainMenuBar* bar = ModeBar();
    // With no mode bar recorded, the control the menu popped up from may be the bar; for another
    // kind of control the cast gives nullptr and the key is not taken.
    if (!bar) bar = dynamic_cast<TbsSkinMainMenuBar*>(host_->Engine().PopupCtrl());
    return bar && bar->CheckAccelerator(static_cast<WORD>(key));
}

void SkinFormMenus::MainMenuShortCut(const MSG& msg, bool& handled) {
    handled = false;
    const cl::TMessage key{msg.message, msg.wParam, msg.lParam, 0};
    const bool altOnly = AltOnly(msg);
    const auto barAccelerator = [&] {
        return altOnly && mainMenuBar_ && mainMenuBar_->CheckAccelerator(static_cast<WORD>(msg.wParam));
    };
    // The menu attached to the bar goes before the form's own main menu, which serves when there
    // is no bar or the bar has none.
    cl::TMainMenu* menu = mainMenuBar_ && mainMenuBar_->MainMenu() ? mainMenuBar_->MainMenu() : mainMenu_;
    if (menu) {
        // F4 is kept from the bar here, so Alt+F4 is not tried as an item's letter. Accelerators
        // of the bar go before the menu's shortcuts.
        if (msg.wParam != VK_F4 && barAccelerator()) {
            handled = true;
            return;
        }
        handled = menu->IsShortCut(key);
        if (handled) return;
    }
    cl::TMainMenu* child = mainMenuBar_ ? mainMenuBar_->GetChildMainMenu() : nullptr;
    // A child menu that is the one just asked is not asked again.
    if (!child || child == menu) return;
    handled = (altOnly && barAccelerator()) || child->IsShortCut(key);
}

} // namespace skinforms
