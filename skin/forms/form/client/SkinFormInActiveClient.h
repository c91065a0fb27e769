// The skinned form's inactive client: while the form is inactive its client
// shows frozen and dimmed (or blurred) on a panel over it, gone again when
// the form comes back.
#pragma once

#include "skin/forms/form/layer/TbsClientInActivePanel.h"

#include <memory>

namespace cl {
class TCustomForm;
} // namespace cl

namespace skinforms {

class SkinFormInActiveClient {
public:
    explicit SkinFormInActiveClient(cl::TCustomForm& form) noexcept : form_(form) {}
    SkinFormInActiveClient(const SkinFormInActiveClient&) = delete;
    SkinFormInActiveClient& operator=(const SkinFormInActiveClient&) = delete;
    ~SkinFormInActiveClient();

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value) noexcept { enabled_ = value; }
    TbsClientInActiveEffect EffectType() const noexcept { return effectType_; }
    void SetEffectType(TbsClientInActiveEffect value) noexcept { effectType_ = value; }
    TbsClientInActivePanel* Panel() const noexcept { return panel_.get(); }

    void Show();
    void Hide();
    // The form's activation changed: the panel comes or goes when enabled.
    void ActivationChanged(bool active);

private:
    cl::TCustomForm& form_;
    bool enabled_ = false;
    TbsClientInActiveEffect effectType_ = TbsClientInActiveEffect::bsieSemiTransparent;
    std::unique_ptr<TbsClientInActivePanel> panel_;
};

} // namespace skinforms
