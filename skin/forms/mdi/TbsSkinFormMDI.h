// The MDI part of form skinning, beside the form's skinning component: on
// the MDI frame it keeps the tabs bar, the main-menu bar and the window menu
// in step with the children and tiles, cascades, minimizes, restores and
// closes them all; on an MDI child it tells the frame's part as it shows,
// hides, activates, changes its caption, maximizes and restores, by the
// private MDI messages for its states and moves. It follows its form's
// messages through a link in the form's window procedure, and paints the
// frame's client window from the skin.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/forms/TMDIClient.h"
#include "classlib/gui/window/WindowProcLink.h"

#include <functional>
#include <memory>

namespace cl {
class TCustomForm;
class TMenuItem;
class TMessage;
} // namespace cl

namespace cl {
class WindowSubclass;
} // namespace cl

namespace skincontrols {
class TbsSkinScrollBar;
} // namespace skincontrols

namespace skinforms {

class RibbonMDIButtons;
class TbsSkinMainMenuBar;
class TbsSkinMDITabsBar;

class TbsSkinFormMDI : public cl::TComponent {
    CL_CLASS(TbsSkinFormMDI, cl::TComponent)
public:
    // owner must be a form (EInvalidCast otherwise).
    explicit TbsSkinFormMDI(cl::TComponent* owner);
    ~TbsSkinFormMDI() override;

    cl::TCustomForm& Form() const noexcept { return *form_; }
    // The frame's bars (not owned).
    TbsSkinMDITabsBar* MDITabsBar() const noexcept { return tabsBar_; }
    void SetMDITabsBar(TbsSkinMDITabsBar* bar);
    TbsSkinMainMenuBar* MainMenuBar() const noexcept { return menuBar_; }
    void SetMainMenuBar(TbsSkinMainMenuBar* bar);
    cl::TTileMode TileMode = cl::tbHorizontal;
    // Skinned scroll bars over the client area when children reach past it.
    bool ShowMDIScrollBars = true;
    // A child asks whether it gets a tab; Accept comes in true.
    cl::EventHandler<void(bool& accept)> OnAcceptToMDITabsBar{u"OnAcceptToMDITabsBar"};

    // Frame side.
    void Tile();
    void Cascade();
    void MinimizeAll();
    void MaximizeAll();
    void RestoreAll();
    // Every child but the one with that window.
    void RestoreAllExcept(HWND keep);
    void CloseAll();
    // The frame's view of its children: true from a child's maximize until a
    // restore leaves none maximized.
    bool MDIChildMaximized() const noexcept { return childMaximized_; }
    // The active child when maximized, else the first maximized one.
    cl::TCustomForm* GetMaximizedChild() const;
    // The MDI client area in the frame's client coordinates.
    cl::TRect GetMDIClientArea() const;
    // Shows, hides and places the frame's scroll bars for the children's
    // extent; with updateRange their ranges follow it too.
    void UpdateMDIScrollBars(bool updateRange);
    skincontrols::TbsSkinScrollBar* MDIHScrollBar() const noexcept { return hBar_; }
    skincontrols::TbsSkinScrollBar* MDIVScrollBar() const noexcept { return vBar_; }

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    cl::TSize FrameMinSize() const;
    static TbsSkinFormMDI* FrameMDI();
    void FormWindowProc(cl::TMessage& message, const cl::TWndMethod& next);
    void ChildShown();
    void ChildHidden();
    void ChildActivated();
    void ChildActivationChanged();
    void ChildMouseActivated();
    void ChildCaptionChanged();
    void ChildSized(WPARAM kind);
    void ChildDestroyed();
    void ChildFitMaximized();
    void ChildTakeFramesMaximize();
    LRESULT TellFrame(unsigned message, WPARAM wParam) const;
    // The frame's answers to the children's messages; true when kept.
    bool HandleFrameMessage(cl::TMessage& message);
    void FrameChildMaximized();
    void FrameChildRestored();
    void FrameRestoreAll(HWND keep);
    void ActivateNextChild(HWND after);
    void UpdateFrameNC();
    RibbonMDIButtons* LinkedRibbon() const;
    void NotifyChildrenSkinChanged();
    // Frame side of the children's news.
    void AddChildToMenu(cl::TCustomForm& child);
    void DeleteChildFromMenu(cl::TCustomForm& child);
    void UpdateChildCaptionInMenu(cl::TCustomForm& child);
    void UpdateChildActiveInMenu();
    void MDIItemClick(cl::TMenuItem& item);
    void ActiveChildChanged();
    void ChildMoved(HWND hiding);
    void CreateMDIScrollBars();
    void HookClientWindow();
    void ClientWindowProc(cl::TMessage& message, const cl::TWndMethod& next);
    void PaintClientWindow(HDC dc);
    void InvalidateStretchedBackground();
    void ScrollChildren(bool horizontal);

    cl::TCustomForm* form_; // not owned: the owner
    TbsSkinMDITabsBar* tabsBar_ = nullptr;
    TbsSkinMainMenuBar* menuBar_ = nullptr;
    cl::WindowProcLink link_;
    std::unique_ptr<cl::WindowSubclass> clientHook_;
    skincontrols::TbsSkinScrollBar* hBar_ = nullptr; // owned as a component
    skincontrols::TbsSkinScrollBar* vBar_ = nullptr; // owned as a component
    HWND changeVisibleChild_ = nullptr; // the child being hidden: out of the extent
    bool stopCheckChildMove_ = false;
    int oldHPosition_ = 0;
    int oldVPosition_ = 0;
    bool listed_ = false; // a child in the frame's tabs and window menu
    bool maximized_ = false; // the platform's own maximize of a child
    bool childMaximized_ = false;
    bool inMaximizeAll_ = false;
    bool inRestoreAll_ = false;
};

} // namespace skinforms
