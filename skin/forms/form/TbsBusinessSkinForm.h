// The non-visual component that skins one form: it hooks the form's window
// procedure through the form's chain, draws the frame from its skin data (or
// the default look), answers the frame's size and paints the client's
// background, and passes every skin change on to the skinned controls of the
// form. One component per form; the form is its owner.
#pragma once

#include "classlib/core/TComponent.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/forms/form/CaptionButtons.h"
#include "skin/forms/frame/FormSkinFrame.h"
#include "skin/forms/frame/FrameGeometry.h"

#include <functional>
#include <memory>

#include <windows.h>

namespace cl {
class TCustomForm;
class TControl;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class SkinFormMenus;
class TbsQuickButtonItems;
class TbsSkinComponent;

// Answered to WM_PAINTSKINTODC when the frame was painted into the given DC.
constexpr long long kPaintedSkinToDC = 12851;
constexpr unsigned WM_PAINTSKINTODC = 0xB1C9;
// The form's own timer that steps the caption buttons' fades.
constexpr unsigned kMorphTimerId = 3;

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
    skincore::TbsSkinData* MenusSkinData() const noexcept { return menusSkinData_; }
    void SetMenusSkinData(skincore::TbsSkinData* value);

    // The caption buttons the form shows; the form's own icons stay empty.
    const skinframe::BorderIcons& BorderIcons() const noexcept { return borderIcons_; }
    void SetBorderIcons(const skinframe::BorderIcons& value);
    const CaptionButtons& Buttons() const noexcept { return buttons_; }
    // The form's skinned menus: engine, menu mode and system menu.
    SkinFormMenus& Menus() noexcept { return *menus_; }
    TbsQuickButtonItems& QuickButtons() noexcept { return *quickButtons_; }
    // The skin menus are drawn with: MenusSkinData, else SkinData.
    skincore::TbsSkinData* MenuSkin() const noexcept { return menusSkinData_ ? menusSkinData_ : skinData_; }
    // The system menu at a screen point (a right click on the caption) or
    // below the system-menu button (Alt+Space); false when there is none.
    void PopupSysMenu(cl::TPoint screen);
    bool PopupSysMenuAtButton();

    // A non-empty skin is applied and draws the frame.
    bool SkinSupport() const noexcept { return skinSupport_; }
    bool FormActive() const noexcept { return formActive_; }
    // The frame at the window's current size, as every reader takes it.
    skinframe::FrameGeometry Frame() const;

    // Applies SkinData to the form itself.
    void ChangeSkinData();
    // The walks over the form's controls; a nil skin addresses every one.
    static void BeforeChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);
    static void ChangeControlsSkinData(skincore::TbsSkinData* skin, cl::TControl* control);

    TNotifyEvent OnChangeSkinData;
    TNotifyEvent OnBeforeChangeSkinData;
    TNotifyEvent OnAfterChangeSkinData;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeActivate;
    // The user's shortcut handler; the form's own OnShortCut belongs to the
    // component, which calls this one first.
    std::function<void(MSG& msg, bool& handled)> OnShortCut;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    // What the form's OnShortCut holds while it is the component's.
    struct ShortCutRelay {
        TbsBusinessSkinForm* owner;
        void operator()(MSG& msg, bool& handled) const { owner->ShortCutHandler(msg, handled); }
    };
    void ShortCutHandler(MSG& msg, bool& handled);
    void TakeFormShortCut();
    void GiveBackFormShortCut() noexcept;

    void SkinFormWindowProc(cl::TMessage& message, const cl::TWndMethod& oldProc);
    // Phase 1: true when the message is kept from the old procedure.
    bool HandleBefore(cl::TMessage& message);
    void HandleSkinMessage(cl::TMessage& message);
    void OnBeforeChange(skincore::TbsSkinData* skin);
    void OnChange(skincore::TbsSkinData* skin);
    void HandleNCCalcSize(cl::TMessage& message);
    void HandleNCActivate(cl::TMessage& message);
    void HandleEraseBackground(cl::TMessage& message);
    void HandleSetText(cl::TMessage& message, const cl::TWndMethod& oldProc);
    void UpdateCaptionActive(bool active);
    void UpdateButtonStates();
    // Caption-button mouse tracking; true when the message is kept.
    bool HandleButtonMouse(cl::TMessage& message, const cl::TWndMethod& oldProc);
    // A right click on the caption opens the system menu; true when kept.
    bool HandleCaptionRightClick(cl::TMessage& message);
    void TrackHot(cl::TPoint screenPoint);
    void RunButton(int index);
    void StartMorphTimer();
    void MorphTick();
    cl::TPoint WindowPointOf(cl::TPoint screenPoint) const;
    void ForEachSkinComponent(const std::function<void(TbsSkinComponent&)>& step) const;

    skinframe::FrameInput FrameInputNow(cl::TSize window) const;
    void PaintFrame(void* dc);
    void PaintSkinnedFrame(void* dc, const skinframe::FrameGeometry& frame);
    void PaintDefaultFrame(void* dc, const skinframe::FrameGeometry& frame);
    void UpdateRegion();
    void RepaintFrame();
    bool HasFrame() const noexcept;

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
    std::unique_ptr<SkinFormMenus> menus_;
    std::unique_ptr<TbsQuickButtonItems> quickButtons_;
    cl::WindowProcLink link_;
};

} // namespace skinforms
