/*
 * Finds the screen's forms and sends them skin messages. Window handles leave here as untyped
 * pointers and come back to Send, which casts them to HWND. Both lookups pass over forms that have
 * no window yet.
 */
#include "skin/core/data/SkinFormMessenger.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "skin/core/data/SkinMessages.h"

#include <windows.h>

namespace skincore {

namespace {

// The forms of the screen's form list, reached by SendMessage.
class ScreenFormsMessenger : public SkinFormMessenger {
public:
    void* OwnerFormHandle(const cl::TComponent* owner) const override {
        // A null owner, or one that is not a form, gives a null handle.
        auto* form = dynamic_cast<cl::TCustomForm*>(const_cast<cl::TComponent*>(owner));
        return form != nullptr && form->HandleAllocated() ? form->Handle() : nullptr;
    }

    std::vector<SkinMessageTarget> Forms() const override {
        std::vector<SkinMessageTarget> forms;
        if (cl::Screen == nullptr) return forms;
        for (int i = 0; i < cl::Screen->FormCount(); ++i) {
            cl::TCustomForm* form = cl::Screen->Forms(i);
            if (form->HandleAllocated()) forms.push_back({form->Handle(), cl::ustring(form->ClassName())});
        }
        return forms;
    }

    // SendMessageW returns only after the window has handled the message, so data must stay valid
    // just until then.
    void Send(void* handle, int message, TbsSkinData* data) override {
        ::SendMessageW(static_cast<HWND>(handle), static_cast<UINT>(message), reinterpret_cast<WPARAM>(data),
                       kSkinMessageLParam);
    }
};

} // namespace

SkinFormMessenger& PlatformSkinFormMessenger() {
    static ScreenFormsMessenger messenger;
    return messenger;
}

} // namespace skincore
