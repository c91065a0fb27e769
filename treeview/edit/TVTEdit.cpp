// The in-place editor's keys, focus loss, width and end of life.
#include "treeview/edit/TVTEdit.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "treeview/edit/TStringEditLink.h"
#include "treeview/text/TVStringTree.h"

namespace tv {

// Both pointers start at the same link but end separately: link_ goes with the edit in CutLink,
// owner_ when the link calls LinkGone. No window is made yet, since its style depends on the node.
TVTEdit::TVTEdit(TStringEditLink& link) : TCustomEdit(nullptr), link_(&link), owner_(&link) {
    SetShowHint(false);
    SetParentShowHint(false);
}

TVTEdit::~TVTEdit() {
    // Clears the link's pointer, so that the link's destructor does not release an editor that is
    // already gone.
    if (owner_ != nullptr) owner_->EditorGone();
}

void TVTEdit::CutLink() {
    // Cleared first, so messages that arrive from here on find no edit to end. Freeing the link
    // runs its destructor, which calls LinkGone and Release on this editor.
    link_ = nullptr;
    // Last: dropping the reference may free the link.
    TVTEditLinkPtr last = std::move(refLink_);
}

// Without a link or node the answer is single-line, so this also holds after CutLink.
bool TVTEdit::SingleLine() const {
    return link_ == nullptr || link_->Node() == nullptr || !link_->Node()->States.Contains(vsMultiline);
}

void TVTEdit::CreateParams(cl::TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    // Set for single-line cells too: EM_SETRECTNP, with which the link places the text, works only
    // in a multi-line edit control.
    params.Style |= ES_MULTILINE;
    if (!SingleLine()) {
        params.Style |= WS_VSCROLL | ES_AUTOVSCROLL;
        // Without horizontal scrolling the control wraps its text at the editor's width.
        params.Style &= ~static_cast<DWORD>(WS_HSCROLL | ES_AUTOHSCROLL);
    }
    const bool themed =
        link_ != nullptr && link_->Tree() != nullptr && link_->Tree()->TreeStates().Contains(tsUseThemes);
    // Exactly one of the two frames is chosen; the link insets the text by 3 pixels with themes
    // and 2 without.
    if (themed) {
        params.Style &= ~static_cast<DWORD>(WS_BORDER);
        params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
        params.Style |= WS_BORDER;
        params.ExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    }
}

void TVTEdit::CreateHandleDone() {
    TCustomEdit::CreateHandleDone();
    // The cell's text margin is the editor's margin: the formatting
    // rectangle places the text, the control adds none of its own.
    ::SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

void TVTEdit::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_GETDLGCODE:
        TCustomEdit::WndProc(message);
        // Asks for arrows, Tab and the other keys, so that dialog navigation does not take them
        // before the editor sees them.
        message.Result |= DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
        return;
    case WM_KEYDOWN:
        HandleKeyDown(message);
        return;
    case WM_CHAR:
        HandleChar(message);
        return;
    case cl::CN_COMMAND:
        TCustomEdit::WndProc(message);
        // The width follows the text while it is typed, except with toGridExtensions, where the
        // editor stretches to the column's edge instead.
        if (HIWORD(message.WParam) == EN_UPDATE && SingleLine() && link_ != nullptr &&
            !link_->Tree()->TreeOptions().MiscOptions().Contains(toGridExtensions))
            FitWidthToText();
        return;
    case CM_AUTOSIZEEDIT:
        FitWidthToText();
        return;
    case cl::CM_EXIT:
        HandleExit();
        TCustomEdit::WndProc(message);
        return;
    case WM_DESTROY:
        // Runs before the base handling, while the text can still be read from the window.
        HandleDestroy();
        TCustomEdit::WndProc(message);
        return;
    default:
        TCustomEdit::WndProc(message);
    }
}

void TVTEdit::HandleKeyDown(cl::TMessage& message) {
    TCustomVStringTree* tree = link_ != nullptr ? link_->Tree() : nullptr;
    switch (message.WParam) {
    case VK_RETURN:
        // In a multi-line cell plain Enter goes on to the control as a line break, and Ctrl+Enter
        // accepts.
        if (tree != nullptr && (SingleLine() || ::GetKeyState(VK_CONTROL) < 0)) {
            // Done before DoEdited, because ending the edit cuts link_ and the node could no
            // longer be reached through it.
            tree->InvalidateNode(link_->Node());
            // The tree's handlers may free it, with this editor, or hide or disable it.
            const cl::Survival alive{tree};
            const bool wasShowing = tree->Showing();
            tree->DoEdited();
            // The focus returns to the tree unless a handler freed, disabled or hid it; a tree
            // that was not showing beforehand is not held back for that.
            if (alive && tree->Enabled() && (tree->Showing() || !wasShowing)) tree->SetFocus();
            return;
        }
        break;
    case VK_ESCAPE:
        if (tree != nullptr) {
            const cl::Survival alive{tree};
            const bool wasShowing = tree->Showing();
            tree->DoEditCancelled();
            if (alive && tree->Enabled() && (tree->Showing() || !wasShowing)) tree->SetFocus();
            return;
        }
        break;
    case VK_UP:
    case VK_DOWN:
        // A single line has nowhere up or down to go: the caret moves instead.
        if (SingleLine()) message.WParam = message.WParam == VK_UP ? VK_LEFT : VK_RIGHT;
        break;
    default:
        break;
    }
    TCustomEdit::WndProc(message);
}

void TVTEdit::HandleChar(cl::TMessage& message) {
    // Drops the characters of these two keys, so that a Tab does not end up in the text.
    if (message.WParam == VK_TAB || message.WParam == VK_ESCAPE) return;
    TCustomEdit::WndProc(message);
}

void TVTEdit::HandleExit() {
    // Hiding the editor at the end of an edit can itself cause a focus loss; Stopping keeps that
    // from ending the edit a second time.
    if (link_ == nullptr || link_->Stopping()) return;
    if (link_->AutoAcceptEditChange())
        link_->Tree()->DoEdited();
    else
        link_->Tree()->DoEditCancelled();
}

void TVTEdit::HandleDestroy() {
    // The tree or its form goes while the edit runs.
    if (link_ == nullptr || link_->Stopping()) return;
    // The text is stored directly, not through DoEdited, so OnEdited does not fire while the
    // window is being destroyed.
    if (link_->AutoAcceptEditChange()) link_->StoreModifiedText();
    CutLink();
}

void TVTEdit::FitWidthToText() {
    if (link_ == nullptr || !SingleLine() || !HandleAllocated()) return;
    TCustomVStringTree* tree = link_->Tree();
    ::SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    // Painting resumes on every way out, after the new bounds are set.
    cl::ScopeGuard resume([this] { ::SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0); });
    SIZE size{};
    {
        cl::ClientDC dc(Handle());
        // A fresh DC holds the system font, which would give the wrong text width.
        cl::ObjectSelection font(dc.Handle(), Font().Handle());
        const cl::ustring text = Text();
        ::GetTextExtentPoint32W(dc.Handle(), reinterpret_cast<const wchar_t*>(text.c_str()),
                                static_cast<int>(text.size()), &size);
    }
    cl::TRect r = BoundsRect();
    // The editor's frame comes on top of the text and its margins.
    const int frame = r.Width() - ClientWidth();
    // A text of 50 pixels with a margin of 4 and a frame of 4 gives 50 + 8 + 4 = 62.
    const int width = size.cx + 2 * tree->TextMargin() + frame;
    // A narrower editor uncovers part of the cell, which the tree has to paint again.
    if (width < r.Width()) tree->InvalidateNode(link_->Node());
    if (link_->Alignment() == taRightJustify)
        r.Left = r.Right - width;
    else
        r.Right = r.Left + width;
    // The link applies the minimum width and the window's right edge and places the text again, so
    // the final width may differ from the one computed here.
    link_->SetBounds(r);
}

void TVTEdit::Release() {
    if (HandleAllocated())
        cl::TComponent::Release();
    else
        cl::FreeComponent(this);
}

} // namespace tv
