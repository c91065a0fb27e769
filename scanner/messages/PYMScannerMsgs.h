// The messages the scanner reports.
#pragma once

#include "scanner/messages/TPYMMsg.h"

namespace scan {

// Ties each scanner message class to a kind and to the section and key of its text; a key changed
// here must change in every language table too.
PYM_DECLARE_MSG(TPYMMsg_FatalError_UnexpectedEOF, TPYMMsgKind_FatalError, u"PYMScanner", u"UnexpectedEOF");
PYM_DECLARE_MSG(TPYMMsg_Error_EndOfCommentExpected, TPYMMsgKind_Error, u"PYMScanner", u"EndOfCommentExpected");
PYM_DECLARE_MSG(TPYMMsg_Error_StringExceedsEOLn, TPYMMsgKind_Error, u"PYMScanner", u"StringExceedsEOLn");
// Its text takes two elements, the character and then its code.
PYM_DECLARE_MSG(TPYMMsg_Error_UnknownSymbol, TPYMMsgKind_Error, u"PYMScanner", u"UnknownSymbol");
PYM_DECLARE_MSG(TPYMMsg_Error_InvalidNumericFormat, TPYMMsgKind_Error, u"PYMScanner", u"InvalidNumericFormat");
PYM_DECLARE_MSG(TPYMMsg_Error_InvalidBinData, TPYMMsgKind_Error, u"PYMScanner", u"InvalidBinData");

} // namespace scan
