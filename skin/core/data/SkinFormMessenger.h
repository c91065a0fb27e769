// Where skin messages go: the forms of the process, reached through the
// platform. The order rule is portable (SkinMessageOrder); the platform part
// only lists forms and sends. Tests put a recording messenger in its place.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace cl {
class TComponent;
}

namespace skincore {

class TbsSkinData;

// The windows of layered borders; they never receive skin messages.
constexpr cl::ustring_view kLayerWindowClassName = u"TbsFormLayerWindow";

struct SkinMessageTarget {
    void* handle = nullptr; // a window of the platform; not owned
    cl::ustring className;
};

class SkinFormMessenger {
public:
    virtual ~SkinFormMessenger() = default;
    // The window of owner when owner is a form, nullptr otherwise.
    virtual void* OwnerFormHandle(const cl::TComponent* owner) const = 0;
    // Every form of the process, in the form list's order.
    virtual std::vector<SkinMessageTarget> Forms() const = 0;
    // Synchronous: the form has handled the message when this returns.
    virtual void Send(void* handle, int message, TbsSkinData* data) = 0;
};

// The messenger of this platform (no forms where there is no window system).
SkinFormMessenger& PlatformSkinFormMessenger();

// Each form exactly once and never a layered-border window: the owner form
// first when layered borders are off; otherwise the owner keeps its place in
// the list, which runs backwards while the skin's layer frame has a picture.
std::vector<void*> SkinMessageOrder(void* ownerForm, const std::vector<SkinMessageTarget>& forms,
                                    bool showLayeredBorders, bool layerFrameHasPicture);

} // namespace skincore
