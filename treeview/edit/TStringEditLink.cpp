// The text tree's edit link: preparing the editor over a cell, starting,
// ending and cancelling the edit, and the editor's bounds.
#include "treeview/edit/TStringEditLink.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/edit/TVTEdit.h"
#include "treeview/options/TStringTreeOptions.h"
#include "treeview/text/TVStringTree.h"

#include <algorithm>

namespace tv {

namespace {

// The smallest editor, so that even an empty cell can be typed into.
constexpr int MinEditorWidth = 30;

TAlignment Mirrored(TAlignment alignment) {
    if (alignment == taLeftJustify) return taRightJustify;
    if (alignment == taRightJustify) return taLeftJustify;
    return alignment;
}

} // namespace

TStringEditLink::TStringEditLink() {
    auto edit = std::make_unique<TVTEdit>(*this);
    edit->SetVisible(false);
    edit->SetBorderStyle(cl::TBorderStyle::bsSingle);
    edit->SetAutoSize(false);
    edit_ = edit.release();
}

TStringEditLink::~TStringEditLink() {
    if (edit_ == nullptr) return;
    edit_->LinkGone();
    edit_->Release();
}

void TStringEditLink::SetEdit(TVTEdit* value) {
    if (value == edit_) return;
    if (edit_ != nullptr) {
        edit_->LinkGone();
        cl::FreeComponent(edit_);
    }
    edit_ = value;
}

bool TStringEditLink::PrepareEdit(TBaseVTree& tree, PVNode node, TColumnIndex column) {
    auto* textTree = dynamic_cast<TCustomVStringTree*>(&tree);
    if (textTree == nullptr || edit_ == nullptr) return false;
    tree_ = textTree;
    node_ = node;
    column_ = column;
    cl::ustring text;
    textTree->GetTextInfo(node, column, edit_->Font(), textBounds_, text);
    edit_->Font().SetColor(cl::clWindowText);
    // The window's style depends on the node (single or multi-line), which
    // is known by now: the window is made as the editor joins the tree.
    edit_->SetParent(textTree);
    edit_->HandleNeeded();
    edit_->SetText(text);
    TVTreeColumns& columns = textTree->Header().Columns();
    cl::TBiDiMode bidiMode = textTree->BiDiMode();
    alignment_ = taLeftJustify;
    if (columns.IsValidColumn(column)) {
        bidiMode = static_cast<cl::TBiDiMode>(columns[column].BiDiMode());
        alignment_ = columns[column].Alignment();
    }
    if (bidiMode != cl::bdLeftToRight) alignment_ = Mirrored(alignment_);
    edit_->SetBiDiMode(bidiMode);
    edit_->HoldLink(shared_from_this());
    return true;
}

bool TStringEditLink::BeginEdit() {
    if (stopping_ || edit_ == nullptr) return false;
    edit_->Show();
    edit_->SelectAll();
    edit_->SetFocus();
    return true;
}

bool TStringEditLink::EndEdit() {
    if (stopping_) return false;
    stopping_ = true;
    {
        // A store that fails leaves the edit open, to be accepted or cancelled again.
        auto reopen = cl::MakeScopeGuard([this] { stopping_ = false; });
        StoreModifiedText();
        reopen.Dismiss();
    }
    HideEditor();
    if (edit_ != nullptr) edit_->CutLink();
    return true;
}

bool TStringEditLink::CancelEdit() {
    if (stopping_) return false;
    stopping_ = true;
    HideEditor();
    if (tree_ != nullptr) tree_->CancelEditNode();
    if (edit_ != nullptr) edit_->CutLink();
    return true;
}

void TStringEditLink::StoreModifiedText() {
    if (edit_ == nullptr || tree_ == nullptr || !edit_->Modified()) return;
    tree_->SetText(node_, column_, edit_->Text());
}

bool TStringEditLink::AutoAcceptEditChange() const {
    const auto* options =
        tree_ != nullptr ? dynamic_cast<const TCustomStringTreeOptions*>(&tree_->TreeOptions()) : nullptr;
    return options != nullptr && options->StringOptions().Contains(toAutoAcceptEditChange);
}

void TStringEditLink::HideEditor() {
    if (edit_ != nullptr) edit_->Hide();
}

cl::TRect TStringEditLink::GetBounds() {
    return edit_ != nullptr ? edit_->BoundsRect() : cl::TRect{};
}

void TStringEditLink::ProcessMessage(cl::TMessage& message) {
    if (edit_ != nullptr) edit_->WindowProc(message);
}

void TStringEditLink::SetBounds(cl::TRect r) {
    if (stopping_ || edit_ == nullptr || tree_ == nullptr) return;
    r.Left = std::max(r.Left, 0);
    if (r.Width() < MinEditorWidth) {
        if (alignment_ == taRightJustify)
            r.Left = r.Right - MinEditorWidth;
        else
            r.Right = r.Left + MinEditorWidth;
    }
    r.Right = std::min(r.Right, tree_->ClientWidth());
    edit_->SetBoundsRect(r);
    if (!edit_->HandleAllocated()) return;
    // The text inside the editor stands where the cell's text stood.
    const int d = tree_->TreeStates().Contains(tsUseThemes) ? 3 : 2;
    RECT format;
    ::GetClientRect(edit_->Handle(), &format);
    ::InflateRect(&format, d - tree_->TextMargin(), d);
    if (!node_->States.Contains(vsMultiline)) ::OffsetRect(&format, 0, textBounds_.Top - edit_->Top());
    const HWND window = edit_->Handle();
    ::SendMessageW(window, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format));
    // Text set or typed while the window was narrower left it scrolled: its
    // start shows again, the selection stays.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    ::SendMessageW(window, EM_SETSEL, 0, 0);
    ::SendMessageW(window, EM_SCROLLCARET, 0, 0);
    ::SendMessageW(window, EM_SETSEL, start, end);
}

} // namespace tv
