// The layered border of a skinned form: the skin's layer frame, a picture with
// alpha that lies around the form outside its window, shown as four layered
// strip windows (top, bottom, left, right). It follows the form as it moves,
// sizes, activates and fades, and its strips size the form when the skin gives
// them a mouse-sensitive border. The form's skinning component drives it.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/forms/frame/layer/LayerBlur.h"
#include "skin/forms/frame/layer/LayerDrag.h"
#include "skin/forms/frame/layer/LayerFrame.h"

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

namespace cl {
class TCustomForm;
}

namespace skincore {
class TbsBitmap;
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class LayerCaptionBand;
class TbsFormLayerWindow;

class TbsFormLayerBorder : public cl::TComponent {
    CL_CLASS(TbsFormLayerBorder, cl::TComponent)
public:
    explicit TbsFormLayerBorder(cl::TComponent* owner);
    ~TbsFormLayerBorder() override;

    // Binds the skin and the form and prepares the frame pictures; a skin
    // without a layer frame leaves the border without a frame.
    void InitFrame(skincore::TbsSkinData* skin, cl::TCustomForm* form);
    bool HasFrame() const noexcept { return hasFrame_; }
    bool Visible() const noexcept { return visible_; }
    bool FullBorder() const noexcept { return hasFrame_ && data_.FullBorder; }
    const skinframe::LayerFrameData& Data() const noexcept { return data_; }
    const skinframe::LayerSizes& Sizes() const noexcept { return sizes_; }

    // The form is active: the active picture and alpha.
    bool Active() const noexcept { return active_; }
    void SetActiveFlag(bool value) noexcept { active_ = value; }
    int CurrentAlpha() const noexcept { return alpha_.Active; }
    int CurrentInActiveAlpha() const noexcept { return alpha_.Inactive; }

    // X, Y, width and height of the whole frame on the screen.
    void Show(const cl::TRect& frame);
    void Hide();
    void SetBounds(const cl::TRect& frame);
    void Update(const cl::TRect& frame);
    // The same with the frame around the form's bounds now, or given ones.
    void ShowWithForm();
    void UpdateBorder();
    void SetBoundsWithForm();
    void SetBoundsWithForm3(const cl::TRect& formBounds);
    void MoveWithForm();
    void MoveWithForm2(cl::TPoint formTopLeft);
    void SetAlphaBlend();
    void SetAlphaBlend2();
    void CheckFormAlpha(int formAlpha, bool update);
    void SetActive(bool value, bool update);
    // Shown from transparent up to its alpha in about fifteen steps.
    void ShowWithFormAnimation();
    // False once the border is gone: read after a pump of messages, in which
    // a handler may free the form or its skinning component.

    // The frame around the form's bounds now.
    cl::TRect FrameRectOfForm() const;
    cl::TRect FrameRectOf(const cl::TRect& formBounds) const;
    // The strip's picture and window; nullptr while there is none.
    const skincore::TbsBitmap* Image(skinframe::LayerWindow strip) const noexcept;
    TbsFormLayerWindow* Window(skinframe::LayerWindow strip) const noexcept;
    cl::TCustomForm* Form() const noexcept { return form_; }

    // --- following the form, as its skinning component tells the border of
    // the form's messages. Each does nothing while the border is not InUse.

    // The skin is applied to the form (nullptr: none): the border takes its
    // frame and shows or goes as it now must.
    void ApplySkin(skincore::TbsSkinData* skin, cl::TCustomForm* form);
    // The form was shown: the border comes up with it, active.
    void ShowAfterFormShow();
    // The border comes up transparent with a form about to fade in.
    void ShowForFade();
    // The form moved or sized (its window position changed).
    void FollowForm(const WINDOWPOS& pos);
    // The form's window activates or deactivates.
    void FormActivation(bool active);
    // A form whose border shows is made layered before it hides, so that it
    // and its strips disappear together.
    void LayeredWhileFormHides();
    // The main form on the task bar came back from a restore command.
    void ShowAfterRestoreCommand(UINT command, bool mainFormOnTaskBar);
    // Desktop composition changed: the blur behind the strips is made again.
    void RenewBlur();
    // A strip drags one of the form's edges now.
    bool Sizing() const noexcept { return sizing_; }
    void EndSizing() noexcept { sizing_ = false; }

    // The skin's layered border goes with the form now.
    std::function<bool()> InUse;
    // The form is maximized: a border that is not a full border goes away.
    std::function<bool()> FormMaximized;
    // Asked by the strips: the form may be sized, and within which limits.
    std::function<bool()> CanSize;
    std::function<skinframe::DragLimits()> Limits;
    // The form shows only its caption (rolled up).
    std::function<bool()> Collapsed;
    // A strip starts or ends dragging one of the form's edges.
    void SetSizing(bool value) noexcept { sizing_ = value; }
    // The caption band of a full border (not owned): the form's title and
    // buttons in the top strip.
    LayerCaptionBand* CaptionBand = nullptr;
    // A mouse button went down on a strip: the form's open menu ends, as on a
    // press on the form itself.
    std::function<void()> StripPressed;
    // The form has a constant alpha of its own: nothing blurs behind its frame.
    std::function<bool()> FormAlphaBlend;

    // The blur behind the strips, while desktop composition is on and the
    // skin has a blur mask and asks for it: each strip's region, as last
    // built; nullptr while there is none.
    const skinframe::LayerBlurRegions* BlurRegions() const noexcept { return blurApplies_ ? &blurRegions_ : nullptr; }

private:
    bool UsedNow() const { return InUse && InUse(); }
    // A maximized form shows no border of its own outside the work area;
    // restored it gets it back. True when the border went or came back.
    bool AwayWhileMaximized();
    void BuildImages(cl::TSize frame);
    void BuildTop(skincore::TbsBitmap& source, const skinframe::LayerStrips& strips);
    void BuildBottom(skincore::TbsBitmap& source, const skinframe::LayerStrips& strips);
    void BuildSide(skincore::TbsBitmap& source, const skinframe::LayerStrips& strips, bool left);
    skincore::TbsBitmap& SourceNow() noexcept;
    void CreateWindows();
    void PlaceWindows(const cl::TRect& frame, bool show);
    cl::TRect StripRect(skinframe::LayerWindow strip, const cl::TRect& frame) const;
    int AlphaNow() const noexcept;
    bool BlurApplies() const;
    void BuildBlurRegions();
    void ApplyBlur(skinframe::LayerWindow strip, void* window) const;

    cl::TCustomForm* form_ = nullptr; // not owned
    bool hasFrame_ = false;
    bool visible_ = false;
    bool active_ = true;
    skinframe::LayerFrameData data_;
    skinframe::LayerSizes sizes_;
    skinframe::LayerAlpha alpha_;
    std::unique_ptr<skincore::TbsBitmap> source_;
    std::unique_ptr<skincore::TbsBitmap> inactiveSource_;
    std::array<std::unique_ptr<skincore::TbsBitmap>, 4> images_; // by LayerWindow
    std::array<std::unique_ptr<TbsFormLayerWindow>, 4> windows_;
    cl::TRect frame_; // last shown or set
    skincore::TbsSkinData* skin_ = nullptr; // not owned
    bool aeroEnabled_ = false; // desktop composition was on when the frame was prepared
    cl::PixelBuffer blurMask_; // empty: the skin blurs nothing
    skinframe::LayerBlurRegions blurRegions_;
    bool blurApplies_ = false;
    bool sizing_ = false; // a strip drags one of the form's edges
    bool hiddenByMaximize_ = false;
};

} // namespace skinforms
