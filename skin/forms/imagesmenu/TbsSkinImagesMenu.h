// A grid of images from an image list in a popup of its own, to pick one
// from; items may also be header rows and full-width button rows with a
// caption. It runs without the skinned menu engine: its popup window holds
// the mouse and watches the application's messages while open, and closes
// itself. Every popup makes a new window; every close frees it, after the
// window's own message handling has returned. A popup opened by a control
// ends, choosing nothing, once that control stops acting.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/control/SkinImagesPopup.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace cl {
class TCustomImageList;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {
class TbsSkinHint;
} // namespace skincontrols

namespace skinforms {

class TbsImagesMenuItem;
class TbsImagesMenuItems;
class TbsSkinImagesMenuPopupWindow;

class TbsSkinImagesMenu : public cl::TComponent, public skincontrols::SkinImagesPopup {
    CL_CLASS(TbsSkinImagesMenu, cl::TComponent)
public:
    explicit TbsSkinImagesMenu(cl::TComponent* owner = nullptr);
    ~TbsSkinImagesMenu() override;

    cl::TCustomImageList* Images() const noexcept override { return images_; }
    void SetImages(cl::TCustomImageList* images);
    TbsImagesMenuItems& ImagesItems() noexcept { return *items_; }
    void SetImagesItems(const TbsImagesMenuItems& items);
    int ItemIndex() const noexcept { return itemIndex_; }
    void SetItemIndex(int value) noexcept { itemIndex_ = value; }
    int ColumnsCount() const noexcept { return columnsCount_; }
    // Only 1 to 50 columns are taken.
    void SetColumnsCount(int value) noexcept;
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    void SetSkinData(skincore::TbsSkinData* value);
    bool ShowHints = true;
    bool UseSkinFont = true;
    cl::TFont& DefaultFont() noexcept { return defaultFont_; }
    bool ShowSelectedItem = true;
    // The hint component that shows the items' hints (not owned), with ShowHints.
    skincontrols::TbsSkinHint* SkinHint() const noexcept { return skinHint_; }
    void SetSkinHint(skincontrols::TbsSkinHint* value);
    // The popup at a constant alpha of AlphaBlendValue; AlphaBlendAnimation
    // fades it in up to that value.
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;
    std::uint8_t AlphaBlendValue = 200;
    // Each alpha the fade-in gives the popup, in turn.
    cl::EventHandler<void(int alpha)> OnFadeStep{u"OnFadeStep"};

    // The item at ItemIndex, or nullptr.
    TbsImagesMenuItem* SelectedItem() const;
    // The open popup window, or nullptr.
    TbsSkinImagesMenuPopupWindow* PopupWindow() const noexcept { return popup_.get(); }

    // Opens below the point or the screen rectangle (above it when there is
    // no room below); an open popup closes first, without a selection.
    void Popup(int x, int y);
    void PopupFromRect(const cl::TRect& rect);
    // As PopupFromRect, for the control that opens the menu (a menu button).
    // Freed, hidden, disabled or released (it, a container of it or its
    // form) by OnMenuPopup, it has no popup; so while the popup is open, the
    // popup closes without a selection, and a choice not yet run is dropped.
    // A control not acting when it opens the menu keeps the popup whatever it
    // does. Whether a popup opened.
    bool PopupFromRect2(cl::TControl& opener, const cl::TRect& rect) override;
    // A skinned button that opens this menu hears through OnInternalChange
    // and OnInternalMenuClose, and shows the selected item.
    void SetButtonEvents(std::function<void()> changed, std::function<void()> closed) override;
    bool Chosen(int& imageIndex, cl::ustring& caption) const override;
    // Closes an open popup without a selection.
    void Hide();
    // Called by the popup window as it closes: its window is freed once its
    // handling returns, the close events fire, and with processEvents a
    // selection runs the item's click and a change the change events.
    void CloseUp(bool processEvents);

    cl::TNotifyEvent OnItemClick{u"OnItemClick"};
    cl::TNotifyEvent OnChange{u"OnChange"};
    cl::TNotifyEvent OnMenuPopup{u"OnMenuPopup"};
    cl::TNotifyEvent OnMenuClose{u"OnMenuClose"};
    // For a menu button that opens this menu.
    cl::TNotifyEvent OnInternalChange{u"OnInternalChange"};
    cl::TNotifyEvent OnInternalMenuClose{u"OnInternalMenuClose"};

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    // Whether a popup opened and is still open.
    bool Open(cl::TControl* opener, const cl::TRect& rect);
    // False once the watched opener of the open popup was freed, hidden or
    // disabled.
    bool OpenerActs() const noexcept;
    // Nothing tells of such a change, so the open popup looks.
    void WatchOpener();
    void FreeRetired();

    cl::TCustomImageList* images_ = nullptr; // not owned
    std::unique_ptr<TbsImagesMenuItems> items_;
    int itemIndex_ = -1;
    int columnsCount_ = 1;
    skincore::TbsSkinData* skinData_ = nullptr; // not owned
    skincontrols::TbsSkinHint* skinHint_ = nullptr; // not owned
    cl::TFont defaultFont_;
    int oldItemIndex_ = -1;
    std::unique_ptr<TbsSkinImagesMenuPopupWindow> popup_;
    // A closed popup window, freed after its message handling has returned.
    std::unique_ptr<TbsSkinImagesMenuPopupWindow> retired_;
    cl::TTimer reaper_;
    cl::TControl* opener_ = nullptr; // not owned; while the popup is open
    cl::Survival openerAlive_;
    bool watchOpener_ = false;
    cl::TTimer openerWatch_;
};

} // namespace skinforms
