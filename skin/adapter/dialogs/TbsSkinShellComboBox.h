// The file dialogs' look-in box: a skinned combo box that lists shell folders
// as an indented chain, the desktop, its folders and the computer's drives,
// with the ancestors of the shown folder inserted under the deepest one
// listed, each with the shell's small picture in the box and its drop-down. Picking an entry tells the owner which
// folder to show; when the owner's list moves, FollowFolder re-lists the chain from the root list.
#pragma once

#include "skin/adapter/model/files/LookInChain.h"
#include "skin/adapter/shell/ShellItemIdList.h"
#include "skin/adapter/shell/ShellItems.h"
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

    static constexpr const char16_t* kDesktopRoot = u"rfDesktop";

    // The top folder: a special folder's root name ("rfDesktop") or a path;
    // a text that names no folder raises cl::EInvalidPath and keeps the old.
    const cl::ustring& Root() const noexcept { return root_; }
    void SetRoot(const cl::ustring& value);
    // Which children are listed (folders; with otNonFolders files too).
    TShellObjectTypes ObjectTypes() const noexcept { return objectTypes_; }
    void SetObjectTypes(TShellObjectTypes value);
    // The selected entry's parsing path; setting it shows that folder and
    // moves the owner's list there (cl::EInvalidPath for a bad text).
    cl::ustring Path();
    void SetPath(const cl::ustring& value);

    // Rebuilds the entries for the folder and selects it; picks nothing.
    void FollowFolder(PCIDLIST_ABSOLUTE folder);
    // The selected entry's folder; nullptr without a selection.
    PCIDLIST_ABSOLUTE SelectedFolder();
    // Captions and levels of the entries, in order.
    std::vector<LookInEntry> Entries() const;

    // The user picked an entry (not called by FollowFolder).
    std::function<void(PCIDLIST_ABSOLUTE folder)> OnFolderChosen;

    // Room a picture takes before an entry's text.
    static constexpr int kIconRoom = 20;

protected:
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;

private:
    void DrawShownIcon(skincore::TbsBitmap& target);
    void DrawEntryIcon(int index, cl::TCanvas& canvas, int x, int rowHeight) const;
    struct Entry {
        LookInEntry Look;
        ShellItemIdList Id;
        int Icon = -1; // in the small system list
    };
    std::vector<Entry> RootEntries();
    void Chosen();

    std::vector<Entry> entries_;
    cl::ustring root_ = kDesktopRoot;
    TShellObjectTypes objectTypes_{otFolders};
    bool updating_ = false;
    bool choicePending_ = false; // picked in the open list, told when it closes
};

} // namespace skinadapter
