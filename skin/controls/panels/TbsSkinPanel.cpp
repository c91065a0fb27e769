/*
 * Draws a panel that takes its look from a skin element, or draws a plain system-coloured look
 * when FIndex() is -1, and handles its caption band with an optional check box and roll-up arrow.
 * Paint refreshes the cached element fields through GetSkinData, then picks one painting route
 * from the element, the transparency, the caption and the resize settings. The skinned caption
 * routes store the band in newCaptionRect_, which CaptionHit later tests when MouseUp toggles the
 * check or the roll-up. AdjustClientRect derives the children's area from the same settings, so a
 * setter that changes the geometry has to realign as well as repaint. The group box at the end is
 * the same panel with another element name and the caption switched on.
 */
#include "skin/controls/panels/TbsSkinPanel.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/ParentBackground.h"
#include "skin/controls/model/ClientTiling.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

#include <windows.h>
#include <algorithm>

namespace skincontrols {

namespace {

constexpr int kPanelCheckBoxSize = 14;
// Room cut from the left of the default caption for the check box: the box is 14 wide and starts
// at x 5, so it ends at 19, inside the 20 reserved.
constexpr int kPanelCheckRoom = 20;
constexpr int kPanelMarkerRoom = 10;
// The arrow itself is kPanelMarkerRoom (10) wide; the 2 extra pixels keep it off the right edge of
// the skinned band.
constexpr int kPanelSkinnedMarkerRoom = 12;
constexpr int kPanelFrameInset = 5;

} // namespace

TbsSkinPanel::TbsSkinPanel(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    // With this on, Paint may take the route that tiles only the client part. Descendants that
    // need the whole picture composed in one piece turn it off again.
    SetForcebackGround(true);
    SetSkinDataName(u"panel");
    SetBounds(Left(), Top(), 150, 150);
}

TbsSkinPanel::~TbsSkinPanel() {
    // Pairs with the image_.SetImageList(*this, ...) call in SetCaptionImageList, which hands this
    // panel to the image helper.
    image_.Unlink(*this);
}

// --- properties

void TbsSkinPanel::RepaintAndRealign() {
    // Both steps are needed: Repaint alone would redraw the band while aligned children kept their
    // old places.
    Repaint();
    Realign();
}

void TbsSkinPanel::SetBorderStyle(skinmodel::PanelBorder value) {
    borderStyle_ = value;
    if (FIndex() == -1) RepaintAndRealign();
}

void TbsSkinPanel::SetCaptionMode(bool value) {
    captionMode_ = value;
    RepaintAndRealign();
}

void TbsSkinPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    // The default caption height counts in the plain look and in the borrowed look, which is a
    // skin element with useSkinSize_ off. With an element and useSkinSize_ on, the band comes from
    // the skin, so a new value is only stored.
    const bool skinSized = FIndex() != -1 && useSkinSize_;
    if (!skinSized && captionMode_) RepaintAndRealign();
}

void TbsSkinPanel::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    RepaintAndRealign();
}

void TbsSkinPanel::SetRibbonStyle(bool value) {
    if (ribbonStyle_ == value) return;
    ribbonStyle_ = value;
    RepaintAndRealign();
}

void TbsSkinPanel::SetDefaultAlignment(cl::TAlignment value) {
    defaultAlignment_ = value;
    // Only DrawDefaultCaption reads this alignment; the skinned caption uses alignment_ from the
    // element.
    if (FIndex() == -1 && captionMode_) Repaint();
}

void TbsSkinPanel::SetCheckedMode(bool value) {
    checkedMode_ = value;
    Repaint();
}

void TbsSkinPanel::SetChecked(bool value) {
    // There is no test for an unchanged value, so OnChecked fires on each call, even with
    // checkedMode_ off. The event comes last because its handler may free the panel, and nothing
    // here touches a member after it.
    checked_ = value;
    if (checkedMode_) Repaint();
    if (autoEnabledControls_ && checkedMode_)
        for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(value);
    cl::CallOutLast(OnChecked);
}

void TbsSkinPanel::SetRollUpMode(bool value) {
    rollUpMode_ = value;
    if (FIndex() == -1 && captionMode_) Repaint();
}

void TbsSkinPanel::SetTransparentMode(bool value) {
    if (transparentMode_ == value) return;
    transparentMode_ = value;
    Repaint();
    const cl::TComponentState state = ComponentState();
    // See-through children show this panel's picture, so they must redraw when it changes. While
    // designing or loading they are left alone.
    if (!state.Contains(cl::csDesigning) && !state.Contains(cl::csLoading)) NotifyChildrenParentBackground();
}

void TbsSkinPanel::SetGlyph(const cl::TBitmap& glyph) {
    image_.SetGlyph(glyph);
    Repaint();
}

void TbsSkinPanel::SetNumGlyphs(int value) {
    image_.SetNumGlyphs(value);
    Repaint();
}

void TbsSkinPanel::SetSpacing(int value) {
    image_.SetSpacing(value);
    Repaint();
}

void TbsSkinPanel::SetCaptionImageList(cl::TCustomImageList* value) {
    image_.SetImageList(*this, value);
    Repaint();
}

void TbsSkinPanel::SetCaptionImageIndex(int value) {
    // Repaints only when the image helper returns true for the new index.
    if (image_.SetImageIndex(value)) Repaint();
}

void TbsSkinPanel::SetImagePosition(TbsImagePosition value) {
    if (imagePosition_ == value) return;
    imagePosition_ = value;
    Repaint();
}

void TbsSkinPanel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomControl::Notification(component, operation);
    // A component that is being removed may be the caption's image list; forgetting it keeps
    // image_ from drawing with a list that is gone.
    if (operation == cl::opRemove) image_.Forget(component);
}

// --- roll-up

void TbsSkinPanel::SetRollUpState(bool value) {
    // Setting the current state again does nothing and fires no event.
    if (rollUpState_ == value) return;
    cl::TSizeConstraints& c = Constraints();
    if (!rollUpMode_) {
        c.SetMaxWidth(savedMaxWidth_);
        c.SetMinWidth(savedMinWidth_);
        c.SetMaxHeight(savedMaxHeight_);
        c.SetMinHeight(savedMinHeight_);
        return;
    }
    // The limits are saved before they are cleared. A limit of 0 means no limit, and without
    // clearing, a minimum height of, say, 100 would stop the panel from shrinking to its caption.
    savedMaxWidth_ = c.MaxWidth();
    savedMinWidth_ = c.MinWidth();
    savedMaxHeight_ = c.MaxHeight();
    savedMinHeight_ = c.MinHeight();
    c.SetMaxWidth(0);
    c.SetMinWidth(0);
    c.SetMaxHeight(0);
    c.SetMinHeight(0);
    rollUpState_ = value;
    DoRollUp(value);
    // Fired last, when the height and the children are already in their new state, because the
    // handler may free the panel.
    cl::CallOutLast(OnChangeRollUpState);
}

void TbsSkinPanel::ShowChildren(bool show) {
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetVisible(show);
}

void TbsSkinPanel::DoRollUp(bool rollUp) {
    inChangingRollUp_ = true;
    // realHeight_ holds the full height while the panel is rolled up and -1 otherwise. The test
    // keeps a second roll-up from storing the rolled height as the full one, and keeps an unroll
    // from running without a height to return to.
    if (rollUp && realHeight_ == -1) {
        realHeight_ = Height();
        // Alignment stops and the children are hidden before the height shrinks, so they are not
        // squeezed into the strip that remains. Unrolling goes the other way: height first, then
        // children, then alignment.
        DisableAlign();
        ShowChildren(false);
        int rolled = defaultCaptionHeight_ + 1;
        // With a skin-sized element, what stays is everything outside the client area: a panel 150
        // high with a client area 120 high rolls up to 30. In the other looks it is the caption
        // height plus 1, so 22 gives 23.
        if (FIndex() != -1 && useSkinSize_) rolled = Height() - RealClientRect().Height();
        SetHeight(rolled);
    } else if (!rollUp && realHeight_ != -1) {
        SetHeight(realHeight_);
        realHeight_ = -1;
        ShowChildren(true);
        EnableAlign();
    }
    inChangingRollUp_ = false;
}

// --- layout

cl::TRect TbsSkinPanel::GetSkinClientRect() {
    // Runs the full panel rectangle through AdjustClientRect, so the caller gets the same area
    // that aligned children are laid out in.
    cl::TRect r = cl::Rect(0, 0, Width(), Height());
    AdjustClientRect(r);
    return r;
}

void TbsSkinPanel::AdjustClientRect(cl::TRect& rect) {
    TbsSkinCustomControl::AdjustClientRect(rect);
    skinmodel::PanelClientInput in;
    in.Inherited = rect;
    in.Border = borderStyle_;
    in.CaptionMode = captionMode_;
    in.RibbonStyle = ribbonStyle_;
    in.DefaultCaptionHeight = defaultCaptionHeight_;
    // In the designer the panel counts as having no element, so the client area follows the
    // default geometry even when a skin is loaded.
    in.HasElement = FIndex() != -1 && !ComponentState().Contains(cl::csDesigning);
    in.UseSkinSize = useSkinSize_;
    // bgPictureIndex_ is the value left by the last GetSkinData call, so the layout depends on
    // that call having run for the current skin.
    in.HasBackgroundPicture = bgPictureIndex_ != -1;
    in.ResizeMode = static_cast<int>(Binding().Sizing().Mode());
    in.NewClRect = RealClientRect();
    rect = skinmodel::PanelClientRect(in);
}

void TbsSkinPanel::SetBounds(int left, int top, int width, int height) {
    TbsSkinCustomControl::SetBounds(left, top, width, height);
    // The default look draws its border and caption from the current width and height, so a new
    // size needs a full redraw.
    if (FIndex() == -1) Repaint();
}

void TbsSkinPanel::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    // Reset before the element is looked up, so that a skin without a matching element cannot
    // leave Paint with the previous skin's picture index. The other cached fields keep their old
    // values in that case, and are meant to be read only when an element is present.
    bgPictureIndex_ = -1;
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinPanelControl>();
    if (e == nullptr) return;
    captionRect_ = e->CaptionRect;
    alignment_ = e->Alignment;
    fontName_ = e->FontName;
    fontColor_ = e->FontColor;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    bgPictureIndex_ = e->BGPictureIndex;
    checkImageRect_ = e->CheckImageRect;
    unCheckImageRect_ = e->UnCheckImageRect;
    markFrameRect_ = e->MarkFrameRect;
    frameRect_ = e->FrameRect;
    frameTextRect_ = e->FrameTextRect;
    frameLeftOffset_ = e->FrameLeftOffset;
    frameRightOffset_ = e->FrameRightOffset;
}

void TbsSkinPanel::ChangeSkinData() {
    TbsSkinCustomControl::ChangeSkinData();
    if (rollUpState_) {
        // A new skin may leave a different rolled height, so the roll-up is run again. Setting
        // realHeight_ to -1 gets past the guard in DoRollUp, which then stores the current,
        // already rolled height, say 23. Putting back the remembered value, say 150, lets a later
        // unroll restore the full size.
        const int remembered = realHeight_;
        realHeight_ = -1;
        DoRollUp(true);
        realHeight_ = remembered;
    } else {
        Realign();
    }
}

// --- painting

void TbsSkinPanel::PaintSkinTo(cl::TCanvas& canvas, int x, int y) {
    if (Width() <= 0 || Height() <= 0) return;
    // The cached element fields must be fresh before DrawLook, because this can be called without
    // a preceding Paint.
    GetSkinData();
    skincore::TbsBitmap picture;
    DrawLook(picture);
    picture.Draw(canvas.Handle(), x, y);
}

void TbsSkinPanel::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    // The order of the tests matters. Transparency wins over everything skinned, then the borrowed
    // look for a caption with its own height. A stretched element without a separate background
    // goes to the inherited painting before the client-only and picture routes are considered, so
    // its background picture is not used here.
    const bool skinned = FIndex() != -1;
    if (skinned && transparentMode_)
        PaintTransparent();
    else if (skinned && !useSkinSize_ && captionMode_)
        PaintBorrowedPanelLook();
    else if (!skinned || (!ForcebackGround() && Binding().Sizing().Cut().StretchEffect))
        TbsSkinCustomControl::Paint();
    else if (ShowsClientPartOnly() && ForcebackGround())
        PaintClientPartOnly();
    else if (bgPictureIndex_ == -1)
        TbsSkinCustomControl::Paint();
    else
        PaintBackgroundPicture();
}

namespace {

// Copies of tile on the grid, the last column and row cut at the clip.
void PanelDrawTiles(cl::TCanvas& canvas, skincore::TbsBitmap& tile, const skinmodel::TileGrid& grid) {
    const cl::CanvasState saved = canvas.Save();
    canvas.IntersectClip(grid.Clip);
    const HDC dc = canvas.Handle();
    const cl::TRect whole = cl::Rect(0, 0, tile.Width(), tile.Height());
    for (int row = 0; row < grid.Rows; ++row)
        for (int column = 0; column < grid.Columns; ++column) tile.Draw(dc, grid.Cell(column, row), whole);
}

} // namespace

bool TbsSkinPanel::ShowsClientPartOnly() const {
    // With no border, no caption and an element that resizes both ways, none of the element's
    // edges are to be seen, so its client part alone can cover the panel. Paint and DrawSkinImage
    // both rely on this test and must agree on it.
    return borderStyle_ == skinmodel::PanelBorder::None && !captionMode_ &&
           Binding().Sizing().Mode() == skinmodel::ResizeMode::BothWays;
}

// An element without a client part leaves nothing to tile: the default
// background shows instead.
void TbsSkinPanel::PaintClientPartOnly() {
    Binding().Sizing().CalcSize({Width(), Height()});
    const skinmodel::TileGrid grid =
        skinmodel::PlanClientTiling(Binding().Sizing().Cut(), cl::Rect(0, 0, Width(), Height()));
    skincore::TbsBitmap tile;
    if (grid.IsEmpty() || !Binding().CopyPiece(tile, grid.Source)) {
        Canvas().Brush().SetStyle(cl::bsSolid);
        Canvas().Brush().SetColor(cl::clBtnFace);
        Canvas().FillRect(cl::Rect(0, 0, Width(), Height()));
        return;
    }
    PanelDrawTiles(Canvas(), tile, grid);
}

// Stretched over the client rectangle, or tiled or stretched one way over
// the whole panel from (0, 0).
void TbsSkinPanel::PaintBackgroundPicture() {
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), bgPictureIndex_);
    // A missing or empty picture cannot be tiled, so the inherited painting takes over.
    if (picture == nullptr || picture->Width() <= 0 || picture->Height() <= 0) {
        TbsSkinCustomControl::Paint();
        return;
    }
    Binding().Sizing().CalcSize({Width(), Height()});
    const skinmodel::ElementCut& own = Binding().Sizing().Cut();
    // The tiling planner works on an element's client part. This cut declares the whole picture to
    // be both element and client part, so the picture becomes a single tile, while the stretch
    // settings still come from the panel's own element.
    skinmodel::ElementCut whole;
    whole.SkinRect = cl::Rect(0, 0, picture->Width(), picture->Height());
    whole.ClRect = whole.SkinRect;
    whole.StretchEffect = own.StretchEffect;
    whole.StretchType = own.StretchType;
    const bool full = own.StretchEffect && own.StretchType == skinmodel::StretchKind::Full;
    const cl::TRect area = full ? RealClientRect() : cl::Rect(0, 0, Width(), Height());
    skincore::TbsBitmap tile;
    picture->AssignTo(tile);
    PanelDrawTiles(Canvas(), tile, skinmodel::PlanClientTiling(whole, area));
}

// Hook for descendants. PaintTransparent calls it after the frame and before the picture goes to
// the screen, so what an override draws lands in the off-screen picture; TbsSkinPaintPanel fires
// its paint event from here.
void TbsSkinPanel::PaintClient(cl::TCanvas&) {}

// The parent's picture, then a thin frame (or the group frame round the
// caption) in the skin's shadow colour.
void TbsSkinPanel::PaintTransparent() {
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    cl::TCanvas& canvas = picture.Canvas();
    cl::PaintParentBackground(*this, canvas);
    // With a caption the group frame replaces the border, and borderStyle_ has no say.
    if (captionMode_) {
        DrawTransparentGroupFrame(canvas);
    } else if (borderStyle_ != skinmodel::PanelBorder::None) {
        canvas.Brush().SetStyle(cl::bsSolid);
        canvas.Brush().SetColor(SkinData()->SkinColors().FcBtnShadow);
        canvas.FrameRect(cl::Rect(0, 0, Width(), Height()));
    }
    PaintClient(canvas);
    picture.Draw(Canvas().Handle(), 0, 0);
}

namespace {

cl::TColor PanelFrameTextColor(skincore::TbsSkinData& skin) {
    // Prefers the font colour of the skin's "stdlabel" element and falls back to the skin's button
    // text colour when the skin has none.
    const auto* label = skincore::SkinControlNamed<skincore::TbsDataSkinStdLabelControl>(&skin, u"stdlabel");
    return label != nullptr ? label->FontColor : skin.SkinColors().FcBtnText;
}

void PanelHLine(cl::TCanvas& canvas, int x1, int x2, int y) {
    // Fills a rectangle one pixel high with the current brush, so the caller must set a solid
    // brush first. x2 itself is not painted.
    canvas.FillRect(cl::Rect(x1, y, x2, y + 1));
}

void PanelVLine(cl::TCanvas& canvas, int x, int y1, int y2) {
    canvas.FillRect(cl::Rect(x, y1, x + 1, y2));
}

} // namespace

// The caption sits in the frame's top line, which breaks for it.
void TbsSkinPanel::DrawTransparentGroupFrame(cl::TCanvas& canvas) {
    SetCaptionFont(canvas);
    const cl::TColor textColor = PanelFrameTextColor(*SkinData());
    const int th = canvas.TextHeight(Caption());
    // The band is the text height plus 5, and the frame's top line runs through its middle: text
    // 13 high gives a band of 18 and a line at y 9.
    const cl::TRect band = cl::Rect(kPanelFrameInset, 0, Width(), th + kPanelFrameInset);
    // Stored for CaptionHit, which makes the whole width of the band clickable and not just the
    // text.
    newCaptionRect_ = band;
    int x = kPanelFrameInset;
    if (checkedMode_) {
        const cl::TRect mark = checked_ ? checkImageRect_ : unCheckImageRect_;
        DrawElementPiece(canvas, mark, x, band.Top + band.Height() / 2 - mark.Height() / 2);
        // Measured from the panel's edge: the mark starts at 5, so a mark 13 wide ends at 18 and
        // the next item starts at 23, leaving a gap of 5.
        x = mark.Width() + 10;
    }
    if (image_.Shown()) {
        const cl::TSize image = image_.Size();
        image_.Draw(canvas, x, band.Top + band.Height() / 2 - image.cy / 2, Enabled());
        x += image.cx + 2;
    }
    canvas.Font().SetColor(textColor);
    canvas.Brush().SetStyle(cl::bsClear);
    skincore::DrawSingleLineText(canvas, Caption(), cl::Rect(x, 0, Width(), band.Bottom));
    const int t = canvas.TextWidth(Caption());
    // The line resumes 3 pixels after the text. With the roll-up arrow, which takes offsets 3 to
    // 10 after the text, it resumes at 12 instead.
    int lineStart = x + t + 3;
    if (rollUpMode_) {
        skincore::DrawArrow(canvas, cl::Rect(x + t + 3, 0, x + t + 10, band.Bottom), textColor,
                            rollUpState_ ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Up);
        lineStart = x + t + 12;
    }
    const int y = band.Height() / 2;
    // The text needed a clear brush, which would leave the line fills below without any colour.
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(SkinData()->SkinColors().FcBtnShadow);
    PanelHLine(canvas, lineStart, Width(), y);
    PanelHLine(canvas, 0, kPanelFrameInset - 1, y);
    PanelVLine(canvas, Width() - 1, y, Height());
    PanelHLine(canvas, 0, Width(), Height() - 1);
    PanelVLine(canvas, 0, y, Height());
}

// A caption band of its own height over the skin's plain panel picture. A
// skin without a "panel" element gets the default look rather than an
// unfilled bitmap.
void TbsSkinPanel::PaintBorrowedPanelLook() {
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    // The element name is switched to "panel" just long enough to compose the background. The name
    // must be restored and GetSkinData run again before anything else is read, because the caption
    // band, fonts and marks come from the panel's own element.
    const cl::ustring own = SkinDataName();
    SetSkinDataName(u"panel");
    Binding().Lookup();
    // Kept in a variable because the binding is pointed back at the panel's own element before the
    // result is tested.
    const bool hasPanel = Binding().HasElement();
    if (hasPanel) {
        Binding().Sizing().CalcSize({Width(), Height()});
        Binding().Compose(picture, Binding().Sizing().Cut().SkinRect, {Width(), Height()});
    }
    SetSkinDataName(own);
    GetSkinData();
    if (!hasPanel || FIndex() == -1) {
        DrawDefaultImage(picture);
        picture.Draw(Canvas().Handle(), 0, 0);
        return;
    }
    const cl::TRect client = RealClientRect();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinPanelControl>();
    skincore::TbsBitmap band;
    // The caption rectangle is relative to the element, so it is trimmed by 1 on each side and
    // shifted by the element's corner in the skin picture. With a caption of (2, 2, 98, 20) and an
    // element at (100, 50), the piece is (103, 53, 197, 69). It is drawn into the band's own
    // height: a caption height of 22 and a client top of 1 give 20 rows.
    if (e != nullptr && !captionRect_.IsEmpty() &&
        Binding().CopyPiece(band,
                            cl::OffsetRect(cl::InflateRect(captionRect_, -1, -1), e->SkinRect.Left, e->SkinRect.Top)))
        band.Draw(picture, cl::Bounds(client.Left, client.Top, client.Width(), defaultCaptionHeight_ - client.Top - 1),
                  cl::Rect(0, 0, band.Width(), band.Height()));
    // Must be set before DrawSkinnedCaption, which lays out the text within it. Its bottom matches
    // the band drawn above.
    newCaptionRect_ = cl::Rect(client.Left, client.Top, client.Right, defaultCaptionHeight_ - 1);
    DrawSkinnedCaption(picture.Canvas());
    picture.Draw(Canvas().Handle(), 0, 0);
}

void TbsSkinPanel::DrawDefaultImage(skincore::TbsBitmap& target) {
    TbsSkinCustomControl::DrawDefaultImage(target);
    cl::TCanvas& canvas = target.Canvas();
    cl::TRect r = cl::Rect(0, 0, Width(), Height());
    using skinmodel::PanelBorder;
    if (borderStyle_ == PanelBorder::Frame) skincore::DrawFrame3D(canvas, r, cl::clBtnShadow, cl::clBtnShadow);
    if (borderStyle_ == PanelBorder::Raised) skincore::DrawFrame3D(canvas, r, cl::clBtnHighlight, cl::clBtnShadow);
    if (borderStyle_ == PanelBorder::Lowered) skincore::DrawFrame3D(canvas, r, cl::clBtnShadow, cl::clBtnHighlight);
    if (captionMode_) DrawDefaultCaption(canvas);
}

void TbsSkinPanel::DrawDefaultCaption(cl::TCanvas& canvas) {
    const int h = defaultCaptionHeight_;
    const bool framed = borderStyle_ == skinmodel::PanelBorder::Frame;
    const int inset = framed ? 0 : 1;
    // Ribbon style puts the band at the bottom. For a panel 150 high, a caption height of 22 and
    // no frame border, it spans y 127 to 149; otherwise it spans 1 to 22.
    cl::TRect r = ribbonStyle_ ? cl::Rect(inset, Height() - h - inset, Width() - inset, Height() - inset)
                               : cl::Rect(inset, inset, Width() - inset, h);
    if (framed) {
        skincore::DrawFrame3D(canvas, r, cl::clBtnShadow, cl::clBtnShadow);
        skincore::DrawFrame3D(canvas, cl::InflateRect(r, -1, -1), cl::clBtnHighlight, cl::clBtnFace);
    } else {
        skincore::DrawFrame3D(canvas, r, cl::clBtnShadow, cl::clBtnHighlight);
        skincore::DrawFrame3D(canvas, cl::InflateRect(r, -1, -1), cl::clBtnHighlight, cl::clBtnShadow);
    }
    // From here on, r is the space left for image and text; the check box and the arrow are drawn
    // in the strips cut off on either side.
    if (checkedMode_) r.Left += kPanelCheckRoom;
    if (rollUpMode_) r.Right -= kPanelMarkerRoom;
    canvas.Font().Assign(&DefaultFont());
    const int w = CaptionRunWidth(canvas);
    const int ty = skinmodel::PanelCaptionTextTop(r, canvas.TextHeight(Caption()), 0, false);
    // Image and text are aligned as one run of width w. With r from 21 to 139 and a run of 60, the
    // run starts at 23 for left, 79 for right and 52 for centre.
    int tx = r.Left + 2;
    if (defaultAlignment_ == cl::taRightJustify) tx = r.Right - w;
    if (defaultAlignment_ == cl::taCenter) tx = r.Left + 2 + r.Width() / 2 - w / 2;
    if (checkedMode_) {
        const cl::TRect box = cl::Bounds(5, r.Top + r.Height() / 2 - 7, kPanelCheckBoxSize, kPanelCheckBoxSize);
        skincore::DrawFrame3D(canvas, box, cl::clBtnShadow, cl::clBtnShadow);
        if (checked_) skincore::DrawCheckMark(canvas, box.Left + 3, box.Top + 2, cl::clBtnText);
    }
    // The image takes the start of the run, and the text then moves right by the image's width and
    // spacing.
    const int imageX = tx;
    if (image_.Shown()) tx += image_.Size().cx + image_.Spacing();
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.TextRect(r, tx, ty, Caption());
    if (image_.Shown()) image_.Draw(canvas, imageX, r.Top + r.Height() / 2 - image_.Size().cy / 2, Enabled());
    if (rollUpMode_)
        skincore::DrawArrow(canvas, cl::Rect(r.Right, r.Top, r.Right + kPanelMarkerRoom, r.Bottom), cl::clBtnText,
                            rollUpState_ ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Up);
}

// --- caption image

int TbsSkinPanel::CaptionRunWidth(cl::TCanvas& canvas) const {
    // Text width plus the image's share of the run, so that alignment moves both together.
    return canvas.TextWidth(Caption()) + image_.GlyphRun();
}

void TbsSkinPanel::DrawElementPiece(cl::TCanvas& canvas, const cl::TRect& piece, int x, int y) {
    skincore::TbsBitmap cut;
    // A piece that cannot be copied is skipped, and the canvas keeps what it had.
    if (Binding().CopyPiece(cut, piece)) cut.Draw(canvas.Handle(), x, y);
}

void TbsSkinPanel::SetCaptionFont(cl::TCanvas& canvas) {
    ApplyElementFont(canvas, fontName_, fontHeight_, fontStyle_);
    // The colour is set after the element font has been applied. Both come from the fields cached
    // by GetSkinData.
    canvas.Font().SetColor(fontColor_);
}

void TbsSkinPanel::DrawSkinImage(skincore::TbsBitmap& target) {
    if (ShowsClientPartOnly() && !Binding().Sizing().Cut().StretchEffect) {
        DrawClientTiles(target);
        return;
    }
    TbsSkinCustomControl::DrawSkinImage(target);
    // Modes below 1 take the caption rectangle as the skin gives it; the others map it to the
    // panel's current size. With useSkinSize_ off, newCaptionRect_ is left to the route that draws
    // its own band.
    if (useSkinSize_) {
        if (static_cast<int>(Binding().Sizing().Mode()) < 1)
            newCaptionRect_ = captionRect_;
        else
            newCaptionRect_ = CalcObjectRect(captionRect_);
    }
    // Depends on the caption text and the element having a caption rectangle; captionMode_ is not
    // consulted.
    if (!Caption().empty() && !captionRect_.IsEmpty()) DrawSkinnedCaption(target.Canvas());
}

void TbsSkinPanel::DrawClientTiles(skincore::TbsBitmap& target) {
    const skinmodel::TileGrid grid =
        skinmodel::PlanClientTiling(Binding().Sizing().Cut(), cl::Rect(0, 0, Width(), Height()));
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    // With no tile to copy, the target is left as it came in.
    if (grid.IsEmpty() || picture == nullptr) return;
    const skincore::ConstSkinPixels source = skincore::ViewOf(picture->Pixels());
    const cl::TRect bounds = cl::Rect(0, 0, target.Width(), target.Height());
    for (int row = 0; row < grid.Rows; ++row)
        for (int column = 0; column < grid.Columns; ++column)
            skincore::CopyPixels(skincore::ViewOf(target), grid.Cell(column, row), source, grid.Source, bounds);
}

// Lays out the skinned caption within newCaptionRect_, which the caller must have set. The arrow's
// room comes off the right and the check mark's width plus 2 off the left, and what remains holds
// image and text.
void TbsSkinPanel::DrawSkinnedCaption(cl::TCanvas& canvas) {
    cl::TRect r = newCaptionRect_;
    if (rollUpMode_) r.Right -= kPanelSkinnedMarkerRoom;
    if (checkedMode_) {
        const cl::TRect mark = checked_ ? checkImageRect_ : unCheckImageRect_;
        if (Binding().Picture() != nullptr && !mark.IsEmpty()) {
            DrawElementPiece(canvas, mark, r.Left, r.Top + r.Height() / 2 - mark.Height() / 2);
            r.Left += mark.Width() + 2;
        }
    }
    SetCaptionFont(canvas);
    const int text = canvas.TextWidth(Caption());
    const int ty = skinmodel::PanelCaptionTextTop(r, canvas.TextHeight(Caption()), canvas.Font().Height(), true);
    const bool image = image_.Shown();
    const cl::TSize imageSize = image_.Size();
    int imageX = 0;
    int tx = 0;
    if (image && imagePosition_ == TbsImagePosition::bsipLeft) {
        // The image keeps the band's left; the text keeps its alignment but
        // never runs into the image.
        imageX = r.Left + 2;
        const int textLeft = imageX + imageSize.cx + image_.Spacing();
        // With a band from 10 to 110, an image 16 wide and a spacing of 2, the text may start at
        // 30 at the earliest. Right-aligned text 90 wide would start at 20, over the image, so it
        // is moved to 30.
        tx = textLeft;
        if (alignment_ == cl::taRightJustify) tx = std::max(textLeft, r.Right - text);
        if (alignment_ == cl::taCenter) tx = std::max(textLeft, r.Left + r.Width() / 2 - text / 2);
    } else {
        const int w = CaptionRunWidth(canvas);
        tx = r.Left;
        if (alignment_ == cl::taRightJustify) tx = r.Right - w;
        if (alignment_ == cl::taCenter) tx = r.Left + r.Width() / 2 - w / 2;
        imageX = tx;
        if (image) tx += imageSize.cx + image_.Spacing();
    }
    if (rollUpMode_) DrawRollUpMarker(canvas, r, fontColor_);
    // Must come before the text and the image: the strip lies behind them, and the call shifts tx
    // and imageX to fit its ends.
    if (!frameRect_.IsEmpty()) DrawCaptionStrip(canvas, text, tx, imageX);
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.TextRect(r, tx, ty, Caption());
    if (image) image_.Draw(canvas, imageX, r.Top + r.Height() / 2 - imageSize.cy / 2, Enabled());
}

void TbsSkinPanel::DrawRollUpMarker(cl::TCanvas& canvas, const cl::TRect& band, cl::TColor color) {
    // The caller has already taken the marker's room off the band, so the marker lies just right
    // of band.Right.
    const cl::TRect marker = cl::Rect(band.Right, band.Top, band.Right + kPanelMarkerRoom, band.Bottom);
    DrawElementPiece(canvas, markFrameRect_, marker.Left, marker.Top);
    skincore::DrawArrow(canvas, marker, color,
                        rollUpState_ ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Up);
}

void TbsSkinPanel::DrawCaptionStrip(cl::TCanvas& canvas, int textWidth, int& tx, int& imageX) {
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (picture == nullptr) return;
    // The part of the strip that does not hold text. A frame 60 wide with a text area of 40 has 20
    // fixed, so text 70 wide needs a strip of 90.
    const int fixed = frameRect_.Width() - frameTextRect_.Width();
    skincore::TbsBitmap strip;
    skincore::CreateHSkinImage(frameLeftOffset_, frameRightOffset_, strip, skincore::ViewOf(picture->Pixels()),
                               frameRect_, fixed + textWidth, frameRect_.Height(), false);
    int at = tx;
    // Keeps the text at the frame's text offset inside the strip. With an offset of 10, 20 fixed,
    // text 70 wide and right alignment at tx 200, the strip runs from 180 to 270 and the text
    // starts at 190, so the right edge stays where it was. The image moves left by the same 20 to
    // stay clear.
    if (alignment_ == cl::taLeftJustify) {
        tx += frameTextRect_.Left;
    } else if (alignment_ == cl::taRightJustify) {
        at = tx - fixed;
        tx = tx - fixed + frameTextRect_.Left;
        imageX -= fixed;
    } else {
        at = tx - frameTextRect_.Left - 2;
        imageX -= frameTextRect_.Left;
        tx -= 2;
    }
    strip.Draw(canvas.Handle(), at, captionRect_.Top);
}

// --- input and messages

bool TbsSkinPanel::CaptionHit(int x, int y) const {
    // A skinned panel tests the band stored by the last drawing, so a route that moves the caption
    // must also update newCaptionRect_. Points on the edges count as hits.
    const cl::TRect band = FIndex() != -1
                               ? newCaptionRect_
                               : cl::Rect(1, 1, const_cast<TbsSkinPanel*>(this)->Width() - 1, defaultCaptionHeight_);
    return x >= band.Left && x <= band.Right && y >= band.Top && y <= band.Bottom;
}

void TbsSkinPanel::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // One click on the band toggles both the check and the roll-up when both modes are on, the
    // check first.
    if (button == cl::mbLeft && captionMode_ && (checkedMode_ || rollUpMode_) && CaptionHit(x, y)) {
        // Each change's handler may free the panel.
        const cl::Survival alive{this};
        if (checkedMode_) SetChecked(!checked_);
        if (!alive) return;
        if (rollUpMode_) SetRollUpState(!rollUpState_);
        if (!alive) return;
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinPanel::EnabledChanged() {
    TbsSkinCustomControl::EnabledChanged();
    // The caption image is drawn according to Enabled(), so a change of state has to redraw it.
    Repaint();
}

void TbsSkinPanel::WndProc(cl::TMessage& m) {
    TbsSkinCustomControl::WndProc(m);
    switch (m.Msg) {
    case cl::CM_TEXTCHANGED:
        // Without caption mode a new text does not trigger a redraw here.
        if (captionMode_) Repaint();
        break;
    case WM_MOVE:
        CheckParentBackground();
        break;
    default:
        break;
    }
}

// A see-through panel shows a new piece of its parent, and so do its
// see-through children.
void TbsSkinPanel::CheckParentBackground() {
    if (!transparentMode_) return;
    Repaint();
    NotifyChildrenParentBackground();
}

// --- group box

TbsSkinGroupBox::TbsSkinGroupBox(cl::TComponent* owner) : TbsSkinPanel(owner) {
    // Replaces the "panel" name set by the base constructor, so the skin lookup finds the group
    // box element.
    SetSkinDataName(u"groupbox");
    SetCaptionMode(true);
}

// A client area above the caption leaves nothing for a separate background.
void TbsSkinGroupBox::GetSkinData() {
    TbsSkinPanel::GetSkinData();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinPanelControl>();
    // For example, a client area ending at 80 with a caption starting at 85 has its caption at the
    // bottom. Without an element the setting stays as it is.
    if (e != nullptr && e->Cut.ClRect.Bottom < e->CaptionRect.Top) SetForcebackGround(false);
}

} // namespace skincontrols
