// The screen: the list of forms in creation order (a form leaves it when its
// destruction starts), the active form and control, the screen-wide cursor
// and the cursor table, sizes, the hint font and the monitors' areas.
// One process-wide instance, made by the application object.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TControl.h"

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

namespace cl {

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
    CL_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* owner = nullptr);
    ~TScreen() override;

    int FormCount() const noexcept { return static_cast<int>(forms_.size()); }
    TCustomForm* Forms(int index) const;
    TCustomForm* ActiveForm() const noexcept { return activeForm_; }
    TWinControl* ActiveControl() const noexcept { return activeControl_; }

    // The screen-wide cursor; crDefault: none set, each control shows its own.
    TCursor Cursor() const noexcept { return cursor_; }
    void SetCursor(TCursor cursor);
    // The cursor of id: a registered one, else the standard one, else the arrow.
    HCURSOR Cursors(TCursor id) const;
    // Registers cursor under id; the screen owns it from now on.
    void SetCursors(TCursor id, HCURSOR cursor);

    int Width() const;
    int Height() const;
    int PixelsPerInch() const;
    TFont& HintFont() noexcept { return *hintFont_; }

    // The work area (without task bars) or the full area of the monitor
    // nearest to a window or a point.
    TRect MonitorWorkAreaOf(HWND window) const;
    TRect MonitorWorkAreaAt(TPoint point) const;
    TRect MonitorAreaOf(HWND window) const;

    // Kept up to date by the forms.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form) noexcept;
    void SetActiveForm(TCustomForm* form) noexcept;
    void SetActiveControl(TWinControl* control) noexcept { activeControl_ = control; }

private:
    std::vector<TCustomForm*> forms_; // not owned
    TCustomForm* activeForm_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    TCursor cursor_ = crDefault;
    std::map<TCursor, UniqueCursor> cursors_;
    std::unique_ptr<TFont> hintFont_;
};

// The mouse: position, capture and the drag threshold.
class TMouse {
public:
    static TPoint CursorPos();
    static void SetCursorPos(TPoint position);
    static HWND Capture();
    static void SetCapture(HWND window);
    // Pixels the mouse must travel before a drag starts.
    static int DragThreshold();
};

// The process-wide screen (nullptr before the application object exists).
extern TScreen* Screen;

} // namespace cl
