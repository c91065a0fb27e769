/*
 * Turns a set of buttons and measured text sizes into captions and pixel rectangles. One static
 * button table drives the buttons: its row order sets the order of the rectangles, and the rows
 * present in the set give the row width. Captions go through a string lookup first and fall back
 * to the built-in text. LayOutMessage settles the width before the height, since wrapping changes
 * the height, and then narrows the text again if a scroll bar is needed; icon, text view and
 * buttons are placed last from those results. BreakLongWords prepares a text separately, before it
 * is measured for wrapping.
 */
#include "skin/adapter/model/dialogs/MessageDialogLayout.h"

#include <algorithm>

namespace skinadapter {

using enum cl::TMsgDlgBtn;
using enum cl::TMsgDlgType;

const std::vector<MessageButtonInfo>& MessageButtons() {
    // The close button's key is looked up too: the UI strings carry it.
    static const std::vector<MessageButtonInfo> buttons{
        {mbYes, u"Yes", u"MSG_BTN_YES", u"&Yes", 6},
        {mbNo, u"No", u"MSG_BTN_NO", u"&No", 7},
        {mbOK, u"OK", u"MSG_BTN_OK", u"OK", 1},
        {mbCancel, u"Cancel", u"MSG_BTN_CANCEL", u"Cancel", 2},
        {mbAbort, u"Abort", u"MSG_BTN_ABORT", u"&Abort", 3},
        {mbRetry, u"Retry", u"MSG_BTN_RETRY", u"&Retry", 4},
        {mbIgnore, u"Ignore", u"MSG_BTN_IGNORE", u"&Ignore", 5},
        {mbAll, u"All", u"MSG_BTN_ALL", u"&All", 8},
        {mbNoToAll, u"NoToAll", u"MSG_BTN_NOTOALL", u"N&oToAll", 9},
        {mbYesToAll, u"YesToAll", u"MSG_BTN_YESTOALL", u"&YesToAll", 10},
        {mbHelp, u"Help", u"MSG_BTN_HELP", u"&Help", 0},
        {mbClose, u"Close", u"MSG_BTN_CLOSE", u"Close", 11},
    };
    return buttons;
}

const MessageButtonInfo& MessageButtonOf(cl::TMsgDlgBtn button) {
    // The enum value is the index, with no range check, so the table's rows must stay in the
    // enum's order without a gap.
    return MessageButtons()[static_cast<std::size_t>(button)];
}

const MessageTypeInfo& MessageTypeOf(cl::TMsgDlgType type) {
    static const MessageTypeInfo types[]{
        {mtWarning, u"MSG_CAP_WARNING", u"Warning"},
        {mtError, u"MSG_CAP_ERROR", u"Error"},
        {mtInformation, u"MSG_CAP_INFORMATION", u"Information"},
        {mtConfirmation, u"MSG_CAP_CONFIRM", u"Confirm"},
        {mtCustom, u"", u""},
    };
    return types[static_cast<std::size_t>(type)];
}

namespace {

// The order given is one of preference, not of place in the row: with Yes, No and Cancel present,
// {mbCancel, mbNo, mbOK} yields mbCancel.
std::optional<cl::TMsgDlgBtn> FirstPresent(cl::TMsgDlgButtons buttons, std::initializer_list<cl::TMsgDlgBtn> order) {
    for (cl::TMsgDlgBtn b : order)
        if (buttons.Contains(b)) return b;
    return std::nullopt;
}

cl::ustring CaptionByKey(cl::ustring_view key, cl::ustring_view fallback, const UiStringLookup& lookup) {
    // An empty key skips the lookup, so mtCustom keeps its empty caption. A text that is found but
    // empty is returned as it is; only nullopt leads to the fallback.
    if (lookup && !key.empty())
        if (std::optional<cl::ustring> text = lookup(key)) return *text;
    return cl::ustring(fallback);
}

} // namespace

std::optional<cl::TMsgDlgBtn> DefaultMessageButton(cl::TMsgDlgButtons buttons) {
    return FirstPresent(buttons, {mbOK, mbYes, mbRetry});
}

std::optional<cl::TMsgDlgBtn> CancelMessageButton(cl::TMsgDlgButtons buttons) {
    return FirstPresent(buttons, {mbCancel, mbNo, mbOK});
}

cl::ustring MessageButtonCaption(cl::TMsgDlgBtn button, const UiStringLookup& lookup) {
    const MessageButtonInfo& info = MessageButtonOf(button);
    return CaptionByKey(info.Key, info.Caption, lookup);
}

cl::ustring MessageTypeCaption(cl::TMsgDlgType type, const UiStringLookup& lookup) {
    const MessageTypeInfo& info = MessageTypeOf(type);
    return CaptionByKey(info.Key, info.Caption, lookup);
}

int MessageRowWidth(cl::TMsgDlgButtons buttons) noexcept {
    int count = 0;
    for (const MessageButtonInfo& info : MessageButtons())
        if (buttons.Contains(info.Button)) ++count;
    // Gaps lie only between buttons: three buttons give 3 * 70 + 2 * 10 = 230. An empty set is
    // split off because the formula would give -10.
    return count == 0 ? 0 : count * kMessageButtonWidth + (count - 1) * kMessageButtonGap;
}

namespace {

bool IsBreakSpace(char16_t c) noexcept {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The longest start of the word that fits the width; at least one character.
std::size_t FittingLength(cl::ustring_view word, int width, const std::function<int(cl::ustring_view)>& measure) {
    // A binary search, which relies on a piece never getting narrower as characters are added. The
    // result is 1 even when one character is too wide, so AppendBrokenWord still moves forward.
    std::size_t low = 1, high = word.size();
    while (low < high) {
        // Rounding up is what ends the loop: with low 4 and high 5, a midpoint rounded down would
        // be 4 and low would never move.
        const std::size_t mid = (low + high + 1) / 2;
        if (measure(word.substr(0, mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

void AppendBrokenWord(cl::ustring& out, cl::ustring_view word, int width,
                      const std::function<int(cl::ustring_view)>& measure) {
    while (word.size() > 1 && measure(word) > width) {
        std::size_t cut = FittingLength(word, width, measure);
        // A separator inside the fitting piece pulls the cut back to just after it. When ten
        // characters of "C:\Data\file" fit, the last separator is at 7, so the cut is 8 and the
        // line ends in "C:\Data\".
        const std::size_t separator = word.substr(0, cut).find_last_of(u"\\/");
        if (separator != cl::ustring_view::npos && separator > 0) cut = separator + 1;
        out.append(word.substr(0, cut));
        out.append(u"\r\n");
        word.remove_prefix(cut);
    }
    out.append(word);
}

} // namespace

cl::ustring BreakLongWords(cl::ustring_view text, int width, const std::function<int(cl::ustring_view)>& measure) {
    cl::ustring out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBreakSpace(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBreakSpace(text[end])) ++end;
        AppendBrokenWord(out, text.substr(i, end - i), width, measure);
        i = end;
    }
    return out;
}

MessageLayout LayOutMessage(const MessageLayoutInput& input, const std::function<cl::TSize(int width)>& measure) {
    MessageLayout layout;
    layout.RowWidth = MessageRowWidth(input.Buttons);
    constexpr int kSideRoom = 40;
    cl::TSize text = input.Text;
    // The row and the text share the width, so the larger one counts: a text of 200 with one
    // button gives max(70, 50 + 200) + 40 = 290.
    auto clientWidthFor = [&](int textWidth) {
        return std::max(layout.RowWidth, kMessageTextLeft + textWidth) + kSideRoom;
    };
    // Without a measure callback the text cannot be wrapped; WrapWidth stays 0 and only the clamp
    // on clientWidth applies. A limit of 400 gives a wrap width of 400 - 40 - 50 = 310.
    if (input.MaxClientWidth > 0 && clientWidthFor(text.cx) > input.MaxClientWidth && measure) {
        // A text wider than the window may grow is wrapped, never cut.
        layout.WrapWidth = std::max(1, input.MaxClientWidth - kSideRoom - kMessageTextLeft);
        text = measure(layout.WrapWidth);
    }
    // Below the text: the button row with its margins, and the reserved room.
    const int below = input.ButtonHeight + 50 + input.ReservedHeight;
    int viewHeight = text.cy;
    if (input.MaxClientHeight > 0 && text.cy + below > input.MaxClientHeight) {
        // A text taller than the window may grow scrolls in what is left, so
        // the buttons stay in the window; its bar narrows a wrapped text.
        layout.Scrolls = true;
        viewHeight = std::max(1, input.MaxClientHeight - below);
        const int room = input.MaxClientWidth - kSideRoom - kMessageTextLeft - input.ScrollBarWidth;
        if (layout.WrapWidth > 0) {
            layout.WrapWidth = std::max(1, layout.WrapWidth - input.ScrollBarWidth);
            text = measure(layout.WrapWidth);
        } else if (input.MaxClientWidth > 0 && text.cx > room && measure) {
            layout.WrapWidth = std::max(1, room);
            text = measure(layout.WrapWidth);
        }
    }
    const int viewWidth = text.cx + (layout.Scrolls ? input.ScrollBarWidth : 0);
    int clientWidth = clientWidthFor(viewWidth);
    if (input.MaxClientWidth > 0)
        clientWidth = std::min(clientWidth, std::max(layout.RowWidth + kSideRoom, input.MaxClientWidth));
    // ReservedHeight is not part of this height; it was only counted against the limit above.
    layout.Client = {clientWidth, input.ButtonHeight + viewHeight + 50};
    layout.TextView =
        cl::Bounds(kMessageTextLeft, kMessageTextTop,
                   std::min(viewWidth, std::max(1, clientWidth - kSideRoom - kMessageTextLeft)), viewHeight);
    // The icon is centred on the text view but stays at 10 or lower down: a view height of 100
    // gives 15 + 50 - 16 = 49, one of 13 gives 5 and so 10.
    const int iconTop = std::max(10, kMessageTextTop + viewHeight / 2 - kMessageIconSize / 2);
    layout.Icon = cl::Bounds(5, iconTop, kMessageIconSize, kMessageIconSize);
    // The clamp above keeps the client at least RowWidth + 40 wide, so the row starts at 20 or
    // more.
    int x = (layout.Client.cx - layout.RowWidth) / 2;
    const int top = layout.Client.cy - input.ButtonHeight - 10;
    for (const MessageButtonInfo& info : MessageButtons()) {
        if (!input.Buttons.Contains(info.Button)) continue;
        layout.ButtonRects.emplace_back(info.Button, cl::Bounds(x, top, kMessageButtonWidth, input.ButtonHeight));
        x += kMessageButtonWidth + kMessageButtonGap;
    }
    return layout;
}

} // namespace skinadapter
