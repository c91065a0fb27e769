// TPageNumberTool: the "page n of m" text the bar chart draws at a fixed
// place. The chart owns it and is told (OnChange) when it changes.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TFont.h"

#include <functional>
#include <memory>

namespace cl {

class TPageNumberTool {
public:
    TPageNumberTool();
    TPageNumberTool(const TPageNumberTool&) = delete;
    TPageNumberTool& operator=(const TPageNumberTool&) = delete;
    ~TPageNumberTool();

    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    void SetPosition(int left, int top);
    // A format with two %d: the page and the number of pages.
    const ustring& Format() const noexcept { return format_; }
    void SetFormat(ustring format);
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool value);
    bool FrameVisible() const noexcept { return frameVisible_; }
    void SetFrameVisible(bool value);
    TFont& Font() noexcept { return *font_; }

    // The text for page of numPages; a format without two %d shows as it is.
    ustring Text(int page, int numPages) const;

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    void Changed() { cl::CallOutLast(OnChange); }

    bool visible_ = true;
    int left_ = 5;
    int top_ = 325;
    ustring format_ = u"Page %d of %d";
    bool transparent_ = true;
    bool frameVisible_ = false;
    std::unique_ptr<TFont> font_;
};

} // namespace cl
