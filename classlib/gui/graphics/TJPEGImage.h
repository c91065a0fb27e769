// A JPEG picture, decode only: the file's bytes are kept as they are (and are
// what SaveToStream writes back); the decoded pixels live in an owned bitmap
// that does the drawing.
#pragma once

#include "classlib/gui/graphics/TGraphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cl {

class TBitmap;

class TJPEGImage : public TGraphic {
    CL_CLASS(TJPEGImage, TGraphic)

public:
    TJPEGImage();
    ~TJPEGImage() override;

    int Width() const override;
    int Height() const override;
    bool Empty() const override;
    void Draw(TCanvas& canvas, const TRect& rect) override;

    // Reads the rest of the stream. Damaged data raises EInvalidGraphic and
    // leaves the image as it was; data cut short decodes what is there.
    void LoadFromStream(Stream& source) override;
    void SaveToStream(Stream& target) const override;

    // From another JPEG image only.
    using TGraphic::Assign;
    void Assign(const TPersistent* source) override;
    std::unique_ptr<TGraphic> Clone() const override;

    // True when the last load ended before the image was complete.
    bool Truncated() const noexcept { return truncated_; }
    // The decoded picture (24 bits).
    const TBitmap& Bitmap() const { return *bitmap_; }

private:
    std::vector<std::uint8_t> data_;
    std::unique_ptr<TBitmap> bitmap_;
    bool truncated_ = false;
};

} // namespace cl
