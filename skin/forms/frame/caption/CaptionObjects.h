// The caption objects as the frame sees them (buttons, the caption title,
// animated and user objects): which of them show for the form's border icons,
// and where each lies in window coordinates at the frame's current size.
// Plain values; the windowed side keeps each in a record of its own object.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/FormSkinFrame.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace skinframe {

enum class CaptionObjectKind { StdButton, Button, Caption, Animate, User };

// What the rules below make of a kind of object: they ask these, never the
// kind, so that a new kind says here once which rules it follows.
struct CaptionKindTraits {
    // It carries a standard command: the border icons show or hide it, it
    // takes the command's hint (and the restore hint while its click would
    // undo the form's state) and lines up in the buttons row.
    bool Command = false;
    // It is pressed and released as a button, whatever its element says (an
    // animated object is one only in button style).
    bool Button = false;
    // A standard button: the dialog close button's rule, the restore images,
    // the icon's size for the system-menu button, the default look's row.
    bool Standard = false;
    // The caption title: it spans the caption between the buttons and is
    // never under the mouse as an object.
    bool Title = false;
};

constexpr CaptionKindTraits TraitsOf(CaptionObjectKind kind) noexcept {
    switch (kind) {
    case CaptionObjectKind::StdButton:
        return {.Command = true, .Button = true, .Standard = true};
    case CaptionObjectKind::Button:
        return {.Button = true};
    case CaptionObjectKind::Caption:
        return {.Title = true};
    case CaptionObjectKind::Animate:
        return {.Command = true};
    case CaptionObjectKind::User:
        return {};
    }
    return {};
}

enum class StdCommand { Close, Maximize, Minimize, SysMenu, Default, RollUp, MinimizeToTray };

struct CaptionObject {
    CaptionObjectKind Kind = CaptionObjectKind::StdButton;
    StdCommand Command = StdCommand::Default; // buttons and animated objects
    std::u16string IDName;
    cl::TRect SkinRect;
    cl::TRect ObjectRect; // window coordinates
    // The normal image is a picture of its own, not a part of the frame picture.
    bool SkinRectInAPicture = false;
    bool ButtonStyle = false; // an animated object that acts as a button
    bool Enabled = true;
    bool Visible = true;
    std::u16string Hint; // shown while the mouse is on it
    std::u16string RestoreHint; // instead, while the button stands for restoring
};

inline bool IsTitle(const CaptionObject& o) noexcept {
    return TraitsOf(o.Kind).Title;
}

// Pressed and released as a button: may drop a linked menu.
inline bool ActsAsButton(const CaptionObject& o) noexcept {
    return TraitsOf(o.Kind).Button || o.ButtonStyle;
}

// The objects the rules below work on, in their list's order, wherever their
// owner keeps them (not owned).
using CaptionObjectList = std::span<CaptionObject* const>;

// The first title among the objects; none without one.
CaptionObject* FirstTitle(CaptionObjectList objects) noexcept;

// The list of the objects a vector holds.
std::vector<CaptionObject*> ListOf(std::vector<CaptionObject>& objects);

struct BorderIcons {
    bool SystemMenu = false;
    bool Minimize = false;
    bool Maximize = false;
    bool RollUp = false;
    bool MinimizeToTray = false;
};

struct ButtonStateRules {
    BorderIcons Icons;
    bool HideCaptionButtons = false;
    bool DisableSystemMenu = false;
    // Asked for each custom (default-command) button; none shows without it.
    std::function<bool(const std::u16string& idName)> CustomObjectVisible;
};

// Which buttons are enabled and visible.
void UpdateButtonStates(CaptionObjectList objects, const ButtonStateRules& rules);

// The form's state a button's restore images stand for.
struct RestoreStateInput {
    bool Maximized = false;
    bool Minimized = false;
    bool RolledUp = false;
    bool MainForm = false; // the application minimizes the main form itself
};

// The button's command would undo the form's state: a maximize button on a
// maximized form, a minimize button on a minimized form other than the main
// one, a roll-up button on a rolled-up form.
bool InRestoreState(StdCommand command, const RestoreStateInput& state) noexcept;

// A text of the skin's strings by its name, and the text without them.
struct ObjectHintText {
    const char16_t* Name;
    const char16_t* Text;
};
inline constexpr ObjectHintText kRestoreHint{u"RESTORE_HINT", u"Restore"};

// The hint of a standard or animated button by its command; none for a
// custom (default-command) one, which keeps its own.
std::optional<ObjectHintText> DefaultObjectHint(StdCommand command) noexcept;

// Gives every standard and animated button its hint and restore hint; text
// answers a hint from the skin's strings or its built-in text.
void UpdateObjectHints(CaptionObjectList objects, const std::function<std::u16string(const ObjectHintText&)>& text);

// The hint an object shows in the form's state: a standard or animated
// button whose click would undo the state shows the restore hint, on the main
// form's minimize button too (it keeps its minimize picture, the main form
// being minimized by the application itself).
const std::u16string& HintShown(const CaptionObject& object, const RestoreStateInput& state) noexcept;

// Which of a button's images are given (not empty).
struct ButtonImageSet {
    bool Active = false;
    bool Down = false;
    bool InActive = false;
    bool Restore = false;
    bool RestoreActive = false;
    bool RestoreDown = false;
    bool RestoreInActive = false;
};

enum class ButtonImage { Normal, Active, Down, InActive, Restore, RestoreActive, RestoreDown, RestoreInActive };

struct ButtonDrawState {
    bool FormActive = true;
    bool Hot = false; // the mouse is over it
    bool Pressed = false; // pressed, the mouse not necessarily over it
    bool RestoreState = false; // InRestoreState for the button and the form
};

// The image a button shows: pressed with the mouse on it, hot, inactive or
// normal, from its restore images while it stands for restoring.
ButtonImage ChooseButtonImage(const ButtonImageSet& images, const ButtonDrawState& state) noexcept;

// Where the layout takes the system-menu button's size from.
struct IconSizing {
    bool ShowIcon = false; // the system-menu button shows the form's icon
    cl::TSize IconSize; // the small icon
};

// Places the objects of a skinned frame: frame-picture objects move with their
// corner pieces, separate-picture buttons line up in the buttons row.
void LayoutSkinnedObjects(CaptionObjectList objects, const FormSkinFrame& skin, const FrameGeometry& frame,
                          const IconSizing& icon);

// Places the default look's buttons; answers the caption rectangle they leave.
cl::TRect LayoutDefaultObjects(CaptionObjectList objects, const FrameGeometry& frame, const IconSizing& icon);

// The six buttons of the default look, in their order.
std::vector<CaptionObject> DefaultCaptionObjects();

} // namespace skinframe
