// TCustomAction: an action with the values its clients show (Caption, Hint,
// ImageIndex, Enabled, Checked, Visible) and membership of an action list (not
// owned; the list only lists its actions, their owner frees them).
#pragma once

#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/menus/ShortCut.h"

namespace cl {

class TActionList;

class TCustomAction : public TBasicAction {
    CL_CLASS(TCustomAction, TBasicAction)
public:
    explicit TCustomAction(TComponent* owner = nullptr);
    ~TCustomAction() override;

    // Updates first; a disabled action does not run. AutoCheck toggles
    // Checked before OnExecute. The list's OnExecute may handle it first.
    bool Execute() override;
    // The list's OnUpdate, then the action's own.
    bool Update() override;

    TActionList* ActionList() const noexcept { return actionList_; }
    void SetActionList(TActionList* list);
    int Index() const;

    const ustring& Caption() const noexcept { return caption_; }
    void SetCaption(ustring caption);
    const ustring& Hint() const noexcept { return hint_; }
    void SetHint(ustring hint);
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int index);
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    // Checking an action of a GroupIndex above 0 unchecks the others of its
    // list with that group.
    bool Checked() const noexcept { return checked_; }
    void SetChecked(bool value);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    int GroupIndex() const noexcept { return groupIndex_; }
    void SetGroupIndex(int value);
    bool AutoCheck() const noexcept { return autoCheck_; }
    void SetAutoCheck(bool value) noexcept { autoCheck_ = value; }
    TShortCut ShortCut() const noexcept { return shortCut_; }
    void SetShortCut(TShortCut value);

protected:
    void Teardown() override;

private:
    friend class TActionList;
    template <class F>
    void ForEachActionLink(F f);

    TActionList* actionList_ = nullptr; // not owned
    ustring caption_;
    ustring hint_;
    int imageIndex_ = -1;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    int groupIndex_ = 0;
    bool autoCheck_ = false;
    TShortCut shortCut_ = scNone;
};

} // namespace cl
