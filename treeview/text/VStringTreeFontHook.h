// Tells whether a paint-text handler changed the canvas font: the text tree
// measures a row again under the handler's font only when it did. Installed
// on the canvas font's change event for one handler call. Beside it, the
// canvas's DC with the canvas font selected, for the platform's text calls.
#pragma once

#include "classlib/gui/graphics/Canvas.h"
#include "classlib/gui/graphics/Font.h"
#include "treeview/text/VStringTree.h"

#include <utility>

class TCustomVStringTree::FontChangeHook {
public:
    FontChangeHook(cl::TCanvas& canvas, bool& changed)
        : font_(canvas.Font()), saved_(std::exchange(font_.OnChange, [&changed] { changed = true; })) {
        changed = false;
    }
    ~FontChangeHook() { font_.OnChange = std::move(saved_); }
    FontChangeHook(const FontChangeHook&) = delete;
    FontChangeHook& operator=(const FontChangeHook&) = delete;

private:
    cl::TFont& font_;
    cl::ChangeEvent saved_;
};

// The canvas selects its font on its own text calls only; an empty one puts
// the current font into the DC before a platform call measures or draws.
inline HDC FontSelectedHandle(cl::TCanvas& canvas) {
    canvas.TextExtent(u"");
    return canvas.Handle();
}
