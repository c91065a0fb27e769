// The tree's font-change hook around one paint-text handler call, removed
// also when the handler raises: the text tree measures a row again under the
// handler's font only when the handler changed it. Beside it, the canvas's DC
// with the canvas font selected, for the platform's text calls.
#pragma once

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "treeview/text/TVStringTree.h"

namespace tv {

class TCustomVStringTree::FontChangeHook {
public:
    FontChangeHook(TCustomVStringTree& tree, cl::TCanvas& canvas) : tree_(tree), canvas_(canvas) {
        tree_.SetFontChanged(false);
        tree_.HookFontChange(canvas_);
    }
    ~FontChangeHook() { tree_.UnhookFontChange(canvas_); }
    FontChangeHook(const FontChangeHook&) = delete;
    FontChangeHook& operator=(const FontChangeHook&) = delete;

private:
    TCustomVStringTree& tree_;
    cl::TCanvas& canvas_;
};

// The canvas selects its font on its own text calls only; an empty one puts
// the current font into the DC before a platform call measures or draws.
inline HDC FontSelectedHandle(cl::TCanvas& canvas) {
    canvas.TextExtent(u"");
    return canvas.Handle();
}

} // namespace tv
