#include "skin/forms/ribbon/PageFace.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"

namespace skinforms {

namespace {

// The piece once, then laid over the whole face: one copy out of the skin's
// picture however many tiles the page needs.
void LayPiece(skincore::TbsBitmap& face, const skincore::TbsSkinPicture& picture, const cl::TRect& source,
              bool stretch) {
    skincore::TbsBitmap part;
    part.SetSize(source.Width(), source.Height());
    skincore::CopyPixels(skincore::ViewOf(part), cl::Rect(0, 0, part.Width(), part.Height()),
                         skincore::ViewOf(picture.Pixels()), source);
    if (stretch) {
        part.Draw(face, cl::Rect(0, 0, face.Width(), face.Height()));
        return;
    }
    for (int y = 0; y < face.Height(); y += part.Height())
        for (int x = 0; x < face.Width(); x += part.Width()) part.Draw(face, x, y);
}

} // namespace

void PaintPageFace(HDC dc, const cl::TRect& client, const skincore::TbsSkinPicture* picture, const cl::TRect& source,
                   bool stretch, cl::TColor fallback) {
    if (client.IsEmpty()) return;
    skincore::TbsBitmap face;
    face.SetSize(client.Width(), client.Height());
    if (picture == nullptr || source.IsEmpty()) {
        face.Canvas().Brush().SetColor(fallback);
        face.Canvas().FillRect(cl::Rect(0, 0, face.Width(), face.Height()));
    } else {
        LayPiece(face, *picture, source, stretch);
    }
    face.Draw(dc, 0, 0);
}

} // namespace skinforms
