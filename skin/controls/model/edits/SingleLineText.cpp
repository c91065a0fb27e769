/*
 * Cuts text at its first line break; without one, all stays.
 */
#include "skin/controls/model/edits/SingleLineText.h"

namespace skinmodel {

cl::ustring_view SingleLineText(cl::ustring_view text) noexcept {
    return text.substr(0, text.find_first_of(u"\r\n"));
}

} // namespace skinmodel
