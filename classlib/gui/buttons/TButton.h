// TButton: a push button over BUTTON. Default answers Enter and Cancel answers
// Esc anywhere on its form; a click puts ModalResult into the form.
#pragma once

#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/gui/buttons/TButtonControl.h"

namespace cl {

class TButton : public TButtonControl {
    CL_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* owner = nullptr);
    ~TButton() override;

    bool Default() const noexcept { return default_; }
    void SetDefault(bool value);
    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool value) noexcept { cancel_ = value; }
    TModalResult ModalResult() const noexcept { return modalResult_; }
    void SetModalResult(TModalResult value) noexcept { modalResult_ = value; }

    void Click() override;
    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
};

} // namespace cl
