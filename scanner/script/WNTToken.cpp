/*
 * Fills the table that ties each keyword and symbol of the data-script syntax to the class info of
 * its token class.
 */
#include "scanner/script/WNTToken.h"

namespace scan {

void TWNTTerminalList::RegisterTerminals() {
    // The semicolon, Set, End and the equals sign are also spelled out in the writer in
    // WNTStreams.cpp; change one side alone and written scripts no longer match what the scanner
    // looks for.
    AddTerminal(";", &TWNTTokenInstrSep::StaticClassInfo());
    AddTerminal("Set", &TWNTTokenDefStart::StaticClassInfo());
    AddTerminal("End", &TWNTTokenDefEnd::StaticClassInfo());
    AddTerminal("=", &TWNTTokenDefSimple::StaticClassInfo());
    AddTerminal("@", &TWNTTokenIDPartSep::StaticClassInfo());
    AddTerminal("(", &TWNTTokenExprLPar::StaticClassInfo());
    AddTerminal(")", &TWNTTokenExprRPar::StaticClassInfo());
    AddTerminal("and", &TWNTTokenConjunction::StaticClassInfo());
    AddTerminal("or", &TWNTTokenDisjunction::StaticClassInfo());
    AddTerminal("not", &TWNTTokenNegation::StaticClassInfo());
    AddTerminal("in", &TWNTTokenInList::StaticClassInfo());
    AddTerminal("[", &TWNTTokenListLPar::StaticClassInfo());
    AddTerminal("]", &TWNTTokenListRPar::StaticClassInfo());
    AddTerminal(",", &TWNTTokenListSep::StaticClassInfo());
    AddTerminal(":", &TWNTTokenRangeSep::StaticClassInfo());
    AddTerminal("-", &TWNTTokenMinus::StaticClassInfo());
    AddTerminal("/", &TWNTTokenDateSep::StaticClassInfo());
}

} // namespace scan
