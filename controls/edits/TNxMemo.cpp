/*
 * Gives a memo its side margins through the window's formatting rectangle and lets PaintEditBorder
 * draw the frame. The rectangle belongs to the window, so it is sent after a margin change and
 * again for a new handle.
 */
#include "controls/edits/TNxMemo.h"

#include "controls/edits/EditBorder.h"

namespace nx {

void TNxMemo::SetMargin(int value) {
    margin_ = value;
    ApplyFormattingRect();
}

void TNxMemo::Add(const cl::ustring& line) {
    Lines().Add(line);
}

void TNxMemo::Add(cl::ustring_view format, std::initializer_list<cl::FormatArg> args) {
    Lines().Add(cl::Format(format, args));
}

void TNxMemo::CreateHandleDone() {
    TCustomMemo::CreateHandleDone();
    ApplyFormattingRect();
}

void TNxMemo::ApplyFormattingRect() {
    // Before the window exists the margin just waits in its field.
    if (!HandleAllocated()) return;
    // The margin replaces the platform's own text margins, which it would add
    // inside the rectangle.
    ::SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    const cl::TRect client = ClientRect();
    // With a margin of 5 and a client area of 200 by 100 the rectangle is (5, 0, 194, 101).
    RECT r{margin_, 0, client.Width() - margin_ - 1, client.Height() + 1};
    ::SendMessageW(Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&r));
}

void TNxMemo::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_NCPAINT && PaintEditBorder(*this, BorderStyle() == cl::TBorderStyle::bsSingle)) {
        m.Result = 0;
        return;
    }
    TCustomMemo::WndProc(m);
}

} // namespace nx
