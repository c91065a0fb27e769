// The process's ledger of the temporary files it makes (the safe writer's
// half-written files, the data file's copies), kept in a file of its own that
// the process holds while it runs: the held ledger is the owner's identity,
// which tells every other process whether its owner still runs. A name is
// written there before its file is made, so a program killed at any moment
// leaves no file of its own that its ledger does not name. The next start in
// the same folder removes what a stale ledger still claims, where the name is
// of a temporary kind, no running program's ledger claims it and no running
// program has the file open. Files a running program claims, and files no
// ledger claims, are never touched. Process-wide; until Start, claims are not
// written anywhere.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace cl {

class TempFileLedger {
public:
    // Removes what the stale ledgers in folder (made when missing) still
    // claim, then keeps this process's ledger there; a ledger already running
    // is stopped first. Returns the number of files removed. A folder that
    // takes no ledger leaves claims unwritten: the program runs on without.
    static int Start(const ustring& folder);
    // The end of a clean run: the ledger goes when it claims nothing more,
    // and stays otherwise, for a later start to finish.
    static void Stop();
    // A temporary file is about to be made under this name: the claim is in
    // the ledger when this returns, before the file exists, and a later start
    // may remove the file once this process is gone and no running program
    // claims the name. A name that could not be made is released.
    static void Claim(const ustring& path);
    // The owner deleted the file, or gave it another name: the name is no
    // longer this process's to remove.
    static void Release(const ustring& path);
    // Deletes a file this process claimed and releases it; false when the file
    // stays (then the claim stays too).
    static bool Delete(const ustring& path);

    // The running ledger's file; empty when none runs.
    static ustring RunningFile();
    // Lets go of the ledger as a killed process does: the file stays with
    // every claim, held by nobody.
    static void AbandonForTests();
    // Called with each name once its claim is written (tests); empty: none.
    static void WatchClaimsForTests(std::function<void(const ustring&)> watcher);
};

} // namespace cl
