// What the progress window shows of one file operation: the message lines
// reported so far, the line scrolled to the top, the bar's position, and the
// caption; fed by the progress component the window hands to the operation.
#pragma once

#include "base/TXWProgress.h"
#include "base/XWLang.h"
#include "classlib/core/components/EventHandler.h"

#include <functional>
#include <vector>

namespace zyr {

class ProgressLog {
public:
    // The caption given, or the language's default when it is empty.
    static cl::ustring Caption(const cl::ustring& given, xw::TXWLangSet lang);

    // Every report of the component reaches ProgressPosSetHandler; the
    // component must not report after this log is gone.
    void Attach(xw::TXWProgress& progress);
    // A text is added as a line, an empty one only moves the bar.
    void ProgressPosSetHandler(int pos, const cl::ustring& txt);

    const std::vector<cl::ustring>& Lines() const { return lines_; }
    // The last line is the top one shown, so the newest message stays in view.
    int TopIndex() const { return lines_.empty() ? 0 : static_cast<int>(lines_.size()) - 1; }
    int Position() const { return position_; }

    // After each report, for the window to repaint at once.
    cl::EventHandler<void()> OnChanged{u"OnChanged"};

private:
    std::vector<cl::ustring> lines_;
    int position_ = 0;
};

} // namespace zyr
