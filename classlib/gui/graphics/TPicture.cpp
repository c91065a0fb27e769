/*
 * Owns a single graphic and swaps it as a whole. Loading, assigning and SetGraphic go through
 * Take, which also routes the graphic's own OnChange to the picture's, so users listen in one
 * place for a new graphic and for a change inside the current one. LoadFromFile picks the
 * graphic's class from a process-wide table keyed by lower-case extension.
 */
#include "classlib/gui/graphics/TPicture.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TIcon.h"
#include "classlib/gui/graphics/TJPEGImage.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"

#include <map>

namespace cl {

namespace {

std::map<ustring, TPicture::GraphicFactory>& Formats() {
    // Built on the first call, so another file's static initialiser can register a format without
    // depending on initialisation order.
    static std::map<ustring, TPicture::GraphicFactory> formats = {
        {u".bmp", [] { return std::unique_ptr<TGraphic>(std::make_unique<TBitmap>()); }},
        {u".jpg", [] { return std::unique_ptr<TGraphic>(std::make_unique<TJPEGImage>()); }},
        {u".jpeg", [] { return std::unique_ptr<TGraphic>(std::make_unique<TJPEGImage>()); }},
        {u".ico", [] { return std::unique_ptr<TGraphic>(std::make_unique<TIcon>()); }},
    };
    return formats;
}

} // namespace

TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic) {
    // Clone runs before Take drops the old graphic, so passing the picture's own graphic works.
    Take(graphic ? graphic->Clone() : nullptr);
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    Take(std::move(graphic));
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    // This overwrites any OnChange handler the graphic already had.
    if (graphic_) graphic_->OnChange = [this] { Changed(); };
    Changed();
}

TBitmap& TPicture::Bitmap() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return *bitmap;
    // The former graphic is destroyed here and listeners are notified, although the caller only
    // asked for a reference.
    Take(std::make_unique<TBitmap>());
    return static_cast<TBitmap&>(*graphic_);
}

void TPicture::Assign(const TPersistent* source) {
    if (!source) {
        Take(nullptr);
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        if (picture != this) SetGraphic(picture->Graphic());
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        SetGraphic(graphic);
        return;
    }
    TPersistent::Assign(source);
}

void TPicture::LoadFromFile(const ustring& fileName) {
    const ustring extension = AnsiLowerCase(ExtractFileExt(fileName));
    const auto format = Formats().find(extension);
    if (format == Formats().end()) throw EInvalidGraphic(u"Unknown picture file extension (" + extension + u")");
    std::unique_ptr<TGraphic> graphic = format->second();
    // The new graphic loads before Take connects it, so its own notification does not reach the
    // picture, which sends just one.
    graphic->LoadFromFile(fileName);
    Take(std::move(graphic));
}

void TPicture::SaveToFile(const ustring& fileName) const {
    if (!graphic_) throw EInvalidGraphicOperation(u"The picture is empty");
    graphic_->SaveToFile(fileName);
}

void TPicture::RegisterFileFormat(const ustring& extension, GraphicFactory factory) {
    Formats()[AnsiLowerCase(extension)] = std::move(factory);
}

void TPicture::UnregisterFileFormat(const ustring& extension) {
    // Erasing an unknown extension does nothing, and graphics already loaded stay.
    Formats().erase(AnsiLowerCase(extension));
}

void TPicture::Changed() {
    cl::CallOutLast(OnChange);
}

} // namespace cl
