// The action link of a menu item: the action's Caption, Hint, Enabled,
// Checked, Visible and ImageIndex become the item's. The item owns it.
#pragma once

#include "classlib/gui/actions/TActionLink.h"

namespace cl {

class TMenuItem;

class TMenuActionLink : public TActionLink {
public:
    explicit TMenuActionLink(TMenuItem* item);

    void SetCaption(const ustring& value) override;
    void SetHint(const ustring& value) override;
    void SetEnabled(bool value) override;
    void SetChecked(bool value) override;
    void SetVisible(bool value) override;
    void SetImageIndex(int value) override;

private:
    TMenuItem* item_; // not owned: it owns the link
};

} // namespace cl
