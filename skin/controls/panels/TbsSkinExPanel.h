// A captioned container that rolls up to its caption bar (vertical kind) or
// to a narrow strip (horizontal kind) and back, with a roll button and a close
// button in the bar.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/model/panels/PanelRollUp.h"
#include "skin/controls/panels/CaptionImage.h"

#include <functional>
#include <memory>

namespace cl {
class TBitmap;
class TCustomImageList;
} // namespace cl

namespace skincontrols {

class TbsSkinExPanel : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinExPanel, TbsSkinCustomControl)
public:
    static constexpr int kCloseButton = 0;
    static constexpr int kRollButton = 1;

    explicit TbsSkinExPanel(cl::TComponent* owner = nullptr);
    ~TbsSkinExPanel() override;

    bool RollState() const noexcept { return roll_.Rolled(); }
    void SetRollState(bool value);
    skinmodel::TbsExPanelRollKind RollKind() const noexcept { return roll_.Kind(); }
    void SetRollKind(skinmodel::TbsExPanelRollKind value);
    int RealHeight() const noexcept { return roll_.RealHeight(); }
    int RealWidth() const noexcept { return roll_.RealWidth(); }
    int DefaultCaptionHeight() const noexcept { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int value);
    bool ShowRollButton() const noexcept { return showRollButton_; }
    void SetShowRollButton(bool value);
    bool ShowCloseButton() const noexcept { return showCloseButton_; }
    void SetShowCloseButton(bool value);
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void SetUseSkinSize(bool value) noexcept { useSkinSize_ = value; }
    // The caption drags the panel; the right and bottom edges size it.
    bool Moveable() const noexcept { return moveable_; }
    void SetMoveable(bool value) noexcept { moveable_ = value; }
    bool Sizeable() const noexcept { return sizeable_; }
    void SetSizeable(bool value) noexcept { sizeable_ = value; }

    // An image before the caption: a strip of NumGlyphs frames (the second
    // while disabled), or the list's image while the glyph is empty.
    cl::TBitmap& Glyph() noexcept { return image_.Glyph(); }
    void SetGlyph(const cl::TBitmap& glyph);
    int NumGlyphs() const noexcept { return image_.NumGlyphs(); }
    void SetNumGlyphs(int value);
    int Spacing() const noexcept { return image_.Spacing(); }
    void SetSpacing(int value);
    cl::TCustomImageList* CaptionImageList() const noexcept { return image_.ImageList(); }
    void SetCaptionImageList(cl::TCustomImageList* value);
    int CaptionImageIndex() const noexcept { return image_.ImageIndex(); }
    void SetCaptionImageIndex(int value);

    // Hides the panel and fires OnClose.
    void Close();
    // Where a caption button lies now; empty when hidden.
    cl::TRect ButtonRect(int index);

    cl::EventHandler<void()> OnChangeRollState{u"OnChangeRollState"};
    cl::EventHandler<void()> OnClose{u"OnClose"};

    void SetBounds(int left, int top, int width, int height) override;
    void ChangeSkinData() override;
    void WndProc(cl::TMessage& message) override;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void GetSkinData() override;
    void AdjustClientRect(cl::TRect& rect) override;
    void Paint() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    struct CaptionButton {
        cl::TRect Rect;
        bool Hot = false;
        bool Pressed = false;
    };

    int RollExtent();
    bool StripLayout() const;
    // The element's own pictures size the caption and its buttons.
    bool SkinSized() const;
    // The element has a picture of the panel rolled the current way; one
    // without rolls to the default caption height and stretches its own.
    bool HasRolledPicture() const;
    // The element has pictures of its caption buttons; one without keeps the
    // default look's buttons.
    bool HasButtonPictures() const;
    void LayoutButtons();
    void LayoutDefaultButtons();
    // Without UseSkinSize: the skin's plain panel picture with the own
    // caption band in its client part, and buttons of the skin's tool button.
    bool BorrowsLooks() const;
    void LayoutBorrowedButtons();
    void PaintBorrowedLook();
    void DrawBorrowedButton(skincore::TbsBitmap& target, int index);
    static void DrawTurnedBand(skincore::TbsBitmap& picture, const skincore::TbsBitmap& band, const cl::TRect& to);
    // The caption area of the element's picture now shown, at the panel's
    // size, its buttons placed in it and taken off it.
    cl::TRect LayoutSkinnedButtons();
    cl::TRect SkinnedCaptionArea() const;
    void DrawRolledPicture(skincore::TbsBitmap& target);
    void DrawSkinnedButton(skincore::TbsBitmap& target, int index);
    void DrawSkinnedCaption(skincore::TbsBitmap& target, const cl::TRect& area);
    // The image and the text in the caption area: across in the bar, upwards
    // in the strip, where margins keeps 2 pixels off the area's bottom.
    void DrawCaptionContent(cl::TCanvas& canvas, cl::TRect area, bool margins);
    // The caption area less the room of the buttons shown.
    cl::TRect BesideButtons(cl::TRect area) const;
    // The caption area the panel is dragged by, in client coordinates.
    cl::TRect DragArea();
    int HitTest(cl::TPoint point);
    int ButtonAt(int x, int y) const;
    void HoverTest(int x, int y);
    void DrawButton(cl::TCanvas& canvas, int index);
    void ShowChildren(bool show);

    skinmodel::PanelRollUp roll_;
    bool stopCheckSize_ = false;
    int defaultCaptionHeight_ = 21;
    bool showRollButton_ = true;
    bool showCloseButton_ = true;
    bool useSkinSize_ = true;
    CaptionButton buttons_[2];
    int activeButton_ = -1;
    int captureButton_ = -1;
    bool moveable_ = false;
    bool sizeable_ = false;
    CaptionImage image_;

    // From the element.
    struct ButtonPictures {
        cl::TRect Normal, Active, Down;
    };
    cl::TRect skinRect_, rollHSkinRect_, rollVSkinRect_;
    int rollLeftOffset_ = 0, rollRightOffset_ = 0, rollTopOffset_ = 0, rollBottomOffset_ = 0;
    cl::TRect captionRect_, rollVCaptionRect_, rollHCaptionRect_;
    ButtonPictures close_, hRoll_, hRestore_, vRoll_, vRestore_;
    cl::ustring fontName_ = u"Arial";
    cl::TFontStyles fontStyle_;
    int fontHeight_ = 12;
    cl::TColor fontColor_ = 0;
    bool buttonsTransparent_ = false;
    cl::TColor buttonsTransparentColor_ = 0;
};

} // namespace skincontrols
