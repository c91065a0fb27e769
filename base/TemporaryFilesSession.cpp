/*
 * Starts the ledger of temporary files when constructed and stops it when destroyed.
 */
#include "base/TemporaryFilesSession.h"

#include "classlib/io/Paths.h"
#include "classlib/io/TempFileLedger.h"

namespace xw {

// The members are initialized in the order of their declaration, so Start has run before
// RunningFile is asked; swapping the declarations would break that.
TemporaryFilesSession::TemporaryFilesSession(const cl::ustring& userDir)
    : removed_(cl::TempFileLedger::Start(LedgerFolder(userDir))), ledger_(cl::TempFileLedger::RunningFile()) {}

TemporaryFilesSession::~TemporaryFilesSession() {
    if (!ledger_.empty() && cl::TempFileLedger::RunningFile() == ledger_) cl::TempFileLedger::Stop();
}

cl::ustring TemporaryFilesSession::LedgerFolder(const cl::ustring& userDir) {
    return cl::IncludeTrailingPathDelimiter(userDir) + u"Temporary files" + cl::PathDelim;
}

} // namespace xw
