// The keywords and symbols of the data-script syntax and its terminal table.
#pragma once

#include "scanner/kit/TPYMTerminalList.h"

// Makes TPYMTerminal the base of each token class; the full qualification lets the name resolve
// from whatever namespace the macro is used in.
#define WNT_DECLARE_TERMINAL(Class) PYM_DECLARE_TEXT_TOKEN(Class, ::scan::TPYMTerminal)

namespace scan {

// These classes carry no spelling; the text is bound to them in
// TWNTTerminalList::RegisterTerminals, so a new terminal needs a line in both places.
WNT_DECLARE_TERMINAL(TWNTTokenInstrSep);
WNT_DECLARE_TERMINAL(TWNTTokenDefStart);
WNT_DECLARE_TERMINAL(TWNTTokenDefEnd);
WNT_DECLARE_TERMINAL(TWNTTokenDefSimple);
WNT_DECLARE_TERMINAL(TWNTTokenIDPartSep);
WNT_DECLARE_TERMINAL(TWNTTokenExprLPar);
WNT_DECLARE_TERMINAL(TWNTTokenExprRPar);
WNT_DECLARE_TERMINAL(TWNTTokenConjunction);
WNT_DECLARE_TERMINAL(TWNTTokenDisjunction);
WNT_DECLARE_TERMINAL(TWNTTokenNegation);
WNT_DECLARE_TERMINAL(TWNTTokenInList);
WNT_DECLARE_TERMINAL(TWNTTokenListLPar);
WNT_DECLARE_TERMINAL(TWNTTokenListRPar);
WNT_DECLARE_TERMINAL(TWNTTokenListSep);
WNT_DECLARE_TERMINAL(TWNTTokenRangeSep);
WNT_DECLARE_TERMINAL(TWNTTokenMinus);
WNT_DECLARE_TERMINAL(TWNTTokenDateSep);

// Registers each class declared above exactly once.
class TWNTTerminalList : public TPYMTerminalList {
    CL_CLASS(TWNTTerminalList, TPYMTerminalList)
public:
    void RegisterTerminals() override;
};

} // namespace scan
