// Tells whether a paint-text handler changed the canvas font: the text tree
// measures a row again under the handler's font only when it did. Installed
// on the canvas font's change event for one handler call.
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
