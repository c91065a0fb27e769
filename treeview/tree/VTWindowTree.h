// The tree as a window: on top of the portable model it paints itself, shows
// hints, takes keyboard and mouse input, edits cells in place and moves nodes
// through the clipboard and drag and drop. Windows only: the model beneath is
// tested natively, this half under Wine. Each area keeps its members in its
// own section below and its code in its own folder (paint/, hints/,
// keyboard/, mouse/, edit/, transfer/); the window procedure offers every
// message to the areas in turn.
#pragma once

#include "classlib/gui/graphics/Bitmap.h"
#include "classlib/gui/graphics/Picture.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/forms/HintWindow.h"
#include "treeview/core/BaseVTree.h"
#include "treeview/hints/VTHintData.h"
#include "treeview/paint/VTPaintInfo.h"
#include "treeview/shared/VTreeGlobals.h"

namespace cl {
class TCanvas;
}

class TVTWindowTree;

// ===== painting events (paint/) =====
using TVTBeforeItemEraseEvent = std::function<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node,
                                                   const cl::TRect& itemRect, TColor& color,
                                                   TItemEraseAction& eraseAction)>;
using TVTAfterItemEraseEvent =
    std::function<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect)>;
using TVTBeforeItemPaintEvent = std::function<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node,
                                                   const cl::TRect& itemRect, bool& customDraw)>;
using TVTAfterItemPaintEvent = TVTAfterItemEraseEvent;
using TVTBeforeCellPaintEvent =
    std::function<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node, TColumnIndex column,
                       TVTCellPaintMode mode, const cl::TRect& cellRect, cl::TRect& contentRect)>;
using TVTAfterCellPaintEvent = std::function<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node,
                                                  TColumnIndex column, const cl::TRect& cellRect)>;
using TVTPaintEvent = std::function<void(TBaseVTree& sender, cl::TCanvas& canvas)>;
using TVTBackgroundPaintEvent =
    std::function<void(TBaseVTree& sender, cl::TCanvas& canvas, const cl::TRect& r, bool& handled)>;
using TVTGetImageEvent = std::function<void(TBaseVTree& sender, PVNode node, TVTImageKind kind,
                                            TColumnIndex column, bool& ghosted, int& imageIndex)>;
using TVTGetImageExEvent =
    std::function<void(TBaseVTree& sender, PVNode node, TVTImageKind kind, TColumnIndex column, bool& ghosted,
                       int& imageIndex, cl::TCustomImageList*& imageList)>;
// The handler points bits at eight pattern rows that live as long as the tree.
using TVTGetLineStyleEvent = std::function<void(TBaseVTree& sender, const TVTLinePattern*& bits)>;
using TVTGetCellIsEmptyEvent =
    std::function<void(TBaseVTree& sender, PVNode node, TColumnIndex column, bool& isEmpty)>;
// ===== end of painting events =====

class TVTWindowTree : public TBaseVTree {
public:
    TVTWindowTree();
    explicit TVTWindowTree(const Factories& factories);
    ~TVTWindowTree() override;

    void WndProc(cl::TMessage& message) override;

    // ===== painting (paint/) =====
    // Draws the part window of the tree (tree coordinates: x from the left of
    // the content, y from the top of the first row) onto target with its
    // top-left corner at targetPoint. A call made while one runs does nothing.
    void PaintTree(cl::TCanvas& target, const cl::TRect& window, cl::TPoint targetPoint,
                   TVTInternalPaintOptions options, cl::TPixelFormat pixelFormat = cl::pfDevice);
    // The text and its rectangle are the text tree's; the base paints none.
    virtual void PaintNodeContent(TVTPaintInfo&) {}

    TVTButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TVTButtonStyle value);
    TVTButtonFillMode ButtonFillMode() const { return buttonFillMode_; }
    void SetButtonFillMode(TVTButtonFillMode value);
    TVTLineStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(TVTLineStyle value);
    TVTLineMode LineMode() const { return lineMode_; }
    void SetLineMode(TVTLineMode value);
    TVTDrawSelectionMode DrawSelectionMode() const { return drawSelectionMode_; }
    void SetDrawSelectionMode(TVTDrawSelectionMode value) { drawSelectionMode_ = value; }
    std::uint32_t SelectionCurveRadius() const { return selectionCurveRadius_; }
    void SetSelectionCurveRadius(std::uint32_t value);
    std::uint8_t SelectionBlendFactor() const { return selectionBlendFactor_; }
    void SetSelectionBlendFactor(std::uint8_t value) { selectionBlendFactor_ = value; }
    TVTNodeAlignment NodeAlignment() const { return nodeAlignment_; }
    void SetNodeAlignment(TVTNodeAlignment value);
    // The main column's alignment when there are no columns.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    // The picture is the tree's own; setting copies the other's contents.
    cl::TPicture& Background() { return background_; }
    void SetBackground(const cl::TPicture& value);
    int BackgroundOffsetX() const { return backgroundOffsetX_; }
    void SetBackgroundOffsetX(int value);
    int BackgroundOffsetY() const { return backgroundOffsetY_; }
    void SetBackgroundOffsetY(int value);
    TCheckImageKind CheckImageKind() const { return checkImageKind_; }
    void SetCheckImageKind(TCheckImageKind value);
    // The check list in use: a shared list of the kind, or CustomCheckImages.
    cl::TCustomImageList* CheckImages() const;

    virtual int CheckImageIndex(PVNode node, TCheckType checkType, TCheckState checkState, bool enabled);
    virtual cl::TCustomImageList* CheckImagesOfKind(TCheckImageKind kind);
    virtual bool NodeHasImage(PVNode node, TVTImageKind kind, TColumnIndex column);
    // The room the application takes around a cell's content, as the
    // cell-paint event answers when asked to measure only.
    virtual void DoGetCellContentMargin(PVNode node, TColumnIndex column, cl::TPoint& margin, cl::TCanvas* canvas,
                                        TVTCellContentMarginType marginType);
    // The lines of each level of a row; answers the number of selected
    // ancestors.
    int BuildLineImage(PVNode node, TLineImage& lineImage);
    // The button bitmaps and the line brush as the settings want them now.
    void PrepareButtonBitmaps(bool needButtons, bool needLines);
    const cl::TBitmap& PlusBitmap() const { return plusBM_; }
    const cl::TBitmap& MinusBitmap() const { return minusBM_; }
    // Where a drag over the drop target would drop, and the rubber band's
    // rectangle in tree coordinates; the mouse and drag code set them, the
    // paint shows them.
    TDropMode LastDropMode() const { return lastDropMode_; }
    void SetLastDropMode(TDropMode value) { lastDropMode_ = value; }
    const cl::TRect& NewSelRect() const { return newSelRect_; }
    void SetNewSelRect(const cl::TRect& value) { newSelRect_ = value; }

    TVTBeforeItemEraseEvent OnBeforeItemErase;
    TVTAfterItemEraseEvent OnAfterItemErase;
    TVTBeforeItemPaintEvent OnBeforeItemPaint;
    TVTAfterItemPaintEvent OnAfterItemPaint;
    TVTBeforeCellPaintEvent OnBeforeCellPaint;
    TVTAfterCellPaintEvent OnAfterCellPaint;
    TVTPaintEvent OnBeforePaint;
    TVTPaintEvent OnAfterPaint;
    TVTBackgroundPaintEvent OnPaintBackground;
    TVTGetImageEvent OnGetImageIndex;
    TVTGetImageExEvent OnGetImageIndexEx;
    TVTGetLineStyleEvent OnGetLineStyle;
    TVTGetCellIsEmptyEvent OnGetCellIsEmpty;
    // ===== end of painting =====

    // ===== hints (hints/) =====
    TVTHintMode HintMode() const { return hintMode_; }
    void SetHintMode(TVTHintMode value) { hintMode_ = value; }
    THintAnimationType HintAnimation() const { return hintAnimation_; }
    void SetHintAnimation(THintAnimationType value) { hintAnimation_ = value; }
    // Milliseconds of a slide; a fade takes twice as long.
    std::uint32_t HintAnimationDuration() const { return hintAnimationDuration_; }
    void SetHintAnimationDuration(std::uint32_t value) { hintAnimationDuration_ = value; }
    // The system's default resolved; no fade without MMX.
    virtual THintAnimationType EffectiveHintAnimation();
    // The texts a hint or tooltip shows; the base gives the control's Hint.
    virtual cl::ustring NodeHintText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle);
    virtual cl::ustring NodeTooltipText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle);
    // Makes the hint windows of this tree.
    virtual cl::THintWindowClass HintWindowClass();
    // The client rectangle in which the last granted hint stays valid.
    const cl::TRect& LastHintRect() const { return lastHintRect_; }
    const TVTHintData& HintData() const { return hintData_; }
    // ===== end of hints =====

    // ===== keyboard, focus and search (keyboard/) =====
    // ===== end of keyboard =====

    // ===== mouse, wheel and panning (mouse/) =====
    // ===== end of mouse =====

    // ===== editing (edit/) =====
    // ===== end of editing =====

    // ===== clipboard and drag and drop (transfer/) =====
    // ===== end of transfer =====

protected:
    // Each area answers the messages it handles: true when the message is
    // done with and must not reach the control base.
    bool PaintMessage(cl::TMessage& message);
    bool HintMessage(cl::TMessage& message);
    bool KeyboardMessage(cl::TMessage& message);
    bool MouseMessage(cl::TMessage& message);
    bool EditMessage(cl::TMessage& message);
    bool TransferMessage(cl::TMessage& message);

    // ===== painting: protected (paint/) =====
    void Paint() override;
    virtual void AdjustCellPaintRect(TVTPaintInfo& paintInfo, TColumnIndex& nextColumn);
    virtual void PaintCellBackground(TVTPaintInfo& paintInfo, int windowOrgX, int maxWidth);
    virtual void DrawCheckImage(TVTPaintInfo& paintInfo);
    virtual void DrawNodeImage(TVTPaintInfo& paintInfo, TVTImageInfoIndex slot, bool doOverlay);
    virtual void DrawExpandButton(cl::TCanvas& canvas, PVNode node, bool rightToLeft, int buttonTop, int buttonX,
                                  const cl::TRect& cellRect, TColumnIndex column);
    virtual void DrawTreeLines(TVTPaintInfo& paintInfo, int vAlign, const TLineImage& lineImage, int levels);
    virtual void PaintDropMark(cl::TCanvas& canvas, PVNode node, const cl::TRect& r);
    virtual void DrawRubberBand(cl::TCanvas& canvas, int windowOrgX, const cl::TRect& visibleRect,
                                const cl::TRect& selectionRect);
    virtual void DrawDottedHorizontalLine(cl::TCanvas& canvas, int left, int y, int right, TColor color);
    virtual void DrawDottedVerticalLine(cl::TCanvas& canvas, int top, int x, int bottom, TColor color);
    virtual void PaintBevelBorder(HDC dc);
    virtual void FetchImageIndex(TVTPaintInfo& paintInfo, TVTImageKind kind, cl::TCustomImageList* defaultImages,
                                 TVTImageInfoIndex slot);

    virtual void DoBeforeItemErase(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect, TColor& color,
                                   TItemEraseAction& eraseAction);
    virtual void DoAfterItemErase(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect);
    virtual bool DoBeforeItemPaint(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect);
    virtual void DoAfterItemPaint(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect);
    virtual void DoBeforeCellPaint(cl::TCanvas& canvas, PVNode node, TColumnIndex column, TVTCellPaintMode mode,
                                   const cl::TRect& cellRect, cl::TRect& contentRect);
    virtual void DoAfterCellPaint(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::TRect& cellRect);
    virtual void DoBeforePaint(cl::TCanvas& canvas);
    virtual void DoAfterPaint(cl::TCanvas& canvas);
    virtual bool DoPaintBackground(cl::TCanvas& canvas, const cl::TRect& r);
    virtual cl::TCustomImageList* DoGetImageIndex(PVNode node, TVTImageKind kind, TColumnIndex column, bool& ghosted,
                                                  int& imageIndex);
    virtual void DoGetLineStyle(const TVTLinePattern*& bits);
    virtual bool DoGetCellIsEmpty(PVNode node, TColumnIndex column);

    // Lets a paint event change the canvas font and the tree find out.
    virtual void HookFontChange(cl::TCanvas& canvas);
    virtual void UnhookFontChange(cl::TCanvas& canvas);
    virtual void FontChangedHook();
    bool FontChanged() const { return fontChanged_; }
    void SetFontChanged(bool value) { fontChanged_ = value; }
    static void ClipCanvasToArea(cl::TCanvas& canvas, const cl::TRect& clipRect, HRGN visibleRegion);
    int CellImagesWidth(PVNode node, TColumnIndex column, bool indented) override;
    void ApplyCellContentMargin(PVNode node, TColumnIndex column, cl::TRect& rect) override;
    int CellContentMarginWidth(PVNode node, TColumnIndex column) override;
    // The selection colours as the focus picks them.
    TColor SelectionColor() const;
    TColor SelectionBorderColor() const;
    // ===== end of painting: protected =====

    // ===== hints: protected (hints/) =====
    void HandleHintShow(cl::THintInfo& info, cl::TMessage& message);
    void HandleHintShowPause(cl::TMessage& message);
    // ===== end of hints: protected =====

    // ===== keyboard: protected (keyboard/) =====
    // ===== end of keyboard: protected =====

    // ===== mouse: protected (mouse/) =====
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
    // ===== end of editing: protected =====

    // ===== transfer: protected (transfer/) =====
    // ===== end of transfer: protected =====

private:
    // ===== painting: private (paint/) =====
    struct RowPainter;
    struct ButtonKey {
        bool Themed = false;
        bool Explorer = false;
        TVTButtonStyle Style = bsRectangle;
        TVTButtonFillMode FillMode = fmTreeColor;
        TColor TreeColor = 0;
        TColor FontColor = 0;
        TColor LineColor = 0;
        TColor FillColor = 0;
        bool operator==(const ButtonKey&) const = default;
    };
    bool PaintWindowMessage(const cl::TMessage& message);
    void HandlePrintClient(cl::TMessage& message);
    void HandleNcPaint(cl::TMessage& message);
    void EraseRow(TVTPaintInfo& paintInfo, bool useBackground, const cl::TRect& r, int rowTop);
    void PaintEmptyArea(cl::TCanvas& canvas, const cl::TRect& area, TColumnIndex firstColumn,
                        TVTInternalPaintOptions options, bool useBackground, int areaTop);
    void PaintBackgroundPicture(cl::TCanvas& canvas, const cl::TRect& r, cl::TPoint offset);
    void ComputeVerticalAlignments(PVNode node, bool showImages, bool showStateImages, int& vAlign, int& buttonTop);
    void PlaceImage(TVTPaintInfo& paintInfo, TVTImageInfoIndex slot, bool rightToLeft, int vAlign);
    void ShiftByIndent(TVTPaintInfo& paintInfo, int levels);
    void DrawLineElement(TVTPaintInfo& paintInfo, int x, bool reverse, TVTLineType lineType, int vAlign,
                         int height, int y, TColor color);
    void DrawSelectionShape(cl::TCanvas& canvas, cl::TRect r, int windowOrgX, int maxWidth, TColor fill,
                            TColor border);
    bool ExplorerThemeActive() const;
    ButtonKey CurrentButtonKey() const;
    void EnsurePaintResources();
    void FillButtonBitmap(cl::TBitmap& bitmap, bool plus, int size, const ButtonKey& key);
    cl::TRect BorderInsets();
    int ButtonX(int levels) const;

    TVTButtonStyle buttonStyle_ = bsRectangle;
    TVTButtonFillMode buttonFillMode_ = fmTreeColor;
    TVTLineStyle lineStyle_ = lsDotted;
    TVTLineMode lineMode_ = lmNormal;
    TVTDrawSelectionMode drawSelectionMode_ = smDottedRectangle;
    std::uint32_t selectionCurveRadius_ = 0;
    std::uint8_t selectionBlendFactor_ = 128;
    TVTNodeAlignment nodeAlignment_ = naProportional;
    TAlignment alignment_ = taLeftJustify;
    cl::TPicture background_;
    int backgroundOffsetX_ = 0;
    int backgroundOffsetY_ = 0;
    TCheckImageKind checkImageKind_ = ckSystemDefault;
    cl::TBitmap plusBM_;
    cl::TBitmap minusBM_;
    cl::TBitmap hotPlusBM_;
    cl::TBitmap hotMinusBM_;
    cl::UniqueBrush dottedBrush_;
    ButtonKey buttonKey_;
    bool buttonsValid_ = false;
    bool linesValid_ = false;
    cl::TRect updateRect_;
    TDropMode lastDropMode_ = dmNowhere;
    cl::TRect newSelRect_;
    cl::ChangeEvent oldFontChange_;
    bool fontHooked_ = false;
    bool fontChanged_ = false;
    // ===== end of painting: private =====

    // ===== hints: private (hints/) =====
    bool HintShowAllowed(PVNode hitNode);
    bool HintRefused();
    bool HeaderHint(cl::THintInfo& info, cl::TRect& cursorRect);
    bool NodeHint(cl::THintInfo& info, const THitInfo& hit, cl::TRect& cursorRect);
    bool TooltipOverText(cl::THintInfo& info, const THitInfo& hit, int cellLeft, int cellRight,
                         cl::TRect& cursorRect);
    void CellBounds(const THitInfo& hit, int& left, int& right);

    TVTHintMode hintMode_ = hmDefault;
    THintAnimationType hintAnimation_ = hatSystemDefault;
    std::uint32_t hintAnimationDuration_ = 200;
    TVTHintData hintData_;
    cl::TRect lastHintRect_;
    // ===== end of hints: private =====

    // ===== keyboard: private (keyboard/) =====
    // ===== end of keyboard: private =====

    // ===== mouse: private (mouse/) =====
    // ===== end of mouse: private =====

    // ===== editing: private (edit/) =====
    // ===== end of editing: private =====

    // ===== transfer: private (transfer/) =====
    // ===== end of transfer: private =====
};
