// The plain identifier at the start of a project file: 13 bytes of maker word,
// type word and version. Readers compare only the maker and type words, so
// files of other versions of the program still open.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/io/Stream.h"

namespace xw {

inline constexpr int kFileIDSize = 13;
// Maker word, blank and type word.
inline constexpr int kFileIDComparedSize = 8;

// Reads the 13 identifier bytes from the start of the stream and compares their
// first 8 with those of AID without regard to case. A mismatch, or a stream too
// short (whose read error then goes on), shows the identifier box when AShowMsg.
// The stream is left after the identifier.
bool CheckFileID(cl::Stream& AStream, cl::ustring_view AID, bool AShowMsg);

// The identifier as written: AID in the system code page, cut or filled with
// blanks to exactly 13 bytes.
cl::astring FileIDBytes(cl::ustring_view AID);

} // namespace xw
