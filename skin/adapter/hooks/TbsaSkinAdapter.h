// The skin adapter: a non-visual component on a form that gives standard
// controls the current skin's look without replacing them. Each control it is
// told about is hooked and gets a subclass object of its kind; the kind is
// found by the control's lower-case name (or class name) in the kinds' lists.
// Owns its manager (created with it, so that a control can be added from the
// first moment) and one list per registered kind.
#pragma once

#include "classlib/text/StringList.h"
#include "skin/forms/form/component/TbsSkinComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace cl {
class TControl;
class TCustomForm;
} // namespace cl

namespace skinadapter {

class TbsaSkinManager;
struct SubclassKind;

enum class TbsaAdapterType { bsaUseNames, bsaUseClasses };
using enum TbsaAdapterType;

class TbsaSkinAdapter : public skinforms::TbsSkinComponent {
    CL_CLASS(TbsaSkinAdapter, skinforms::TbsSkinComponent)
public:
    using TNotifyEvent = std::function<void(cl::TObject* sender)>;

    explicit TbsaSkinAdapter(cl::TComponent* owner = nullptr);
    ~TbsaSkinAdapter() override;

    TbsaAdapterType AdapterType() const noexcept { return adapterType_; }
    // A change empties every kind list.
    void SetAdapterType(TbsaAdapterType value);
    // The list of a registered kind (made on first use); one lower-case key a line.
    cl::StringList& KindList(cl::ustring_view kind);
    cl::StringList& ScrollSubclass();
    // Replaces a kind's list with the lower-case form of lines.
    void SetKindList(cl::ustring_view kind, const cl::Strings& lines);

    const cl::ustring& VScrollSkinDataName() const noexcept { return vScrollSkinDataName_; }
    void SetVScrollSkinDataName(cl::ustring value) { vScrollSkinDataName_ = std::move(value); }
    const cl::ustring& HScrollSkinDataName() const noexcept { return hScrollSkinDataName_; }
    void SetHScrollSkinDataName(cl::ustring value) { hScrollSkinDataName_ = std::move(value); }

    // Not owned; the subclass objects read it whenever they paint, and the
    // next ChangeSkinData redraws them.
    void SetSkinData(skincore::TbsSkinData* value) override;

    // Puts the control's key into list unless the list's text holds it, then
    // hooks the control as the first kind whose list's text holds the key.
    void AddControl(cl::TControl* control, cl::Strings& list);
    void RemoveControl(cl::TControl* control);
    // Hooks the owner form's controls named in the kind lists.
    void CollectForms();
    // Unhooks every window.
    void ResetForms();
    void BeforeChangeSkinData() override {}
    void ChangeSkinData() override;
    bool IsHandleListEmpty() const;
    // Valid until the adapter's teardown.
    TbsaSkinManager& Manager() const noexcept { return *manager_; }

    TNotifyEvent OnCollectForm;
    TNotifyEvent OnChangeSkinData;

protected:
    void Teardown() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    struct KindEntry {
        cl::ustring Kind;
        std::unique_ptr<cl::StringList> List;
    };
    cl::ustring KeyOf(const cl::TControl& control) const;
    void CollectKind(cl::TCustomForm& form, const SubclassKind& kind);

    TbsaAdapterType adapterType_ = bsaUseNames;
    cl::ustring vScrollSkinDataName_ = u"vscrollbar";
    cl::ustring hScrollSkinDataName_ = u"hscrollbar";
    std::vector<KindEntry> kinds_;
    bool collecting_ = false;
    TbsaSkinManager* manager_; // owned: a component of this one, freed first in the teardown
};

} // namespace skinadapter
