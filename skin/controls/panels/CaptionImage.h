// The image before a panel's caption, as the panel and the expandable panel
// keep it: a glyph strip of one or two frames (the second shown while
// disabled), or, while the glyph is empty, an image of a list the panel does
// not own; and the gap between image and text.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/geometry/Geometry.h"

#include <memory>

namespace cl {
class TBitmap;
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace skincontrols {

class CaptionImage {
public:
    CaptionImage();
    ~CaptionImage();
    CaptionImage(const CaptionImage&) = delete;
    CaptionImage& operator=(const CaptionImage&) = delete;

    cl::TBitmap& Glyph() noexcept { return *glyph_; }
    void SetGlyph(const cl::TBitmap& glyph);
    int NumGlyphs() const noexcept { return numGlyphs_; }
    // 1 or 2.
    void SetNumGlyphs(int value) noexcept { numGlyphs_ = value < 1 ? 1 : value > 2 ? 2 : value; }
    int Spacing() const noexcept { return spacing_; }
    void SetSpacing(int value) noexcept { spacing_ = value; }
    cl::TCustomImageList* ImageList() const noexcept { return images_; }
    // The owner hears of the list's removal and passes it to Forget.
    void SetImageList(cl::TComponent& owner, cl::TCustomImageList* value);
    void Unlink(cl::TComponent& owner) noexcept;
    void Forget(cl::TComponent* component) noexcept;
    int ImageIndex() const noexcept { return imageIndex_; }
    // False when the index is the one shown already.
    bool SetImageIndex(int value) noexcept;

    // A glyph, or a list image at a valid index.
    bool Shown() const;
    // One glyph frame, or the list's image size; zero when nothing shows.
    cl::TSize Size() const;
    // The glyph's share of a caption run (its frame and the gap); the list's
    // image does not count.
    int GlyphRun() const;
    void Draw(cl::TCanvas& canvas, int x, int y, bool enabled);

private:
    std::unique_ptr<cl::TBitmap> glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
    cl::TCustomImageList* images_ = nullptr; // not owned
    int imageIndex_ = -1;
};

} // namespace skincontrols
