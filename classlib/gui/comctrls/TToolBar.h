// TToolBar: a row of buttons over ToolbarWindow32, each with a caption, an
// image of Images, an enabled and (for check buttons) a down state. A click
// on a button reports its index in OnButtonClick.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/ImageListReference.h"
#include "classlib/gui/window/TWinControl.h"

#include <vector>

namespace cl {

class TCustomImageList;

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsSeparator };
using enum TToolButtonStyle;

using TToolButtonClickEvent = cl::EventHandler<void(TObject* sender, int index)>;

class TToolBar : public TWinControl {
    CL_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent* owner = nullptr);
    ~TToolBar() override;

    int AddButton(const ustring& caption, int imageIndex, TToolButtonStyle style = tbsButton);
    int AddSeparator() { return AddButton(u"", -1, tbsSeparator); }
    int ButtonCount() const noexcept { return static_cast<int>(buttons_.size()); }
    const ustring& ButtonCaption(int index) const;
    bool ButtonEnabled(int index);
    void SetButtonEnabled(int index, bool value);
    // A check button's state (the window's when there is one).
    bool ButtonDown(int index);
    void SetButtonDown(int index, bool value);
    TRect ButtonRect(int index);
    TCustomImageList* Images() const noexcept { return images_.Get(); }
    void SetImages(TCustomImageList* images) { images_.Set(images); }
    bool ShowCaptions() const noexcept { return showCaptions_; }
    void SetShowCaptions(bool value);

    TToolButtonClickEvent OnButtonClick{u"OnButtonClick"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void ButtonClick(int index);

private:
    struct Button {
        ustring Caption;
        int ImageIndex = -1;
        TToolButtonStyle Style = tbsButton;
        bool Enabled = true;
        bool Down = false;
    };
    void CheckIndex(int index) const;
    void AddWindowButton(int index);
    void ApplyImages();

    std::vector<Button> buttons_;
    ImageListReference images_;
    bool showCaptions_ = true;
};

} // namespace cl
