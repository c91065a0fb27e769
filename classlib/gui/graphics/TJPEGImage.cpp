/*
 * Decodes a whole JPEG into a bitmap and keeps the file's bytes next to it. Size, emptiness and
 * drawing are answered by bitmap_, saving by data_, so LoadFromStream and Assign change the two
 * together with truncated_. The methods use bitmap_ unchecked, which relies on it being replaced
 * but never left null.
 */
#include "classlib/gui/graphics/TJPEGImage.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/image/Jpeg.h"
#include "classlib/io/Stream.h"

namespace cl {

TJPEGImage::TJPEGImage() : bitmap_(std::make_unique<TBitmap>()) {}

// Defined here because destroying the unique_ptr needs the full TBitmap type, which the header
// only declares.
TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::Width() const {
    return bitmap_->Width();
}
int TJPEGImage::Height() const {
    return bitmap_->Height();
}
bool TJPEGImage::Empty() const {
    return bitmap_->Empty();
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) {
    bitmap_->Draw(canvas, rect);
}

void TJPEGImage::LoadFromStream(Stream& source) {
    const std::int64_t remaining = source.Remaining();
    if (remaining <= 0 || remaining > (std::int64_t{1} << 30)) throw EInvalidGraphic(u"Invalid JPEG image");
    std::vector<std::uint8_t> data(static_cast<std::size_t>(remaining));
    source.ReadBuffer(data.data(), data.size());
    Jpeg image;
    try {
        image = Jpeg::Decode(data);
    } catch (const EInvalidJpeg& e) {
        // The decoder's exception becomes the one that TGraphic promises for unreadable data.
        throw EInvalidGraphic(e.Message());
    }
    auto decoded = std::make_unique<TBitmap>();
    decoded->FromPixelBuffer(image.Pixels(), pf24bit);
    // Nothing in this object changes before this point, so a failed read or decode keeps the old
    // picture.
    bitmap_ = std::move(decoded);
    data_ = std::move(data);
    truncated_ = image.Truncated();
    Changed();
}

void TJPEGImage::SaveToStream(Stream& target) const {
    if (!data_.empty()) target.WriteBuffer(data_.data(), data_.size());
}

void TJPEGImage::Assign(const TPersistent* source) {
    if (!source) {
        data_.clear();
        bitmap_ = std::make_unique<TBitmap>();
        truncated_ = false;
        Changed();
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        Assign(static_cast<const TPersistent*>(picture->Graphic()));
        return;
    }
    if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(source)) {
        if (jpeg == this) return;
        // Pixels are copied, not decoded again, and the bytes come along so that the copy saves
        // the same file.
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(*jpeg->bitmap_);
        bitmap_ = std::move(copy);
        data_ = jpeg->data_;
        truncated_ = jpeg->truncated_;
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->Assign(*this);
    return copy;
}

} // namespace cl
