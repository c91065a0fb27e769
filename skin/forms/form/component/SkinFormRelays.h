// The handlers the skinning component takes over while it lives: the form's
// OnShortCut (the user's handler then belongs on the component) and, for the
// main form, the application's empty OnRestore. Each is given back when the
// component goes, unless someone assigned another since.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"

#include <functional>
#include <utility>

#include <windows.h>

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsBusinessSkinForm;

// What the relays need of the form beyond its public face: the form itself,
// gone (nullptr) once it is being freed, whether it draws a frame of its own
// and that frame drawn again.
struct RelaysForm {
    std::function<cl::TCustomForm*()> Form;
    std::function<bool()> HasFrame;
    std::function<void()> RepaintFrame;
};

class SkinFormRelays {
public:
    SkinFormRelays(TbsBusinessSkinForm& owner, RelaysForm form) noexcept : owner_(owner), form_(std::move(form)) {}
    SkinFormRelays(const SkinFormRelays&) = delete;
    SkinFormRelays& operator=(const SkinFormRelays&) = delete;
    ~SkinFormRelays();

    void TakeFormShortCut();
    // The main form, shown, takes the application's restore when no one has.
    void TakeAppRestore();

private:
    struct ShortCutRelay {
        SkinFormRelays* owner;
        void operator()(MSG& msg, bool& handled) const { owner->ShortCut(msg, handled); }
    };
    struct AppRestoreRelay {
        SkinFormRelays* owner;
        void operator()(cl::TObject*) const { owner->AppRestored(); }
    };
    void ShortCut(MSG& msg, bool& handled);
    void AppRestored();

    TbsBusinessSkinForm& owner_;
    RelaysForm form_;
    cl::EventHandler<void(MSG& msg, bool& handled)> formShortCut_; // the form's handler before ours
};

} // namespace skinforms
