// The list view kind: the scroll kind's skinned bars and border, and the
// column header painted section by section as skin buttons ("resizebutton")
// with each caption cut to its section with "...". The header is a child the
// list view makes late, so it is hooked at the list view's first
// notification; its own procedure comes back when this object goes.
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

private:
    static LRESULT CALLBACK HeaderProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HeaderMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void HookHeader();
    void UnhookHeader();
    void PaintSection(HDC dc, const cl::TRect& r, bool pressed, int index);

    HWND header_ = nullptr;
    WNDPROC previousHeaderProc_ = nullptr;
    int pressedSection_ = -1;
};

} // namespace skinadapter
