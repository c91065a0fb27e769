// TImage: a windowless control that shows a picture (a bitmap, an icon, a
// JPEG), drawn as it is, centred, or stretched (keeping its proportions when
// Proportional is set). AutoSize fits the bounds to the picture.
#pragma once

#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/window/TGraphicControl.h"

#include <memory>

namespace cl {

class TImage : public TGraphicControl {
    CL_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* owner = nullptr);
    ~TImage() override;

    TPicture& Picture() noexcept { return *picture_; }
    void SetPicture(const TPicture& picture) { picture_->Assign(&picture); }
    bool Stretch() const noexcept { return stretch_; }
    void SetStretch(bool value);
    bool Center() const noexcept { return center_; }
    void SetCenter(bool value);
    bool Proportional() const noexcept { return proportional_; }
    void SetProportional(bool value);
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool value);
    // Where the picture is drawn, in the control's coordinates.
    TRect DestRect() const;

    bool CanAutoSize(int& newWidth, int& newHeight) override;

protected:
    void Paint() override;

private:
    void PictureChanged();

    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};

} // namespace cl
