// The list view kind: the scroll kind's skinned bars and border, and the
// column header painted section by section as skin buttons ("resizebutton")
// with each caption cut to its section with "...". The header is a child the
// list view makes late, so it is hooked at the list view's first
// notification; its own procedure comes back when this object goes. A
// capture through the skin's paint-into-DC messages shows the header too, and
// a thumb drag scrolls the list itself, a row at a time in report style.
#pragma once

#include "skin/adapter/hooks/TbsaScrollSubclass.h"

namespace skinadapter {

class TbsaListViewSubclass : public TbsaScrollSubclass {
public:
    TbsaListViewSubclass() = default;
    ~TbsaListViewSubclass() override;

    void SkinChange() override;
    void Dispatch(cl::TMessage& message) override;

    HWND HeaderHandle() const noexcept { return header_; }
    int PressedSection() const noexcept { return pressedSection_; }
    // Every section in display order, then the empty rest, into dc.
    void PaintHeader(HDC dc);

protected:
    void ThumbDragStarted(bool vertical, double position) override;
    void TellDraggedPosition(bool vertical, double previous, double position) override;

private:
    static LRESULT CALLBACK HeaderProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HeaderMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void HookHeader();
    void UnhookHeader();
    // The header where a capture of the list view's client area shows it.
    void PaintHeaderInto(HDC dc);
    void PaintSection(HDC dc, const cl::TRect& r, bool pressed, int index);

    HWND header_ = nullptr;
    WNDPROC previousHeaderProc_ = nullptr;
    int pressedSection_ = -1;
    double lvOldCurPos_ = 0; // the dragged position the report last scrolled to
};

} // namespace skinadapter
