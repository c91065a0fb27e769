#include "skin/forms/ribbon/PageFace.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"

namespace skinforms {

// The piece once, then laid over the whole face: one copy out of the skin's
// picture however many tiles the page needs.
void LayPageFace(skincore::TbsBitmap& face, const skincore::TbsSkinPicture& picture, const cl::TRect& source,
                 bool stretch, skincore::TbsStretchType type) {
    skincore::TbsBitmap part;
    part.SetSize(source.Width(), source.Height());
    skincore::CopyPixels(skincore::ViewOf(part), cl::Rect(0, 0, part.Width(), part.Height()),
                         skincore::ViewOf(picture.Pixels()), source);
    if (stretch && type == skincore::bsstFull) {
        part.Draw(face, cl::Rect(0, 0, face.Width(), face.Height()));
        return;
    }
    // Stretched by a side: one column (or row) stretched along the face, then
    // repeated across it.
    skincore::TbsBitmap strip;
    skincore::TbsBitmap* tile = &part;
    if (stretch) {
        const bool across = type == skincore::bsstHorz;
        strip.SetSize(across ? part.Width() : face.Width(), across ? face.Height() : part.Height());
        part.Draw(strip, cl::Rect(0, 0, strip.Width(), strip.Height()));
        tile = &strip;
    }
    for (int y = 0; y < face.Height(); y += tile->Height())
        for (int x = 0; x < face.Width(); x += tile->Width()) tile->Draw(face, x, y);
}

void PaintPageFace(HDC dc, const cl::TRect& client, const skincore::TbsSkinPicture* picture, const cl::TRect& source,
                   bool stretch, skincore::TbsStretchType type, cl::TColor fallback) {
    if (client.IsEmpty()) return;
    skincore::TbsBitmap face;
    face.SetSize(client.Width(), client.Height());
    if (picture == nullptr || source.IsEmpty()) {
        face.Canvas().Brush().SetColor(fallback);
        face.Canvas().FillRect(cl::Rect(0, 0, face.Width(), face.Height()));
    } else {
        LayPageFace(face, *picture, source, stretch, type);
    }
    face.Draw(dc, 0, 0);
}

} // namespace skinforms
