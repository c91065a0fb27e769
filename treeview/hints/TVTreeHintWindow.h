// The window a tree shows its hints in: a plain hint in the hint font, or
// the full text of a cut-off cell drawn in the tree's font at the cell's own
// place. It measures itself from the tree's hint data, never takes the
// focus, and can fade or slide in. Made by the application's hint machinery
// through the tree's HintWindowClass; owns its three work bitmaps.
#pragma once

#include "classlib/gui/forms/THintWindow.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "treeview/hints/TVTHintData.h"

#include <memory>

namespace tv {

// Set while no hint window exists (one was destroyed and none made or hidden
// since); an animation step does nothing once it is set.
extern bool HintWindowDestroyed;

class TVTreeHintWindow : public cl::THintWindow {
    CL_CLASS(TVTreeHintWindow, cl::THintWindow)
public:
    explicit TVTreeHintWindow(cl::TComponent* owner = nullptr);
    ~TVTreeHintWindow() override;

    cl::TRect CalcHintRect(int maxWidth, const cl::ustring& hint, void* data) override;
    void ActivateHint(cl::TRect rect, const cl::ustring& hint) override;
    bool IsHintMsg(const MSG& msg) override;

    // Step 0 builds the image; later steps of a fade blend it over the
    // background, of a slide let it come down from the top edge. A StepSize
    // below 1 is a plain paint.
    void PaintHintImage(int step, int stepSize);

    const TVTHintData& HintData() const { return hintData_; }
    // The finished hint image, for checks of what a step shows.
    cl::TBitmap& DrawBuffer() { return *drawBuffer_; }

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void Paint() override;
    void WndProc(cl::TMessage& message) override;

private:
    bool IsNodeTooltip() const;
    // Whether a node's hint is sized and painted by its tree itself (the
    // owner-drawn tree).
    bool DrawnByTree() const;
    void ApplyHintFont(cl::TCanvas& canvas);
    cl::TRect NodeTooltipRect();
    cl::TRect PlainHintRect(int maxWidth);
    void KeepOnDesktop(cl::TRect& rect) const;
    void CaptureBackground(const cl::TRect& rect);
    void RunEffect(THintAnimationType animation);
    bool AnimationStep(TVTWindowTree& tree, int step, int stepSize);
    void BuildImage();
    void ShowStep(HDC window, int step, int stepSize);

    TVTHintData hintData_;
    std::unique_ptr<cl::TBitmap> background_;
    std::unique_ptr<cl::TBitmap> drawBuffer_;
    std::unique_ptr<cl::TBitmap> target_;
    int textHeight_ = 0;
    bool fading_ = false;
};

} // namespace tv
