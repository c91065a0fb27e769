// The base of the non-visual components that follow a skin without being
// controls: the form skinning component tells each one its form owns before
// and after the form's skin changes.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "skin/controls/base/control/SkinChangeListener.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class TbsSkinComponent : public cl::TComponent, public skincontrols::SkinChangeListener {
    CL_CLASS(TbsSkinComponent, cl::TComponent)
public:
    explicit TbsSkinComponent(cl::TComponent* owner = nullptr) : cl::TComponent(owner) {}

    skincore::TbsSkinData* SkinData() const noexcept override { return skinData_; }
    // Not owned. A skin on another form is not watched here: a descendant that
    // takes one registers for its free notification itself.
    virtual void SetSkinData(skincore::TbsSkinData* value) { skinData_ = value; }

    // Drop what was taken from the skin, and take it again from SkinData.
    void BeforeChangeSkinData() override {}
    void ChangeSkinData() override {}

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    skincore::TbsSkinData* skinData_ = nullptr;
};

} // namespace skinforms
