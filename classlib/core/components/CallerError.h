// The errors a caller of the libraries makes that the libraries can only name,
// not undo: a component freed outright while an event it raised (or one of
// something it owns or contains) is still under way. The message goes to the
// platform's debug output, as other toolkits warn, and to a listener a test
// program sets so that a test causing one fails unless it expects it.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/EventHandler.h"

namespace cl {

class TComponent;

class CallerError {
public:
    using Listener = EventHandler<void(const ustring& message)>;

    // Names the outright free of component, which has just begun, when an
    // event under way still involves it (ReleaseHold.h); nothing otherwise.
    static void CheckFree(const TComponent& component) noexcept;
    // Names a caller's error in text of the library's own.
    static void Report(const ustring& message) noexcept;
    // The test programs' listener; an empty one leaves the debug output alone.
    static void SetListener(Listener listener);
};

} // namespace cl
