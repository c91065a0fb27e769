// The text tree's edit link: it owns a TVTEdit, puts it over the edited
// cell's text with the cell's font and alignment, and hands a changed text
// back to the tree (which fires OnNewText). Trees create it through
// std::make_shared; the editor holds it while the edit runs.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "treeview/columns/TVTreeColumn.h"
#include "treeview/edit/VTEditLink.h"

#include <memory>

namespace tv {

class TCustomVStringTree;
class TVTEdit;

class TStringEditLink : public IVTEditLink, public std::enable_shared_from_this<TStringEditLink> {
public:
    TStringEditLink();
    ~TStringEditLink() override;
    TStringEditLink(const TStringEditLink&) = delete;
    TStringEditLink& operator=(const TStringEditLink&) = delete;

    bool BeginEdit() override;
    bool CancelEdit() override;
    bool EndEdit() override;
    cl::TRect GetBounds() override;
    bool PrepareEdit(TBaseVTree& tree, PVNode node, TColumnIndex column) override;
    void ProcessMessage(cl::TMessage& message) override;
    void SetBounds(cl::TRect r) override;

    // The editor; none once it is gone with its window's parent.
    TVTEdit* Edit() const { return edit_; }
    // Frees the editor and takes the new one.
    void SetEdit(TVTEdit* value);

    TCustomVStringTree* Tree() const { return tree_; }
    PVNode Node() const { return node_; }
    TColumnIndex Column() const { return column_; }
    TAlignment Alignment() const { return alignment_; }
    bool Stopping() const { return stopping_; }
    // The editor's text goes to the cell when it was changed.
    void StoreModifiedText();
    // toAutoAcceptEditChange: leaving the editor accepts instead of cancelling.
    bool AutoAcceptEditChange() const;

private:
    friend class TVTEdit;
    void EditorGone() { edit_ = nullptr; }
    void HideEditor();

    TVTEdit* edit_ = nullptr;
    TCustomVStringTree* tree_ = nullptr;
    PVNode node_ = nullptr;
    TColumnIndex column_ = NoColumn;
    TAlignment alignment_ = taLeftJustify;
    cl::TRect textBounds_;
    bool stopping_ = false;
};

} // namespace tv
