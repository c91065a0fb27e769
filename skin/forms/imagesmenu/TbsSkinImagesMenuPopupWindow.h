// The images menu's popup: it lays out and paints the items, tracks the
// mouse over them (holding the capture, so a click anywhere reaches it),
// moves by the arrow keys through the application's messages, and closes
// with or without a selection.
#pragma once

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/window/TPopupWindow.h"
#include "skin/forms/frame/bars/ImagesMenuLayout.h"

#include <vector>

namespace skincore {
class TbsDataSkinButtonControl;
class TbsDataSkinLabelControl;
} // namespace skincore

namespace skinforms {

class MenuWindowSkin;
class TbsSkinImagesMenu;

class TbsSkinImagesMenuPopupWindow : public cl::TPopupWindow {
    CL_CLASS(TbsSkinImagesMenuPopupWindow, cl::TPopupWindow)
public:
    explicit TbsSkinImagesMenuPopupWindow(TbsSkinImagesMenu& imagesMenu);
    ~TbsSkinImagesMenuPopupWindow() override;

    // Lays the items out and shows the window below popupRect (screen
    // coordinates), or above it when there is no room below.
    void Show(const cl::TRect& popupRect);
    // Hides, gives back the mouse and the messages, and lets the menu close
    // up (which frees this window later).
    void Hide(bool processEvents);
    int MouseInItem() const noexcept { return mouseInItem_; }
    // The keys the window takes while open (Enter, Space, Esc and arrows).
    void ProcessKey(WORD key);

    void WndProc(cl::TMessage& message) override;

protected:
    void Paint() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    cl::TSize CalcSize();
    // The skin's popup-window frame, when the menu has a skin.
    MenuWindowSkin FrameSkin() const;
    std::vector<skinframe::ImagesMenuItemKind> ItemKinds() const;
    std::vector<cl::TRect> ItemRects() const;
    int ItemAt(int x, int y) const;
    void TestActive(int x, int y);
    void Move(skinframe::ImagesMenuMove move);
    void HookApp();
    void UnHookApp();
    void AppMessage(MSG& msg, bool& handled);
    void DrawItems(cl::TCanvas& canvas, int selected);
    void DrawItemFrame(cl::TCanvas& canvas, const cl::TRect& r, bool down);
    // The skin's "menuitembutton" (else "resizebutton") composed to r in its
    // pressed or hot picture; false without a skin or such an element.
    bool DrawSkinItemFrame(cl::TCanvas& canvas, const cl::TRect& r, bool down);
    // The skin's "label" element that headers are drawn from, or nullptr.
    const skincore::TbsDataSkinLabelControl* HeaderLabel() const;
    bool DrawSkinHeader(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text);
    void ShowItemHint();
    void HideHint();
    // The layered popup's alpha at show, and the fade up to the menu's value.
    void PrepareAlpha();
    bool FadeIn();
    void DrawCaption(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text, bool header);
    void DrawCaptionText(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text, bool header = false);
    const skincore::TbsDataSkinButtonControl* ItemButtonElement() const;
    void DrawButtonText(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text, bool down, bool active);

    TbsSkinImagesMenu& imagesMenu_;
    int mouseInItem_ = -1;
    int oldMouseInItem_ = -1;
    bool down_ = false;
    bool itemDown_ = false;
    bool open_ = false;
    cl::TApplication::HookToken hook_ = 0;
};

} // namespace skinforms
