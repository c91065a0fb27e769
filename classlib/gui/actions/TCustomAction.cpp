/*
 * Holds the values an action shows and pushes each change of them to the links of its clients.
 * These setters return when the value is unchanged, store the new one, then call every
 * TActionLink, so a client that sets the same value again ends the chain. Execute and Update offer
 * the work to the action list first and fall back to the base class when the list does not report
 * it as handled.
 */
#include "classlib/gui/actions/TCustomAction.h"

#include "classlib/gui/actions/TActionLink.h"
#include "classlib/gui/actions/TActionList.h"

namespace cl {

TCustomAction::TCustomAction(TComponent* owner) : TBasicAction(owner) {}

TCustomAction::~TCustomAction() {
    // Runs while this class's members still exist and virtual calls still reach its overrides; in
    // a base destructor neither would hold.
    BeforeDestruction();
}

template <class F>
void TCustomAction::ForEachActionLink(F f) {
    // The loop walks a local vector, so a client that links or unlinks in reaction to f does not
    // invalidate the iteration.
    const std::vector<TBasicActionLink*> links = Links();
    for (TBasicActionLink* link : links)
        if (auto* actionLink = dynamic_cast<TActionLink*>(link)) f(*actionLink);
}

bool TCustomAction::Execute() {
    // Comes before the enabled_ test, so a handler that enables or disables the action here
    // decides whether this very call runs.
    Update();
    if (!enabled_) return false;
    if (autoCheck_) SetChecked(!checked_);
    if (actionList_ && actionList_->ExecuteAction(this)) return true;
    return TBasicAction::Execute();
}

bool TCustomAction::Update() {
    if (actionList_ && actionList_->UpdateAction(this)) return true;
    return TBasicAction::Update();
}

void TCustomAction::SetActionList(TActionList* list) {
    if (list == actionList_) return;
    if (actionList_) actionList_->Detach(this);
    if (list) list->Attach(this);
}

int TCustomAction::Index() const {
    return actionList_ ? actionList_->IndexOf(this) : -1;
}

void TCustomAction::SetCaption(ustring caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    ForEachActionLink([&](TActionLink& link) { link.SetCaption(caption_); });
}

void TCustomAction::SetHint(ustring hint) {
    if (hint == hint_) return;
    hint_ = std::move(hint);
    ForEachActionLink([&](TActionLink& link) { link.SetHint(hint_); });
}

void TCustomAction::SetImageIndex(int index) {
    if (index == imageIndex_) return;
    imageIndex_ = index;
    ForEachActionLink([&](TActionLink& link) { link.SetImageIndex(imageIndex_); });
}

void TCustomAction::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    ForEachActionLink([&](TActionLink& link) { link.SetEnabled(enabled_); });
}

void TCustomAction::SetChecked(bool value) {
    if (value == checked_) return;
    checked_ = value;
    ForEachActionLink([&](TActionLink& link) { link.SetChecked(checked_); });
    // The calls below come back here with checked_ false and stop, so the recursion is one level
    // deep. With A and B in group 1 and B checked, checking A calls SetChecked(false) on B, which
    // tells B's links and returns.
    if (!checked_ || groupIndex_ <= 0 || !actionList_) return;
    for (int i = 0; i < actionList_->ActionCount(); ++i) {
        TCustomAction* other = actionList_->Actions(i);
        if (other != this && other->groupIndex_ == groupIndex_) other->SetChecked(false);
    }
}

void TCustomAction::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    ForEachActionLink([&](TActionLink& link) { link.SetVisible(visible_); });
}

void TCustomAction::SetGroupIndex(int value) {
    if (value == groupIndex_) return;
    groupIndex_ = value;
    Change();
}

void TCustomAction::SetShortCut(TShortCut value) {
    if (value == shortCut_) return;
    shortCut_ = value;
    Change();
}

void TCustomAction::Teardown() {
    // The list does not own its actions, so this one must leave it before it is gone.
    if (actionList_) actionList_->Detach(this);
    TBasicAction::Teardown();
}

} // namespace cl
