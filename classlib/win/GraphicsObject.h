// The common part of fonts, pens and brushes: a description that creates its
// GDI handle lazily and keeps it until the description changes, and the change
// notification. OnChange belongs to the object's user; the canvas that holds
// the object listens through a second, private hook so neither displaces the other.
#pragma once

#include <functional>

namespace cl {

class TCanvas;

using ChangeEvent = std::function<void()>;

class TGraphicsObject {
public:
    TGraphicsObject() = default;
    TGraphicsObject(const TGraphicsObject&) = delete;
    TGraphicsObject& operator=(const TGraphicsObject&) = delete;
    virtual ~TGraphicsObject() = default;

    ChangeEvent OnChange;

protected:
    // Tells the holding canvas (which deselects the stale handle first) and
    // then OnChange.
    void Changed();

private:
    friend class TCanvas;
    ChangeEvent canvasHook_;
};

} // namespace cl
