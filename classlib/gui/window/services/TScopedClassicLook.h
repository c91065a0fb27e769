// Forces the classic look of every control set for a scope (tests), and gives
// the switch back as it was.
#pragma once

#include "classlib/gui/window/TThemeServices.h"

namespace cl {

class TScopedClassicLook {
public:
    TScopedClassicLook() : previous_(ThemeServices().ForcedClassic()) { ThemeServices().SetForcedClassic(true); }
    ~TScopedClassicLook() { ThemeServices().SetForcedClassic(previous_); }
    TScopedClassicLook(const TScopedClassicLook&) = delete;
    TScopedClassicLook& operator=(const TScopedClassicLook&) = delete;

private:
    bool previous_;
};

} // namespace cl
