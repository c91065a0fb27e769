// TCustomTabControl: a row of tabs over SysTabControl32. Choosing a tab by
// the user asks OnChanging (which may refuse) and then fires OnChange.
// Children sit in DisplayRect, the area below (or beside) the tabs.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/comctrls/TTabStrings.h"
#include "classlib/gui/graphics/ImageListReference.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>

namespace cl {

class TCustomImageList;

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
using enum TTabPosition;

using TTabChangingEvent = cl::EventHandler<void(TObject* sender, bool& allowChange)>;
using TTabGetImageEvent = cl::EventHandler<void(TObject* sender, int tabIndex, int& imageIndex)>;

class TCustomTabControl : public TWinControl {
    CL_CLASS(TCustomTabControl, TWinControl)
public:
    explicit TCustomTabControl(TComponent* owner = nullptr);
    ~TCustomTabControl() override;

    Strings& Tabs() noexcept { return *tabs_; }
    void SetTabs(const Strings& tabs) { tabs_->Assign(tabs); }
    // -1 when no tab is chosen. Setting it fires no event.
    int TabIndex();
    void SetTabIndex(int index);
    TTabPosition TabPosition() const noexcept { return tabPosition_; }
    void SetTabPosition(TTabPosition value);
    bool MultiLine() const noexcept { return multiLine_; }
    void SetMultiLine(bool value);
    TCustomImageList* Images() const noexcept { return images_.Get(); }
    void SetImages(TCustomImageList* images) { images_.Set(images); }
    // The tab's rectangle in client coordinates (empty for a bad index).
    TRect TabRect(int index);
    // The area the pages use.
    TRect DisplayRect();
    // The tab under a client point, or -1.
    int IndexOfTabAt(int x, int y);
    // The image of a tab: the tab's index unless OnGetImageIndex says otherwise.
    virtual int GetImageIndex(int tabIndex);

    TNotifyEvent OnChange{u"OnChange"};
    TTabChangingEvent OnChanging{u"OnChanging"};
    TTabGetImageEvent OnGetImageIndex{u"OnGetImageIndex"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    void AdjustClientRect(TRect& rect) override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual bool CanChange();
    virtual void Change();

private:
    void HandleNotify(TMessage& m);
    void ApplyImages();

    std::unique_ptr<TTabStrings> tabs_;
    ImageListReference images_;
    std::vector<ustring> savedTabs_;
    std::vector<void*> savedObjects_;
    int savedTabIndex_ = -1;
    TTabPosition tabPosition_ = tpTop;
    bool multiLine_ = false;
};

} // namespace cl
