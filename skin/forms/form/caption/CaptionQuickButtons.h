// The quick buttons of a skinned form's caption, as the form shows them: laid
// out at the caption title's left end, drawn into the frame's top strip (the
// image, and under the mouse the skin's quick-button background in its hot or
// pressed look), followed by the mouse and clicked on a release over the
// button that was pressed. A button with a menu drops it under itself on the
// press instead. They take part only with buttons and an image list.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcChain.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace cl {
class TCustomImageList;
} // namespace cl

namespace skincontrols {
class TbsSkinHint;
} // namespace skincontrols

namespace skincore {
class TbsBitmap;
class TbsDataSkinCaption;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

class CaptionTitleObject;
class SkinMenuHost;
class TbsQuickButtonItem;
class TbsQuickButtonItems;

// What the quick buttons need of the form they sit in: its window, a repaint
// of its frame, its menu host for a button's menu and the sender of a click.
struct QuickButtonsForm {
    std::function<HWND()> Window;
    std::function<void()> PaintFrame;
    std::function<SkinMenuHost&()> MenuHost;
    cl::TObject* Sender = nullptr;
};

class CaptionQuickButtons {
public:
    CaptionQuickButtons(TbsQuickButtonItems& items, QuickButtonsForm form) : items_(items), form_(std::move(form)) {}
    ~CaptionQuickButtons();

    cl::TCustomImageList* Images() const noexcept { return images_; }
    void SetImages(cl::TCustomImageList* images) noexcept { images_ = images; }
    bool InUse() const;
    // A divider from the skin's caption element before the buttons; on by default.
    bool ShowDivider() const noexcept { return showDivider_; }
    void SetShowDivider(bool value) noexcept { showDivider_ = value; }
    // The buttons' rectangles at the caption title's left end (window
    // coordinates), after the divider of the title's element for the form's
    // state; nothing without a title.
    void Layout(const CaptionTitleObject& title, const skincore::TbsSkinData* skin, bool formActive);
    // The same in a full layered border's band, where a row without a
    // divider starts a few pixels in from the title's left end.
    void LayoutInBand(const CaptionTitleObject& title, const skincore::TbsSkinData* skin, bool formActive);
    // The width at the caption's left that the buttons take; 0 when not in use.
    int Width() const;
    int Count() const;
    void Draw(skincore::TbsBitmap& top, const skincore::TbsSkinData* skin) const;
    // The same into the 32-bit band of a full layered border: the divider
    // keeps the band's alpha, a lit button's background takes the alpha of
    // the caption's quick-button mask (opaque without one), the images are
    // opaque.
    void DrawAlpha(skincore::TbsBitmap& band, const skincore::TbsSkinData* skin) const;
    // What the divider and the buttons take at the caption's left in the band.
    int BandSpace() const;

    // The mouse at a point of the window (off the caption: far away); true
    // when a button's look changed.
    bool Track(cl::TPoint windowPoint);
    // The button the mouse is over; -1 for none.
    int Hot() const noexcept { return hot_; }
    bool OverButton(cl::TPoint windowPoint) const;
    // The left button pressed there; the button with a menu there, else nullptr.
    TbsQuickButtonItem* Press(cl::TPoint windowPoint);
    // Held on a button without a menu.
    bool Held() const noexcept { return held_ >= 0; }
    // The left button let go there: the button to click, else nullptr.
    TbsQuickButtonItem* Release(cl::TPoint windowPoint);
    // A press in a full layered border's band: a button with a menu drops it
    // under itself, bandOrigin being the band's top-left on the screen.
    void PressInBand(cl::TPoint bandPoint, cl::TPoint bandOrigin);
    // The menu of a button closed: it is no longer down.
    void MenuClosed();
    // The form lost the activation: no button stays lit or pressed.
    void FormDeactivated();

    // The hint component that shows the buttons' hints (not owned), when
    // ShowHint is on.
    skincontrols::TbsSkinHint* Hint() const noexcept { return hint_; }
    void SetHint(skincontrols::TbsSkinHint* value) noexcept { hint_ = value; }
    bool ShowHint() const noexcept { return showHint_; }
    void SetShowHint(bool value) noexcept { showHint_ = value; }

    // --- the form's mouse, as the form's window procedure hands it on.
    // The mouse over the frame at a point of the window: the buttons light
    // up, the one newly under it shows its hint.
    void MouseMove(cl::TPoint windowPoint);
    // The left button pressed on a button: a button with a menu drops it,
    // another is held (the form's window captures the mouse).
    void PressAt(cl::TPoint windowPoint);
    // The client's mouse move or button up: a move into the client leaves no
    // button lit. While a button is held the form sees the message first
    // (true: it has), then a release ends the hold and runs the click last,
    // when the frame shows the button released.
    bool ClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc);

private:
    void LayoutRow(const CaptionTitleObject& title, const skincore::TbsSkinData* skin, bool formActive, int inset);
    TbsQuickButtonItem& Item(int index) const;
    int ButtonAt(cl::TPoint windowPoint) const;
    void DrawButton(skincore::TbsBitmap& top, const skincore::TbsSkinData* skin, const TbsQuickButtonItem& item) const;
    void FindDivider(const CaptionTitleObject& title, const skincore::TbsSkinData* skin, bool formActive);
    void DrawDivider(skincore::TbsBitmap& top) const;
    void ShowHintOf(int oldHot);
    void HideHint();
    void PopupMenuOf(TbsQuickButtonItem& item, cl::TPoint origin);
    void DrawButtonAlpha(skincore::TbsBitmap& band, const skincore::TbsSkinData* skin,
                         const TbsQuickButtonItem& item) const;
    void DrawDividerAlpha(skincore::TbsBitmap& band) const;
    // Each of the divider's pixels that shows, at its place in top.
    void ForEachDividerPixel(const skincore::TbsBitmap& top,
                             const std::function<void(int x, int y, std::uint32_t rgb)>& put) const;
    void MenuOfButtonClosed();
    bool MenuButtonActs() const;
    cl::TPoint WindowPointOf(cl::TPoint screenPoint) const;

    TbsQuickButtonItems& items_;
    QuickButtonsForm form_;
    skincontrols::TbsSkinHint* hint_ = nullptr; // not owned
    bool showHint_ = false;
    // Ends when the buttons go, for a menu that closes after them.
    cl::LifeMark life_;
    cl::TCustomImageList* images_ = nullptr; // not owned
    bool showDivider_ = true;
    // The divider as the last layout found it: none without an element, a
    // picture or a rectangle.
    const skincore::TbsDataSkinCaption* caption_ = nullptr;
    const skincore::TbsSkinPicture* dividerPicture_ = nullptr;
    cl::TRect divider_;
    cl::TRect captionRect_;
    int hot_ = -1;
    int held_ = -1; // pressed, no menu
    int menu_ = -1; // its menu is open
};

} // namespace skinforms
