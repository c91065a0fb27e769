// TCustomMemo: a multi-line edit over EDIT with ES_MULTILINE; its Lines are
// the window's own lines (CR LF between them). Selecting from code scrolls
// the caret into view, as a log or output window expects.
#pragma once

#include "classlib/gui/stdctrls/TCustomEdit.h"
#include "classlib/gui/stdctrls/TMemoStrings.h"

#include <memory>

namespace cl {

class TCustomMemo : public TCustomEdit {
    CL_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* owner = nullptr);
    ~TCustomMemo() override;

    Strings& Lines() noexcept { return *lines_; }
    void SetLines(const Strings& lines) { lines_->Assign(lines); }

    TScrollStyle ScrollBars() const noexcept { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const noexcept { return wordWrap_; }
    void SetWordWrap(bool value);
    bool WantTabs() const noexcept { return wantTabs_; }
    void SetWantTabs(bool value) noexcept { wantTabs_ = value; }
    bool WantReturns() const noexcept { return wantReturns_; }
    void SetWantReturns(bool value) noexcept { wantReturns_ = value; }
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment value);

    // Selects and brings the caret into view.
    void SetSelStart(int value);
    void SetSelLength(int value);
    // The line and column of the caret, from 0.
    TPoint CaretPos();

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;

private:
    std::unique_ptr<TMemoStrings> lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool wantTabs_ = false;
    bool wantReturns_ = true;
    TAlignment alignment_ = taLeftJustify;
};

} // namespace cl
