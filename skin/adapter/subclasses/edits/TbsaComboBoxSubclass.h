// The combo box kind, for all three styles: the two-pixel border from the
// skin's "memo" picture and the drop-down button from "resizebutton" around
// the control's own text part. A drop-down list is painted whole, its chosen
// item in the skin's window colours; the drop-down and simple styles keep
// their edit, which paints its own text. The drop-down list window is hooked
// with the combo list kind. Items a combo box hands to its owner to draw
// (variable-height owner-drawn and simple ones) come from the "listbox" items.
#pragma once

#include "skin/adapter/hooks/TbsaSubclass.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsaComboBoxSubclass : public TbsaSubclass {
public:
    TbsaComboBoxSubclass() { HotTrack = true; }

    // A raw combo window also gets a style bit beside its kind's.
    void SetHandle(HWND window) override;
    void InitSkin() override;
    void SkinChange() override;
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

    // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST.
    int ComboStyle() const;
    // Client coordinates; empty for the simple style, which has no button.
    cl::TRect ButtonRect() const;
    // The part the border goes round: the whole control, or the edit of a
    // simple combo box above its list.
    cl::TRect FrameRect() const;

private:
    skincore::TbsSkinData* Skin() const;
    void HookList(HWND list);
    // The skin's window colours, or the system's without a skin.
    void ApplyColors();
    void PaintMessage(cl::TMessage& message);
    void PaintFrameAndButton(HDC dc);
    void PaintSelectedItem(HDC dc);
    void MouseMove(cl::TMessage& message);
    // An item of an owner-drawn (variable) or simple combo box from the
    // skin's "listbox" items: focused, selected or plain, its text over it.
    void DrawItemMessage(cl::TMessage& message);
    void DrawListItem(HDC dc, int index, UINT state, const cl::TRect& rect);

    HWND list_ = nullptr;
    bool mouseOnButton_ = false;
};

} // namespace skinadapter
