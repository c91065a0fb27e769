// The owner-drawn tree: it keeps no text of its own and leaves every cell's
// content, width, margins and node hint to the application's handlers. The
// rows' lines, buttons, checks and images are the paint pipeline's as in any
// tree. TVDrawTree is the class to place; it adds nothing.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"
#include "treeview/tree/TVTWindowTree.h"

#include <functional>

namespace cl {
class TCanvas;
}

namespace tv {

using TVTDrawNodeEvent = cl::EventHandler<void(TBaseVTree& sender, const TVTPaintInfo& paintInfo)>;
using TVTGetCellContentMarginEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& hintCanvas, PVNode node, TColumnIndex column,
                          TVTCellContentMarginType cellContentMarginType, cl::TPoint& cellContentMargin)>;
using TVTGetNodeWidthEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& hintCanvas, PVNode node,
                                                   TColumnIndex column, int& nodeWidth)>;
using TVTGetHintSizeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TRect& r)>;
using TVTDrawHintEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& hintCanvas, PVNode node,
                                               const cl::TRect& r, TColumnIndex column)>;

class TCustomVDrawTree : public TVTWindowTree {
public:
    using TVTWindowTree::TVTWindowTree;
    ~TCustomVDrawTree() override;
    TCustomVDrawTree(const TCustomVDrawTree&) = delete;
    TCustomVDrawTree& operator=(const TCustomVDrawTree&) = delete;

    void PaintNodeContent(TVTPaintInfo& paintInfo) override;
    int NodeContentWidth(PVNode node, TColumnIndex column) override { return NodeContentWidth(node, column, nullptr); }
    // Without a canvas the handler gets the tree's own.
    int NodeContentWidth(PVNode node, TColumnIndex column, cl::TCanvas* canvas);
    // (0, 0) unless OnGetCellContentMargin says otherwise.
    void DoGetCellContentMargin(PVNode node, TColumnIndex column, cl::TPoint& margin, cl::TCanvas* canvas,
                                TVTCellContentMarginType marginType) override;
    bool DrawsOwnHints() const override { return true; }
    // The node hint's size; an empty rectangle shows no hint.
    void DoGetHintSize(PVNode node, TColumnIndex column, cl::TRect& r) override;
    void DoDrawHint(cl::TCanvas& canvas, PVNode node, cl::TRect r, TColumnIndex column) override;

    TVTDrawNodeEvent OnDrawNode{u"OnDrawNode"};
    TVTGetCellContentMarginEvent OnGetCellContentMargin{u"OnGetCellContentMargin"};
    TVTGetNodeWidthEvent OnGetNodeWidth{u"OnGetNodeWidth"};
    TVTGetHintSizeEvent OnGetHintSize{u"OnGetHintSize"};
    TVTDrawHintEvent OnDrawHint{u"OnDrawHint"};
};

class TVDrawTree : public TCustomVDrawTree {
public:
    using TCustomVDrawTree::TCustomVDrawTree;
    ~TVDrawTree() override;
    TVDrawTree(const TVDrawTree&) = delete;
    TVDrawTree& operator=(const TVDrawTree&) = delete;
};

} // namespace tv
