// The common part of the skinned dialog components: a non-visual component
// that holds the window's frame skin and the controls' skin. Neither is
// owned; each is forgotten when it is freed, and one skin may serve as both.
#pragma once

#include "classlib/core/components/TComponent.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsSkinDialogComponent : public cl::TComponent {
    CL_CLASS(TbsSkinDialogComponent, cl::TComponent)
public:
    explicit TbsSkinDialogComponent(cl::TComponent* owner = nullptr);
    ~TbsSkinDialogComponent() override;

    // The window's frame skin.
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    void SetSkinData(skincore::TbsSkinData* value);
    // The controls' skin, with the texts.
    skincore::TbsSkinData* CtrlSkinData() const noexcept { return ctrlSkinData_; }
    void SetCtrlSkinData(skincore::TbsSkinData* value);

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    skincore::TbsSkinData* skinData_ = nullptr;
    skincore::TbsSkinData* ctrlSkinData_ = nullptr;
};

} // namespace skinadapter
