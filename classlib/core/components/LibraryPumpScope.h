// Marks a library's own message pump (a show, a fade, an animation, a menu
// opening) for its length: the components it names, or every component when
// it names none, are not freed until the pump has ended (ReleaseHold.h), since
// the code around the pump still works on them. The pump still sees its
// timers: nothing is posted again while a free waits.
#pragma once

#include "classlib/core/components/ReleaseHold.h"

#include <initializer_list>

namespace cl {

class TComponent;

class LibraryPumpScope {
public:
    LibraryPumpScope() noexcept : hold_(ReleaseHold::EverythingTag{}) {}
    explicit LibraryPumpScope(std::initializer_list<const TComponent*> components) noexcept : hold_(components) {}
    LibraryPumpScope(const LibraryPumpScope&) = delete;
    LibraryPumpScope& operator=(const LibraryPumpScope&) = delete;

private:
    ReleaseHold hold_;
};

} // namespace cl
