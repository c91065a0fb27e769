/*
 * Sorts the controls of the owning form into skinning kinds and hands them to the manager, which
 * does the actual hooking; labels are not hooked but recoloured here. Each kind has a list of
 * component names or class names, depending on the adapter type, and a control belongs to a kind
 * when its lower-case key matches that list. Loading and skin changes both lead to CollectForms,
 * which walks the lists against the form, while ResetForms undoes the result. Collecting and
 * resetting do nothing in the designer, where the lists are only filled.
 */
#include "skin/adapter/hooks/TbsaSkinAdapter.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/hooks/DesignedKindLists.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/core/data/TbsSkinData.h"

#include <algorithm>

namespace skinadapter {

namespace {

// The component below root whose lower-case name is name, depth first.
cl::TComponent* FindComponentByLowerName(cl::TComponent& root, cl::ustring_view name) {
    // Only the component's side is lower-cased here, so the caller must pass name in lower case
    // already. A child is tested before its own descendants, and the first match ends the search.
    for (int i = 0; i < root.ComponentCount(); ++i) {
        cl::TComponent* child = root.Components(i);
        if (cl::LowerCase(child->Name()) == name) return child;
        if (child->ComponentCount() > 0)
            if (cl::TComponent* found = FindComponentByLowerName(*child, name)) return found;
    }
    return nullptr;
}

// A form whose name or tag marks it as one the adapter never collects.
bool AdapterSkipsForm(const cl::TCustomForm& form) {
    return form.Name() == u"ClickHandle_567823434" || form.Tag() == 99;
}

} // namespace

TbsaSkinAdapter::TbsaSkinAdapter(cl::TComponent* owner)
    : skinforms::TbsSkinComponent(owner), manager_(new TbsaSkinManager(this)) {}

TbsaSkinAdapter::~TbsaSkinAdapter() {
    BeforeDestruction();
}

void TbsaSkinAdapter::Teardown() {
    // The manager goes first: it unhooks every control while the lists still stand.
    cl::FreeComponent(manager_);
    // From here on RemoveControl, CollectForms and ChangeSkinData return early, so a call made
    // during the base teardown cannot reach the freed manager.
    manager_ = nullptr;
    skinforms::TbsSkinComponent::Teardown();
}

void TbsaSkinAdapter::SetAdapterType(TbsaAdapterType value) {
    if (value == adapterType_) return;
    adapterType_ = value;
    // Both modes share the same lists, so entries of the old mode must go before the new one reads
    // them. adapterType_ is already set because SetAutoAddClasses checks it.
    ClearKindListsButLabels();
    autoAddNames_ = false;
    SetAutoAddClasses(value == bsaUseClasses);
}

void TbsaSkinAdapter::ClearKindListsButLabels() {
    for (KindEntry& entry : kinds_)
        if (entry.Kind != kLabelKind) entry.List->Clear();
}

// The flag holds only in name mode. In the designer, turning it on rebuilds the lists from the
// form's direct components; at run time the lists stay untouched.
void TbsaSkinAdapter::SetAutoAddNames(bool value) {
    autoAddNames_ = value && adapterType_ == bsaUseNames;
    auto* form = dynamic_cast<cl::TCustomForm*>(Owner());
    if (!autoAddNames_ || !Designing() || !form) return;
    ClearKindListsButLabels();
    for (int i = 0; i < form->ComponentCount(); ++i) {
        cl::TComponent& component = *form->Components(i);
        if (const cl::ustring_view kind = DesignedKindOf(component); !kind.empty())
            KindList(kind).Add(component.Name());
    }
}

void TbsaSkinAdapter::SetAutoAddClasses(bool value) {
    autoAddClasses_ = value && adapterType_ == bsaUseClasses;
    if (!autoAddClasses_ || !Designing()) return;
    for (const KindClassNames& entry : DesignedKindClassNames()) {
        cl::StringList& list = KindList(entry.Kind);
        list.Clear();
        for (const cl::ustring_view name : entry.ClassNames) list.Add(cl::ustring(name));
    }
}

// Creates the list on first use, so a lookup never fails. Each list lives behind its own pointer,
// which keeps returned references valid when kinds_ grows.
cl::StringList& TbsaSkinAdapter::KindList(cl::ustring_view kind) {
    const auto it = std::find_if(kinds_.begin(), kinds_.end(), [&](const KindEntry& e) { return e.Kind == kind; });
    if (it != kinds_.end()) return *it->List;
    kinds_.push_back({cl::ustring(kind), std::make_unique<cl::StringList>()});
    return *kinds_.back().List;
}

cl::StringList& TbsaSkinAdapter::ScrollSubclass() {
    return KindList(kScrollKind);
}

void TbsaSkinAdapter::SetKindList(cl::ustring_view kind, const cl::Strings& lines) {
    cl::StringList& list = KindList(kind);
    list.Assign(lines);
    list.SetText(cl::LowerCase(list.Text()));
}

void TbsaSkinAdapter::SetSkinData(skincore::TbsSkinData* value) {
    if (value == SkinData()) return;
    // The old skin must be released while SkinData() still returns it, before the base setter
    // replaces it.
    if (SkinData()) SkinData()->RemoveFreeNotification(this);
    skinforms::TbsSkinComponent::SetSkinData(value);
    if (value) value->FreeNotification(this);
}

void TbsaSkinAdapter::Notification(cl::TComponent* component, cl::TOperation operation) {
    skinforms::TbsSkinComponent::Notification(component, operation);
}

cl::ustring TbsaSkinAdapter::KeyOf(const cl::TControl& control) const {
    return cl::LowerCase(adapterType_ == bsaUseNames ? cl::ustring_view(control.Name()) : control.ClassName());
}

// Kinds are tried in table order and the first match wins, so the list passed in need not be the
// one that decides. With "teditex" listed, the key "tedit" already counts as present and is not
// added.
void TbsaSkinAdapter::AddControl(cl::TControl* control, cl::Strings& list) {
    if (!control || !manager_) return;
    const cl::ustring key = KeyOf(*control);
    // An unnamed control in name mode has an empty key, which would be found in every text and so
    // match the first kind.
    if (key.empty()) return;
    // Keys match as substrings of a list's whole text, as they always have.
    if (cl::LowerCase(list.Text()).find(key) == cl::ustring::npos) list.Add(key);
    for (const SubclassKind& kind : SubclassKinds()) {
        if (cl::LowerCase(KindList(kind.Name).Text()).find(key) == cl::ustring::npos) continue;
        manager_->CollectControl(control, kind);
        return;
    }
    if (cl::LowerCase(KindList(kLabelKind).Text()).find(key) != cl::ustring::npos) CollectLabel(*control);
}

void TbsaSkinAdapter::CollectLabel(cl::TControl& control) {
    auto* label = dynamic_cast<cl::TLabel*>(&control);
    const skincore::TbsSkinData* skin = SkinData();
    if (!label || !skin) return;
    if (!label->Transparent()) label->SetTransparent(true);
    label->Font().SetColor(skin->SkinColors().FcBtnText);
}

// The label's earlier colour is not kept, so it returns to the system button text colour.
void TbsaSkinAdapter::UnCollectLabel(cl::TControl& control) {
    if (auto* label = dynamic_cast<cl::TLabel*>(&control)) label->Font().SetColor(cl::clBtnText);
}

// Name mode finds labels at any depth, while class mode looks only at the form's direct
// components. A listed name with no component yields null and is skipped.
std::vector<cl::TControl*> TbsaSkinAdapter::ListedLabels() {
    std::vector<cl::TControl*> labels;
    auto* form = dynamic_cast<cl::TCustomForm*>(Owner());
    if (!form) return labels;
    const cl::StringList& list = KindList(kLabelKind);
    if (adapterType_ == bsaUseNames) {
        for (int i = 0; i < list.Count(); ++i)
            if (auto* label = dynamic_cast<cl::TLabel*>(FindComponentByLowerName(*form, cl::LowerCase(list[i]))))
                labels.push_back(label);
        return labels;
    }
    const cl::ustring text = cl::LowerCase(list.Text());
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* label = dynamic_cast<cl::TLabel*>(form->Components(i));
        if (label && text.find(cl::LowerCase(label->ClassName())) != cl::ustring::npos) labels.push_back(label);
    }
    return labels;
}

void TbsaSkinAdapter::RemoveControl(cl::TControl* control) {
    if (manager_) manager_->RemoveControl(control);
}

void TbsaSkinAdapter::CollectForms() {
    if (collecting_ || !manager_ || Designing()) return;
    collecting_ = true;
    // Runs on every exit below, so OnCollectForm fires even when the form is skipped or has no
    // window yet. The flag is cleared first, so that a handler can call ResetForms.
    const cl::ScopeGuard done([this] {
        collecting_ = false;
        cl::CallOutLast(OnCollectForm, this);
    });
    auto* form = dynamic_cast<cl::TCustomForm*>(Owner());
    if (!form || AdapterSkipsForm(*form) || !form->HandleAllocated()) return;
    // Unlike in AddControl, a control matching several kinds reaches the manager once for each, in
    // this order.
    for (const SubclassKind* kind : SubclassKindsInCollectOrder()) CollectKind(*form, *kind);
    for (cl::TControl* label : ListedLabels()) CollectLabel(*label);
}

void TbsaSkinAdapter::CollectKind(cl::TCustomForm& form, const SubclassKind& kind) {
    const cl::StringList& list = KindList(kind.Name);
    if (adapterType_ == bsaUseNames) {
        for (int i = 0; i < list.Count(); ++i)
            if (auto* control = dynamic_cast<cl::TControl*>(FindComponentByLowerName(form, cl::LowerCase(list[i]))))
                manager_->CollectControl(control, kind);
        return;
    }
    const cl::ustring text = cl::LowerCase(list.Text());
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* control = dynamic_cast<cl::TControl*>(form.Components(i));
        if (control && text.find(cl::LowerCase(control->ClassName())) != cl::ustring::npos)
            manager_->CollectControl(control, kind);
    }
}

void TbsaSkinAdapter::ResetForms() {
    if (collecting_ || !manager_ || Designing()) return;
    manager_->DisableSubclass();
    // The manager knows nothing of labels, so they are restored separately. The kind lists stay,
    // ready for another CollectForms.
    for (cl::TControl* label : ListedLabels()) UnCollectLabel(*label);
}

void TbsaSkinAdapter::ChangeSkinData() {
    if (!manager_ || Designing()) return;
    // Collecting sits between the two manager calls so that newly matched controls are known
    // before SkinChanged, and labels take the new skin's colour.
    manager_->BeforeSkinChanged();
    CollectForms();
    manager_->SkinChanged();
    cl::CallOutLast(OnChangeSkinData, this);
}

void TbsaSkinAdapter::Loaded() {
    skinforms::TbsSkinComponent::Loaded();
    CollectForms();
    ChangeSkinData();
}

bool TbsaSkinAdapter::IsHandleListEmpty() const {
    return !manager_ || manager_->IsHandleListEmpty();
}

} // namespace skinadapter
