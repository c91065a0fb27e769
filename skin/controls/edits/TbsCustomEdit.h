// The edit every skinned edit is built on: a single-line field over a
// multi-line window (so descendants can set a formatting rectangle), with
// Enter and Esc handed to the form as dialog keys, a read-only flag of its own
// that blocks every editing path but copy and select-all, and a context menu
// of the six editing commands shown through the skinned menu engine (an edit
// given a popup menu of its own shows that one instead). A
// transparent edit paints its text over a background of its own choosing (the
// parent's picture here, the skin's text area in the skinned edit) through one
// memory DC, so neither the text nor the background flickers.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/stdctrls/TCustomEdit.h"
#include "skin/controls/base/control/SkinMenuPopup.h"

#include <functional>
#include <vector>

namespace skincore {
class TbsResourceStrData;
}

namespace skincontrols {

class TbsCustomEdit : public cl::TCustomEdit {
    CL_CLASS(TbsCustomEdit, cl::TCustomEdit)
public:
    explicit TbsCustomEdit(cl::TComponent* owner = nullptr);

    // Not the window's read-only style: the edit keeps its caret and colours.
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool value) noexcept { readOnly_ = value; }

    bool EditTransparent() const noexcept { return editTransparent_; }
    // Re-creates the window.
    void SetEditTransparent(bool value);

    // Where the context menu opens; none shows no menu. Not owned.
    void SetMenuPopup(SkinMenuPopup* value) noexcept { menuPopup_ = value; }
    // The skin's UI strings for the menu captions; none gives the English
    // ones. Not owned.
    void SetResourceStrings(const skincore::TbsResourceStrData* value) noexcept { resourceStrings_ = value; }

    // The class library's cancel mode reached the edit: a press elsewhere on
    // the form, on the control named. Not raised while the edit or a
    // container of it is hidden or disabled.
    cl::EventHandler<void(cl::TControl* pressed)> OnEditCancelMode{u"OnEditCancelMode"};
    // Declared for the descendants' designers; the edit itself raises
    // neither (the number edits step through their own up and down events).
    cl::EventHandler<void(cl::TObject* sender)> OnUp{u"OnUp"};
    cl::EventHandler<void(cl::TObject* sender)> OnDown{u"OnDown"};

    // The context menu's commands as they stand now.
    std::vector<SkinMenuItem> ContextMenuItems();

    void WndProc(cl::TMessage& message) override;

protected:
    void FocusChanged(bool focused) override;
    void CreateParams(cl::TCreateParams& params) override;
    void Change() override;
    // Repaints the text area through a memory DC: the background, then the
    // window's own text over it. Nothing before the window exists.
    virtual void PaintTransparent();
    // What lies behind the text, into dc (client coordinates).
    virtual void DrawTextBackground(HDC dc);

private:
    void HandleChar(cl::TMessage& m);
    void HandleContextMenu(cl::TMessage& m);
    void KeepToOneLine(cl::TMessage& m);
    void HandlePaste(cl::TMessage& m);
    bool HandleTransparentPaint(cl::TMessage& m);
    void RepaintIfTransparent();
    cl::ustring Caption(cl::ustring_view key, cl::ustring_view fallback) const;
    bool HasSelection();
    bool AllSelected();

    bool readOnly_ = false;
    bool editTransparent_ = false;
    // Set while PaintTransparent draws into its memory DC.
    bool stopDraw_ = false;
    SkinMenuPopup* menuPopup_ = nullptr;
    const skincore::TbsResourceStrData* resourceStrings_ = nullptr;
};

} // namespace skincontrols
