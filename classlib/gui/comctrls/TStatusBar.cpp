/*
 * Holds the simple text, the panels and the mode in fields, and rebuilds the window's content from
 * them. Each change to text, panels or mode ends in UpdatePanels, which does nothing without a
 * window; CreateHandleDone calls it again once there is one. The size grip is a creation style
 * instead, so changing it remakes the window.
 */
#include "classlib/gui/comctrls/TStatusBar.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"

#include <commctrl.h>

namespace cl {

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 200, 19);
    SetAlign(alBottom);
    ExcludeControlStyle(csSetCaption);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"msctls_statusbar32");
    params.Caption.clear();
    // Our layout places the bar; the window must not move itself.
    params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE;
    if (sizeGrip_) params.Style |= SBARS_SIZEGRIP;
}

void TStatusBar::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    UpdatePanels();
}

const TStatusPanel& TStatusBar::Panels(int index) const {
    if (index < 0 || index >= PanelCount()) RaiseListIndexError(index);
    return panels_[static_cast<size_t>(index)];
}

void TStatusBar::SetSimplePanel(bool value) {
    simplePanel_ = value;
    UpdatePanels();
}

// The text is stored in either mode, but is sent to the window only while simplePanel_ is set.
void TStatusBar::SetSimpleText(const ustring& text) {
    simpleText_ = text;
    UpdatePanels();
}

int TStatusBar::AddPanel(const ustring& text, int width) {
    panels_.push_back(TStatusPanel{text, width});
    UpdatePanels();
    return PanelCount() - 1;
}

void TStatusBar::SetPanelText(int index, const ustring& text) {
    // Called only for its range check, which has to come before the unchecked access below.
    Panels(index);
    panels_[static_cast<size_t>(index)].Text = text;
    UpdatePanels();
}

void TStatusBar::SetPanelWidth(int index, int width) {
    Panels(index);
    panels_[static_cast<size_t>(index)].Width = width;
    UpdatePanels();
}

void TStatusBar::ClearPanels() {
    panels_.clear();
    UpdatePanels();
}

void TStatusBar::SetSizeGrip(bool value) {
    if (value == sizeGrip_) return;
    sizeGrip_ = value;
    RecreateWnd();
}

// Sends the full state, not just the change. In simple mode it stops after the one text, and the
// panels stay in panels_ until the mode is switched off.
void TStatusBar::UpdatePanels() {
    if (!HandleAllocated()) return;
    const HWND w = Handle();
    ::SendMessageW(w, SB_SIMPLE, simplePanel_ ? TRUE : FALSE, 0);
    if (simplePanel_) {
        ::SendMessageW(w, SB_SETTEXTW, SB_SIMPLEID, TextParam(simpleText_));
        return;
    }
    // SB_SETPARTS wants right edges, not widths, so the widths are summed; -1 extends the last
    // part to the window's edge. Widths 50, 80, 100 give 50, 130, -1, so the last width has no
    // effect.
    std::vector<int> edges;
    int right = 0;
    for (const TStatusPanel& panel : panels_) {
        right += panel.Width;
        edges.push_back(right);
    }
    if (!edges.empty()) edges.back() = -1;
    ::SendMessageW(w, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    // Texts follow SB_SETPARTS because each is addressed to an existing part.
    for (size_t i = 0; i < panels_.size(); ++i) ::SendMessageW(w, SB_SETTEXTW, i, TextParam(panels_[i].Text));
}

} // namespace cl
