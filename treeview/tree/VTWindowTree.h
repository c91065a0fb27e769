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

namespace cl {
class TCanvas;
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
    // ===== end of transfer: private =====
};
