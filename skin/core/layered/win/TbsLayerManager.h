// Shows one glow picture at a time in a layered window of its own, faded in
// from invisible to the skin's alpha in steps of a tenth of it, 25 ms apart.
// Owns the window, the composed picture and the fade timer.
#pragma once

#include "classlib/core/components/TComponent.h"

#include <memory>

namespace cl {
class TBitmap;
class TTimer;
} // namespace cl

namespace skincore {

class TbsBitmap;
class TbsLayerWindow;

class TbsLayerManager : public cl::TComponent {
    CL_CLASS(TbsLayerManager, cl::TComponent)
public:
    explicit TbsLayerManager(cl::TComponent* owner = nullptr);
    ~TbsLayerManager() override;

    // image at screen (x, y), its transparency from mask, fading in to alpha
    // (held to 0 to 255). A glow already shown goes first. Nothing before layered
    // windows exist on the platform.
    void Show(int x, int y, cl::TBitmap& image, cl::TBitmap& mask, int alpha);
    void Hide();
    // Puts a shown glow back on top without activating it.
    void Update();
    void StartTimer();
    void StopTimer();

    bool IsVisible() const noexcept { return isVisible_; }
    bool TopMostMode() const noexcept { return topMostMode_; }
    void SetTopMostMode(bool value) noexcept { topMostMode_ = value; }
    TbsLayerWindow* LayerWindow() const noexcept { return layerWindow_.get(); }
    const TbsBitmap* Bmp() const noexcept { return bmp_.get(); }
    cl::TTimer& Timer() const noexcept { return *timer_; }
    int BeginAlphaBlendValue() const noexcept { return beginAlphaBlendValue_; }
    int EndAlphaBlendValue() const noexcept { return endAlphaBlendValue_; }
    int StepAlphaBlendValue() const noexcept { return stepAlphaBlendValue_; }

private:
    void FadeStep();
    void PlaceOnTop(int x, int y);

    std::unique_ptr<TbsLayerWindow> layerWindow_;
    std::unique_ptr<TbsBitmap> bmp_;
    std::unique_ptr<cl::TTimer> timer_;
    int endAlphaBlendValue_ = 0;
    int beginAlphaBlendValue_ = 0;
    int stepAlphaBlendValue_ = 0;
    bool isVisible_ = false;
    bool topMostMode_ = true;
};

} // namespace skincore
