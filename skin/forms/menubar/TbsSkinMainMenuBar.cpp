/*
 * Builds, lays out, paints and drives a main-menu bar in the skin's look. CreateMenu turns the
 * main menu, merged with the active MDI child's, into one list of objects, a maximized child's
 * system buttons at its head; the hot and captured indices point into that list and are reset when
 * it is rebuilt. Each paint lays the objects out afresh. Mouse messages, a timer and an
 * application message hook end in the objects' own handlers; these may run commands that free the
 * bar or rebuild the list, so several callers check a cl::Survival before they go on.
 */
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

#include "classlib/core/collections/MergeByGroup.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/ParentBackground.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/objects/TbsDataSkinMainMenuItem.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/frame/bars/MenuBarLayout.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarButton.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarItem.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/model/AnimationFrames.h"

#include <algorithm>
#include <utility>

namespace skinforms {

namespace {

// Null without an application, without a main form, or when the main form is no MDI frame.
// GetChildMainMenu and MaximizedChild take null as "no child", so the bar also works on an
// ordinary form.
cl::TCustomForm* MdiFrameForm() {
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    return main && main->FormStyle() == cl::fsMDIForm ? main : nullptr;
}

// The caption as the menu shows it: "&&" is one "&", a single "&" marks the
// accelerator and takes no room.
cl::ustring ShownCaption(const cl::ustring& caption) {
    // CalcObjectRects measures this text in place of the raw caption. "&File" gives "File" and
    // "R&&D" gives "R&D"; an "&" that is the last character has nothing to mark and stays, so "A&"
    // remains "A&".
    cl::ustring shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace

TbsSkinMainMenuBar::TbsSkinMainMenuBar(cl::TComponent* owner) : skincontrols::TbsSkinControl(owner) {
    SetSkinDataName(u"mainmenubar");
    defItemFont_.SetName(u"Arial");
    defItemFont_.SetHeight(14);
    defItemFont_.SetColor(cl::clBtnText);
    SetAlign(cl::alTop);
    SetHeight(22);
    // The timer starts disabled. MouseMove turns it on and the tick turns itself off once the
    // pointer is outside, so it costs nothing while the mouse is elsewhere.
    mouseTimer_ = std::make_unique<cl::TTimer>();
    mouseTimer_->SetEnabled(false);
    mouseTimer_->SetInterval(kMouseTimerMs);
    mouseTimer_->SetOnTimer([this](cl::TObject*) { MouseTimerTick(); });
    if (cl::Application)
        hook_ = cl::Application->AddMessageHook([this](MSG& msg, bool& handled) { AppMessage(msg, handled); });
}

TbsSkinMainMenuBar::~TbsSkinMainMenuBar() {
    // The hook's lambda captures this, so it must be gone before the members are. A hook_ of 0
    // means none was added, as when the bar was made without an application.
    if (hook_ != 0 && cl::Application) cl::Application->RemoveMessageHook(hook_);
    for (cl::TMainMenu* menu : {mainMenu_, mergeMenu_, childMenu_})
        if (menu) menu->StopWatchingRemovals(*this);
    BeforeDestruction();
    ClearObjects();
}

void TbsSkinMainMenuBar::Notification(cl::TComponent* component, cl::TOperation operation) {
    skincontrols::TbsSkinControl::Notification(component, operation);
    // Insertions need no work here, because CreateMenu picks up items when it rebuilds. The
    // skinning component is merely forgotten; a menu or a shown item also takes the objects built
    // from it along.
    if (operation != cl::opRemove) return;
    if (component == mainMenu_ || component == mergeMenu_ || component == childMenu_) LetGoOfMenu(component);
    if (component == skinForm_) skinForm_ = nullptr;
    if (std::find(watchedItems_.begin(), watchedItems_.end(), component) != watchedItems_.end()) LetGoOfItem(component);
}

// The items, and a menu open from the bar, point into the menu that goes:
// they go first (a plain delete has freed its items already), then the bar
// shows what is left.
void TbsSkinMainMenuBar::LetGoOfMenu(const cl::TComponent* menu) {
    ClearObjects();
    // The objects are gone before the menu closes, so a WM_CLOSESKINMENU handled meanwhile finds
    // no item to release or redraw.
    if (MenuOpen()) CloseSkinMenu();
    if (menuActive_) LeaveMenuMode();
    // One menu may stand in more than one of the three places, so each pointer is tested on its
    // own and not in an else chain.
    if (menu == mainMenu_) mainMenu_ = nullptr;
    if (menu == mergeMenu_) mergeMenu_ = nullptr;
    if (menu == childMenu_) childMenu_ = nullptr;
    // While it is being freed, the menu can still be the child form's Menu() or stand among its
    // components. goingMenu_ makes GetChildMainMenu pass over it for this one rebuild; without it
    // CreateMenu would read items of a menu that is going.
    goingMenu_ = menu;
    CreateMenu();
    goingMenu_ = nullptr;
    Invalidate();
}

// The item is out of its menu by now; a menu being freed item by item is let
// go of as a whole when its own notice comes.
void TbsSkinMainMenuBar::LetGoOfItem(const cl::TComponent* item) {
    // The item leaves the list first, because ClearObjects calls RemoveFreeNotification on what is
    // still listed and must not reach an item that is going. A bar that is itself being destroyed
    // needs nothing more than this.
    std::erase(watchedItems_, item);
    if (ComponentState().Contains(cl::csDestroying)) return;
    ClearObjects();
    if (MenuOpen()) CloseSkinMenu();
    if (menuActive_) LeaveMenuMode();
    const auto going = [](const cl::TMainMenu* menu) {
        return menu && menu->ComponentState().Contains(cl::csDestroying);
    };
    // With one of the menus in destruction the bar stays empty for now. Rebuilding would take in
    // siblings that are about to be freed as well; LetGoOfMenu rebuilds when the menu's own notice
    // arrives.
    if (!going(mainMenu_) && !going(mergeMenu_) && !going(childMenu_)) CreateMenu();
    Invalidate();
}

void TbsSkinMainMenuBar::WatchChildMenu(cl::TMainMenu* menu) {
    // childMenu_ holds a menu just for the sake of watching it. If the merged menu is passed,
    // childMenu_ becomes null and the former child's watch ends, while the watch set by Merge
    // stays in place.
    if (menu == mergeMenu_) menu = nullptr; // watched as the merged menu
    if (menu == childMenu_) return;
    // The old child menu may also be the main or the merged menu. Its watch then still serves that
    // other place and has to be kept.
    if (childMenu_ && childMenu_ != mainMenu_ && childMenu_ != mergeMenu_) Unwatch(childMenu_);
    childMenu_ = menu;
    Watch(childMenu_);
}

// The bar hears when one of its menus is freed, and when an item leaves one
// without being freed.
void TbsSkinMainMenuBar::Watch(cl::TMainMenu* menu) {
    // Null is accepted here and in Unwatch, so SetMainMenu, Merge and WatchChildMenu can pass on
    // whatever they hold without a test of their own.
    if (!menu) return;
    menu->FreeNotification(this);
    menu->WatchRemovals(*this, [this](cl::TMenuItem& item) { ItemTakenOut(item); });
}

void TbsSkinMainMenuBar::Unwatch(cl::TMainMenu* menu) {
    if (!menu) return;
    menu->RemoveFreeNotification(this);
    menu->StopWatchingRemovals(*this);
}

// An item taken out of the bar's menu (Remove) leaves the bar as a freed one
// does: its command must not run from the bar, nor its submenu open.
void TbsSkinMainMenuBar::ItemTakenOut(cl::TMenuItem& item) {
    // Just the items shown at the top level are in watchedItems_; one taken out of a submenu, or a
    // hidden one, changes nothing in the bar.
    if (std::find(watchedItems_.begin(), watchedItems_.end(), &item) == watchedItems_.end()) return;
    // LetGoOfItem strikes the item off the list before ClearObjects walks it, so the notification
    // has to be given back here. The item lives on, and would otherwise keep the bar among those
    // it notifies.
    item.RemoveFreeNotification(this);
    LetGoOfItem(&item);
}

// Null is allowed and leaves the bar empty: CreateMenu clears the objects and stops when there is
// no main menu.
void TbsSkinMainMenuBar::SetMainMenu(cl::TMainMenu* menu) {
    Unwatch(mainMenu_);
    mainMenu_ = menu;
    Watch(mainMenu_);
    CreateMenu();
    Invalidate();
}

void TbsSkinMainMenuBar::SetSkinForm(TbsBusinessSkinForm* form) {
    // The free notification is what lets Notification reset skinForm_. Without a skinning
    // component the bar still paints, but it opens no menus and answers no accelerators.
    if (skinForm_) skinForm_->RemoveFreeNotification(this);
    skinForm_ = form;
    if (skinForm_) skinForm_->FreeNotification(this);
}

void TbsSkinMainMenuBar::SetScrollMenu(bool value) {
    scrollMenu_ = value;
    Invalidate();
}

// A menu merged here takes precedence over the active child's own in GetChildMainMenu. Passing
// null, as UnMerge does, lets the active child's menu count again.
void TbsSkinMainMenuBar::Merge(cl::TMainMenu* menu) {
    Unwatch(mergeMenu_);
    mergeMenu_ = menu;
    Watch(mergeMenu_);
    UpDateItems();
}

void TbsSkinMainMenuBar::UnMerge() {
    Merge(nullptr);
}

// Looks in the order merged menu, the active child's Menu(), then the first TMainMenu among the
// child's components. A child in destruction offers none. The merged menu needs no test against
// goingMenu_, since LetGoOfMenu has already reset mergeMenu_ by the time it rebuilds.
cl::TMainMenu* TbsSkinMainMenuBar::GetChildMainMenu() const {
    if (mergeMenu_) return mergeMenu_;
    cl::TCustomForm* frame = MdiFrameForm();
    cl::TCustomForm* child = frame ? frame->ActiveMDIChild() : nullptr;
    if (!child || child->ComponentState().Contains(cl::csDestroying)) return nullptr;
    if (child->Menu() && child->Menu() != goingMenu_) return child->Menu();
    for (int i = 0; i < child->ComponentCount(); ++i) {
        auto* menu = dynamic_cast<cl::TMainMenu*>(child->Components(i));
        if (menu && menu != goingMenu_ && !menu->ComponentState().Contains(cl::csDestroying)) return menu;
    }
    return nullptr;
}

// --- objects

void TbsSkinMainMenuBar::ClearObjects() {
    // The list of watched items is emptied by the exchange before the loop gives the notifications
    // back. The counters and indices describe objects_ and go back to "none" with it; mdiChildMax_
    // stays as it is, which is how CreateMenu knows to make the system buttons again.
    objects_.clear();
    for (cl::TMenuItem* item : std::exchange(watchedItems_, {})) item->RemoveFreeNotification(this);
    buttonsCount_ = 0;
    activeObject_ = -1;
    mouseCaptureObject_ = -1;
}

TbsSkinMainMenuBarItem* TbsSkinMainMenuBar::Item(int index) const {
    // Items follow the system buttons in objects_, so item and object indices differ by
    // buttonsCount_: with four buttons shown, Item(0) is Object(4), without them Object(0).
    return dynamic_cast<TbsSkinMainMenuBarItem*>(&Object(buttonsCount_ + index));
}

void TbsSkinMainMenuBar::CreateMenu() {
    // Everything is made anew, so a pointer or reference to an object from before this call is
    // dead afterwards. Code that calls an object's handler and then goes on needs the object's
    // Life() to find out.
    ClearObjects();
    if (!mainMenu_) return;
    cl::TMainMenu* child = GetChildMainMenu();
    WatchChildMenu(child);
    childMenuIn_ = child != nullptr;
    // A child's menu in the bar switches the scroll marker off; painting and hit-testing ask for
    // scrollMenu_ as well as scroll_.
    if (childMenuIn_) scrollMenu_ = false;
    std::vector<cl::TMenuItem*> own;
    for (int i = 0; i < mainMenu_->Items().Count(); ++i) own.push_back(mainMenu_->Items().Items(i));
    std::vector<cl::TMenuItem*> merged;
    if (child)
        for (int i = 0; i < child->Items().Count(); ++i) merged.push_back(child->Items().Items(i));
    // Visibility is asked after the merge, so a hidden item still takes part in it by its
    // GroupIndex and is dropped only then. The items that remain are watched one by one, because
    // each object points to its menu item.
    for (cl::TMenuItem* item : cl::MergeByGroup(own, merged, [](cl::TMenuItem* i) { return i->GroupIndex(); }))
        if (item->Visible()) {
            objects_.push_back(std::make_unique<TbsSkinMainMenuBarItem>(*this, item));
            item->FreeNotification(this);
            watchedItems_.push_back(item);
        }
    // The buttons come last because they are inserted in front of the items. CreateSysButtons
    // starts its count at 0 and so relies on the list holding no buttons yet, which ClearObjects
    // above has seen to.
    if (mdiChildMax_) {
        CreateSysButtons();
        EnableSysButtons();
    }
}

void TbsSkinMainMenuBar::UpDateItems() {
    CreateMenu();
    Invalidate();
}

void TbsSkinMainMenuBar::UpDateEnabledItems() {
    // The objects themselves stay, so the hot and captured indices and an item with an open menu
    // remain valid. UpDateItems, in contrast, replaces them all.
    for (int i = 0; i < ItemCount(); ++i) Item(i)->Enabled = Item(i)->MenuItem->Enabled();
    Invalidate();
}

// --- system buttons of a maximized child

void TbsSkinMainMenuBar::CreateSysButtons() {
    buttonsCount_ = 0;
    // Each goes to the head: the list starts system menu, close, maximize, minimize.
    const std::pair<const char16_t*, TbsStdCommand> buttons[] = {{u"MinButton", TbsStdCommand::cmMinimize},
                                                                 {u"MaxButton", TbsStdCommand::cmMaximize},
                                                                 {u"CloseButton", TbsStdCommand::cmClose},
                                                                 {u"SysMenuButton", TbsStdCommand::cmSysMenu}};
    const skincore::TbsDataSkinMainMenuBar* bar = BarElement();
    // These names run parallel to the buttons table: entry i must belong to the command in
    // buttons[i]. They stay null without a skin bar element, and the buttons then draw without the
    // skin.
    const cl::ustring* skinNames[] = {nullptr, nullptr, nullptr, nullptr};
    if (bar) {
        skinNames[0] = &bar->MinButton;
        skinNames[1] = &bar->MaxButton;
        skinNames[2] = &bar->CloseButton;
        skinNames[3] = &bar->SysMenuButton;
    }
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [name, command] = buttons[i];
        const skincore::TbsDataSkinStdButton* element = skinNames[i] ? SysButtonElement(*skinNames[i]) : nullptr;
        auto button = element ? std::make_unique<TbsSkinMainMenuBarButton>(*this, command, *element, *SkinData())
                              : std::make_unique<TbsSkinMainMenuBarButton>(*this, command);
        if (!element) button->IDName = name;
        // Inserting at the head reverses the table: minimize goes in first and ends at index 3,
        // the system menu goes in last and ends at index 0. The items move up by one each time,
        // and buttonsCount_ grows with them so that Item() keeps finding them.
        objects_.insert(objects_.begin(), std::move(button));
        ++buttonsCount_;
    }
}

// The skin's button object of that name, when it has a picture to draw from.
// Its command is the place's: a minimize place never closes the child.
const skincore::TbsDataSkinStdButton* TbsSkinMainMenuBar::SysButtonElement(const cl::ustring& name) const {
    skincore::TbsSkinData* skin = SkinData();
    if (!skin || name.empty()) return nullptr;
    const auto* element = skincore::SkinObjectNamed<skincore::TbsDataSkinStdButton>(skin, name);
    if (!element || element->SkinRect.IsEmpty() || !skincore::SkinActivePicture(skin, element->ActivePictureIndex))
        return nullptr;
    return element;
}

// A child with a skinning component is judged by the component's border icons, another by the
// form's own. Without a maximized child both flags stay true. Minimize and the system menu are the
// two commands that can be disabled here; TestActive passes over a disabled button, so it becomes
// neither hot nor pressed.
void TbsSkinMainMenuBar::EnableSysButtons() {
    cl::TCustomForm* child = MaximizedChild();
    TbsBusinessSkinForm* component = child ? GetSkinFormComponent(child) : nullptr;
    bool minimize = true;
    bool systemMenu = true;
    if (component) {
        minimize = component->BorderIcons().Minimize;
        systemMenu = component->BorderIcons().SystemMenu;
    } else if (child) {
        minimize = child->BorderIcons().Contains(cl::biMinimize);
        systemMenu = child->BorderIcons().Contains(cl::biSystemMenu);
    }
    for (int i = 0; i < buttonsCount_; ++i) {
        auto& button = static_cast<TbsSkinMainMenuBarButton&>(Object(i));
        button.Enabled = !(button.Command == TbsStdCommand::cmMinimize && !minimize) &&
                         !(button.Command == TbsStdCommand::cmSysMenu && !systemMenu);
    }
}

void TbsSkinMainMenuBar::DeleteSysButtons() {
    // The erase needs the count, so buttonsCount_ is zeroed after it. The items slide down, what
    // was Object(4) becoming Object(0), and the hot and captured indices would now name the wrong
    // objects; hence the reset.
    objects_.erase(objects_.begin(), objects_.begin() + buttonsCount_);
    activeObject_ = -1;
    mouseCaptureObject_ = -1;
    buttonsCount_ = 0;
}

void TbsSkinMainMenuBar::MDIChildMaximize() {
    // A second call must not put another four buttons in front of the first four. The indices are
    // reset because the insertion moves the items up.
    if (mdiChildMax_) return;
    mdiChildMax_ = true;
    activeObject_ = -1;
    mouseCaptureObject_ = -1;
    CreateSysButtons();
    EnableSysButtons();
    Invalidate();
}

void TbsSkinMainMenuBar::MDIChildRestore() {
    // One child being restored does not mean that none is maximized. If another still is, the
    // buttons stay and only their enabled state is read again, for the child now found; they go
    // when no maximized child is left.
    if (!MaximizedChild()) {
        if (!mdiChildMax_) return;
        mdiChildMax_ = false;
        DeleteSysButtons();
        Invalidate();
        return;
    }
    EnableSysButtons();
}

// The active child is asked first, since the system buttons should act on it; after that the first
// maximized one in the frame's list is taken. A child's skinning component, where there is one,
// has the say about its window state in place of the form.
cl::TCustomForm* TbsSkinMainMenuBar::MaximizedChild() const {
    cl::TCustomForm* frame = MdiFrameForm();
    if (!frame) return nullptr;
    auto maximized = [](cl::TCustomForm* child) {
        if (!child || !ShownMDIChild(*child)) return false;
        TbsBusinessSkinForm* component = GetSkinFormComponent(child);
        return (component ? component->WindowState() : child->WindowState()) == cl::wsMaximized;
    };
    if (cl::TCustomForm* active = frame->ActiveMDIChild(); maximized(active)) return active;
    for (cl::TCustomForm* child : frame->MDIChildList())
        if (maximized(child)) return child;
    return nullptr;
}

// --- layout and painting

void TbsSkinMainMenuBar::CalcObjectRects() {
    std::vector<int> widths;
    // The one-pixel bitmap is there for its canvas: text can be measured with the item font before
    // anything is drawn.
    skincore::TbsBitmap measure;
    measure.SetSize(1, 1);
    const skincore::TbsDataSkinMainMenuBar* bar = BarElement();
    const skincore::TbsDataSkinMainMenuItem* element = bar ? ItemElement() : nullptr;
    ApplyItemFont(measure.Canvas().Font(), element);
    skinframe::MenuBarItemSkin itemSkin;
    if (element) itemSkin = {element->SkinRect.Width(), element->TextRct.Width()};
    for (int i = 0; i < ItemCount(); ++i) {
        const int textWidth = measure.Canvas().TextWidth(ShownCaption(Item(i)->MenuItem->Caption()));
        widths.push_back(
            skinframe::MenuBarItemWidth(textWidth, Item(i)->GlyphSize().cx, element ? &itemSkin : nullptr));
    }
    skinframe::MenuBarLayoutParams params;
    // Without a skin the items keep 2 pixels off each edge: a bar of 300 by 22 gives the area from
    // (2, 2) to (298, 20).
    params.ItemsArea = cl::Rect(2, 2, Width() - 2, Height() - 2);
    if (bar) {
        // Stretched, the items area keeps its distance from the bottom too.
        const int bottom =
            useSkinSize_ ? bar->ItemsRect.Bottom : Height() - (bar->SkinRect.Height() - bar->ItemsRect.Bottom);
        // The area keeps the skin's distance from the right edge. With a skin bar 200 wide,
        // ItemsRect.Right at 190 and a bar 500 wide, it ends at 500 - (200 - 190) = 490. The
        // stretched bottom works alike: skin height 30, ItemsRect.Bottom 26 and a bar 40 high give
        // 40 - (30 - 26) = 36.
        params.ItemsArea = cl::Rect(bar->ItemsRect.Left, bar->ItemsRect.Top,
                                    Width() - (bar->SkinRect.Width() - bar->ItemsRect.Right), bottom);
    }
    params.ScrollMenu = scrollMenu_;
    // Sizes are passed on for the full set of four or not at all. A button without a skin element
    // is given as 0 by 0.
    for (int i = 0; i < buttonsCount_ && buttonsCount_ == 4; ++i) {
        const auto& button = static_cast<const TbsSkinMainMenuBarButton&>(Object(i));
        const skincore::TbsDataSkinStdButton* element = button.Element();
        params.SystemButtons.push_back(element ? cl::TSize{element->SkinRect.Width(), element->SkinRect.Height()}
                                               : cl::TSize{0, 0});
    }
    const skinframe::MenuBarLayout layout = skinframe::LayOutMenuBar(widths, params);
    // The loop goes by the layout's own count, which may be none. The buttons stand at the head of
    // objects_, so the layout's index is the object's index too.
    for (std::size_t i = 0; i < layout.Buttons.size(); ++i) Object(static_cast<int>(i)).ObjectRect = layout.Buttons[i];
    for (int i = 0; i < ItemCount(); ++i) {
        TbsSkinMainMenuBarItem& item = *Item(i);
        item.ObjectRect = layout.Items[static_cast<std::size_t>(i)];
        const bool fits = layout.Fits[static_cast<std::size_t>(i)];
        // Only a change of Fits touches Enabled. An enabled item that stops fitting saves true in
        // OldEnabled and becomes disabled; further layouts in which it still does not fit leave
        // the saved value alone, and when it fits again it gets true back. Saving at each layout
        // would overwrite the true with false.
        if (!fits && item.Fits) {
            item.OldEnabled = item.Enabled;
            item.Enabled = false;
        } else if (fits && !item.Fits) {
            item.Enabled = item.OldEnabled;
        }
        item.Fits = fits;
        item.Visible = fits;
    }
    // Kept for later calls: painting and hit-testing use the marker's rectangle, and
    // PopupHiddenItems starts its list at firstHidden_.
    scroll_ = layout.Scroll;
    firstHidden_ = layout.FirstHidden;
    markerRect_ = layout.Marker;
}

// Null means the default look. Since a result is given out only when its rectangles are not empty
// and its picture exists, DrawSkinBackground can use that picture without testing it again.
const skincore::TbsDataSkinMainMenuBar* TbsSkinMainMenuBar::BarElement() const {
    skincore::TbsSkinData* skin = SkinData();
    if (!skin || skin->Empty) return nullptr;
    const auto* element = skincore::SkinControlNamed<skincore::TbsDataSkinMainMenuBar>(skin, SkinDataName());
    if (!element || element->SkinRect.IsEmpty() || element->ItemsRect.IsEmpty() ||
        !skincore::SkinActivePicture(skin, element->PictureIndex))
        return nullptr;
    return element;
}

// Null while the bar has an element is a valid mix: the background then comes from the skin, and
// the items draw themselves through Draw. ComposeSkinItem relies on the picture test made here.
const skincore::TbsDataSkinMainMenuItem* TbsSkinMainMenuBar::ItemElement() const {
    const skincore::TbsDataSkinMainMenuBar* bar = BarElement();
    if (!bar) return nullptr;
    skincore::TbsSkinData* skin = SkinData();
    const auto* element = skincore::SkinObjectNamed<skincore::TbsDataSkinMainMenuItem>(skin, bar->MenuBarItem);
    if (!element || element->SkinRect.IsEmpty() || element->TextRct.IsEmpty() ||
        !skincore::SkinActivePicture(skin, element->ActivePictureIndex))
        return nullptr;
    return element;
}

void TbsSkinMainMenuBar::ChangeSkinData() {
    // The base class takes over the new skin first, and BarElement then answers for it. The height
    // comes from the skin if the bar uses its size, else from defaultHeight_ if that is above 0;
    // otherwise it stays.
    skincontrols::TbsSkinControl::ChangeSkinData();
    const skincore::TbsDataSkinMainMenuBar* bar = BarElement();
    if (bar && useSkinSize_)
        SetHeight(bar->SkinRect.Height());
    else if (defaultHeight_ > 0)
        SetHeight(defaultHeight_);
    // The rebuild is needed because the system buttons are constructed from elements of the skin,
    // and those of the former skin must not be kept.
    CreateMenu();
    Invalidate();
}

void TbsSkinMainMenuBar::SetBounds(int left, int top, int width, int height) {
    // With the skin's size in use the caller's height is overruled: asked for 40 with a skin bar
    // 26 high, the bar becomes 26 high.
    if (const skincore::TbsDataSkinMainMenuBar* bar = BarElement(); bar && useSkinSize_)
        height = bar->SkinRect.Height();
    skincontrols::TbsSkinControl::SetBounds(left, top, width, height);
    Invalidate();
}

void TbsSkinMainMenuBar::SetUseSkinSize(bool value) {
    if (useSkinSize_ == value) return;
    // The setting decides the bar's height, so the whole skin change is run again and not just a
    // repaint.
    useSkinSize_ = value;
    ChangeSkinData();
}

void TbsSkinMainMenuBar::SetUseSkinFont(bool value) {
    if (useSkinFont_ == value) return;
    // A repaint is enough here: painting runs CalcObjectRects, which measures the captions with
    // the newly chosen font.
    useSkinFont_ = value;
    Invalidate();
}

void TbsSkinMainMenuBar::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    // The value is remembered in either case, but it resizes the bar at once only without a skin
    // element and when above 0.
    if (!BarElement() && value > 0) SetWidth(value);
}

void TbsSkinMainMenuBar::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (!BarElement() && value > 0) SetHeight(value);
}

// The skin's item font when the bar asks for it, else DefItemFont; the
// character set of the skin's strings when it has them.
void TbsSkinMainMenuBar::ApplyItemFont(cl::TFont& font, const skincore::TbsDataSkinMainMenuItem* element) const {
    // The default font is copied whole, and the skin then replaces name, height and style; the
    // colour is set later by the state being drawn. Measuring and ComposeSkinItem both come
    // through here, so a caption is drawn in the font it was measured in.
    font.Assign(defItemFont_);
    if (element && useSkinFont_) {
        font.SetName(element->FontName);
        font.SetHeight(element->FontHeight);
        font.SetStyle(element->FontStyle);
    }
    if (const skincore::TbsSkinData* skin = SkinData(); skin && skin->ResourceStrData())
        font.SetCharset(skin->ResourceStrData()->CharSet());
}

// The parent's picture behind a transparent bar; the skin's bar at its own
// height; the skin's tool panel in tool-bar mode; else the bar stretched.
void TbsSkinMainMenuBar::DrawSkinBackground(skincore::TbsBitmap& target, const skincore::TbsDataSkinMainMenuBar& bar) {
    const skincore::TbsSkinData* skin = SkinData();
    if (skin->MainMenuBarTransparent) {
        cl::PaintParentBackground(*this, target.Canvas());
        return;
    }
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, bar.PictureIndex);
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    if (useSkinSize_) {
        skincore::TbsBitmap background;
        skincore::CreateHSkinImage(bar.ItemsRect.Left, bar.SkinRect.Width() - bar.ItemsRect.Right, background, pixels,
                                   bar.SkinRect, Width(), Height(), bar.StretchEffect);
        background.Draw(target, 0, 0);
        return;
    }
    // The tool panel is tried only for a bar that does not use the skin's size. If the skin has no
    // usable panel, nothing has been drawn yet and the stretched bar below takes over.
    if (ToolBarMode && DrawToolBarBackground(target)) return;
    const int h = bar.SkinRect.Height();
    skincore::TbsBitmap background;
    background.SetSize(Width(), Height());
    // The inner rectangle leaves a quarter of the skin's height at top and bottom. By whole-number
    // division a height of 26 gives 6, so it reaches from row 6 to row 20.
    skincore::CreateStretchImage(background, pixels, bar.SkinRect,
                                 cl::Rect(bar.ItemsRect.Left, h / 4, bar.ItemsRect.Right, h - h / 4), true);
    background.Draw(target, 0, 0);
}

// The skin's "resizetoolpanel", else its "panel", composed to the bar.
bool TbsSkinMainMenuBar::DrawToolBarBackground(skincore::TbsBitmap& target) {
    const skincore::TbsSkinData* skin = SkinData();
    const auto* panel = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(skin, u"resizetoolpanel");
    // The plain panel stands in when the skin lacks the first element, not when that element lacks
    // a picture; in the latter case the result is false and the target is left untouched.
    if (!panel) panel = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(skin, u"panel");
    const skincore::TbsSkinPicture* picture = panel ? skincore::SkinActivePicture(skin, panel->PictureIndex) : nullptr;
    if (!picture || panel->SkinRect.IsEmpty()) return false;
    const skincore::TbsNinePieceCut& cut = panel->Cut;
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    // The stored corner points belong to the panel at its own size. They are converted to the
    // bar's size, and the composition needs both sets: one to cut the picture up, the other to
    // place the pieces.
    const skincore::TbsSkinDivision fresh =
        skincore::ResizedDivision(stored, panel->SkinRect.Width(), panel->SkinRect.Height(), Width(), Height());
    skincore::TbsBitmap background;
    skincore::CreateSkinImage(cut, fresh, background, skincore::ViewOf(picture->Pixels()), panel->SkinRect, Width(),
                              Height());
    background.Draw(target, 0, 0);
    return true;
}

void TbsSkinMainMenuBar::DrawSkinLook(skincore::TbsBitmap& target, const skincore::TbsDataSkinMainMenuBar& bar) {
    // The background has to be in the target before the items, because transparent items copy the
    // pixels behind them from it. The layout must come before the loop, which reads the rectangles
    // and Visible.
    DrawSkinBackground(target, bar);
    CalcObjectRects();
    const skincore::TbsDataSkinMainMenuItem* element = ItemElement();
    cl::TCanvas& canvas = target.Canvas();
    for (int i = 0; i < ObjectCount(); ++i) {
        TbsMenuBarObject& object = Object(i);
        if (!object.Visible) continue;
        auto* item = dynamic_cast<TbsSkinMainMenuBarItem*>(&object);
        // System buttons, and items when the skin has no usable item element, go through their own
        // Draw.
        if (item && element)
            DrawSkinItem(target, *item, *element);
        else
            object.Draw(canvas);
    }
    if (scroll_ && scrollMenu_)
        skincore::DrawArrow(canvas, markerRect_,
                            static_cast<cl::TColor>(markerActive_ ? bar.TrackMarkActiveColor : bar.TrackMarkColor),
                            skincore::ArrowDirection::Right);
}

// Pressed: the pressed picture; during the hover frames: the frame; else the
// hot or normal picture, or the fade between them while it runs.
void TbsSkinMainMenuBar::DrawSkinItem(skincore::TbsBitmap& target, TbsSkinMainMenuBarItem& item,
                                      const skincore::TbsDataSkinMainMenuItem& element) {
    if (ToolBarMode) {
        DrawToolBarItem(target, item, element);
        return;
    }
    // Missing pictures fall back step by step: no pressed picture means the hot one, no hot
    // picture means the normal one.
    const cl::TRect active = element.ActiveSkinRect.IsEmpty() ? element.SkinRect : element.ActiveSkinRect;
    skincore::TbsBitmap image;
    if (item.FDown) {
        ComposeSkinItem(image, target, item, element, element.DownRect.IsEmpty() ? active : element.DownRect, true);
    } else if (item.EnableAnimation() && item.CurrentFrame >= 1 && item.CurrentFrame <= element.FrameCount) {
        ComposeSkinItem(image, target, item, element, AnimationFrame(element, item.CurrentFrame), true);
    } else if (item.EnableMorphing() && item.MorphBlending()) {
        // The fade needs both pictures complete with glyph and caption, so the normal and the hot
        // item are composed separately and then blended into the image that is drawn below.
        skincore::TbsBitmap hot;
        ComposeSkinItem(image, target, item, element, element.SkinRect, false);
        ComposeSkinItem(hot, target, item, element, active, true);
        TbsSkinMainMenuBarItem::BlendMorph(item, image, hot, element.MorphKind);
    } else {
        ComposeSkinItem(image, target, item, element, item.Active ? active : element.SkinRect, item.Active);
    }
    image.Draw(target, item.ObjectRect.Left, item.ObjectRect.Top);
}

// The skin's tool button composed to the item: pressed, hot or normal, a
// normal item showing the bar behind it when the items are transparent.
void TbsSkinMainMenuBar::DrawToolBarItem(skincore::TbsBitmap& target, TbsSkinMainMenuBarItem& item,
                                         const skincore::TbsDataSkinMainMenuItem& itemElement) {
    skincore::TbsSkinData* skin = SkinData();
    const auto* element = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"resizetoolbutton");
    const skincore::TbsSkinPicture* picture =
        element ? skincore::SkinActivePicture(skin, element->PictureIndex) : nullptr;
    if (!picture || element->SkinRect.IsEmpty()) return;
    const cl::TRect& r = item.ObjectRect;
    // Pressed outranks hot: an item that is both takes the pressed picture and font colour.
    const bool hot = item.Active && !item.FDown;
    const cl::TRect active = element->ActiveSkinRect.IsEmpty() ? element->SkinRect : element->ActiveSkinRect;
    const cl::TRect state = item.FDown ? (element->DownSkinRect.IsEmpty() ? active : element->DownSkinRect)
                            : hot      ? active
                                       : element->SkinRect;
    const skincore::TbsNinePieceCut& cut = element->Cut;
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    const skincore::TbsSkinDivision fresh =
        skincore::ResizedDivision(stored, element->SkinRect.Width(), element->SkinRect.Height(), r.Width(), r.Height());
    skincore::TbsBitmap image;
    // The pixels are copied from the target at the item's own place, which works because the
    // background was drawn there before the items.
    if (!item.FDown && !hot && ToolBarModeItemTransparent) {
        image.SetSize(r.Width(), r.Height());
        ::BitBlt(static_cast<HDC>(image.DC()), 0, 0, r.Width(), r.Height(), static_cast<HDC>(target.DC()), r.Left,
                 r.Top, SRCCOPY);
    } else {
        skincore::CreateSkinImage(cut, fresh, image, skincore::ViewOf(picture->Pixels()), state, r.Width(), r.Height());
    }
    cl::TCanvas& c = image.Canvas();
    // The font here comes from the tool button's element, not the menu item's, with the default
    // font as its base.
    c.Font().Assign(defItemFont_);
    if (useSkinFont_) {
        c.Font().SetName(element->FontName);
        c.Font().SetHeight(element->FontHeight);
        c.Font().SetStyle(element->FontStyle);
    }
    // The menu item is asked whether it is enabled, since the bar object's own Enabled is also
    // switched off when the item does not fit. The colour for a disabled item is taken from the
    // menu item's element, the other three from the tool button's.
    c.Font().SetColor(!item.MenuItem->Enabled() ? itemElement.UnEnabledFontColor
                      : item.FDown              ? element->DownFontColor
                      : hot                     ? element->ActiveFontColor
                                                : element->FontColor);
    RECT text = cl::ToRECT(fresh.ClRect);
    // The glyph stands 2 pixels in and is centred vertically, and the caption starts 5 pixels
    // beyond its width. With text.left at 4, a 16 by 16 glyph and an image 24 high, the glyph goes
    // to (6, 4) and the caption starts at 25, 3 pixels after the glyph's edge at 22.
    if (const cl::TSize glyph = item.GlyphSize(); glyph.cx > 0) {
        item.DrawGlyph(c, text.left + 2, image.Height() / 2 - glyph.cy / 2);
        text.left += glyph.cx + 5;
    }
    item.DrawCaption(c, cl::FromRECT(text), item.FDown || hot);
    image.Draw(target, r.Left, r.Top);
}

cl::TRect TbsSkinMainMenuBar::AnimationFrame(const skincore::TbsDataSkinMainMenuItem& element, int frame) {
    // Frames count from 1 to FrameCount; DrawSkinItem checks that range before it asks for one.
    return AnimationFrameRect(element.AnimateSkinRect, element.FrameCount, element.SkinRect.Height(), frame);
}

void TbsSkinMainMenuBar::ComposeSkinItem(skincore::TbsBitmap& image, const skincore::TbsBitmap& behind,
                                         TbsSkinMainMenuBarItem& item, const skincore::TbsDataSkinMainMenuItem& element,
                                         const cl::TRect& state, bool hot) {
    // Composes one state of the item into its own image and leaves the drawing to the caller, so
    // that two states can be made side by side for the fade. The state is told by its rectangle:
    // one equal to SkinRect counts as normal, also when a missing hot picture has fallen back to
    // it.
    const cl::TRect& r = item.ObjectRect;
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), element.ActivePictureIndex);
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    const skincore::TbsDataSkinMainMenuBar* bar = BarElement();
    if (bar && bar->ItemTransparent && (state == element.SkinRect || (!useSkinSize_ && !hot))) {
        // A transparent item shows the bar behind it.
        image.SetSize(r.Width(), r.Height());
        ::BitBlt(static_cast<HDC>(image.DC()), 0, 0, r.Width(), r.Height(), static_cast<HDC>(behind.DC()), r.Left,
                 r.Top, SRCCOPY);
    } else if (useSkinSize_) {
        // At the skin's size the image takes the height of the state's picture and grows in width
        // alone, between the fixed ends ItemLO and ItemRO.
        skincore::CreateHSkinImage(element.ItemLO, element.ItemRO, image, pixels, state, r.Width(), state.Height(),
                                   hot && element.StretchEffect);
    } else {
        // Otherwise the picture is stretched to the item's full rectangle, again with a quarter of
        // its height kept off at top and bottom.
        const int h = state.Height();
        image.SetSize(r.Width(), r.Height());
        skincore::CreateStretchImage(image, pixels, state,
                                     cl::Rect(element.ItemLO, h / 4, state.Width() - element.ItemRO, h - h / 4), true);
    }
    cl::TCanvas& c = image.Canvas();
    ApplyItemFont(c.Font(), &element);
    // Pressed and hot come before the test for a disabled item, so the disabled colour appears
    // only on an item that is neither.
    c.Font().SetColor(item.FDown                 ? element.DownFontColor
                      : hot                      ? element.ActiveFontColor
                      : item.MenuItem->Enabled() ? element.FontColor
                                                 : element.UnEnabledFontColor);
    // Stretched, the caption is centred on the whole item.
    RECT text{element.TextRct.Left, useSkinSize_ ? element.TextRct.Top : 0,
              r.Width() - (element.SkinRect.Width() - element.TextRct.Right),
              useSkinSize_ ? element.TextRct.Bottom : image.Height()};
    // The text area keeps the skin's distance from the right edge: with an item 60 wide, SkinRect
    // 40 wide and TextRct.Right at 36, it ends at 60 - (40 - 36) = 56. A glyph moves just its left
    // side.
    if (const cl::TSize glyph = item.GlyphSize(); glyph.cx > 0) {
        item.DrawGlyph(c, text.left + 2, image.Height() / 2 - glyph.cy / 2);
        text.left += glyph.cx + 5;
    }
    item.DrawCaption(c, cl::FromRECT(text), item.FDown || hot);
}

void TbsSkinMainMenuBar::DrawDefaultImage(skincore::TbsBitmap& target) {
    // Whether the skin is used is decided here at each paint, by the same BarElement that sizes
    // the bar. A skin without a usable bar element therefore gets the plain look below.
    if (const skincore::TbsDataSkinMainMenuBar* bar = BarElement()) {
        DrawSkinLook(target, *bar);
        return;
    }
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    // The rectangles and Visible flags the loop goes by are set here, so this must come before it.
    CalcObjectRects();
    for (const auto& object : objects_)
        if (object->Visible) object->Draw(canvas);
    if (scroll_ && scrollMenu_)
        skincore::DrawArrow(canvas, markerRect_, markerActive_ ? cl::clBtnText : cl::clBtnShadow,
                            skincore::ArrowDirection::Right);
}

void TbsSkinMainMenuBar::DrawObject(TbsMenuBarObject&) {
    // No object is painted by itself. The whole bar is marked for repainting and the object's
    // flags are read when that paint comes, so callers set the flags first.
    Invalidate();
}

// --- mouse

void TbsSkinMainMenuBar::TestActive(int x, int y) {
    if (objects_.empty()) return;
    // The marker is no object and has its own hot flag; a repaint is asked for only when the
    // pointer crosses its edge.
    if (scroll_ && scrollMenu_ && markerActive_ != markerRect_.Contains({x, y})) {
        markerActive_ = !markerActive_;
        Invalidate();
    }
    const int old = activeObject_;
    int hit = -1;
    // The first enabled and visible object under the point wins, and the system buttons, being at
    // the head of the list, are looked at first.
    for (int i = 0; i < ObjectCount(); ++i) {
        const TbsMenuBarObject& object = Object(i);
        if (object.Enabled && object.Visible && object.ObjectRect.Contains({x, y})) {
            hit = i;
            break;
        }
    }
    // While a button is held, nothing but the pressed object can be hot: with object 2 captured
    // and the pointer over object 3 the result is -1, and it is 2 again once the pointer returns.
    if (mouseCaptureObject_ != -1 && hit != mouseCaptureObject_) hit = -1;
    // The item whose menu is open keeps its state while the mouse is elsewhere.
    if (hit == -1 && menuActive_ && old >= buttonsCount_ && old < ObjectCount()) return;
    // The new index is stored before any handler runs, so a handler that looks at the bar already
    // sees the new state.
    activeObject_ = hit;
    if (activeObject_ == old) return;
    // The leave's handler may free the bar or change its menu (the objects
    // are made anew then).
    TbsMenuBarObject* entered = activeObject_ >= 0 ? &Object(activeObject_) : nullptr;
    const cl::Survival alive{{this}, {entered ? &entered->Life() : nullptr}};
    // The guard was taken before this call because the leave may destroy the object about to be
    // entered. Afterwards its pointer is used only if both the bar and that object are still
    // there.
    if (old >= 0 && old < ObjectCount() && Object(old).Enabled) Object(old).MouseLeave();
    if (alive && entered && entered->Enabled) entered->MouseEnter();
}

void TbsSkinMainMenuBar::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival bar{this};
    // The base class runs the user's handlers, which may free the bar, so the guard is asked after
    // this call and again after TestActive.
    skincontrols::TbsSkinControl::MouseDown(button, shift, x, y);
    if (!bar) return;
    // The press may come after a change that has not been painted yet, so the places are brought
    // up to date before the hit test.
    CalcObjectRects();
    TestActive(x, y);
    if (!bar) return;
    if (activeObject_ >= 0 && activeObject_ < ObjectCount()) {
        // The capture is set before the object's handler runs, so a rebuild inside the handler can
        // reset it. Set afterwards, it would name an object in the old list.
        mouseCaptureObject_ = activeObject_;
        TbsMenuBarObject& object = Object(activeObject_);
        // An item's command, or the menu it opens, may free the bar or the
        // object (a handler that changes the bar's menu).
        const cl::Survival alive{{this}, {&object.Life()}};
        object.MouseDown(x, y, button);
        // A double click arrives as a press with ssDouble, so the object gets MouseDown and then
        // DblClick, the second only if it outlived the first.
        if (alive && shift.Contains(cl::ssDouble)) object.DblClick();
        return;
    }
    if (scroll_ && scrollMenu_ && markerRect_.Contains({x, y})) PopupHiddenItems();
}

void TbsSkinMainMenuBar::MouseMove(cl::TShiftState shift, int x, int y) {
    // The first move over the bar starts the timer; further ones find it running and leave it
    // alone.
    if (!mouseTimer_->Enabled()) mouseTimer_->SetEnabled(true);
    skincontrols::TbsSkinControl::MouseMove(shift, x, y);
    PointerAt(x, y);
}

// Only a pointer that moved lights the item under it, as in the menu's own
// windows: one resting on the bar leaves the keyboard's choice alone, though
// the timer looks again and a window shown nearby sends a move that is none.
void TbsSkinMainMenuBar::PointerAt(int x, int y) {
    const cl::TPoint p{x, y};
    if (lastPointer_ == p) return;
    lastPointer_ = p;
    TestActive(x, y);
}

// The pointer is followed while it is over the bar: a menu window that took
// the mouse, or a leave the platform did not report, still ends the hot item.
void TbsSkinMainMenuBar::MouseTimerTick() {
    // Without a window there are no client coordinates to compare, so the timer stops until the
    // next MouseMove starts it.
    if (!HandleAllocated()) {
        mouseTimer_->SetEnabled(false);
        return;
    }
    POINT p{};
    ::GetCursorPos(&p);
    ::ScreenToClient(Handle(), &p);
    if (p.x < 0 || p.y < 0 || p.x > Width() || p.y > Height()) {
        mouseTimer_->SetEnabled(false);
        // Forgetting the last position makes the next entry count as a movement even at the same
        // point. The point (-1, -1) lies in no object and so ends the hot state, except for an
        // item held in menu mode.
        lastPointer_.reset();
        TestActive(-1, -1);
        return;
    }
    PointerAt(p.x, p.y);
}

void TbsSkinMainMenuBar::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // The capture is released before the handler runs, which leaves TestActive free again whatever
    // the handler does. The pressed object gets the release wherever the pointer is by now, and
    // can tell from the coordinates whether it is still over it.
    const int capture = std::exchange(mouseCaptureObject_, -1);
    const cl::Survival bar{this};
    if (capture >= 0 && capture < ObjectCount()) Object(capture).MouseUp(x, y, button);
    if (!bar) return;
    skincontrols::TbsSkinControl::MouseUp(button, shift, x, y);
}

void TbsSkinMainMenuBar::MouseLeave() {
    // The same steps as in the timer's tick, so it does not matter which of the two notices the
    // leave first.
    mouseTimer_->SetEnabled(false);
    lastPointer_.reset();
    TestActive(-1, -1);
}

// --- menus

bool TbsSkinMainMenuBar::MenuOpen() const {
    // This asks the menu engine of the form's skinning component, so a menu opened through that
    // engine from elsewhere counts as open too.
    return skinForm_ && skinForm_->Menus().Host().Engine().Visible();
}

void TbsSkinMainMenuBar::PopupItemMenu(TbsSkinMainMenuBarItem& item) {
    // Both are needed: the skinning component holds the menu engine, and the window is what turns
    // the item's rectangle into screen coordinates.
    if (!skinForm_ || !HandleAllocated()) return;
    const cl::TRect r = item.ObjectRect;
    POINT corners[2] = {{r.Left, r.Top}, {r.Right, r.Bottom}};
    ::MapWindowPoints(Handle(), nullptr, corners, 2);
    // The menu open before ends first and says so: that is not this item's.
    // A fading menu lets waiting messages run first, and those may free the
    // bar, its form or its skinning component.
    const cl::Survival bar{this, skinForm_};
    // While this is set, SkinMenuClosed ignores the notice about the menu that was open before.
    // Otherwise that notice would release the item now opening, or end menu mode.
    opening_ = true;
    const bool opened = skinForm_->Menus().Host().Show(this, skinForm_->MenuSkin(),
                                                       cl::Rect(corners[0].x, corners[0].y, corners[1].x, corners[1].y),
                                                       *item.MenuItem, PopupToUp);
    // The guard covers the skinning component as well, since the lines below use both. If either
    // is gone, not even opening_ may be written.
    if (!bar) return;
    opening_ = false;
    // The arrows that leave the open menu sideways move along the bar.
    TbsSkinMenu& engine = skinForm_->Menus().Host().Engine();
    // Show may return after the menu has already ended again, so the side-key handler is set only
    // on an engine that is still showing one.
    if (opened && engine.Visible()) engine.SideKey = [this](bool forward) { MoveWithMenuOpen(forward); };
}

// The next item takes over from the one whose menu is open: its own menu
// opens (an item without one is only hot).
void TbsSkinMainMenuBar::MoveWithMenuOpen(bool forward) {
    const int current = HotOrDownItem();
    if (current < 0) return;
    const int next = skinframe::NextMenuBarItem(SelectableItems(), current, forward);
    // With no other item to go to, the open menu is left as it is.
    if (next < 0 || next == current) return;
    if (!Item(next)->HasSubItems()) {
        // An item without a submenu opens nothing that would replace the current menu, so that
        // menu is closed and its item left here before the next becomes hot.
        CloseSkinMenu();
        Item(current)->MouseLeave();
    }
    MoveTo(next);
}

void TbsSkinMainMenuBar::PopupHiddenItems() {
    if (!skinForm_ || !mainMenu_ || !HandleAllocated()) return;
    POINT corners[2] = {{markerRect_.Left, markerRect_.Top}, {markerRect_.Right, markerRect_.Bottom}};
    ::MapWindowPoints(Handle(), nullptr, corners, 2);
    const cl::TRect r = cl::Rect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    TbsSkinMenu& engine = skinForm_->Menus().Host().Engine();
    // With a child's menu in the bar the list runs on into the child's items.
    if (cl::TMainMenu* child = childMenuIn_ ? GetChildMainMenu() : nullptr) {
        // firstHidden_ is the layout's index of the first item that did not fit, and the list
        // starts there.
        engine.Popup2(this, skinForm_->MenuSkin(), firstHidden_, r, mainMenu_->Items(), child->Items(), false);
        return;
    }
    engine.Popup(this, skinForm_->MenuSkin(), firstHidden_, r, mainMenu_->Items(), PopupToUp);
}

void TbsSkinMainMenuBar::PopupChildSysMenu(TbsSkinMainMenuBarButton& button) {
    cl::TCustomForm* child = MaximizedChild();
    TbsBusinessSkinForm* component = child ? GetSkinFormComponent(child) : nullptr;
    // A child without a skinning component gets no menu from here, because that component is what
    // opens it. The menu's corner is the button's lower left one, in screen coordinates.
    if (!component || !HandleAllocated()) return;
    POINT corner{button.ObjectRect.Left, button.ObjectRect.Bottom};
    ::ClientToScreen(Handle(), &corner);
    component->PopupSysMenu({corner.x, corner.y});
}

void TbsSkinMainMenuBar::CloseSkinMenu() {
    if (!skinForm_) return;
    // For as long as CloseMenu runs, SkinMenuClosed knows that the bar itself is closing the menu
    // and releases the item without ending menu mode. Callers that want the mode to end call
    // LeaveMenuMode themselves.
    closingOwnMenu_ = true;
    skinForm_->Menus().Host().CloseMenu();
    closingOwnMenu_ = false;
}

// Esc leaves the item hot in menu mode; a menu that ended as a whole (its
// command ran, or the form closed it on a click elsewhere, a move or its
// deactivation) ends menu mode too, unless the bar closed it itself.
void TbsSkinMainMenuBar::SkinMenuClosed() {
    if (opening_) return;
    const bool ended = skinForm_ && skinForm_->Menus().Host().Engine().Hiding() && !closingOwnMenu_;
    if (ended)
        LeaveMenuMode();
    else
        ReleaseDownItem();
}

void TbsSkinMainMenuBar::WndProc(cl::TMessage& message) {
    // The menu engine's notice is dealt with completely here and does not reach the base class.
    // Items are released by SkinMenuClosed; the loop does the same for the system menu's button,
    // which stays pressed for as long as its menu is open.
    if (message.Msg == skincontrols::WM_CLOSESKINMENU) {
        SkinMenuClosed();
        for (int i = 0; i < buttonsCount_; ++i) {
            auto& button = static_cast<TbsSkinMainMenuBarButton&>(Object(i));
            if (button.Command != TbsStdCommand::cmSysMenu || !button.FDown) continue;
            button.FDown = false;
            // The hot state is kept only if the button is still the active object; otherwise it
            // would stay lit with no leave to come.
            if (i != activeObject_) {
                button.Active = false;
                button.FMouseIn = false;
            }
            button.RedrawState();
        }
        message.Result = 0;
        return;
    }
    // A command the message runs (a click on an item) may free the bar.
    const cl::Survival bar{this};
    skincontrols::TbsSkinControl::WndProc(message);
    if (!bar) return;
    // A transparent bar shows what lies behind it anew.
    const skincore::TbsSkinData* skin = SkinData();
    if (!skin || !skin->MainMenuBarTransparent) return;
    if ((message.Msg == WM_MOVE && Align() == cl::alNone) || message.Msg == skincontrols::WM_PARENTBACKGROUNDCHANGED)
        Invalidate();
}

// --- keyboard menu mode

std::vector<bool> TbsSkinMainMenuBar::SelectableItems() const {
    std::vector<bool> selectable;
    // Entry i belongs to Item(i), so NextMenuBarItem's result can be used as an item index
    // directly.
    for (int i = 0; i < ItemCount(); ++i) selectable.push_back(Item(i)->Enabled && Item(i)->Fits);
    return selectable;
}

int TbsSkinMainMenuBar::HotOrDownItem() const {
    // The result is an item index, not an object index, and -1 means none. Disabled items and
    // those that do not fit are passed over.
    for (int i = 0; i < ItemCount(); ++i)
        if ((Item(i)->Active || Item(i)->FDown) && Item(i)->Enabled && Item(i)->Fits) return i;
    return -1;
}

void TbsSkinMainMenuBar::MoveTo(int item) {
    // -1 comes from a search that found nothing, and the bar then stays as it is. The item being
    // left is not told here; NextItem and PriorItem do that before they call.
    if (item < 0) return;
    // activeObject_ counts the system buttons too: with four of them, item 2 is object 6.
    activeObject_ = buttonsCount_ + item;
    Item(item)->MouseEnter();
}

void TbsSkinMainMenuBar::EnterMenuMode() {
    // The layout settles which items fit and are enabled, even if the bar has not been painted
    // since its last change.
    CalcObjectRects();
    // The mode is set before MoveTo, so the item's MouseEnter already runs in menu mode. An item
    // that is hot from the mouse keeps its place; otherwise the first is taken, and an empty bar
    // enters the mode with none.
    menuActive_ = true;
    int hot = -1;
    for (int i = 0; i < ItemCount() && hot == -1; ++i)
        if (Item(i)->Active) hot = i;
    if (hot == -1 && ItemCount() > 0) hot = 0;
    MoveTo(hot);
    if (skinForm_) skinForm_->Menus().MainMenuEntered(this);
}

void TbsSkinMainMenuBar::NextItem() {
    // The position is read before the item is left, because HotOrDownItem goes by the hot state
    // that leaving ends. With no hot item, -1 is passed on as the starting point.
    const int current = HotOrDownItem();
    if (current >= 0) Item(current)->MouseLeave();
    MoveTo(skinframe::NextMenuBarItem(SelectableItems(), current, true));
}

void TbsSkinMainMenuBar::PriorItem() {
    const int current = HotOrDownItem();
    if (current >= 0) Item(current)->MouseLeave();
    MoveTo(skinframe::NextMenuBarItem(SelectableItems(), current, false));
}

bool TbsSkinMainMenuBar::PressActiveItem() {
    for (int i = 0; i < ItemCount(); ++i) {
        TbsSkinMainMenuBarItem& item = *Item(i);
        // Two cases can be run: a pressed item without a submenu, and a hot item while no menu is
        // open. A hot item with a menu open is left to that menu.
        if ((item.FDown && !item.HasSubItems()) || (item.Active && !MenuOpen())) {
            item.Active = false;
            // The item's command may free the bar or rebuild its list, so the method returns
            // straight after this call and touches neither again.
            item.MouseDown(0, 0, cl::mbLeft);
            return true;
        }
    }
    return false;
}

bool TbsSkinMainMenuBar::CheckAccelerator(WORD key) {
    if (!skinForm_ || objects_.empty() || !Visible()) return false;
    // Items that do not fit have no accelerator, so the layout must be current before Fits is
    // asked.
    CalcObjectRects();
    for (int i = 0; i < ItemCount(); ++i) {
        TbsSkinMainMenuBarItem& item = *Item(i);
        if (!item.Enabled || !item.Fits || !cl::IsAccel(key, item.MenuItem->Caption())) continue;
        menuActive_ = true;
        activeObject_ = buttonsCount_ + i;
        const cl::Survival alive{{this}, {&item.Life()}};
        item.MouseEnter();
        // In menu mode, entering the item may already have opened its menu, and a press would then
        // come on top of it. So the press follows only if no menu is open or the item has no
        // submenu, and only if bar and item survived the entering.
        if (alive && (!MenuOpen() || !item.HasSubItems())) item.MouseDown(0, 0, cl::mbLeft);
        return true;
    }
    return false;
}

bool TbsSkinMainMenuBar::IsShortCut(const MSG& msg) {
    if (!mainMenu_) return false;
    const cl::TMessage key{msg.message, msg.wParam, msg.lParam, 0};
    // The main menu has the first claim on a short cut. The child's menu is asked next, unless it
    // is the same menu, which has already said no.
    if (mainMenu_->IsShortCut(key)) return true;
    cl::TMainMenu* child = GetChildMainMenu();
    return child && child != mainMenu_ && child->IsShortCut(key);
}

void TbsSkinMainMenuBar::ReleaseDownItem() {
    for (int i = 0; i < ItemCount(); ++i) {
        TbsSkinMainMenuBarItem& item = *Item(i);
        if (!item.FDown) continue;
        item.FDown = false;
        // The item goes from pressed to hot, not to normal, so in menu mode the arrow keys can go
        // on from it.
        item.Active = true;
        DrawObject(item);
        return;
    }
}

void TbsSkinMainMenuBar::LeaveMenuMode() {
    // The flags are cleared directly instead of through MouseLeave, which covers a pressed item as
    // well as a hot one. The loop stops at the first it finds.
    menuActive_ = false;
    for (int i = 0; i < ItemCount(); ++i) {
        TbsSkinMainMenuBarItem& item = *Item(i);
        if (!item.FDown && !item.Active) continue;
        item.Active = false;
        item.FMouseIn = false;
        item.FDown = false;
        item.RedrawState();
        break;
    }
    activeObject_ = -1;
    if (skinForm_) skinForm_->Menus().MainMenuLeft();
}

bool TbsSkinMainMenuBar::OwnsMessage(const MSG& msg) {
    if (!HandleAllocated() || !msg.hwnd || !Visible()) return false;
    // The hook sees messages for other windows of the application too. The top-level windows are
    // compared, so keys typed in an MDI child count as well, since its root is the frame that
    // holds the bar.
    return ::GetAncestor(msg.hwnd, GA_ROOT) == ::GetAncestor(Handle(), GA_ROOT);
}

// Alt alone enters and leaves menu mode; in menu mode, with no submenu open
// (an open one has its own keyboard), the arrows move, Enter and Down open
// or run, Esc leaves, and letters pick an item by its accelerator.
void TbsSkinMainMenuBar::AppMessage(MSG& msg, bool& handled) {
    if (!OwnsMessage(msg)) return;
    const WORD key = static_cast<WORD>(msg.wParam);
    if (msg.message == WM_SYSKEYDOWN) {
        // Alt acts on its release, and only if no other key came between. Alt down sets the flag,
        // F down clears it, and the release after Alt+F then leaves menu mode unchanged.
        altPending_ = key == VK_MENU;
        // Alt with a letter picks the bar's item first; Alt+F4 stays the form's.
        if (key != VK_MENU && CheckAccelerator(key)) handled = true;
        // After CheckAccelerator has returned true its command may have freed the bar. Asking
        // !handled before !menuActive_ keeps this line from reading a member then, so the order of
        // the tests matters.
        if (key != VK_MENU && key != VK_F4 && !handled && !menuActive_) handled = IsShortCut(msg);
        // Alt itself is kept from the window, because the default window procedure would start the
        // system's own menu mode with it.
        if (key == VK_MENU) handled = true;
        return;
    }
    if (msg.message == WM_SYSKEYUP && key == VK_MENU) {
        if (altPending_) {
            if (menuActive_) {
                // An open menu is closed first, and the mode is then ended explicitly, since a
                // close by the bar itself does not end it.
                CloseSkinMenu();
                LeaveMenuMode();
            } else {
                EnterMenuMode();
            }
        }
        altPending_ = false;
        handled = true;
        return;
    }
    if (msg.message != WM_KEYDOWN) return;
    // An ordinary key pressed while Alt is pending also cancels the switch on its release.
    altPending_ = false;
    // Outside menu mode the bar claims nothing but short cuts, and those only if no one before it
    // has handled the message.
    if (!menuActive_ && !MenuOpen()) {
        if (!handled && IsShortCut(msg)) handled = true;
        return;
    }
    if (!menuActive_ || MenuOpen()) return;
    // In menu mode the keys below belong to the bar even when they have no effect, so they do not
    // reach the focused control.
    handled = true;
    switch (key) {
    case VK_LEFT:
        PriorItem();
        break;
    case VK_RIGHT:
        NextItem();
        break;
    case VK_RETURN:
    case VK_DOWN:
        PressActiveItem();
        break;
    case VK_ESCAPE:
        LeaveMenuMode();
        break;
    default:
        // A key that matches no accelerator is handed back as not handled and goes on to the
        // focused window.
        handled = CheckAccelerator(key);
        break;
    }
}

} // namespace skinforms
