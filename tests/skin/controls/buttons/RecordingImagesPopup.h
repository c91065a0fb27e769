// An images menu double for the buttons' tests: it records each opening,
// holds a chosen item the test sets, and closes when the test says so,
// telling the button through the handlers it was given, as the forms
// library's images menu does; told to refuse, it opens nothing.
#pragma once

#include "skin/controls/base/control/SkinImagesPopup.h"

#include <functional>
#include <utility>

namespace skintest {

class RecordingImagesPopup : public skincontrols::SkinImagesPopup {
public:
    bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect) override {
        ++openings;
        opener = &control;
        rect = screenRect;
        return !refuses;
    }
    void SetButtonEvents(std::function<void()> changedEvent, std::function<void()> closedEvent) override {
        changed = std::move(changedEvent);
        closed = std::move(closedEvent);
    }
    bool Chosen(int& imageIndex, cl::ustring& caption) const override {
        if (index < -1 || !chosen) return false;
        imageIndex = index;
        caption = itemCaption;
        return true;
    }
    cl::TCustomImageList* Images() const override { return images; }

    // The user picks item image with caption: the button hears of it.
    void Choose(int image, cl::ustring caption) {
        chosen = true;
        index = image;
        itemCaption = std::move(caption);
        if (changed) changed();
    }
    void Close() {
        if (closed) closed();
    }

    bool refuses = false;
    int openings = 0;
    cl::TControl* opener = nullptr; // the last opening's
    cl::TRect rect;
    bool chosen = false;
    int index = -1;
    cl::ustring itemCaption;
    cl::TCustomImageList* images = nullptr; // not owned
    std::function<void()> changed;
    std::function<void()> closed;
};

} // namespace skintest
