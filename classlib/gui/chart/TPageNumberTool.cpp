/*
 * Fills the page number and the page count into the format, and tells OnChange when a setter
 * brings a new value or the font reports a change.
 */
#include "classlib/gui/chart/TPageNumberTool.h"

#include "classlib/core/Exception.h"
#include "classlib/text/Format.h"

namespace cl {

TPageNumberTool::TPageNumberTool() : font_(std::make_unique<TFont>()) {
    font_->OnChange = [this] { Changed(); };
}

TPageNumberTool::~TPageNumberTool() = default;

void TPageNumberTool::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    Changed();
}

void TPageNumberTool::SetPosition(int left, int top) {
    // Both coordinates are stored before the one notice, so a listener sees the whole new
    // position.
    if (left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    Changed();
}

void TPageNumberTool::SetFormat(ustring format) {
    if (format == format_) return;
    format_ = std::move(format);
    Changed();
}

void TPageNumberTool::SetTransparent(bool value) {
    if (value == transparent_) return;
    transparent_ = value;
    Changed();
}

void TPageNumberTool::SetFrameVisible(bool value) {
    if (value == frameVisible_) return;
    frameVisible_ = value;
    Changed();
}

ustring TPageNumberTool::Text(int page, int numPages) const {
    // The format comes from the language files; a broken one must not stop
    // the chart from painting.
    try {
        // With the default format, page 2 of 5 gives "Page 2 of 5".
        return cl::Format(format_, {page, numPages});
    } catch (const EConvertError&) {
        return format_;
    }
}

} // namespace cl
