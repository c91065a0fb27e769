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

std::optional<cl::TMsgDlgBtn> FirstPresent(cl::TMsgDlgButtons buttons, std::initializer_list<cl::TMsgDlgBtn> order) {
    for (cl::TMsgDlgBtn b : order)
        if (buttons.Contains(b)) return b;
    return std::nullopt;
}

cl::ustring CaptionByKey(cl::ustring_view key, cl::ustring_view fallback, const UiStringLookup& lookup) {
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
    return count == 0 ? 0 : count * kMessageButtonWidth + (count - 1) * kMessageButtonGap;
}

MessageLayout LayOutMessage(const MessageLayoutInput& input, const std::function<cl::TSize(int width)>& measure) {
    MessageLayout layout;
    layout.RowWidth = MessageRowWidth(input.Buttons);
    constexpr int kSideRoom = 40;
    cl::TSize text = input.Text;
    auto clientWidthFor = [&](int textWidth) {
        return std::max(layout.RowWidth, kMessageTextLeft + textWidth) + kSideRoom;
    };
    if (input.MaxClientWidth > 0 && clientWidthFor(text.cx) > input.MaxClientWidth && measure) {
        // A text wider than the window may grow is wrapped, never cut.
        layout.WrapWidth = std::max(1, input.MaxClientWidth - kSideRoom - kMessageTextLeft);
        text = measure(layout.WrapWidth);
    }
    layout.Client = {clientWidthFor(text.cx), input.ButtonHeight + text.cy + 50};
    const int iconTop = std::max(10, kMessageTextTop + text.cy / 2 - kMessageIconSize / 2);
    layout.Icon = cl::Bounds(5, iconTop, kMessageIconSize, kMessageIconSize);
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
