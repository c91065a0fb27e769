/*
 * Judges one typed character in two passes: first whether its kind is accepted at all, then
 * whether typing is on and a sign is not already in the text.
 */
#include "skin/controls/model/edits/NumberKeyFilter.h"

namespace skinmodel {

namespace {

constexpr char16_t kEnterKey = 13;
constexpr char16_t kBackspaceKey = 8;

} // namespace

bool NumberKeyFilter::CharAllowed(char16_t key, cl::ustring_view text) const noexcept {
    const bool digit = key >= u'0' && key <= u'9';
    // Enter is left out here, so it ends up refused.
    const bool control = key < 32 && key != kEnterKey;
    const bool separator = Float && key == Separator && key <= 255;
    if (!digit && !control && !separator && key != u'-') return false;
    if (!TypingAllowed && (key >= 32 || key == kBackspaceKey)) return false;
    if (separator && text.find(Separator) != cl::ustring_view::npos) return false;
    return key != u'-' || text.find(u'-') == cl::ustring_view::npos;
}

} // namespace skinmodel
