/*
 * Ties a progress window to one operation: the constructor hooks the form to the session's
 * progress component and shows it, and Close or the destructor frees it.
 */
#include "app/progress/ProgressWindowSession.h"

#include "app/progress/TXWProgressForm.h"

#include <windows.h>

namespace zyr {

namespace {
unsigned gProgressLingerMilliseconds = ProgressWindowSession::kLingerMilliseconds;
} // namespace

void ProgressWindowSession::SetLinger(unsigned milliseconds) {
    gProgressLingerMilliseconds = milliseconds;
}

ProgressWindowSession::ProgressWindowSession(const cl::ustring& caption, skincore::TbsSkinData* skin)
    : form_(std::make_unique<TXWProgress_Form>(caption, skin)) {
    form_->Follow(Progress());
    form_->ShowProgress();
}

ProgressWindowSession::~ProgressWindowSession() {
    Destroy();
}

void ProgressWindowSession::Close() {
    // The wait blocks the thread. After a first Close form_ is null, so a second one does not
    // wait.
    if (form_ != nullptr && gProgressLingerMilliseconds > 0) ::Sleep(gProgressLingerMilliseconds);
    Destroy();
}

void ProgressWindowSession::Destroy() noexcept {
    // Goes first, so that no report reaches a freed form.
    Progress().OnPosSet = nullptr;
    form_.reset();
}

} // namespace zyr
