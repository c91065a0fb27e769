// TMenuItem: one entry of a menu and the items of its submenu. An item owns
// its children (freeing an item frees them; a child freed on its own leaves
// its parent). A component owner may free an item too. Each item has a
// command id of its own for WM_COMMAND.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/window/TControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace cl {

class TBasicAction;
class TBitmap;
class TCanvas;
class TMenu;
class TMenuActionLink;

using TMenuDrawItemEvent = cl::EventHandler<void(TObject* sender, TCanvas& canvas, TRect rect, bool selected)>;
using TMenuMeasureItemEvent = cl::EventHandler<void(TObject* sender, TCanvas& canvas, int& width, int& height)>;

// The caption that makes an item a separator line.
inline constexpr char16_t cLineCaption[] = u"-";

class TMenuItem : public TComponent {
    CL_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner = nullptr);
    ~TMenuItem() override;

    // --- the tree
    int Count() const noexcept { return static_cast<int>(items_.size()); }
    // EListError when out of range.
    TMenuItem* Items(int index) const;
    TMenuItem* operator[](int index) const { return Items(index); }
    // Takes ownership of item (it leaves an earlier parent).
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // Frees the child at index.
    void Delete(int index);
    // Takes item out of the children without freeing it; the menu's removal
    // watchers hear of it.
    void Remove(TMenuItem* item);
    // Frees every child.
    void Clear();
    int IndexOf(const TMenuItem* item) const noexcept;
    TMenuItem* Parent() const noexcept { return parent_; }
    // The menu whose tree holds this item, or nullptr.
    TMenu* GetParentMenu() const;
    // The child whose caption without "&" equals caption, or nullptr.
    TMenuItem* Find(ustring_view caption) const;
    // This item or one below it with command id command, or nullptr.
    TMenuItem* FindCommand(int command);

    // --- what it shows
    const ustring& Caption() const noexcept { return caption_; }
    void SetCaption(ustring caption);
    bool IsLine() const noexcept { return caption_ == cLineCaption; }
    TShortCut ShortCut() const noexcept { return shortCut_; }
    void SetShortCut(TShortCut value);
    bool Checked() const noexcept { return checked_; }
    // Checking a radio item unchecks its siblings of the same GroupIndex.
    void SetChecked(bool value);
    bool RadioItem() const noexcept { return radioItem_; }
    void SetRadioItem(bool value);
    int GroupIndex() const noexcept { return groupIndex_; }
    void SetGroupIndex(int value);
    bool Default() const noexcept { return default_; }
    void SetDefault(bool value);
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    // Visible and not hidden by line reduction.
    bool Shown() const noexcept { return visible_ && !lineHidden_; }
    bool AutoCheck() const noexcept { return autoCheck_; }
    void SetAutoCheck(bool value) noexcept { autoCheck_ = value; }
    const ustring& Hint() const noexcept { return hint_; }
    void SetHint(ustring hint) { hint_ = std::move(hint); }
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);
    // The item's own picture, made on first use (owned).
    TBitmap& Bitmap();
    bool HasBitmap() const noexcept { return bitmap_ != nullptr; }
    // The command id WM_COMMAND carries for this item.
    int Command() const noexcept { return command_; }

    // --- action
    TBasicAction* Action() const;
    void SetAction(TBasicAction* action);
    // Lets the linked action update itself (before the item is shown).
    void InitiateAction();

    // Hides separators at the start and end of each submenu and doubled ones,
    // when the parent menu reduces lines; true when something changed.
    bool RethinkLines();

    // Executes the action, or runs OnClick; AutoCheck toggles Checked first.
    virtual void Click();
    // Draws the item through OnDrawItem; false when there is no handler.
    virtual bool DoDrawItem(TCanvas& canvas, const TRect& rect, bool selected);

    TNotifyEvent OnClick{u"OnClick"};
    TMenuDrawItemEvent OnDrawItem{u"OnDrawItem"};
    TMenuMeasureItemEvent OnMeasureItem{u"OnMeasureItem"};

protected:
    void Teardown() override;

private:
    friend class TMenu;
    friend class TMenuActionLink;
    void Changed();
    // Takes item out of the children; false when it is not one.
    bool Detach(TMenuItem* item);
    void TurnSiblingsOff();

    std::vector<TMenuItem*> items_; // owned
    TMenuItem* parent_ = nullptr; // not owned: holds this item
    TMenu* menu_ = nullptr; // not owned: set on the root item only
    ustring caption_;
    ustring hint_;
    TShortCut shortCut_ = scNone;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool default_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool autoCheck_ = false;
    bool lineHidden_ = false;
    int imageIndex_ = -1;
    int command_;
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TMenuActionLink> actionLink_;
};

} // namespace cl
