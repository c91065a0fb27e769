// TNxMemo: the class library's memo with a horizontal text margin (its
// formatting rectangle) and the themed frame of the plain edits.
#pragma once

#include "classlib/gui/stdctrls/TCustomMemo.h"
#include "classlib/text/Format.h"

namespace nx {

class TNxMemo : public cl::TCustomMemo {
    CL_CLASS(TNxMemo, cl::TCustomMemo)
public:
    explicit TNxMemo(cl::TComponent* owner = nullptr) : TCustomMemo(owner) {}

    int Margin() const noexcept { return margin_; }
    void SetMargin(int value);
    // Appends a line (formatted as cl::Format does).
    void Add(const cl::ustring& line);
    void Add(cl::ustring_view format, std::initializer_list<cl::FormatArg> args);

    void WndProc(cl::TMessage& message) override;

protected:
    void CreateHandleDone() override;

private:
    // (Margin, 0, client width - Margin - 1, client height + 1).
    void ApplyFormattingRect();

    int margin_ = 0;
};

} // namespace nx
