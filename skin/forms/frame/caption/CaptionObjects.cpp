/*
 * Takes the caption's buttons and title from the form's state to their places, hints and images.
 * UpdateButtonStates sets Enabled and Visible from the border icons; the two layout functions then
 * read Visible through TakesPart, so states have to be updated before a layout. Layouts write
 * ObjectRect in place, for a skin or for the default look. Hints and images are chosen separately,
 * with InRestoreState telling HintShown whether a button now stands for restoring.
 */
#include "skin/forms/frame/caption/CaptionObjects.h"

#include <algorithm>

namespace skinframe {

namespace {

constexpr char16_t kDialogCloseButton[] = u"dialogclosebutton";

// The commands of the buttons row, in the order they line up from its far end.
constexpr StdCommand kRowCommands[] = {StdCommand::Close, StdCommand::Maximize, StdCommand::Minimize,
                                       StdCommand::RollUp, StdCommand::MinimizeToTray};

bool HasCommand(const CaptionObject& o) noexcept {
    return TraitsOf(o.Kind).Command;
}

bool IsStandard(const CaptionObject& o) noexcept {
    return TraitsOf(o.Kind).Standard;
}

// An object without SkinRectInAPicture stays visible when its icon is off; just Enabled drops.
void ApplyIcon(CaptionObject& o, bool shown) noexcept {
    o.Enabled = shown;
    o.Visible = o.SkinRectInAPicture ? shown : true;
}

bool IconFor(StdCommand command, const ButtonStateRules& rules) noexcept {
    switch (command) {
    case StdCommand::Maximize:
        return rules.Icons.Maximize;
    case StdCommand::Minimize:
        return rules.Icons.Minimize;
    case StdCommand::RollUp:
        return rules.Icons.RollUp;
    case StdCommand::MinimizeToTray:
        return rules.Icons.MinimizeToTray;
    case StdCommand::SysMenu:
        return rules.Icons.SystemMenu && !rules.DisableSystemMenu;
    // UpdateButtonStates deals with Close and Default itself before asking here, so neither
    // depends on this answer.
    default:
        return false;
    }
}

// A dialog's frame (no icons but perhaps the system menu) shows the skin's
// dialog close button instead of the ordinary ones, when the skin has one;
// any other frame shows the ordinary ones and never the dialog's.
void ApplyClose(CaptionObject& o, bool dialogMode) noexcept {
    const bool isDialogButton = o.IDName == kDialogCloseButton;
    // Visible is set directly, without the exception ApplyIcon makes for objects lacking
    // SkinRectInAPicture, so the ordinary close button disappears in either case.
    if (dialogMode) {
        o.Enabled = isDialogButton;
        o.Visible = isDialogButton;
    } else if (isDialogButton) {
        o.Enabled = false;
        o.Visible = false;
    } else {
        ApplyIcon(o, true);
    }
}

// Enabled is not asked: a visible but disabled button still takes its place in the row. Objects
// without SkinRectInAPicture are left out because LayoutSkinnedObjects maps them from their skin
// rectangle.
bool TakesPart(const CaptionObject& o) noexcept {
    return HasCommand(o) && o.Visible && o.SkinRectInAPicture;
}

cl::TSize ButtonSize(const CaptionObject& o, const IconSizing& icon) noexcept {
    // With ShowIcon the standard system-menu button is as large as the icon, whatever its skin
    // rectangle says.
    if (IsStandard(o) && o.Command == StdCommand::SysMenu && icon.ShowIcon) return icon.IconSize;
    return {o.SkinRect.Width(), o.SkinRect.Height()};
}

CaptionObject* FirstTakingPart(CaptionObjectList objects, StdCommand command, bool standardOnly = false) noexcept {
    for (CaptionObject* o : objects)
        if (TakesPart(*o) && o->Command == command && (!standardOnly || IsStandard(*o))) return o;
    return nullptr;
}

// Every object of the command that takes part: the standard row commands take
// their first object only, custom buttons all of theirs in list order.
std::vector<CaptionObject*> RowButtons(CaptionObjectList objects) {
    std::vector<CaptionObject*> row;
    for (StdCommand command : kRowCommands)
        if (CaptionObject* o = FirstTakingPart(objects, command)) row.push_back(o);
    for (CaptionObject* o : objects)
        if (TakesPart(*o) && o->Command == StdCommand::Default) row.push_back(o);
    return row;
}

void LayoutRowRight(CaptionObjectList objects, const FrameGeometry& frame, const cl::TRect& row,
                    const IconSizing& icon) {
    const int gap = frame.ButtonsOffset;
    int x = row.Right;
    for (CaptionObject* o : RowButtons(objects)) {
        const cl::TSize s = ButtonSize(*o, icon);
        // x is the right edge of the next button. With row.Right 200, a gap of 2 and two buttons
        // 20 wide, they cover 180 to 200 and 158 to 178, and x ends at 156.
        o->ObjectRect = cl::Rect(x - s.cx, row.Top, x, row.Top + s.cy);
        x -= s.cx + gap;
    }
    CaptionObject* caption = FirstTitle(objects);
    // The title gives way only when the buttons share the caption's rectangle. Adding gap takes
    // back the one left after the last button, so in that example the title ends at 158.
    if (frame.ButtonsRect.IsEmpty() && caption != nullptr) caption->ObjectRect.Right = x + gap;
    // The system-menu button opens the caption, centred on its height.
    const cl::TRect& cap = frame.CaptionRect;
    x = cap.Left;
    if (CaptionObject* sysMenu = FirstTakingPart(objects, StdCommand::SysMenu)) {
        const cl::TSize s = ButtonSize(*sysMenu, icon);
        const int top = cap.Top + cap.Height() / 2 - s.cy / 2;
        sysMenu->ObjectRect = cl::Rect(x, top, x + s.cx, top + s.cy);
        x += s.cx + gap;
    }
    if (caption != nullptr) caption->ObjectRect.Left = x - gap;
}

void LayoutRowLeft(CaptionObjectList objects, const FrameGeometry& frame, const cl::TRect& row,
                   const IconSizing& icon) {
    const int gap = frame.ButtonsOffset;
    int x = row.Left;
    std::vector<CaptionObject*> buttons = RowButtons(objects);
    // When the buttons have a rectangle of their own, the system-menu button is not part of the
    // row and keeps its place.
    if (frame.ButtonsRect.IsEmpty())
        if (CaptionObject* sysMenu = FirstTakingPart(objects, StdCommand::SysMenu)) buttons.push_back(sysMenu);
    for (CaptionObject* o : buttons) {
        const cl::TSize s = ButtonSize(*o, icon);
        o->ObjectRect = cl::Rect(x, row.Top, x + s.cx, row.Top + s.cy);
        x += s.cx + gap;
    }
    if (frame.ButtonsRect.IsEmpty())
        if (CaptionObject* caption = FirstTitle(objects)) caption->ObjectRect.Left = x + gap;
}

} // namespace

CaptionObject* FirstTitle(CaptionObjectList objects) noexcept {
    for (CaptionObject* o : objects)
        if (IsTitle(*o)) return o;
    return nullptr;
}

// The list points into the vector and owns nothing. Adding to objects can move its elements and
// leave the pointers dangling, so the list has to be built again after that.
std::vector<CaptionObject*> ListOf(std::vector<CaptionObject>& objects) {
    std::vector<CaptionObject*> list;
    list.reserve(objects.size());
    for (CaptionObject& o : objects) list.push_back(&o);
    return list;
}

void UpdateButtonStates(CaptionObjectList objects, const ButtonStateRules& rules) {
    if (rules.HideCaptionButtons) {
        for (CaptionObject* o : objects) {
            if (!HasCommand(*o)) continue;
            o->Enabled = false;
            o->Visible = !o->SkinRectInAPicture;
        }
        return;
    }
    const BorderIcons& i = rules.Icons;
    const bool dialogIcons = !i.Minimize && !i.Maximize && !i.RollUp && !i.MinimizeToTray;
    const bool hasDialogButton = std::any_of(objects.begin(), objects.end(),
                                             [](const CaptionObject* o) { return o->IDName == kDialogCloseButton; });
    for (CaptionObject* o : objects) {
        if (!HasCommand(*o) || !ActsAsButton(*o)) continue;
        // Without a CustomObjectVisible callback custom buttons are hidden. Enabled is left as it
        // was.
        if (o->Command == StdCommand::Default)
            o->Visible = rules.CustomObjectVisible ? rules.CustomObjectVisible(o->IDName) : false;
        else if (o->Command == StdCommand::Close) {
            // A close object of a non-standard kind keeps the state it has.
            if (IsStandard(*o)) ApplyClose(*o, dialogIcons && hasDialogButton);
        } else
            ApplyIcon(*o, IconFor(o->Command, rules));
    }
}

void LayoutSkinnedObjects(CaptionObjectList objects, const FormSkinFrame& skin, const FrameGeometry& frame,
                          const IconSizing& icon) {
    if (frame.Look == FrameLook::LayeredFull) return;
    // Mapping comes before the row: the row layouts may then cut a title's mapped rectangle back
    // to clear the buttons, which mapping afterwards would undo.
    for (CaptionObject* o : objects)
        if (!o->SkinRectInAPicture) o->ObjectRect = MapSkinRect(skin, frame, o->SkinRect);
    const cl::TRect row = !frame.ButtonsRect.IsEmpty() ? frame.ButtonsRect : frame.CaptionRect;
    if (row.IsEmpty()) return;
    if (frame.ButtonsInLeft)
        LayoutRowLeft(objects, frame, row, icon);
    else
        LayoutRowRight(objects, frame, row, icon);
}

// Places the standard row buttons as squares of ButtonSize, edge to edge from the right border,
// and returns the caption space left between them and the system-menu button. With ButtonSize 20
// and two buttons shown, that space ends 40 pixels before the border. Custom buttons get no place
// here.
cl::TRect LayoutDefaultObjects(CaptionObjectList objects, const FrameGeometry& frame, const IconSizing& icon) {
    constexpr int kTop = 4;
    const int s = frame.ButtonSize;
    cl::TRect caption = frame.CaptionRect;
    int x = frame.Window.cx - kDefaultBorder;
    for (StdCommand command : kRowCommands) {
        CaptionObject* o = FirstTakingPart(objects, command, true);
        if (o == nullptr) continue;
        o->ObjectRect = cl::Rect(x - s, kTop, x, kTop + s);
        x -= s;
    }
    caption.Right = x;
    if (CaptionObject* sysMenu = FirstTakingPart(objects, StdCommand::SysMenu)) {
        const cl::TSize size = icon.ShowIcon ? icon.IconSize : cl::TSize{s, s};
        sysMenu->ObjectRect = cl::Bounds(caption.Left, kTop, size.cx, size.cy);
        caption.Left += size.cx;
    }
    return caption;
}

std::optional<ObjectHintText> DefaultObjectHint(StdCommand command) noexcept {
    switch (command) {
    case StdCommand::Close:
        return ObjectHintText{u"CLOSEBUTTON_HINT", u"Close"};
    case StdCommand::Maximize:
        return ObjectHintText{u"MAXBUTTON_HINT", u"Maximize"};
    case StdCommand::Minimize:
        return ObjectHintText{u"MINBUTTON_HINT", u"Minimize"};
    case StdCommand::SysMenu:
        return ObjectHintText{u"MENUBUTTON_HINT", u"System menu"};
    case StdCommand::RollUp:
        return ObjectHintText{u"ROLLUPBUTTON_HINT", u"Roll Up"};
    case StdCommand::MinimizeToTray:
        return ObjectHintText{u"TRAYBUTTON_HINT", u"Minimize to Tray"};
    default:
        return std::nullopt;
    }
}

void UpdateObjectHints(CaptionObjectList objects, const std::function<std::u16string(const ObjectHintText&)>& text) {
    for (CaptionObject* o : objects) {
        if (!HasCommand(*o)) continue;
        // Custom buttons have no default text, so their Hint stays as it was, while RestoreHint is
        // set regardless.
        if (const std::optional<ObjectHintText> hint = DefaultObjectHint(o->Command)) o->Hint = text(*hint);
        o->RestoreHint = text(kRestoreHint);
    }
}

const std::u16string& HintShown(const CaptionObject& object, const RestoreStateInput& state) noexcept {
    RestoreStateInput forHint = state;
    // InRestoreState denies the restore state to a minimized main form; clearing MainForm in the
    // copy lets its minimize button show the restore hint all the same.
    forHint.MainForm = false;
    const bool restore = HasCommand(object) && InRestoreState(object.Command, forHint);
    // An empty RestoreHint falls back to Hint. The returned reference points into object and must
    // not outlive it.
    return restore && !object.RestoreHint.empty() ? object.RestoreHint : object.Hint;
}

bool InRestoreState(StdCommand command, const RestoreStateInput& state) noexcept {
    switch (command) {
    case StdCommand::Maximize:
        return state.Maximized;
    case StdCommand::Minimize:
        return state.Minimized && !state.MainForm;
    case StdCommand::RollUp:
        return state.RolledUp;
    default:
        return false;
    }
}

ButtonImage ChooseButtonImage(const ButtonImageSet& images, const ButtonDrawState& state) noexcept {
    // A button still pressed with the mouse moved off is hot but not down, so it prefers its
    // Active image.
    const bool down = state.Pressed && state.Hot;
    const bool hot = state.Hot || state.Pressed;
    // The restore images are used only when Restore is there to fall back on. In this set an
    // inactive form comes first, even over a hot or pressed button; in the normal set below it
    // comes after both.
    if (state.RestoreState && images.Restore) {
        if (!state.FormActive && images.RestoreInActive) return ButtonImage::RestoreInActive;
        if (down && images.RestoreDown) return ButtonImage::RestoreDown;
        if (hot && images.RestoreActive) return ButtonImage::RestoreActive;
        return ButtonImage::Restore;
    }
    if (down && images.Down) return ButtonImage::Down;
    if (hot && images.Active) return ButtonImage::Active;
    if (!state.FormActive && images.InActive) return ButtonImage::InActive;
    return ButtonImage::Normal;
}

std::vector<CaptionObject> DefaultCaptionObjects() {
    struct Entry {
        StdCommand command;
        const char16_t* name;
    };
    static constexpr Entry kEntries[] = {
        {StdCommand::Close, u"closebutton"},     {StdCommand::Maximize, u"maxbutton"},
        {StdCommand::Minimize, u"minbutton"},    {StdCommand::RollUp, u"rollupbutton"},
        {StdCommand::SysMenu, u"sysmenubutton"}, {StdCommand::MinimizeToTray, u"traybutton"},
    };
    std::vector<CaptionObject> objects;
    for (const Entry& e : kEntries) {
        CaptionObject o;
        o.Kind = CaptionObjectKind::StdButton;
        o.Command = e.command;
        o.IDName = e.name;
        // The 1 x 1 rectangle gives no size to the default look: LayoutDefaultObjects uses
        // ButtonSize or the icon's size. SkinRectInAPicture has to be true, or TakesPart would
        // leave these buttons out.
        o.SkinRect = cl::Rect(0, 0, 1, 1);
        o.ObjectRect = o.SkinRect;
        o.SkinRectInAPicture = true;
        objects.push_back(o);
    }
    return objects;
}

} // namespace skinframe
