// The process's ledger of the temporary files it makes (the safe writer's
// half-written files, the data file's copies), kept in a file of its own that
// the process holds while it runs. A program killed before it removed them
// leaves the ledger behind, no longer held; the next start in the same folder
// removes what such a ledger still claims and says it made, where the name is
// of a temporary kind and no running program has the file open. Files a running program
// claims, and files no ledger claims, are never touched. Process-wide; until
// Start, claims are not written anywhere.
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
    // A temporary file is about to be made under this name: a later start may
    // remove it once this process is gone. Claimed before it is made, so that
    // no moment leaves a file of this process that no ledger names; a name
    // that could not be made is released.
    static void Claim(const ustring& path);
    // The claimed file is made: only now may a later start remove it. A name
    // claimed and never made may be another program's by then.
    static void Made(const ustring& path);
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
