#include "skin/forms/menus/SkinMenuHost.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"

#include <algorithm>
#include <vector>

namespace skinforms {

namespace {

// The hosts serving forms, the latest last. Only the user-interface thread
// creates forms, so no lock.
std::vector<SkinMenuHost*>& ServingHosts() {
    static std::vector<SkinMenuHost*> hosts;
    return hosts;
}

const cl::TCustomForm* AsForm(const cl::TComponent* component) {
    return dynamic_cast<const cl::TCustomForm*>(component);
}

} // namespace

SkinMenuHost::SkinMenuHost(cl::TWinControl* form) : engine_(nullptr, form), mode_(engine_) {
    engine_.OnHide = [this] { mode_.Close(); };
}

SkinMenuHost::~SkinMenuHost() {
    std::erase(ServingHosts(), this);
}

bool SkinMenuHost::Show(cl::TControl* popupCtrl, skincore::TbsSkinData* skinData, const cl::TRect& r,
                        cl::TMenuItem& item, bool popupUp) {
    if (engine_.Visible()) CloseMenu();
    if (!TbsSkinMenu::WillShow(item, 0)) return false;
    const cl::Survival host{&engine_};
    mode_.Open();
    if (engine_.Popup(popupCtrl, skinData, 0, r, item, popupUp)) return true;
    // An opening that gave up leaves the keyboard alone, unless the menu
    // that took its place is open.
    if (host && engine_.LevelCount() == 0) mode_.Close();
    return false;
}

void SkinMenuHost::CloseMenu() {
    // A handler told of the end may free the form with this host.
    if (engine_.Visible() && !engine_.Hide()) return;
    mode_.Close();
}

void SkinMenuHost::ServeForm(cl::TCustomForm& form, std::function<skincore::TbsSkinData*()> formSkin) {
    served_ = &form;
    formSkin_ = std::move(formSkin);
    std::erase(ServingHosts(), this);
    ServingHosts().push_back(this);
}

skincore::TbsSkinData* SkinMenuHost::FormSkin() const {
    return formSkin_ ? formSkin_() : nullptr;
}

SkinMenuHost* SkinMenuHost::Serving(const cl::TComponent* form) {
    if (form == nullptr) return nullptr;
    const std::vector<SkinMenuHost*>& hosts = ServingHosts();
    const auto it =
        std::find_if(hosts.rbegin(), hosts.rend(), [form](const SkinMenuHost* host) { return host->served_ == form; });
    return it == hosts.rend() ? nullptr : *it;
}

SkinMenuHost* SkinMenuHost::ForOwner(const cl::TComponent* owner) {
    SkinMenuHost* host = nullptr;
    if (AsForm(owner))
        host = Serving(owner);
    else if (owner && AsForm(owner->Owner()))
        host = Serving(owner->Owner());
    if (host && host->served_->FormStyle() == cl::TFormStyle::fsMDIChild && cl::Application)
        return Serving(cl::Application->MainForm());
    return host;
}

} // namespace skinforms
