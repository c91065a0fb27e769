// The text tree's in-place editor: an edit control over the edited cell. It
// belongs to its string edit link while the edit runs; once the link lets it
// go it frees itself once the message at hand is done (a release). While the edit
// runs it holds the link too, so that the link outlives the tree dropping it.
#pragma once

#include "classlib/gui/stdctrls/TCustomEdit.h"
#include "treeview/edit/VTEditLink.h"

namespace tv {

class TStringEditLink;

// The editor's own message: fit the width to the text.
constexpr UINT CM_AUTOSIZEEDIT = 47061;

class TVTEdit : public cl::TCustomEdit {
    CL_CLASS(TVTEdit, cl::TCustomEdit)
public:
    explicit TVTEdit(TStringEditLink& link);
    ~TVTEdit() override;

    void WndProc(cl::TMessage& message) override;

    // Single-line cells: the editor grows or shrinks to its text.
    virtual void FitWidthToText();
    // Frees the editor after the current message (at once without a window).
    virtual void Release();

    // The running edit holds on to its link through the editor.
    void HoldLink(TVTEditLinkPtr link) { refLink_ = std::move(link); }
    // The edit ended: the editor no longer speaks for the link.
    void CutLink();
    // The link goes: it no longer owns the editor.
    void LinkGone() { owner_ = nullptr; }

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void CreateHandleDone() override;

private:
    void HandleKeyDown(cl::TMessage& message);
    void HandleChar(cl::TMessage& message);
    void HandleExit();
    void HandleDestroy();
    bool SingleLine() const;

    TVTEditLinkPtr refLink_;
    TStringEditLink* link_;
    // The link that made the editor and frees it; kept apart from link_,
    // which is cut as soon as the edit ends.
    TStringEditLink* owner_;
};

} // namespace tv
