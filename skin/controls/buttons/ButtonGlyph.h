// The glyph a push or speed button shows with its caption: a strip of
// NumGlyphs equal frames (normal, disabled, pressed, hot) and the place of
// glyph and caption in the face (Layout, Margin, Spacing). The button owns
// one and draws its content through it.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "skin/core/drawing/ButtonLayout.h"

#include <memory>

namespace cl {
class TBitmap;
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace skincontrols {

class ButtonGlyph {
public:
    ButtonGlyph();
    ~ButtonGlyph();
    ButtonGlyph(const ButtonGlyph&) = delete;
    ButtonGlyph& operator=(const ButtonGlyph&) = delete;

    cl::TBitmap& Glyph() noexcept { return *glyph_; }
    const cl::TBitmap& Glyph() const noexcept { return *glyph_; }
    void SetGlyph(const cl::TBitmap& glyph);
    bool Empty() const;
    int NumGlyphs() const noexcept { return numGlyphs_; }
    // Below 1 is ignored; false then.
    bool SetNumGlyphs(int value) noexcept;
    skincore::TbsButtonLayout Layout() const noexcept { return layout_; }
    void SetLayout(skincore::TbsButtonLayout value) noexcept { layout_ = value; }
    // -1 centres glyph and caption; below -1 is ignored (false then).
    int Margin() const noexcept { return margin_; }
    bool SetMargin(int value) noexcept;
    int Spacing() const noexcept { return spacing_; }
    void SetSpacing(int value) noexcept { spacing_ = value; }

    // The caption and the glyph frame for the state in bounds.
    void Draw(cl::TCanvas& canvas, const cl::TRect& bounds, const cl::ustring& caption, bool down, bool mouseIn,
              bool enabled) const;
    // The caption and image index of images in bounds, laid out as the glyph
    // would be; drawn dimmed unless enabled.
    void DrawImage(cl::TCanvas& canvas, const cl::TRect& bounds, const cl::ustring& caption,
                   cl::TCustomImageList& images, int index, bool enabled) const;

private:
    std::unique_ptr<cl::TBitmap> glyph_;
    int numGlyphs_ = 1;
    skincore::TbsButtonLayout layout_ = skincore::blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 1;
};

} // namespace skincontrols
