// What the skinned message dialog shows and where, decided without a window:
// the buttons in their fixed order with their names, captions and results,
// which button answers Enter and which Esc, the caption of each kind of
// message, and the places of icon, text and button row for measured sizes.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/dialogs/MessageDialogTypes.h"
#include "classlib/geometry/Geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace skinadapter {

struct MessageButtonInfo {
    cl::TMsgDlgBtn Button;
    cl::ustring_view Name; // the control's name
    cl::ustring_view Key; // the UI-string key; empty when there is none
    cl::ustring_view Caption; // without UI strings
    int ModalResult; // 0: does not close
};

struct MessageTypeInfo {
    cl::TMsgDlgType Type;
    cl::ustring_view Key; // empty for mtCustom
    cl::ustring_view Caption;
};

// Every button in the left-to-right order of a row.
const std::vector<MessageButtonInfo>& MessageButtons();
const MessageButtonInfo& MessageButtonOf(cl::TMsgDlgBtn button);
const MessageTypeInfo& MessageTypeOf(cl::TMsgDlgType type);

// The button Enter presses: OK, else Yes, else Retry; none when absent.
std::optional<cl::TMsgDlgBtn> DefaultMessageButton(cl::TMsgDlgButtons buttons);
// The button Esc presses: Cancel, else No, else OK; none when absent.
std::optional<cl::TMsgDlgBtn> CancelMessageButton(cl::TMsgDlgButtons buttons);

// A UI string by key; nullopt when the skin carries no UI strings at all.
using UiStringLookup = std::function<std::optional<cl::ustring>(cl::ustring_view key)>;
// With UI strings the key's text (empty when absent), else the built-in one.
cl::ustring MessageButtonCaption(cl::TMsgDlgBtn button, const UiStringLookup& lookup);
cl::ustring MessageTypeCaption(cl::TMsgDlgType type, const UiStringLookup& lookup);

constexpr int kMessageButtonWidth = 70;
constexpr int kMessageButtonGap = 10;
constexpr int kMessageButtonHeight = 25; // without a skinned button element
constexpr int kMessageTextLeft = 50;
constexpr int kMessageTextTop = 15;
constexpr int kMessageIconSize = 32;

struct MessageLayoutInput {
    cl::TMsgDlgButtons Buttons;
    int ButtonHeight = kMessageButtonHeight;
    cl::TSize Text; // the label's measured size
    // The widest client the window may have; 0: no limit. A text that would
    // make the client wider is wrapped to fit.
    int MaxClientWidth = 0;
    // The tallest client the window may have; 0: no limit. A text that would
    // make the client taller shows in a view of the height left, which scrolls.
    int MaxClientHeight = 0;
    // Room the client keeps below the text besides the button row (the check box's).
    int ReservedHeight = 0;
    // The width of the bar beside a view that scrolls.
    int ScrollBarWidth = 0;
};

struct MessageLayout {
    int RowWidth = 0;
    cl::TSize Client;
    // The width the text is wrapped at; 0 when it stays on its lines.
    int WrapWidth = 0;
    cl::TRect Icon;
    cl::TPoint Text{kMessageTextLeft, kMessageTextTop};
    // Where the text shows: the text's own size, or, when it is too tall for
    // the client, a view that scrolls it with its bar at the right.
    cl::TRect TextView;
    bool Scrolls = false;
    // One rectangle per button present, in row order.
    std::vector<std::pair<cl::TMsgDlgBtn, cl::TRect>> ButtonRects;
};

int MessageRowWidth(cl::TMsgDlgButtons buttons) noexcept;

// The text with every word wider than `width` pixels broken over lines, so
// that wrapping at `width` shows all of it: a path after its last separator
// ("\\" or "/") that lets the piece fit, anything else after the last
// character that fits. measure(text) gives a piece's width in pixels.
cl::ustring BreakLongWords(cl::ustring_view text, int width, const std::function<int(cl::ustring_view)>& measure);
// The layout for a text of the given size; measure(width) gives the text's
// size when wrapped at width, asked only when the text must wrap. The client
// never grows wider than MaxClientWidth nor, with the reserved room added,
// taller than MaxClientHeight.
MessageLayout LayOutMessage(const MessageLayoutInput& input, const std::function<cl::TSize(int width)>& measure = {});

} // namespace skinadapter
