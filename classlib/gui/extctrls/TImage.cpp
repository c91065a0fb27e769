/*
 * Shows the graphic held by an owned picture. A change inside the picture comes back through
 * OnChange to PictureChanged, which applies the transparency, lets AutoSize act and repaints.
 * Paint leaves the geometry to DestRect, which works it out from the current sizes at each call.
 */
#include "classlib/gui/extctrls/TImage.h"

#include "classlib/gui/graphics/TGraphic.h"

namespace cl {

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this] { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::PictureChanged() {
    // A newly loaded graphic brings its own transparency, so the control's setting is put on it
    // when they differ.
    if (TGraphic* graphic = picture_->Graphic(); graphic && graphic->Transparent() != transparent_)
        graphic->SetTransparent(transparent_);
    AdjustSize();
    Invalidate();
}

void TImage::SetStretch(bool value) {
    if (value == stretch_) return;
    stretch_ = value;
    Invalidate();
}

void TImage::SetCenter(bool value) {
    if (value == center_) return;
    center_ = value;
    Invalidate();
}

void TImage::SetProportional(bool value) {
    if (value == proportional_) return;
    proportional_ = value;
    Invalidate();
}

void TImage::SetTransparent(bool value) {
    if (value == transparent_) return;
    transparent_ = value;
    if (TGraphic* graphic = picture_->Graphic()) graphic->SetTransparent(value);
    Invalidate();
}

bool TImage::CanAutoSize(int& newWidth, int& newHeight) {
    // With no picture there is no size to take, so the control keeps its bounds.
    if (picture_->Width() <= 0 || picture_->Height() <= 0) return false;
    newWidth = picture_->Width();
    newHeight = picture_->Height();
    return true;
}

TRect TImage::DestRect() const {
    int w = picture_->Width();
    int h = picture_->Height();
    const int cw = Width();
    const int ch = Height();
    // Proportional alone just shrinks a picture that is too large; Stretch also enlarges a small
    // one. A 200 by 100 picture in a 105 by 105 control, with Proportional set, becomes 105 by 52,
    // and centring puts its top at 26. The products are compared as long long so that large sizes
    // cannot overflow.
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            // The larger scale that still fits both sides.
            if (static_cast<long long>(cw) * h > static_cast<long long>(ch) * w) {
                w = static_cast<int>(static_cast<long long>(w) * ch / h);
                h = ch;
            } else {
                h = static_cast<int>(static_cast<long long>(h) * cw / w);
                w = cw;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    TRect r = Bounds(0, 0, w, h);
    if (center_) r = Bounds((cw - w) / 2, (ch - h) / 2, w, h);
    return r;
}

void TImage::Paint() {
    TGraphic* graphic = picture_->Graphic();
    if (!graphic || graphic->Empty()) return;
    Canvas().StretchDraw(DestRect(), *graphic);
}

} // namespace cl
