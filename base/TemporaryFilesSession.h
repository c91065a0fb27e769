// The program's temporary files from its start to its end: the ledger of the
// files it makes lives in the user's settings folder while the program runs,
// and the start removes the temporary files a program that was killed left
// behind (the data files' copies, half-written files), only those its ledger
// proves were its own and no running program holds.
#pragma once

#include "classlib/core/Types.h"

namespace xw {

class TemporaryFilesSession {
public:
    // userDir: the user's settings folder of the program.
    explicit TemporaryFilesSession(const cl::ustring& userDir);
    // A clean end: the ledger goes with the last file it claimed (unless a
    // later session has taken the process's ledger over).
    ~TemporaryFilesSession();
    TemporaryFilesSession(const TemporaryFilesSession&) = delete;
    TemporaryFilesSession& operator=(const TemporaryFilesSession&) = delete;

    // The ledgers' folder under the settings folder.
    static cl::ustring LedgerFolder(const cl::ustring& userDir);
    // How many stale files the start removed.
    int Removed() const noexcept { return removed_; }

private:
    int removed_ = 0;
    cl::ustring ledger_; // the ledger this session keeps; empty when none
};

} // namespace xw
