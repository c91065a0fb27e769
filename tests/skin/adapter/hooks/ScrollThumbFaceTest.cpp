// A skinned scroll bar's thumb picture finished for drawing: the grip glyph
// of the thumb's state centred on it, the glyph's key colour letting the
// thumb show, and the thumb's key colour letting the track show.
#include "skin/adapter/hooks/ScrollThumbFace.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::uint32_t kGlyph = 0x102030;
constexpr std::uint32_t kHotGlyph = 0x405060;
constexpr std::uint32_t kDownGlyph = 0x708090;
constexpr std::uint32_t kGlyphKey = 0x00FF00;
constexpr std::uint32_t kThumb = 0xC0C0C0;
constexpr std::uint32_t kThumbKey = 0xFF00FF;
constexpr std::uint32_t kTrack = 0x0000FF;

// Three 4 x 4 glyphs side by side, normal, hot and down, each with its
// second pixel of the second row in the glyph's key colour.
cl::PixelBuffer GlyphPicture() {
    cl::PixelBuffer pixels(12, 4, 0);
    const std::uint32_t colours[]{kGlyph, kHotGlyph, kDownGlyph};
    for (int g = 0; g < 3; ++g)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pixels.SetPixel(g * 4 + x, y, 0xFF000000u | (x == 1 && y == 1 ? kGlyphKey : colours[g]));
    return pixels;
}

std::uint32_t At(skincore::TbsBitmap& bitmap, int x, int y) {
    return *bitmap.PixelPtr(x, y) & 0xFFFFFFu;
}

} // namespace

TEST(ScrollThumbFaceTest, GlyphOfTheStateCentredAndKeyColoursLeftOut) {
    struct Case {
        const char* name;
        bool pressed, hot, withDownGlyph, glyphTransparent, thumbTransparent;
        std::uint32_t glyph;
    };
    const Case cases[]{
        {"normal", false, false, true, false, false, kGlyph},
        {"hot", false, true, true, false, false, kHotGlyph},
        {"pressed", true, false, true, false, false, kDownGlyph},
        {"pressed without a down glyph", true, false, false, false, false, kGlyph},
        {"see-through glyph", false, false, true, true, false, kGlyph},
        {"see-through thumb", false, false, true, false, true, kGlyph},
    };
    const cl::PixelBuffer picture = GlyphPicture();
    for (const Case& c : cases) {
        skincore::TbsDataSkinScrollBarControl e(u"vscrollbar");
        e.GlyphRect = cl::Rect(0, 0, 4, 4);
        e.ActiveGlyphRect = cl::Rect(4, 0, 8, 4);
        if (c.withDownGlyph) e.DownGlyphRect = cl::Rect(8, 0, 12, 4);
        e.GlyphTransparent = c.glyphTransparent;
        e.GlyphTransparentColor = cl::MakeColor(0, 0xFF, 0);
        e.ThumbTransparent = c.thumbTransparent;
        e.ThumbTransparentColor = cl::MakeColor(0xFF, 0, 0xFF);
        // A 10 x 8 thumb whose corner pixel is the thumb's key colour.
        skincore::TbsBitmap thumb;
        thumb.SetSize(10, 8);
        thumb.Clear(0xFF000000u | kThumb);
        *thumb.PixelPtr(0, 0) = 0xFF000000u | kThumbKey;
        skinadapter::FinishScrollThumb(thumb, e, skincore::ViewOf(picture), c.pressed, c.hot);
        skincore::TbsBitmap track;
        track.SetSize(10, 8);
        track.Clear(0xFF000000u | kTrack);
        thumb.Draw(track, 0, 0);
        // The glyph lands at (10 / 2 - 2, 8 / 2 - 2).
        EXPECT_EQ(At(track, 3, 2), c.glyph) << c.name;
        EXPECT_EQ(At(track, 6, 5), c.glyph) << c.name;
        EXPECT_EQ(At(track, 2, 2), kThumb) << c.name << ": beside the glyph";
        EXPECT_EQ(At(track, 4, 3), c.glyphTransparent ? kThumb : kGlyphKey) << c.name;
        EXPECT_EQ(At(track, 0, 0), c.thumbTransparent ? kTrack : kThumbKey) << c.name;
    }
}

TEST(ScrollThumbFaceTest, ThumbWithoutAGlyphIsLeftAsItIs) {
    skincore::TbsDataSkinScrollBarControl e(u"vscrollbar");
    skincore::TbsBitmap thumb;
    thumb.SetSize(6, 6);
    thumb.Clear(0xFF000000u | kThumb);
    const cl::PixelBuffer picture = GlyphPicture();
    skinadapter::FinishScrollThumb(thumb, e, skincore::ViewOf(picture), true, false);
    EXPECT_EQ(At(thumb, 3, 3), kThumb);
    EXPECT_FALSE(thumb.Transparent());
}
