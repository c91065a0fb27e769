// The skinned container: one element ("panel") behind its children, and
// optionally a caption band with a text, a check box that enables and
// disables the children, and a marker that rolls the panel up to its band.
// The group box is a panel in caption mode on the element "groupbox".
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/model/panels/PanelLayout.h"
#include "skin/controls/panels/CaptionImage.h"

#include <functional>
#include <memory>

namespace cl {
class TBitmap;
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace skincontrols {

// Where a skinned caption puts its image: before the text as one run, or at
// the band's left with the text keeping its alignment beside it.
enum class TbsImagePosition { bsipDefault, bsipLeft };

class TbsSkinPanel : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinPanel, TbsSkinCustomControl)
public:
    explicit TbsSkinPanel(cl::TComponent* owner = nullptr);
    ~TbsSkinPanel() override;

    skinmodel::PanelBorder BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(skinmodel::PanelBorder value);
    bool CaptionMode() const noexcept { return captionMode_; }
    void SetCaptionMode(bool value);
    int DefaultCaptionHeight() const noexcept { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int value);
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void SetUseSkinSize(bool value);
    bool RibbonStyle() const noexcept { return ribbonStyle_; }
    void SetRibbonStyle(bool value);
    cl::TAlignment DefaultAlignment() const noexcept { return defaultAlignment_; }
    void SetDefaultAlignment(cl::TAlignment value);

    bool CheckedMode() const noexcept { return checkedMode_; }
    void SetCheckedMode(bool value);
    bool Checked() const noexcept { return checked_; }
    // Every assignment fires OnChecked, also one that changes nothing.
    void SetChecked(bool value);
    bool AutoEnabledControls() const noexcept { return autoEnabledControls_; }
    void SetAutoEnabledControls(bool value) noexcept { autoEnabledControls_ = value; }

    bool RollUpMode() const noexcept { return rollUpMode_; }
    void SetRollUpMode(bool value);
    bool RollUpState() const noexcept { return rollUpState_; }
    void SetRollUpState(bool value);
    // The height before rolling up; -1 while unrolled.
    int RealHeight() const noexcept { return realHeight_; }

    // With a skin, the parent's picture shows behind the panel: a thin frame
    // without caption, a group frame round the caption text with one.
    bool TransparentMode() const noexcept { return transparentMode_; }
    void SetTransparentMode(bool value);

    // A strip of NumGlyphs frames (the second one shown while disabled)
    // before the caption text; the image list's image takes its place while
    // the glyph is empty.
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
    TbsImagePosition ImagePosition() const noexcept { return imagePosition_; }
    void SetImagePosition(TbsImagePosition value);

    // (0, 0, Width, Height) passed through AdjustClientRect.
    cl::TRect GetSkinClientRect();
    // The panel's look, from its element or the default look, drawn onto
    // canvas with the panel's top-left at (x, y).
    void PaintSkinTo(cl::TCanvas& canvas, int x, int y);

    cl::EventHandler<void()> OnChecked{u"OnChecked"};
    cl::EventHandler<void()> OnChangeRollUpState{u"OnChangeRollUpState"};

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(cl::TMessage& message) override;

protected:
    void EnabledChanged() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void CheckParentBackground() override;
    // Draws into the picture of a see-through panel before it reaches the
    // screen; the panel itself adds nothing.
    virtual void PaintClient(cl::TCanvas& canvas);
    void AdjustClientRect(cl::TRect& rect) override;
    void GetSkinData() override;
    void Paint() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;

private:
    void RepaintAndRealign();
    void DoRollUp(bool rollUp);
    void DrawDefaultCaption(cl::TCanvas& canvas);
    void DrawSkinnedCaption(cl::TCanvas& canvas);
    void PaintBorrowedPanelLook();
    void PaintTransparent();
    // Only the element's client part, tiled or stretched from (0, 0): a
    // borderless panel without caption on a stretching element.
    bool ShowsClientPartOnly() const;
    void PaintClientPartOnly();
    // The skin's background picture alone, in place of the element.
    void PaintBackgroundPicture();
    void DrawClientTiles(skincore::TbsBitmap& target);
    // The element's strip behind the caption text, stretched to the text;
    // moves the text (and image) onto its text part.
    void DrawCaptionStrip(cl::TCanvas& canvas, int textWidth, int& tx, int& imageX);
    void DrawRollUpMarker(cl::TCanvas& canvas, const cl::TRect& band, cl::TColor color);
    void DrawTransparentGroupFrame(cl::TCanvas& canvas);
    void SetCaptionFont(cl::TCanvas& canvas);
    // Copies a piece of the element's picture to (x, y).
    void DrawElementPiece(cl::TCanvas& canvas, const cl::TRect& piece, int x, int y);
    // Width the caption text and glyph share when centring or right-aligning.
    int CaptionRunWidth(cl::TCanvas& canvas) const;
    bool CaptionHit(int x, int y) const;
    void ShowChildren(bool show);

    skinmodel::PanelBorder borderStyle_ = skinmodel::PanelBorder::Frame;
    bool captionMode_ = false;
    int defaultCaptionHeight_ = 22;
    bool useSkinSize_ = true;
    bool ribbonStyle_ = false;
    cl::TAlignment defaultAlignment_ = cl::taLeftJustify;
    bool checkedMode_ = false;
    bool checked_ = false;
    bool autoEnabledControls_ = true;
    bool rollUpMode_ = false;
    bool rollUpState_ = false;
    bool inChangingRollUp_ = false;
    int realHeight_ = -1;
    int savedMinWidth_ = 0, savedMaxWidth_ = 0, savedMinHeight_ = 0, savedMaxHeight_ = 0;
    bool transparentMode_ = false;
    CaptionImage image_;
    TbsImagePosition imagePosition_ = TbsImagePosition::bsipDefault;

    // From the element.
    cl::TRect captionRect_;
    cl::TRect newCaptionRect_;
    cl::TRect checkImageRect_;
    cl::TRect unCheckImageRect_;
    cl::TRect markFrameRect_;
    cl::TRect frameRect_;
    cl::TRect frameTextRect_;
    int frameLeftOffset_ = 0;
    int frameRightOffset_ = 0;
    cl::TAlignment alignment_ = cl::taCenter;
    cl::ustring fontName_ = u"Arial";
    cl::TFontStyles fontStyle_;
    int fontHeight_ = 12;
    cl::TColor fontColor_ = 0;
    int bgPictureIndex_ = -1;
};

// A panel in caption mode on the element "groupbox": the frame around a
// group of options.
class TbsSkinGroupBox : public TbsSkinPanel {
    CL_CLASS(TbsSkinGroupBox, TbsSkinPanel)
public:
    explicit TbsSkinGroupBox(cl::TComponent* owner = nullptr);

protected:
    void GetSkinData() override;
};

} // namespace skincontrols
