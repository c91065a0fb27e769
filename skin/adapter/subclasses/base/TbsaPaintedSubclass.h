// The base of the per-control kinds that paint the whole face themselves:
// WM_PAINT draws Paint into a buffer of the control's size, first cleared to
// the parent's background so that a skin without the kind's element shows
// the parent instead of leftover pixels, and WM_ERASEBKGND is swallowed. The
// control's windowless children are painted over the face. A child that
// shows its parent's background asks for it by WM_PAINTSKINNEDBACKGROUND, so
// that it shows this face rather than the control's unskinned one.
#pragma once

#include "classlib/image/Color.h"
#include "skin/adapter/hooks/TbsaSubclass.h"

#include <initializer_list>

namespace skincore {
class TbsSkinData;
struct TbsNinePieceCut;
} // namespace skincore

namespace cl {
class TControl;
} // namespace cl

namespace skinadapter {

// Sent to a parent for the picture behind one of its children: a parent with a
// painted face draws it and its windowless children into the DC in wParam
// (the parent's client coordinates) and answers 1; any other answers 0.
constexpr UINT WM_PAINTSKINNEDBACKGROUND = 3620;

// What lies behind control, painted into canvas (the control's client
// coordinates): its parent's skinned face when the parent has one, else what
// the class library paints there.
void PaintSkinnedParentBackground(cl::TControl& control, cl::TCanvas& canvas);

class TbsaPaintedSubclass : public TbsaSubclass {
public:
    void Dispatch(cl::TMessage& message) override;

    // Paints the buffered face into dc at (0, 0).
    void PaintBuffered(HDC dc);
    // The colour behind the control: its parent's, else the system face.
    cl::TColor ParentBackground() const;

protected:
    skincore::TbsSkinData* Skin() const;
    // Runs the previous procedure with drawing switched off, so the control
    // changes its state without painting its platform look over the skin.
    void QuietDefault(cl::TMessage& message);
    // For a message of changing (one that moves the control's state, such as a
    // new position): the control handles it, then the face is repainted.
    // False for any other message, which is left alone.
    bool RefreshAfterChange(cl::TMessage& message, std::initializer_list<UINT> changing);
    // With useSkinSize, a control drawn from an element of a fixed size (no
    // bottom-right corner point) takes the element's height.
    void KeepSkinHeight(const skincore::TbsNinePieceCut& cut, const cl::TRect& skinRect, bool useSkinSize);
    // The skin change of a kind drawn from a button element: the face is
    // repainted and the control takes the height of the element named at
    // once, not only at its next paint, so a hidden control is laid out at
    // its new height too.
    void ButtonSkinChange(const cl::ustring& elementName, bool useSkinSize);

private:
    void PaintMessage(cl::TMessage& message);
    void PaintBackgroundForChild(cl::TMessage& message);
};

} // namespace skinadapter
