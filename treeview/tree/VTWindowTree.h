// The tree as a window: on top of the portable model it paints itself, shows
// hints, takes keyboard and mouse input, edits cells in place and moves nodes
// through the clipboard and drag and drop. Windows only: the model beneath is
// tested natively, this half under Wine. Each area keeps its members in its
// own section below and its code in its own folder (paint/, hints/,
// keyboard/, mouse/, edit/, transfer/); the window procedure offers every
// message to the areas in turn.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "treeview/core/BaseVTree.h"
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
