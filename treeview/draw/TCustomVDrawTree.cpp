// The owner-drawn tree's operations: each fires its handler when one is set
// and otherwise leaves the default.
#include "treeview/draw/TCustomVDrawTree.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"

namespace tv {

// The worker lets go before the parts of each tree class go (see EndCacheWork).
TCustomVDrawTree::~TCustomVDrawTree() {
    EndCacheWork();
}

TVDrawTree::~TVDrawTree() {
    EndCacheWork();
}

void TCustomVDrawTree::PaintNodeContent(TVTPaintInfo& paintInfo) {
    cl::CallOutLast(OnDrawNode, *this, paintInfo);
}

int TCustomVDrawTree::NodeContentWidth(PVNode node, TColumnIndex column, cl::TCanvas* canvas) {
    int width = 2 * TextMargin();
    cl::CallOutLast(OnGetNodeWidth, *this, canvas != nullptr ? *canvas : Canvas(), node, column, width);
    return width;
}

void TCustomVDrawTree::DoGetCellContentMargin(PVNode node, TColumnIndex column, cl::TPoint& margin, cl::TCanvas* canvas,
                                              TVTCellContentMarginType marginType) {
    margin = {0, 0};
    if (OnGetCellContentMargin)
        cl::CallOutLast(OnGetCellContentMargin, *this, canvas != nullptr ? *canvas : Canvas(), node, column, marginType,
                        margin);
}

void TCustomVDrawTree::DoGetHintSize(PVNode node, TColumnIndex column, cl::TRect& r) {
    cl::CallOutLast(OnGetHintSize, *this, node, column, r);
}

void TCustomVDrawTree::DoDrawHint(cl::TCanvas& canvas, PVNode node, cl::TRect r, TColumnIndex column) {
    cl::CallOutLast(OnDrawHint, *this, canvas, node, r, column);
}

} // namespace tv
