// The window tree's hints: whether and where a hint shows (CM_HINTSHOW), how
// long the application waits before it (CM_HINTSHOWPAUSE), and the texts
// and animation the hint window asks of the tree.
#include "treeview/hints/VTreeHintWindow.h"
#include "treeview/tree/VTWindowTree.h"

#include <memory>

bool TVTWindowTree::HintMessage(cl::TMessage&) {
    return false;
}

THintAnimationType TVTWindowTree::EffectiveHintAnimation() {
    return hintAnimation_;
}

cl::ustring TVTWindowTree::NodeHintText(PVNode, TColumnIndex, TVTTooltipLineBreakStyle& lineBreakStyle) {
    lineBreakStyle = hlbDefault;
    return Hint();
}

cl::ustring TVTWindowTree::NodeTooltipText(PVNode, TColumnIndex, TVTTooltipLineBreakStyle& lineBreakStyle) {
    lineBreakStyle = hlbDefault;
    return Hint();
}

cl::THintWindowClass TVTWindowTree::HintWindowClass() {
    return [] { return std::make_unique<TVTreeHintWindow>(); };
}
