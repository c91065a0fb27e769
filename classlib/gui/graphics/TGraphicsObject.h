// The common part of fonts, pens and brushes: a description that creates its
// GDI handle lazily and keeps it until the description changes, and the change
// notification. OnChange belongs to the object's user; the canvas that holds
// the object listens through a second, private hook so neither displaces the other.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"

#include <functional>

namespace cl {

class TCanvas;

using ChangeEvent = cl::EventHandler<void()>;

class TGraphicsObject : public TPersistent {
    CL_CLASS(TGraphicsObject, TPersistent)

public:
    TGraphicsObject() = default;

    ChangeEvent OnChange{u"OnChange"};

protected:
    // Tells the holding canvas (which deselects the stale handle), frees the
    // handle, then calls OnChange.
    void Changed();
    virtual void FreeHandle() noexcept {}
    // For settings that are not part of the handle (a font's colour, a pen's
    // mode): the canvas re-applies them, the handle stays.
    void ChangedKeepingHandle();

private:
    friend class TCanvas;
    ChangeEvent canvasHook_;
};

} // namespace cl
