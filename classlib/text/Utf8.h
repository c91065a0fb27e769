// UTF-8 beside UTF-16: data files may label their variables in UTF-8, and
// diagnostics leave the program as UTF-8.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

// Unpaired surrogates become U+FFFD.
astring Utf8Encode(ustring_view text);

// Malformed sequences become U+FFFD, one per maximal invalid subpart.
ustring Utf8Decode(astring_view bytes);

// The same, but each byte of a malformed sequence shows as its value in hex
// between angle brackets ("<C5>"): texts of different bytes read differently.
ustring Utf8DecodeShowingBroken(astring_view bytes);

// The character of the well-formed sequence at `at` into c, and how many
// bytes it takes; 0, c untouched, when none starts there.
std::size_t Utf8CharAt(astring_view bytes, std::size_t at, char32_t& c);

// Appends a byte that is no character as its value in hex between angle
// brackets, as the decoders that show broken bytes show it.
void AppendBrokenByte(ustring& text, unsigned char byte);

} // namespace cl
