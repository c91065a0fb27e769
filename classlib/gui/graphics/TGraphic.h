// The abstract picture: a size, an emptiness test, transparency, drawing into a
// rectangle of a canvas, and its own stream format. Bitmaps, JPEG images and
// icons derive from it; a picture (TPicture) owns one.
#pragma once

#include "classlib/core/ClassInfo.h"
#include "classlib/core/Exception.h"
#include "classlib/core/TPersistent.h"
#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TGraphicsObject.h"

#include <memory>

namespace cl {

class Stream;
class TCanvas;

// An operation the graphic's kind does not support (saving a decode-only
// format, sizing an icon ...).
CL_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
// Data that is not a picture of the expected kind.
CL_DECLARE_EXCEPTION(EInvalidGraphic, Exception);

class TGraphic : public TPersistent {
    CL_CLASS(TGraphic, TPersistent)

public:
    TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Raise EInvalidGraphicOperation unless the kind can be sized.
    virtual void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    virtual bool Empty() const = 0;

    bool Transparent() const noexcept { return transparent_; }
    virtual void SetTransparent(bool transparent);

    // Drawn into rect (scaled to fit) of the canvas; TCanvas::Draw and
    // StretchDraw call it.
    virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

    // The graphic's own file format. LoadFromStream reads from the current
    // position; EInvalidGraphic for data it cannot read.
    virtual void LoadFromStream(Stream& source) = 0;
    virtual void SaveToStream(Stream& target) const = 0;
    // Kinds that read a file differently from a stream override these.
    virtual void LoadFromFile(const ustring& fileName);
    // Through a temporary file: an existing file is replaced only when the
    // whole picture was written.
    virtual void SaveToFile(const ustring& fileName) const;

    // Takes the picture of another graphic (or of a picture's graphic); kinds
    // override it for what they can take, the base raises EConvertError.
    using TPersistent::Assign;
    void Assign(const TGraphic& source) { Assign(static_cast<const TPersistent*>(&source)); }
    // A new graphic of the same kind holding the same picture.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    ChangeEvent OnChange{u"OnChange"};

protected:
    void Changed();

private:
    bool transparent_ = false;
};

} // namespace cl
