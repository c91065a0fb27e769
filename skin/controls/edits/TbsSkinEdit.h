// The skinned single-line edit: its frame (the non-client area) is drawn from
// the skin's "edit" element (or "buttonedit"), a strip of the control's width
// in the normal or active state, and it can carry an edit button at its
// right edge and two image buttons at the ends of its text area. The text
// area shows the skin's client picture behind transparent text. Without a skin, or when the element found under the
// name is no edit element, it draws the default look: a two-pixel frame and a flat button.
#pragma once

#include "classlib/gui/graphics/ImageListReference.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/edits/LinkedTextFont.h"
#include "skin/controls/edits/TbsCustomEdit.h"

#include <memory>
#include <optional>

namespace cl {
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinEditControl;
} // namespace skincore

namespace skincontrols {

class TbsSkinEdit : public TbsCustomEdit, public SkinChangeListener {
    CL_CLASS(TbsSkinEdit, TbsCustomEdit)
public:
    // Non-client hit codes of the edit button and the rest of the frame.
    static constexpr LRESULT kHitButton = 6;
    static constexpr LRESULT kHitFrame = 7;
    // Hit codes of the image buttons at the left and right of the text area.
    static constexpr LRESULT kHitLeftImage = 104;
    static constexpr LRESULT kHitRightImage = 105;

    explicit TbsSkinEdit(cl::TComponent* owner = nullptr);
    ~TbsSkinEdit() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return binding_.SkinData(); }
    // Not owned; a skin that is not empty is applied at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value);
    // The element's index in the skin's list; -1 while the default look shows.
    int FIndex() const noexcept { return binding_.Index(); }
    bool ButtonMode() const noexcept { return buttonMode_; }
    void SetButtonMode(bool value);
    // Where the text sits in its area; a change re-creates the window.
    cl::TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(cl::TAlignment value);
    // On: the skin decides the font and the height.
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value);
    cl::TColor DefaultColor() const noexcept { return defaultColor_; }
    void SetDefaultColor(cl::TColor value);
    // The font without an element, and with one when UseSkinFont is off:
    // Arial, height 14, black. A change reaches Font at once without an element.
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    void SetDefaultFont(const cl::TFont& value) { defaultFont_->Assign(value); }
    // The size without an element, when above 0; 0 leaves the size alone.
    int DefaultWidth() const noexcept { return defaultWidth_; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const noexcept { return defaultHeight_; }
    void SetDefaultHeight(int value);

    // The images of the image buttons and of the edit button; not owned.
    cl::TCustomImageList* Images() const noexcept { return images_.Get(); }
    void SetImages(cl::TCustomImageList* value);
    // A negative normal index leaves the image button out; the hot and down
    // pictures fall back to the normal one when their index is not valid.
    void SetLeftImageIndex(int value);
    void SetLeftImageHotIndex(int value) noexcept { left_.HotIndex = value; }
    void SetLeftImageDownIndex(int value) noexcept { left_.DownIndex = value; }
    void SetRightImageIndex(int value);
    void SetRightImageHotIndex(int value) noexcept { right_.HotIndex = value; }
    void SetRightImageDownIndex(int value) noexcept { right_.DownIndex = value; }
    // Drawn centred on the edit button.
    void SetButtonImageIndex(int value);
    // The image buttons in client coordinates; empty when not shown.
    cl::TRect LeftImageRect() const noexcept { return left_.R; }
    cl::TRect RightImageRect() const noexcept { return right_.R; }

    cl::TNotifyEvent OnButtonClick{u"OnButtonClick"};
    cl::TNotifyEvent OnLeftButtonClick{u"OnLeftButtonClick"};
    cl::TNotifyEvent OnRightButtonClick{u"OnRightButtonClick"};
    cl::TNotifyEvent OnMouseEnter{u"OnMouseEnter"};

    void BeforeChangeSkinData() override { binding_.Forget(); }
    // Applies the skin: looks the element up, sets the font and the height.
    void ChangeSkinData() override;
    // The element drawn from; none for the default look.
    const skincore::TbsDataSkinEditControl* Element() const;
    // The text area and the edit button in window coordinates.
    cl::TRect EditRect();
    cl::TRect ButtonRect();
    // The whole control in its normal state, with text in place of its own,
    // drawn into canvas at x, y: a picture of the field as it would look.
    void PaintSkinTo(cl::TCanvas& canvas, int x, int y, const cl::ustring& text);

    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(cl::TMessage& message) override;

protected:
    void FocusChanged(bool focused) override;
    void CreateParams(cl::TCreateParams& params) override;
    void CreateHandleDone() override;
    // A skin freed before the edit is let go: the edit goes back to its default look.
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    // The skin's client picture (or the default colour) and the image buttons.
    void DrawTextBackground(HDC dc) override;

private:
    struct ImageButton {
        cl::TRect R;
        bool MouseIn = false;
        bool Down = false;
        int Index = -1;
        int HotIndex = -1;
        int DownIndex = -1;
    };

    void CalcEditRects();
    // Places the image buttons in the client area; with setEditRect the text's
    // formatting rectangle leaves them free.
    void CalcImageButtons(bool setEditRect);
    void DrawEditBackground(skincore::TbsBitmap& target);
    void DrawImageButtons(cl::TCanvas& canvas);
    void DrawImageButton(cl::TCanvas& canvas, const ImageButton& button);
    void DrawButtonImage(cl::TCanvas& canvas);
    bool ImageValid(int index) const;
    // The image button's hit code at a client point; 0 for none.
    LRESULT ImageHitTest(cl::TPoint client);
    void SetImageMouseIn(ImageButton& button, bool value);
    bool HandleImageButtonDown(cl::TMessage& m);
    bool HandleImageButtonUp(cl::TMessage& m);
    void HandleSize(cl::TMessage& m);
    void HandleNcCalcSize(cl::TMessage& m);
    void HandleNcPaint(cl::TMessage& m);
    void HandleNcHitTest(cl::TMessage& m);
    void HandleNcButtonDown(cl::TMessage& m);
    void HandleNcButtonUp(cl::TMessage& m);
    void HandleNcMouseMove(cl::TMessage& m);
    void HandlePaintSkinToDc(cl::TMessage& m);
    void HandlePaintFrameToDc(cl::TMessage& m);
    void PaintDisabledText(HDC dc);
    // The whole window picture, into dc at (0,0).
    void PaintFrame(HDC dc);
    void DrawFramePicture(skincore::TbsBitmap& picture, bool active);
    void DrawDefaultFrame(skincore::TbsBitmap& target);
    // active: the hot or focused picture where the skin has one.
    void DrawSkinFrame(skincore::TbsBitmap& target, const skincore::TbsDataSkinEditControl& e, bool active);
    // text in the text area less the image buttons, as the alignment places it.
    void DrawPaintedText(cl::TCanvas& canvas, const cl::ustring& text);
    void RepaintFrame();
    bool Active() const;
    void ApplyFontColor();
    void DefaultFontChanged();
    void FontChanged();
    // The window shows its text in Font, or in Font's linked face while the
    // text has letters Font's face lacks.
    void ShowTextInLinkedFace();
    int CalcEditHeight();
    void AdjustEditHeight();

    SkinElementBinding binding_;
    std::unique_ptr<cl::TFont> defaultFont_;
    LinkedTextFont textFont_;
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    // The font's line on the screen, measured at the first need after a change.
    std::optional<int> lineHeight_;
    bool buttonMode_ = false;
    cl::TAlignment alignment_ = cl::taLeftJustify;
    bool useSkinFont_ = true;
    cl::TColor defaultColor_ = cl::clWindow;
    cl::TRect editRect_;
    cl::TRect buttonRect_;
    bool buttonDown_ = false;
    bool buttonActive_ = false;
    bool mouseIn_ = false;
    cl::ImageListReference images_{*this};
    ImageButton left_;
    ImageButton right_;
    int buttonImageIndex_ = -1;
};

} // namespace skincontrols
