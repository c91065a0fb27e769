#include "skin/core/data/SkinFormMessenger.h"

namespace skincore {

namespace {

// Without a window system there are no forms to tell.
class NoFormsMessenger : public SkinFormMessenger {
public:
    void* OwnerFormHandle(const cl::TComponent*) const override { return nullptr; }
    std::vector<SkinMessageTarget> Forms() const override { return {}; }
    void Send(void*, int, TbsSkinData*) override {}
};

} // namespace

SkinFormMessenger& PlatformSkinFormMessenger() {
    static NoFormsMessenger messenger;
    return messenger;
}

} // namespace skincore
