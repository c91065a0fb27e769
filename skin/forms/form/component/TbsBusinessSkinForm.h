// The non-visual component that skins one form: it hooks the form's window
// procedure through the form's chain, draws the frame from its skin data (or
// the default look), answers the frame's size and paints the client's
// background, and passes every skin change on to the skinned controls of the
// form. One component per form; the form is its owner.
#pragma once

#include "classlib/core/TComponent.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/forms/form/caption/CaptionButtons.h"
#include "skin/forms/form/layer/TbsClientInActivePanel.h"
#include "skin/forms/frame/geometry/FormSkinFrame.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/frame/geometry/HitTest.h"
#include "skin/forms/frame/geometry/SizeLimits.h"
#include "skin/forms/frame/layer/FormFade.h"
#include "skin/forms/frame/layer/OldFormBounds.h"
#include "skin/forms/frame/states/MagneticSnap.h"
#include "skin/forms/frame/states/RollUp.h"
#include "skin/forms/menus/model/SystemMenuItems.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <windows.h>

namespace cl {
class TBitmap;
class TCustomImageList;
class TCustomForm;
class TControl;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsSkinData;
} // namespace skincore

namespace skincontrols {
class TbsSkinHint;
} // namespace skincontrols

namespace skinforms {

class CaptionQuickButtons;
class FormTrayIcon;
class FullBorderCaption;
class TbsFormLayerBorder;
class SkinFormMenus;
class SkinRibbonLink;
class TbsQuickButtonItem;
class TbsQuickButtonItems;
class TbsSkinComponent;
class TbsSkinPopupMenu;

// The form's own timer that steps the caption buttons' fades.
constexpr unsigned kMorphTimerId = 3;
// The form's own timer that steps the caption title's activation animation.
constexpr unsigned kAnimateTimerId = 4;
// The form's own timer that brings a form shown layered in.
constexpr unsigned kFadeTimerId = 1;

class TbsBusinessSkinForm : public cl::TComponent {
    CL_CLASS(TbsBusinessSkinForm, cl::TComponent)
public:
    using TNotifyEvent = std::function<void(cl::TObject* sender)>;

    // owner must be a form (EInvalidCast otherwise).
    explicit TbsBusinessSkinForm(cl::TComponent* owner);
    ~TbsBusinessSkinForm() override;

    cl::TCustomForm& Form() const noexcept { return *form_; }
    // Not owned; the skin is applied at once.
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    void SetSkinData(skincore::TbsSkinData* value);
    // The ribbon linked to this form (not owned); it learns of the link.
    SkinRibbonLink* SkinRibbon() const noexcept { return skinRibbon_; }
    void SetSkinRibbon(SkinRibbonLink* value);
    skincore::TbsSkinData* MenusSkinData() const noexcept { return menusSkinData_; }
    void SetMenusSkinData(skincore::TbsSkinData* value);

    // The caption buttons the form shows; the form's own icons stay empty.
    const skinframe::BorderIcons& BorderIcons() const noexcept { return borderIcons_; }
    void SetBorderIcons(const skinframe::BorderIcons& value);
    const CaptionButtons& Buttons() const noexcept { return buttons_; }
    // The form's skinned menus: engine, menu mode and system menu.
    SkinFormMenus& Menus() noexcept { return *menus_; }
    TbsQuickButtonItems& QuickButtons() noexcept { return *quickButtons_; }
    // The images of the quick buttons (not owned); without one they do not show.
    cl::TCustomImageList* QuickImageList() const noexcept;
    void SetQuickImageList(cl::TCustomImageList* value);
    const CaptionQuickButtons& QuickButtonsInCaption() const noexcept { return *quickCaption_; }
    // The hint component that shows the quick buttons' hints (not owned),
    // when QuickButtonsShowHint is on.
    skincontrols::TbsSkinHint* SkinHint() const noexcept;
    void SetSkinHint(skincontrols::TbsSkinHint* value);
    bool QuickButtonsShowHint() const noexcept;
    void SetQuickButtonsShowHint(bool value) noexcept;
    // A divider from the skin before the quick buttons; on by default.
    bool QuickButtonsShowDivider() const noexcept;
    void SetQuickButtonsShowDivider(bool value);
    // The skin menus are drawn with: MenusSkinData, else SkinData.
    skincore::TbsSkinData* MenuSkin() const noexcept { return menusSkinData_ ? menusSkinData_ : skinData_; }
    // The system menu at a screen point (a right click on the caption) or
    // below the system-menu button (Alt+Space); false when there is none.
    void PopupSysMenu(cl::TPoint screen);
    bool PopupSysMenuAtButton();
    // Closes the form's open skinned menu: the form calls it on a press
    // outside the menu, a move, a size and a change of activation.
    void CloseSkinMenus();

    // A non-empty skin is applied and draws the frame.
    bool SkinSupport() const noexcept { return skinSupport_; }
    bool FormActive() const noexcept { return formActive_; }
    // The frame at the window's current size, as every reader takes it.
    skinframe::FrameGeometry Frame() const;

    // The state the component gave the form: it maximizes into the work area
    // and minimizes a form other than the main one to a caption on the work
    // area's bottom row itself; the main form is minimized by the application
    // and keeps its state here.
    cl::TWindowState WindowState() const noexcept { return windowState_; }
    void SetWindowState(cl::TWindowState value);

    // The form shrunk to its caption; rolling down brings back the old height.
    // Refused without the roll-up icon and while minimized.
    bool RollUpState() const noexcept { return rollUp_.RolledUp(); }
    void SetRollUpState(bool value);
    // A moving form snaps to the edges of its work area.
    bool Magnetic() const noexcept { return magnetic_; }
    void SetMagnetic(bool value) noexcept { magnetic_ = value; }
    void SetMagneticDistance(int distance) noexcept { snap_.SetDistance(distance); }

    // Applies SkinData to the form itself.
    void ChangeSkinData();
    // The walks over the form's controls; a nil skin addresses every one.
    static void BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);
    static void ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);

    // --- the form as a whole window (TbsBusinessSkinFormLayers.cpp): its
    // constant alpha and fade-in at show, the skin's layered border around
    // it, minimizing to the tray and the inactive client's picture.

    // A constant alpha of AlphaBlendValue; AlphaBlendAnimation fades the form
    // in when shown (up to AlphaBlendValue with AlphaBlend, else opaque).
    bool AlphaBlend() const noexcept { return alphaBlend_; }
    void SetAlphaBlend(bool value) noexcept { alphaBlend_ = value; }
    int AlphaBlendValue() const noexcept { return alphaBlendValue_; }
    void SetAlphaBlendValue(int value) noexcept { alphaBlendValue_ = value; }
    bool AlphaBlendAnimation() const noexcept { return alphaBlendAnimation_; }
    void SetAlphaBlendAnimation(bool value) noexcept { alphaBlendAnimation_ = value; }
    // Each alpha the fade-in gives the form, in turn.
    std::function<void(int alpha)> OnFadeStep;

    TbsFormLayerBorder& LayerBorder() const noexcept { return *layerBorder_; }
    // The skin's layered border goes with this form now.
    bool LayerBorderInUse() const;
    // ... and it is a full border: it carries the caption, the form shows no
    // frame of its own.
    bool FullBorderInUse() const;
    bool AlwaysDisableLayeredFrames() const noexcept { return alwaysDisableLayeredFrames_; }
    void SetAlwaysDisableLayeredFrames(bool value) noexcept { alwaysDisableLayeredFrames_ = value; }

    // The tray icon (not owned); without one the tray commands do nothing.
    FormTrayIcon* TrayIcon() const noexcept { return trayIcon_; }
    void SetTrayIcon(FormTrayIcon* value);
    bool AlwaysShowInTray() const noexcept { return alwaysShowInTray_; }
    void SetAlwaysShowInTray(bool value) noexcept { alwaysShowInTray_ = value; }
    void MinimizeToTray();
    void RestoreFromTray();
    TNotifyEvent OnMinimizeToTray;
    TNotifyEvent OnRestoreFromTray;

    // An inactive form shows its client frozen and dimmed (or blurred).
    bool ClientInActiveEffect() const noexcept { return clientInActiveEffect_; }
    void SetClientInActiveEffect(bool value) noexcept { clientInActiveEffect_ = value; }
    TbsClientInActiveEffect ClientInActiveEffectType() const noexcept { return clientInActiveEffectType_; }
    void SetClientInActiveEffectType(TbsClientInActiveEffect value) noexcept { clientInActiveEffectType_ = value; }
    TbsClientInActivePanel* InActivePanel() const noexcept { return inActivePanel_.get(); }
    void ShowClientInActiveEffect();
    void HideClientInActiveEffect();

    TNotifyEvent OnChangeSkinData;
    TNotifyEvent OnBeforeChangeSkinData;
    TNotifyEvent OnAfterChangeSkinData;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeActivate;
    TNotifyEvent OnRestore; // the form is restored, by the component or its system command
    TNotifyEvent OnMinimize;
    TNotifyEvent OnMaximize;
    // Paints a user object of the skin: dc is the frame being composed, in
    // window coordinates, and rect the object's place.
    std::function<void(const std::u16string& idName, HDC dc, const cl::TRect& rect)> OnPaintEvent;
    // The caption objects' mouse events by the object's name (window
    // coordinates), and the index of an object by its name (-1: none).
    std::function<void(const std::u16string& idName)> OnMouseEnterEvent;
    std::function<void(const std::u16string& idName)> OnMouseLeaveEvent;
    std::function<void(const std::u16string& idName, cl::TPoint at, const cl::TRect& rect)> OnMouseMoveEvent;
    CaptionButtons::MouseButtonEvent OnMouseDownEvent;
    CaptionButtons::MouseButtonEvent OnMouseUpEvent;
    int GetIndex(const std::u16string& idName) const noexcept { return buttons_.GetIndex(idName); }
    // A press on the object of the name drops menu below it (above it with
    // popupUp); the object stays pressed until the menu closes. Not owned.
    void LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp);
    void SetEnabled(const std::u16string& idName, bool value) noexcept { buttons_.SetEnabled(idName, value); }
    // The caption buttons' hints show through SkinHint while the mouse is on
    // them; UseDefaultObjectHint gives them the skin's texts (or built-in ones).
    bool ShowObjectHint() const noexcept { return showObjectHint_; }
    void SetShowObjectHint(bool value) noexcept { showObjectHint_ = value; }
    bool UseDefaultObjectHint() const noexcept { return useDefaultObjectHint_; }
    void SetUseDefaultObjectHint(bool value);
    // Draws the caption's title instead of the component: dc is the frame
    // being composed, in window coordinates, rect the title's place and
    // active the look it stands for.
    std::function<void(HDC dc, const cl::TRect& rect, bool active)> OnCaptionPaint;
    // A picture centred on the client's background, over the skin's; empty:
    // none. Drawn without its transparent colour when LogoBitMapTransparent.
    cl::TBitmap& LogoBitMap();
    bool LogoBitMapTransparent() const noexcept { return logoTransparent_; }
    void SetLogoBitMapTransparent(bool value) noexcept { logoTransparent_ = value; }
    // The platform's drop shadow under the form (a style of its window class;
    // only a compositor shows it). hideFormBefore hides a visible form while
    // the style changes and shows it again.
    bool ShowShadow() const noexcept { return showShadow_; }
    void EnableShadow(bool showShadow, bool hideFormBefore);
    // Asked for each custom (default-command) caption button when the
    // buttons' states are set; visible comes in false. Without a handler no
    // custom button shows.
    std::function<void(const std::u16string& idName, bool& visible)> OnActivateCustomObject;
    // The user's shortcut handler; the form's own OnShortCut belongs to the
    // component, which calls this one first.
    std::function<void(MSG& msg, bool& handled)> OnShortCut;

    // --- the form as an MDI child or parent (TbsBusinessSkinFormMDI.cpp).

    // A child maximized by its component: it fills the parent's client
    // window and has no frame of its own.
    bool IsMaximizedMDIChild() const noexcept;
    // The title the frame shows: an MDI parent with a maximized child adds
    // " - [" and the child's caption "]".
    cl::ustring FrameCaption() const;
    // The MDI client window's background in a DC of that window: the skin's
    // MDI picture, else the form's own background, else the work-space colour.
    void PaintMDIBackground(HDC dc, cl::TSize size) const;
    // A minimized MDI child goes back to its place on the bottom row of its
    // parent's client window (after the client window changed its size).
    void ArrangeMinimizedMDIChild();
    // The frame is drawn again (the parent's title follows its children).
    void UpdateFormNC() { RepaintFrame(); }

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    friend class FullBorderCaption; // the caption band of a full layered border

    // What the form's OnShortCut holds while it is the component's.
    struct ShortCutRelay {
        TbsBusinessSkinForm* owner;
        void operator()(MSG& msg, bool& handled) const { owner->ShortCutHandler(msg, handled); }
    };
    void ShortCutHandler(MSG& msg, bool& handled);
    // What the application's OnRestore holds while it is the component's.
    struct AppRestoreRelay {
        TbsBusinessSkinForm* owner;
        void operator()(cl::TObject*) const { owner->AppRestoreHandler(); }
    };
    void AppRestoreHandler();
    void GiveBackAppRestore() noexcept;
    void TakeFormShortCut();
    void GiveBackFormShortCut() noexcept;

    // The window procedure (TbsBusinessSkinFormMessages.cpp): one switch,
    // each message to its handler.
    void SkinFormWindowProc(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void DispatchSkinMessage(cl::TMessage& message, const cl::TWndMethod& oldProc);
    bool DefersClose(const cl::TMessage& message) const noexcept;
    // The procedure below sees the message; false when that freed the component.
    bool PassOn(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void CloseSkinMenusOn(const cl::TMessage& message);
    void HandleNCCalcSize(cl::TWMNCCalcSize view);
    void HandleNCPaint(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleNCHitTest(cl::TWMNCHitTest view);
    bool CaptionPartsShow() const;
    void HandleNCActivate(cl::TWMNCActivate view);
    void HandleSetText(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandlePaintSkinToDC(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleEraseBackground(cl::TWMEraseBkgnd view);
    void HandleNCMouseMove(cl::TWMNCMouse view, const cl::TWndMethod& oldProc);
    void HandleNCLeftButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc);
    void HandleNCRightButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc);
    void HandleClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc);
    void PressCaptionButton(cl::TPoint screenPoint);
    bool PopupLinkedMenu(int index);
    void ReleaseCaptionButton();
    void HandleSysCommand(cl::TWMSysCommand view, const cl::TWndMethod& oldProc);
    void HandleShowWindow(cl::TWMShowWindow view, const cl::TWndMethod& oldProc);
    void HandleWindowPosChanged(cl::TWMWindowPosMsg view, const cl::TWndMethod& oldProc);
    void HandleDestroy(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleTimer(cl::TWMTimer view, const cl::TWndMethod& oldProc);
    void HandleSize(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleSizeMove(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void HandleMoving(cl::TWMMoving view, const cl::TWndMethod& oldProc);
    bool HandleLayerMessage(cl::TMessage& message);
    void HandleGetMinMaxInfo(cl::TWMGetMinMaxInfo view);
    void HandleSkinMessage(cl::TMessage& message);

    void HandleCaptionDoubleClick();
    // A maximized form stays where it is; a magnetic one snaps.
    void MoveWithinLimits(RECT& rect);
    skinframe::WindowState StateNow() const;
    bool RunStateCommand(UINT command);
    void TakeOverPlatformMaximize();
    SystemMenuState SystemMenuStateNow() const;
    void KeepWithinSizeLimits();
    // The bounds before a change of skin or layered border, and after it.
    void SaveOldBounds();
    void RestoreOldBounds();
    void HandleNCMouseLeave(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void TrackNCMouseLeave();
    void DoMinimize();
    void DoMaximize();
    void DoRestore();
    cl::TPoint MinimizedPosition() const;
    bool IsMainForm() const noexcept;
    skinframe::RestoreStateInput RestoreStateNow() const;
    void OnBeforeChange(skincore::TbsSkinData* skin);
    void OnChange(skincore::TbsSkinData* skin);
    // The frame's answer to WM_NCHITTEST for a screen point.
    int HitTestAt(cl::TPoint screenPoint);
    skinframe::HitContext HitContextOf(const skinframe::FrameGeometry& frame);
    const skinframe::MaskStrips* MaskStripsAt(const skinframe::FrameGeometry& frame);
    skinframe::SizeLimits SizeLimitsNow() const;
    void UpdateCaptionActive(bool active);
    void UpdateButtonStates();
    void WireObjectEvents();
    void ShowObjectHintText(const std::u16string& hint);
    void TrackHot(cl::TPoint screenPoint);
    void LayoutQuickButtons();
    bool QuickButtonsShow() const;
    void RunButton(int index);
    void StartMorphTimer();
    void MorphTick();
    void StartAnimateTimer();
    void AnimateTick();
    cl::TPoint WindowPointOf(cl::TPoint screenPoint) const;
    void ForEachSkinComponent(const std::function<void(TbsSkinComponent&)>& step) const;

    skinframe::FrameInput FrameInputNow(cl::TSize window) const;
    // The frame into dc, in window coordinates; PaintFrameNow into the
    // window's own DC (a full layered border draws its caption band instead).
    void PaintFrame(HDC dc);
    void PaintFrameNow();
    void PaintSkinnedFrame(HDC dc, const skinframe::FrameGeometry& frame);
    void PaintDefaultFrame(HDC dc, const skinframe::FrameGeometry& frame);
    void UpdateRegion();
    void RepaintFrame();
    bool HasFrame() const noexcept;
    // The MDI child's side of its state changes; each tells the main form.
    bool IsMDIChild() const noexcept;
    void DoMaximizeMDIChild();
    void MDIChildMinimized();
    void MDIChildRestored();
    void MDIChildFrameChanged();
    // A child minimizes to the bottom row of its parent's client window, past
    // the other minimized children.
    cl::TPoint MDIChildMinimizedPosition() const;
    // The client background from the form's skin, or the MDI client
    // window's (HandleEraseBackground, PaintMDIBackground).
    void PaintClientBackground(HDC dc, cl::TSize size, bool mdiClient) const;
    void DrawLogo(HDC dc, cl::TSize client) const;

    void LayerWindowPosChanged(const WINDOWPOS& pos);
    void LayerActivationChanged(bool active);
    skinframe::FadeSettings FadeSettingsNow() const noexcept;
    bool NeedsLayeredShow() const;
    void PrepareFadeAtShow();
    void FadeTick();
    void RunFade(const skinframe::FadeSettings& settings);
    void RepaintTranslucentAfterResize();
    void ChangeLayeredBorders();
    void ShowLayeredBorderAfterTray();
    bool IsOtherPlainForm(cl::TCustomForm& other) const;
    void CheckAppLayeredBorders();
    void EndSmartShow();
    void ConnectLayerBorder();
    bool LayeredWindowsAvailable() const noexcept;

    void Watch(skincore::TbsSkinData* value);
    void Unwatch(skincore::TbsSkinData* value);

    cl::TCustomForm* form_ = nullptr; // not owned: the owner
    skincore::TbsSkinData* skinData_ = nullptr; // not owned
    skincore::TbsSkinData* menusSkinData_ = nullptr; // not owned
    skinframe::FormSkinFrame skinFrame_;
    // The skin's frame pictures as skin bitmaps.
    std::unique_ptr<skincore::TbsBitmap> activeBitmap_;
    std::unique_ptr<skincore::TbsBitmap> inactiveBitmap_;
    skinframe::BorderIcons borderIcons_{true, true, true, true, false};
    CaptionButtons buttons_;
    bool skinSupport_ = false;
    bool stopPainting_ = false;
    bool formActive_ = false;
    std::function<void(MSG& msg, bool& handled)> formShortCut_; // the form's handler before ours
    bool morphTimer_ = false; // the form's fade timer runs
    bool animateTimer_ = false; // the caption animation's timer runs
    std::unique_ptr<SkinFormMenus> menus_;
    bool sizeMove_ = false; // inside the platform's move or size loop
    bool magnetic_ = false;
    skinframe::MagneticSnap snap_;
    skinframe::RollUp rollUp_;
    int procDepth_ = 0; // nested calls of the window procedure running now
    bool inCloseCommand_ = false; // the innermost call running now is a close command
    // False once the component is gone: a handler below it may free it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SkinRibbonLink* skinRibbon_ = nullptr; // not owned
    bool closeDeferred_ = false; // a close arrived inside a handler
    cl::TWindowState windowState_ = cl::TWindowState::wsNormal;
    std::optional<cl::TRect> oldBounds_; // between a minimize or maximize and the next restore
    bool rollUpBeforeMaximize_ = false;
    // The skin's mask strips at the size they were last made for.
    skinframe::MaskStrips maskStrips_;
    cl::TSize maskStripsSize_{-1, -1};
    std::unique_ptr<TbsQuickButtonItems> quickButtons_;
    std::unique_ptr<CaptionQuickButtons> quickCaption_;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    bool alphaBlendAnimation_ = false;
    bool fadePending_ = false; // shown layered at 0, waiting for its first tick
    bool smartEffectsShow_ = false; // a show animation of the form is running
    bool disableDWMAnimation_ = false;
    bool alwaysDisableLayeredFrames_ = false;
    std::unique_ptr<TbsFormLayerBorder> layerBorder_;
    std::unique_ptr<FullBorderCaption> fullBorderCaption_;
    FormTrayIcon* trayIcon_ = nullptr; // not owned
    bool alwaysShowInTray_ = false;
    bool clientInActiveEffect_ = false;
    TbsClientInActiveEffect clientInActiveEffectType_ = TbsClientInActiveEffect::bsieSemiTransparent;
    std::unique_ptr<TbsClientInActivePanel> inActivePanel_;
    std::unique_ptr<cl::TBitmap> logo_;
    bool logoTransparent_ = false;
    bool showShadow_ = false;
    bool showObjectHint_ = false;
    skinframe::OldFormBounds oldFormBounds_;
    bool useDefaultObjectHint_ = true;
    cl::WindowProcLink link_;
};

} // namespace skinforms
