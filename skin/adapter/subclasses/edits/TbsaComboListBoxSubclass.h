// The kind of a combo box's drop-down list window (or any list box window of
// the platform's class): the list's own border and vertical bar give way to a
// one-pixel border and a bar drawn from the skin's vertical scroll-bar
// element, whose arrows, thumb and wheel this object works itself. A button
// held down in the list selects the item under the pointer as it moves, and
// dragging past the top or bottom edge scrolls by the pointer's movement; a
// lost capture ends the drag. Geometry is in window coordinates.
#pragma once

#include "skin/adapter/hooks/TbsaSubclass.h"

namespace skincore {
class TbsDataSkinScrollBarControl;
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsaComboListBoxSubclass : public TbsaSubclass {
public:
    enum class PartState { Normal, Pressed, Hot };

    // The list keeps painting its items itself.
    void Paint(cl::TCanvas&) override {}
    void Dispatch(cl::TMessage& message) override;

    bool Dragging() const noexcept { return down_; }
    // Where the bar takes clicks (the bar and the border beside it), the bar
    // itself, its track, arrows and thumb; empty without the platform's bar.
    cl::TRect ScrollBarRect() const;
    cl::TRect BarRect() const;
    cl::TRect TrackRect() const;
    cl::TRect UpArrowRect() const;
    cl::TRect DownArrowRect() const;
    cl::TRect ThumbRect();
    PartState ThumbState() const noexcept { return thumbState_; }
    PartState UpState() const noexcept { return upState_; }
    PartState DownState() const noexcept { return downState_; }
    // The bar into dc (the window's DC when nullptr).
    void PaintScrollBar(HDC dc);

private:
    const skincore::TbsDataSkinScrollBarControl* SkinCtrl() const;
    skincore::TbsSkinData* Skin() const;
    bool HasBar() const;
    cl::TSize WindowSize() const;
    int TopIndex() const;
    void SetTopIndex(int index);
    int Rows() const;
    cl::TPoint WindowPointOf(LPARAM clientPoint) const;

    void CalcSize(cl::TMessage& message);
    void PaintNonClient();
    void PaintBorder(HDC dc, const cl::TRect& client);
    void PrintMessage(cl::TMessage& message);
    void ButtonDown(cl::TMessage& message, cl::TPoint point);
    void NonClientDoubleClick(cl::TMessage& message);
    void ButtonUp(cl::TMessage& message);
    void MouseMove(cl::TMessage& message);
    void DragThumb(int y);
    void DragSelect(int y, LPARAM clientPoint);
    void TrackHot(cl::TPoint point);
    void ScrollBy(int step, int selection);
    void FilterTopIndex(cl::TMessage& message);
    void QuietThenRepaint(cl::TMessage& message);
    void RedrawItems();

    bool down_ = false;
    int oldY_ = -1;
    int oldTopIndex_ = -1;
    int downSliderPos_ = 0;
    int invisibleCount_ = 0;
    PartState thumbState_ = PartState::Normal;
    PartState upState_ = PartState::Normal;
    PartState downState_ = PartState::Normal;
};

} // namespace skinadapter
