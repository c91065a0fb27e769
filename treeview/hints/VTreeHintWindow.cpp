/*
 * Gives the hint window its construction and hands sizing, activation, message filtering, window
 * parameters, painting and messages on to THintWindow with their arguments unchanged. The
 * constructor makes the three work bitmaps up front, so they exist before any method runs, and
 * their unique pointers free them with the window.
 */
#include "treeview/hints/VTreeHintWindow.h"

bool HintWindowDestroyed = false;

TVTreeHintWindow::TVTreeHintWindow(cl::TComponent* owner)
    : THintWindow(owner), background_(std::make_unique<cl::TBitmap>()), drawBuffer_(std::make_unique<cl::TBitmap>()),
      target_(std::make_unique<cl::TBitmap>()) {}

TVTreeHintWindow::~TVTreeHintWindow() = default;

cl::TRect TVTreeHintWindow::CalcHintRect(int maxWidth, const cl::ustring& hint, void* data) {
    return THintWindow::CalcHintRect(maxWidth, hint, data);
}

void TVTreeHintWindow::ActivateHint(cl::TRect rect, const cl::ustring& hint) {
    THintWindow::ActivateHint(rect, hint);
}

bool TVTreeHintWindow::IsHintMsg(const MSG& msg) {
    return THintWindow::IsHintMsg(msg);
}

void TVTreeHintWindow::PaintHintImage(int, int) {}

void TVTreeHintWindow::CreateParams(cl::TCreateParams& params) {
    THintWindow::CreateParams(params);
}

void TVTreeHintWindow::Paint() {
    THintWindow::Paint();
}

void TVTreeHintWindow::WndProc(cl::TMessage& message) {
    THintWindow::WndProc(message);
}
