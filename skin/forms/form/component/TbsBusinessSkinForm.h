// The non-visual component that skins one form: it hooks the form's window
// procedure through the form's chain, draws the frame from its skin data (or
// the default look), answers the frame's size and paints the client's
// background, and passes every skin change on to the skinned controls of the
// form. One component per form; the form is its owner.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/forms/form/border/SkinFormLayers.h"
#include "skin/forms/form/caption/CaptionButtons.h"
#include "skin/forms/form/client/SkinFormInActiveClient.h"
#include "skin/forms/form/fade/SkinFormFade.h"
#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"
#include "skin/forms/form/paint/SkinFormPainter.h"
#include "skin/forms/form/state/SkinFormWindowState.h"
#include "skin/forms/form/tray/SkinFormTray.h"
#include "skin/forms/frame/geometry/FormSkinFrame.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "skin/forms/frame/geometry/HitTest.h"
#include "skin/forms/frame/geometry/SizeLimits.h"
#include "skin/forms/menus/model/SystemMenuItems.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

namespace cl {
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
class SkinFormMessages;
class SkinFormRelays;
class SkinRibbonLink;
class TbsQuickButtonItem;
class TbsQuickButtonItems;
class TbsSkinComponent;

// The version the form skinning component reports of itself.
inline std::u16string_view GetProductVersion() noexcept {
    return u"9.27";
}

// The frame kind of a form's border style.
skinframe::FormBorder BorderOfStyle(cl::TFormBorderStyle style) noexcept;

class TbsBusinessSkinForm : public cl::TComponent {
    CL_CLASS(TbsBusinessSkinForm, cl::TComponent)
public:
    using TNotifyEvent = cl::EventHandler<void(cl::TObject* sender)>;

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
    CaptionButtons& Buttons() noexcept { return buttons_; }
    // The form's skinned menus: engine, menu mode and system menu.
    SkinFormMenus& Menus() noexcept { return *menus_; }
    TbsQuickButtonItems& QuickButtons() noexcept { return *quickButtons_; }
    // The quick buttons as the caption shows them; their images, hint
    // component, hints and divider read back from here.
    const CaptionQuickButtons& QuickButtonsInCaption() const noexcept { return *quickCaption_; }
    // The images of the quick buttons (not owned); without one they do not show.
    void SetQuickImageList(cl::TCustomImageList* value);
    // The hint component that shows the quick buttons' hints (not owned),
    // when QuickButtonsShowHint is on.
    skincontrols::TbsSkinHint* SkinHint() const noexcept;
    void SetSkinHint(skincontrols::TbsSkinHint* value);
    void SetQuickButtonsShowHint(bool value) noexcept;
    // A divider from the skin before the quick buttons; on by default.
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
    // The component draws the form's frame (from the skin or in the default
    // look); off, the form keeps the platform's own frame and states while its
    // controls stay skinned. A skin decides it for the forms it is given to.
    bool SkinnableForm() const noexcept { return skinnableForm_; }
    void SetSkinnableForm(bool value);
    // The form's border style and style, its skinned controls told of the
    // change; only the normal and the stay-on-top style are taken.
    void SetFormBorderStyle(cl::TFormBorderStyle value);
    void SetFormStyle(cl::TFormStyle value);
    // A ribbon draws the form's top: the form keeps the platform's frame.
    bool UseRibbon() const noexcept { return useRibbon_; }
    void SetUseRibbon(bool value);
    bool FormActive() const noexcept { return formActive_; }
    // The frame at the window's current size, as every reader takes it.
    skinframe::FrameGeometry Frame() const;

    // The form's one window state and roll-up (state/SkinFormWindowState).
    SkinFormWindowState& States() noexcept { return *state_; }
    const SkinFormWindowState& States() const noexcept { return *state_; }
    cl::TWindowState WindowState() const noexcept { return state_->State(); }
    void SetWindowState(cl::TWindowState value) { state_->SetState(value); }
    // The form shrunk to its caption; rolling down brings back the old height.
    // Refused without the roll-up icon and while minimized.
    bool RollUpState() const noexcept { return state_->RolledUp(); }
    void SetRollUpState(bool value) { state_->SetRollUp(value); }

    // Applies SkinData to the form itself; false when OnChangeSkinData freed
    // the component.
    bool ChangeSkinData();

    // --- the form as a whole window (TbsBusinessSkinFormLayers.cpp): its
    // constant alpha and fade-in at show, the skin's layered border around
    // it, minimizing to the tray and the inactive client's picture.

    // The constant alpha and the fade-in at show (fade/SkinFormFade).
    SkinFormFade& Fade() noexcept { return *fade_; }

    TbsFormLayerBorder& LayerBorder() const noexcept { return *layerBorder_; }
    // The skin's layered border goes with this form now.
    bool LayerBorderInUse() const;
    // ... and it is a full border: it carries the caption, the form shows no
    // frame of its own.
    bool FullBorderInUse() const;
    // The form placed by its outer bounds: while a layered border that takes
    // the mouse, or carries the caption, goes round it, the bounds given are
    // the border's and the form lies inside them; Move keeps the form's size.
    void Move(int x, int y);
    void SetBounds(int x, int y, int width, int height);
    // The layered border goes round the form's caption alone: the form is
    // rolled up under a full border, or minimized to its caption.
    bool CollapsedToCaption() const;
    // Keeping the layered border with the form (border/SkinFormLayers).
    SkinFormLayers& Layers() noexcept { return *layers_; }

    // Minimizing to the tray and back (tray/SkinFormTray).
    SkinFormTray& Tray() noexcept { return *tray_; }

    // An inactive form shows its client frozen and dimmed (or blurred).
    SkinFormInActiveClient& InActiveClient() noexcept { return *inActiveClient_; }
    // The frame's and the background's painting (paint/SkinFormPainter).
    SkinFormPainter& Painter() noexcept { return *painter_; }
    // The mouse on the frame and the caption objects' mouse events.
    SkinFormCaptionMouse& Mouse() noexcept { return *mouse_; }

    TNotifyEvent OnChangeSkinData{u"OnChangeSkinData"};
    TNotifyEvent OnBeforeChangeSkinData{u"OnBeforeChangeSkinData"};
    TNotifyEvent OnAfterChangeSkinData{u"OnAfterChangeSkinData"};
    TNotifyEvent OnActivate{u"OnActivate"};
    TNotifyEvent OnDeActivate{u"OnDeActivate"};
    // Paints a user object of the skin: dc is the frame being composed, in
    // window coordinates, and rect the object's place.
    cl::EventHandler<void(const std::u16string& idName, HDC dc, const cl::TRect& rect)> OnPaintEvent{u"OnPaintEvent"};
    // Asked for each custom (default-command) caption button when the
    // buttons' states are set; visible comes in false. Without a handler no
    // custom button shows.
    cl::EventHandler<void(const std::u16string& idName, bool& visible)> OnActivateCustomObject{
        u"OnActivateCustomObject"};
    // The user's shortcut handler; the form's own OnShortCut belongs to the
    // component, which calls this one first.
    cl::EventHandler<void(MSG& msg, bool& handled)> OnShortCut{u"OnShortCut"};

    // --- the form as an MDI child or parent (TbsBusinessSkinFormMDI.cpp).

    // A child maximized by its component: it fills the parent's client
    // window and has no frame of its own.
    bool IsMaximizedMDIChild() const noexcept { return state_->IsMaximizedMDIChild(); }
    // The title the frame shows: an MDI parent with a maximized child adds
    // " - [" and the child's caption "]".
    cl::ustring FrameCaption() const;
    // A press on the main form's active MDI child while its caption shows
    // inactive: it shows active, or, maximized, leaves that to the frame.
    void MDIChildMouseActivated();
    // The frame is drawn again (the parent's title follows its children),
    // the full border's band too, which carries the title there.
    void UpdateFormNC() {
        RepaintFrame();
        if (FullBorderInUse()) PaintFrameNow();
    }

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    // The window procedure is the form's own message switch: it carries the
    // form through a skin change (painting stopped, the skin dropped) and
    // runs the form's own steps. Every other part owns its state and takes
    // the form through its public members and a small struct of what they do
    // not give, made by the wiring functions below.
    friend class SkinFormMessages;

    // What a part takes of the form beyond its public face.
    // The form while it lives, whether it draws a frame of its own and that
    // frame drawn again: what most parts take.
    template <class Wiring>
    Wiring FrameWiring() {
        Wiring wiring;
        wiring.Form = [this] { return form_; };
        wiring.HasFrame = [this] { return HasFrame(); };
        wiring.RepaintFrame = [this] { RepaintFrame(); };
        return wiring;
    }
    WindowStateForm StateWiring();
    PainterForm PainterWiring();
    CaptionMouseForm MouseWiring();

    SystemMenuState SystemMenuStateNow() const;
    bool IsMainForm() const noexcept;
    // False when OnActivate or OnDeActivate freed the component.
    [[nodiscard]] bool UpdateCaptionActive(bool active);
    void UpdateButtonStates();
    // The default look's buttons, made at its first paint: also for a form
    // whose skin was never set.
    void MakeDefaultObjects();
    void LayoutQuickButtons();

    // The applied skin's frame values; nullptr without a skin.
    const skinframe::FormSkinFrame* SkinFrameInUse() const noexcept { return skinSupport_ ? &skinFrame_ : nullptr; }
    skinframe::FrameInput FrameInputNow(cl::TSize window) const;
    void PaintFrameNow() { painter_->PaintFrameNow(); }
    void RepaintFrame();
    bool HasFrame() const noexcept;
    bool IsMDIChild() const noexcept;

    void ConnectLayerBorder();
    // The form's own border icons: none while the component draws the
    // buttons, else the component's (the system menu unless the caption
    // buttons are hidden).
    void SyncFormBorderIcons();

    void Watch(skincore::TbsSkinData* value);
    void SkinFreed();
    bool ApplySkinData(bool told);
    void Unwatch(skincore::TbsSkinData* value);

    cl::TCustomForm* form_ = nullptr; // not owned: the owner
    skincore::TbsSkinData* skinData_ = nullptr; // not owned
    skincore::TbsSkinData* menusSkinData_ = nullptr; // not owned
    skinframe::FormSkinFrame skinFrame_;
    skinframe::BorderIcons borderIcons_{true, true, true, true, false};
    CaptionButtons buttons_;
    bool skinSupport_ = false;
    bool skinnableForm_ = true;
    bool useRibbon_ = false;
    bool stopPainting_ = false;
    bool formActive_ = false;
    std::unique_ptr<SkinFormMenus> menus_;
    SkinRibbonLink* skinRibbon_ = nullptr; // not owned
    std::unique_ptr<TbsQuickButtonItems> quickButtons_;
    std::unique_ptr<CaptionQuickButtons> quickCaption_;
    std::unique_ptr<TbsFormLayerBorder> layerBorder_;
    std::unique_ptr<FullBorderCaption> fullBorderCaption_;
    std::unique_ptr<SkinFormWindowState> state_;
    std::unique_ptr<SkinFormFade> fade_;
    std::unique_ptr<SkinFormTray> tray_;
    std::unique_ptr<SkinFormInActiveClient> inActiveClient_;
    std::unique_ptr<SkinFormPainter> painter_;
    std::unique_ptr<SkinFormLayers> layers_;
    std::unique_ptr<SkinFormCaptionMouse> mouse_;
    std::unique_ptr<SkinFormRelays> relays_;
    std::unique_ptr<SkinFormMessages> messages_;
    cl::WindowProcLink link_;
};

} // namespace skinforms
