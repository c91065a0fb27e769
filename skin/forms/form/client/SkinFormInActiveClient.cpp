/*
 * Lays a panel over the client when a visible, enabled form loses activation, and removes it when
 * activation returns.
 */
#include "skin/forms/form/client/SkinFormInActiveClient.h"

#include "classlib/gui/forms/TCustomForm.h"

#include <windows.h>

namespace skinforms {

SkinFormInActiveClient::~SkinFormInActiveClient() {
    panel_.reset();
}

void SkinFormInActiveClient::Show() {
    // An earlier panel goes first, so a second Show starts with a fresh one.
    Hide();
    panel_ = std::make_unique<TbsClientInActivePanel>(nullptr);
    panel_->ShowPanel(&form_, effectType_);
}

void SkinFormInActiveClient::Hide() {
    if (!panel_) return;
    panel_->HidePanel();
    panel_.reset();
}

void SkinFormInActiveClient::ActivationChanged(bool active) {
    if (!enabled_ || !form_.HandleAllocated() || !::IsWindowVisible(form_.Handle())) return;
    if (active)
        Hide();
    else
        Show();
}

} // namespace skinforms
