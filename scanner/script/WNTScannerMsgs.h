// The messages the data-script reader reports.
#pragma once

#include "scanner/messages/TPYMMsg.h"

namespace scan {

// Each message is declared with its kind, the group name shared by this whole set, and a key equal
// to the class name after the underscore. All of them are of the error kind.
PYM_DECLARE_MSG(TWNTMsgError_InstrSepExpected, TPYMMsgKind_Error, u"WNTScanner", u"InstrSepExpected");
PYM_DECLARE_MSG(TWNTMsgError_DefEndExpected, TPYMMsgKind_Error, u"WNTScanner", u"DefEndExpected");
PYM_DECLARE_MSG(TWNTMsgError_DefSimpleExpected, TPYMMsgKind_Error, u"WNTScanner", u"DefSimpleExpected");
PYM_DECLARE_MSG(TWNTMsgError_BinDataExpected, TPYMMsgKind_Error, u"WNTScanner", u"BinDataExpected");
PYM_DECLARE_MSG(TWNTMsgError_BooleanExpected, TPYMMsgKind_Error, u"WNTScanner", u"BooleanExpected");
PYM_DECLARE_MSG(TWNTMsgError_GUIDExpected, TPYMMsgKind_Error, u"WNTScanner", u"GUIDExpected");
PYM_DECLARE_MSG(TWNTMsgError_IdentifierExpected, TPYMMsgKind_Error, u"WNTScanner", u"IdentifierExpected");
PYM_DECLARE_MSG(TWNTMsgError_NumberExpected, TPYMMsgKind_Error, u"WNTScanner", u"NumberExpected");
PYM_DECLARE_MSG(TWNTMsgError_IntegerExpected, TPYMMsgKind_Error, u"WNTScanner", u"IntegerExpected");
PYM_DECLARE_MSG(TWNTMsgError_StringExpected, TPYMMsgKind_Error, u"WNTScanner", u"StringExpected");
PYM_DECLARE_MSG(TWNTMsgError_StringMultiLineNotAllowed, TPYMMsgKind_Error, u"WNTScanner", u"StringMultiLineNotAllowed");
// The class prefix differs from the others, which have Msg in it, so code that reports this
// message must use this exact spelling. The kind and the group are the same as above.
PYM_DECLARE_MSG(TWNTError_LanguageStringEmpty, TPYMMsgKind_Error, u"WNTScanner", u"LanguageStringEmpty");

} // namespace scan
