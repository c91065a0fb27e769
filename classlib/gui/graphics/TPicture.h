// A holder of one graphic of any kind (owned), which it replaces on loading or
// assignment. Files are read by the graphic kind registered for their
// extension: .bmp (bitmap), .jpg/.jpeg (JPEG) and .ico (icon) are built in.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/Types.h"
#include "classlib/gui/graphics/TGraphic.h"
#include "classlib/gui/graphics/TGraphicsObject.h"

#include <functional>
#include <memory>

namespace cl {

class TBitmap;

class TPicture : public TPersistent {
    CL_CLASS(TPicture, TPersistent)

public:
    using GraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

    TPicture() = default;
    ~TPicture() override;

    // nullptr when the picture holds nothing.
    TGraphic* Graphic() const noexcept { return graphic_.get(); }
    // A copy of the graphic (nullptr empties the picture).
    void SetGraphic(const TGraphic* graphic);
    // Takes the graphic itself.
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // The graphic as a bitmap; a picture that holds something else (or
    // nothing) gets a new empty bitmap in its place.
    TBitmap& Bitmap();

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // From another picture or from a graphic (a copy); nullptr empties it.
    void Assign(const TPersistent* source) override;

    // EInvalidGraphic ("Unknown picture file extension (.x)") for an
    // extension no kind is registered for; the picture is unchanged when
    // loading fails.
    void LoadFromFile(const ustring& fileName);
    // EInvalidGraphicOperation when the picture is empty.
    void SaveToFile(const ustring& fileName) const;

    // Extension with its dot (".png"), case-insensitive. A later
    // registration of the same extension replaces the earlier one.
    static void RegisterFileFormat(const ustring& extension, GraphicFactory factory);
    static void UnregisterFileFormat(const ustring& extension);

    ChangeEvent OnChange{u"OnChange"};

private:
    void Changed();
    void Take(std::unique_ptr<TGraphic> graphic);

    std::unique_ptr<TGraphic> graphic_;
};

} // namespace cl
