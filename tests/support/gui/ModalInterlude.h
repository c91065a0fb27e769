// A modal form that comes up beside a form of the test while the user holds
// something there, as a validation message raised from a control's event
// would: ShowModal takes the mouse from whoever holds it. What the user does
// meanwhile (let the button go over the modal form, say) runs inside the
// modal loop, and the form then closes itself.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

#include <functional>

namespace testing_support {

// Shows the modal form to the right of beside and returns once it closed;
// whileShown gets the modal form, shown and running its loop.
inline void ShowModalWhile(cl::TCustomForm& beside, const std::function<void(cl::TCustomForm& modal)>& whileShown) {
    constexpr UINT kShown = WM_APP + 86;
    wintest::FormPtr modal{new cl::TForm(&wintest::App())};
    modal->SetBounds(beside.Left() + beside.Width() + 10, beside.Top(), 200, 150);
    modal->SetCaption(u"Check the value");
    modal->OnShow = [&modal](cl::TObject*) { ::PostMessageW(modal->Handle(), kShown, 0, 0); };
    modal->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != kShown) return next(m);
        whileShown(*modal);
        modal->SetModalResult(cl::mrOk);
    });
    modal->ShowModal();
}

} // namespace testing_support
