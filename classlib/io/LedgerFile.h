// The file that holds a temporary-file ledger (TempFileLedger): made and held
// open by its process for as long as it runs, which other processes can tell,
// or taken whole once the process that made it runs no more. Owns its handle.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace cl {

class LedgerFile {
public:
    // Creates a new file of that name and holds it: no other process can
    // take it while this object lives. Raises EFCreateError.
    static std::unique_ptr<LedgerFile> CreateHeld(const ustring& path);
    // Opens the file alone when no running process holds it; nullptr while
    // one does, or when it cannot be opened.
    static std::unique_ptr<LedgerFile> TakeStale(const ustring& path);
    // The bytes of a ledger, held or not, read beside its holder; empty when
    // it cannot be read.
    static std::string ReadShared(const ustring& path);

    ~LedgerFile();
    LedgerFile(const LedgerFile&) = delete;
    LedgerFile& operator=(const LedgerFile&) = delete;

    // Appends the bytes at the end; false when the system wrote fewer.
    bool Append(std::string_view bytes);
    std::string ReadAll();

private:
    explicit LedgerFile(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_; // HANDLE on Windows, a descriptor natively
};

} // namespace cl
