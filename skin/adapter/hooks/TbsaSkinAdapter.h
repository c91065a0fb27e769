// The skin adapter: a non-visual component on a form that gives standard
// controls the current skin's look without replacing them. Each control it is
// told about is hooked and gets a subclass object of its kind; the kind is
// found by the control's lower-case name (or class name) in the kinds' lists.
// Owns its manager (created with it, so that a control can be added from the
// first moment) and one list per registered kind.
#pragma once

#include "classlib/core/components/EventHandler.h"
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
    using TNotifyEvent = cl::EventHandler<void(cl::TObject* sender)>;

    explicit TbsaSkinAdapter(cl::TComponent* owner = nullptr);
    ~TbsaSkinAdapter() override;

    TbsaAdapterType AdapterType() const noexcept { return adapterType_; }
    // A change empties every kind list but the labels' and sets the auto-add
    // flags to the new type: class names added, names not.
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

    // The skin elements the per-control kinds draw from: push buttons, speed
    // buttons (and a tool bar's buttons), panels, tool bars and cool bars.
    const cl::ustring& ButtonSkinDataName() const noexcept { return buttonSkinDataName_; }
    void SetButtonSkinDataName(cl::ustring value) { buttonSkinDataName_ = std::move(value); }
    const cl::ustring& SpeedButtonSkinDataName() const noexcept { return speedButtonSkinDataName_; }
    void SetSpeedButtonSkinDataName(cl::ustring value) { speedButtonSkinDataName_ = std::move(value); }
    const cl::ustring& PanelSkinDataName() const noexcept { return panelSkinDataName_; }
    void SetPanelSkinDataName(cl::ustring value) { panelSkinDataName_ = std::move(value); }
    const cl::ustring& ToolBarSkinDataName() const noexcept { return toolBarSkinDataName_; }
    void SetToolBarSkinDataName(cl::ustring value) { toolBarSkinDataName_ = std::move(value); }
    const cl::ustring& CoolBarSkinDataName() const noexcept { return coolBarSkinDataName_; }
    void SetCoolBarSkinDataName(cl::ustring value) { coolBarSkinDataName_ = std::move(value); }
    // A button (speed button) of a fixed-size element keeps the element's height.
    bool ButtonUseSkinSize() const noexcept { return buttonUseSkinSize_; }
    void SetButtonUseSkinSize(bool value) noexcept { buttonUseSkinSize_ = value; }
    bool SpeedButtonUseSkinSize() const noexcept { return speedButtonUseSkinSize_; }
    void SetSpeedButtonUseSkinSize(bool value) noexcept { speedButtonUseSkinSize_ = value; }
    // The strip beside a tab control's tabs shows the parent's background.
    bool TabsBGTransparent() const noexcept { return tabsBGTransparent_; }
    void SetTabsBGTransparent(bool value) noexcept { tabsBGTransparent_ = value; }
    // Fixed; a stored value is not taken.
    static cl::ustring_view Version() noexcept { return u"SkinAdapter Version 4.68"; }
    void SetVersion(cl::ustring_view) noexcept {}
    // Each flag holds only in its own adapter type. At run time only the flag
    // changes; while the form is designed, switching one on fills the lists:
    // with the form's component names by their classes (all lists but the
    // labels' emptied first), or with every kind's class names.
    bool AutoAddNames() const noexcept { return autoAddNames_; }
    void SetAutoAddNames(bool value);
    bool AutoAddClasses() const noexcept { return autoAddClasses_; }
    void SetAutoAddClasses(bool value);

    // Not owned; the subclass objects read it whenever they paint, and the
    // next ChangeSkinData redraws them.
    void SetSkinData(skincore::TbsSkinData* value) override;

    // Puts the control's key into list unless the list's text holds it, then
    // hooks the control as the first kind whose list's text holds the key, in
    // the kinds' order of registration, the label list last.
    void AddControl(cl::TControl* control, cl::Strings& list);
    void RemoveControl(cl::TControl* control);
    // Hooks the owner form's controls named in the kind lists. A designed
    // form's controls keep their own procedures: collecting, resetting and
    // applying a skin do nothing then.
    void CollectForms();
    // Unhooks every window and gives the listed labels their colour back.
    void ResetForms();
    void BeforeChangeSkinData() override {}
    void ChangeSkinData() override;
    // Once its owner has been read: collects the form and applies the skin
    // (which collects again; a control hooked already is passed over).
    void Loaded() override;
    bool IsHandleListEmpty() const;
    // Valid until the adapter's teardown.
    TbsaSkinManager& Manager() const noexcept { return *manager_; }

    TNotifyEvent OnCollectForm{u"OnCollectForm"};
    TNotifyEvent OnChangeSkinData{u"OnChangeSkinData"};

protected:
    void Teardown() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    struct KindEntry {
        cl::ustring Kind;
        std::unique_ptr<cl::StringList> List;
    };
    cl::ustring KeyOf(const cl::TControl& control) const;
    bool Designing() const noexcept { return ComponentState().Contains(cl::csDesigning); }
    void ClearKindListsButLabels();
    // Labels are only recoloured: the skin's button-text colour on a
    // see-through label, and the system's colour back.
    void CollectLabel(cl::TControl& control);
    static void UnCollectLabel(cl::TControl& control);
    // The owner form's labels the label list names.
    std::vector<cl::TControl*> ListedLabels();
    void CollectKind(cl::TCustomForm& form, const SubclassKind& kind);

    TbsaAdapterType adapterType_ = bsaUseNames;
    cl::ustring vScrollSkinDataName_ = u"vscrollbar";
    cl::ustring hScrollSkinDataName_ = u"hscrollbar";
    cl::ustring buttonSkinDataName_ = u"resizebutton";
    cl::ustring speedButtonSkinDataName_ = u"resizetoolbutton";
    cl::ustring panelSkinDataName_ = u"panel";
    cl::ustring toolBarSkinDataName_ = u"resizetoolpanel";
    cl::ustring coolBarSkinDataName_ = u"panel";
    bool buttonUseSkinSize_ = false;
    bool speedButtonUseSkinSize_ = false;
    bool tabsBGTransparent_ = false;
    bool autoAddNames_ = false;
    bool autoAddClasses_ = false;
    std::vector<KindEntry> kinds_;
    bool collecting_ = false;
    TbsaSkinManager* manager_; // owned: a component of this one, freed first in the teardown
};

} // namespace skinadapter
