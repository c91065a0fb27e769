// The tree as a window: on top of the portable model it paints itself, shows
// hints, takes keyboard and mouse input, edits cells in place and moves nodes
// through the clipboard and drag and drop. Windows only: the model beneath is
// tested natively, this half under Wine. Each area keeps its members in its
// own section below and its code in its own folder (paint/, hints/,
// keyboard/, mouse/, edit/, transfer/); the window procedure offers every
// message to the areas in turn.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "classlib/gui/forms/HintWindow.h"
#include "treeview/core/BaseVTree.h"
#include "treeview/hints/VTHintData.h"
#include "treeview/paint/VTPaintInfo.h"
#include "classlib/gui/ole/DropTargetRegistration.h"
#include "treeview/transfer/ClipboardFormats.h"
#include "treeview/transfer/VTComReference.h"
#include "treeview/transfer/VTLiveTrees.h"
#include "treeview/transfer/VTDragManager.h"
#include "treeview/transfer/VTTransferTypes.h"

namespace cl {
class TCanvas;
class TBitmap;
class TPrinter;
}

class TVTWindowTree : public TBaseVTree {
public:
    TVTWindowTree();
    explicit TVTWindowTree(const Factories& factories);
    ~TVTWindowTree() override;

    void WndProc(cl::TMessage& message) override;

    // ===== painting (paint/) =====
    // The text and its rectangle are the text tree's; the base paints none.
    virtual void PaintNodeContent(TVTPaintInfo&) {}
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
    // The selection onto the clipboard, marked for a copy or a cut that the
    // next paste completes.
    virtual void CopyToClipBoard();
    virtual void CutToClipBoard();
    // Inserts the clipboard's tree data at the focused node.
    virtual bool PasteFromClipboard();
    // Leaves the clipboard's data valid without this tree.
    void FlushClipboard();
    // Also empties the clipboard of a pending cut or copy of this tree.
    void Clear() override;
    bool ProcessDrop(IDataObject* dataObject, PVNode targetNode, DWORD& effect, TVTNodeAttachMode mode);
    // Moves (optimized: nodes of a tree of this process) or copies the nodes
    // of a data object to target; false when it offers no tree data.
    bool ProcessOLEData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode, TVTNodeAttachMode mode,
                        bool optimized);
    void BeginDrag(bool immediate, int threshold = -1);
    bool Dragging() const;
    void PrepareDragImage(cl::TPoint hotSpot, IDataObject* dataObject);
    // Prints the tree as bitmaps page by page; nothing without a printer.
    void Print(cl::TPrinter* printer, bool printHeader);

    // The formats a data object of this tree offers.
    virtual void NativeClipboardFormats(TFormatEtcArray& formats);
    // The live tree of this process that made a data object, else null.
    static TVTWindowTree* TreeFromDataObject(IDataObject* dataObject);
    virtual HRESULT RenderTreeData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard);
    // Made on first use; the tree keeps the reference.
    IVTDragManager* DragManager();
    TClipboardFormats& ClipboardFormats() { return clipboardFormats_; }
    // Tells this tree from a later one at the same address.
    std::uint64_t TransferSerial() const { return liveTree_.Serial(); }

    // What the drag manager hands on from the system's drop-target calls.
    virtual HRESULT HandleDragEnter(DWORD keyState, cl::TPoint pt, DWORD& effect);
    virtual HRESULT HandleDragOver(TVTWindowTree* source, DWORD keyState, cl::TDragState state, cl::TPoint pt,
                                   DWORD& effect);
    virtual void HandleDragLeave();
    virtual HRESULT HandleDrop(IDataObject* dataObject, DWORD keyState, cl::TPoint pt, DWORD& effect);
    // Runs an OLE drag of the selection from a client point (the mouse starts
    // it once it moved past the drag threshold).
    virtual void RunOleDrag(cl::TPoint p);
    virtual bool DoDragAllowed(PVNode node, TColumnIndex column);
    virtual bool DragImageAllowed() const { return dragImageKind_ != diNoImage; }

    TDragOperations DragOperations() const { return dragOperations_; }
    void SetDragOperations(TDragOperations value) { dragOperations_ = value; }
    TVTDragType DragType() const { return dragType_; }
    void SetDragType(TVTDragType value) { dragType_ = value; }
    TVTDragImageKind DragImageKind() const { return dragImageKind_; }
    void SetDragImageKind(TVTDragImageKind value) { dragImageKind_ = value; }
    int DragWidth() const { return dragWidth_; }
    void SetDragWidth(int value) { dragWidth_ = value; }
    int DragHeight() const { return dragHeight_; }
    void SetDragHeight(int value) { dragHeight_ = value; }
    int DragThreshold() const { return dragThreshold_; }
    std::uint32_t AutoExpandDelay() const { return autoExpandDelay_; }
    void SetAutoExpandDelay(std::uint32_t value) { autoExpandDelay_ = value; }
    TDropMode LastDropMode() const { return lastDropMode_; }
    const TNodeArray& DragSelection() const { return dragSelection_; }

    TVTDragAllowedEvent OnDragAllowed;
    TVTDragOverEvent OnDragOver;
    TVTDragDropEvent OnDragDrop;
    TVTCreateDataObjectEvent OnCreateDataObject;
    std::function<void(TBaseVTree& sender, IVTDragManager*& manager)> OnCreateDragManager;
    TVTGetUserClipboardFormatsEvent OnGetUserClipboardFormats;
    TVTRenderOLEDataEvent OnRenderOLEData;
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
    friend class TVTDragManager;
    virtual IDataObject* DoCreateDataObject();
    virtual IVTDragManager* DoCreateDragManager();
    virtual void DoGetUserClipboardFormats(TFormatEtcArray& formats);
    virtual HRESULT DoRenderOLEData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard);
    virtual bool DoDragOver(TVTWindowTree* source, cl::TShiftState shift, cl::TDragState state, cl::TPoint pt,
                            TDropMode mode, DWORD& effect);
    virtual void DoDragDrop(TVTWindowTree* source, IDataObject* dataObject, const TFormatArray& formats,
                            cl::TShiftState shift, cl::TPoint pt, DWORD& effect, TDropMode mode);
    virtual DWORD ProposeDropEffect(TVTWindowTree* source, cl::TShiftState shift, DWORD allowedEffects,
                                    cl::TPoint pt);
    // Runs the system's drag loop with the drag manager as drop source.
    virtual void RunDragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& effect);
    // Timer 1: a drop target with children held under a drag opens.
    virtual void ExpandDropTarget();
    virtual void EndDragOperation();
    // ===== end of transfer: protected =====

private:
    // ===== painting: private (paint/) =====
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
    void HandleLibDrag(cl::TMessage& message);
    void HandleLibDragOver(cl::TMessage& message, cl::TDragState state);
    static DWORD LibDragKeyState();
    void HandleLibDragDrop(cl::TMessage& message);
    void RegisterDropTarget();
    void RevokeDropTarget();
    void MarkSelectionCutOrCopy();
    bool PutOnClipboard(TVTreeState pending);
    void InsertStreamNodes(const cl::astring& blocks, PVNode targetNode, TVTNodeAttachMode mode,
                           TChangeReason reason);
    static void CheckTransferredBlocks(const cl::astring& blocks);
    void MoveSourceNodes(TVTWindowTree& source, PVNode targetNode, TVTNodeAttachMode mode);
    cl::TShiftState DragShiftState(DWORD keyState) const;
    TDropMode DropModeAt(PVNode node, const THitInfo& hitInfo, cl::TPoint pt);
    void SetDropTarget(PVNode node);
    void PrintBitmapPages(cl::TPrinter& printer, cl::TBitmap& image, int pageWidth, int pageHeight);

    TVTLiveTree liveTree_{*this};
    TClipboardFormats clipboardFormats_{*this};
    TVTComReference<IVTDragManager> dragManager_;
    std::unique_ptr<cl::DropTargetRegistration> dropTarget_;
    TDragOperations dragOperations_{doCopy, doMove};
    TVTDragType dragType_ = dtOLE;
    TVTDragImageKind dragImageKind_ = diComplete;
    int dragWidth_ = 200;
    int dragHeight_ = 350;
    int dragThreshold_ = 0;
    std::uint32_t autoExpandDelay_ = 1000;
    TDropMode lastDropMode_ = dmNowhere;
    TNodeArray dragSelection_;
    DWORD libDragEffect_ = DROPEFFECT_NONE;
    // ===== end of transfer: private =====
};
