// The file dialogs' look-in box: a skinned combo box that lists shell folders
// as an indented chain, the desktop, its folders and the computer's drives,
// with the ancestors of the shown folder inserted under the deepest one
// listed. Picking an entry tells the owner which folder to show; when the
// owner's list moves, FollowFolder re-lists the chain from the root list.
#pragma once

#include "skin/adapter/model/files/LookInChain.h"
#include "skin/adapter/shell/ShellItemIdList.h"
#include "skin/controls/lists/TbsSkinComboBox.h"

#include <functional>
#include <vector>

namespace skinadapter {

class TbsSkinShellComboBox : public skincontrols::TbsSkinComboBox {
    CL_CLASS(TbsSkinShellComboBox, skincontrols::TbsSkinComboBox)
public:
    // Pixels a level of nesting moves an entry's text in the drop-down list.
    static constexpr int kIndentStep = 8;

    explicit TbsSkinShellComboBox(cl::TComponent* owner = nullptr);

    // Rebuilds the entries for the folder and selects it; picks nothing.
    void FollowFolder(PCIDLIST_ABSOLUTE folder);
    // The selected entry's folder; nullptr without a selection.
    PCIDLIST_ABSOLUTE SelectedFolder();
    // Captions and levels of the entries, in order.
    std::vector<LookInEntry> Entries() const;

    // The user picked an entry (not called by FollowFolder).
    std::function<void(PCIDLIST_ABSOLUTE folder)> OnFolderChosen;

private:
    struct Entry {
        LookInEntry Look;
        ShellItemIdList Id;
    };
    std::vector<Entry> RootEntries();
    void Chosen();

    std::vector<Entry> entries_;
    bool updating_ = false;
};

} // namespace skinadapter
