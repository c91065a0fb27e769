#include "classlib/io/TempFileLedger.h"

#include "classlib/io/LedgerFile.h"
#include "classlib/io/Paths.h"
#include "classlib/io/Stream.h"
#include "classlib/text/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>

namespace cl {

namespace {

constexpr std::u16string_view kLedgerExt = u".ledger";

// The file made under a claimed name is a line "*name", its release a line
// "-name", in UTF-8. A claim alone writes nothing: the sweep leaves a name
// never made. Older ledgers also hold claims, "+name", read as not made.
constexpr char kClaimMark = '+';
constexpr char kMadeMark = '*';
constexpr char kReleaseMark = '-';

struct RunningLedger {
    std::mutex lock;
    std::unique_ptr<LedgerFile> file;
    ustring path;
    std::set<ustring> claimed;
};

RunningLedger& Running() {
    static RunningLedger running;
    return running;
}

// Only the kinds of name the program gives its temporary files: a stale
// ledger damaged or written by something else never removes a user's file.
bool IsTemporaryName(ustring_view path) {
    const ustring name = ExtractFileName(path);
    return MatchesMask(name, u"*.###") || MatchesMask(name, u"*.tmp");
}

ustring LedgerName(const ustring& folder) {
    std::random_device device;
    std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
    ustring hex;
    for (int i = 0; i < 16; ++i, value >>= 4) hex.insert(hex.begin(), u"0123456789abcdef"[value & 0xF]);
    return IncludeTrailingPathDelimiter(folder) + hex + ustring(kLedgerExt);
}

// The names a ledger's text still claims as files it made, each at its last
// record. A name claimed and never made is left: its program was killed before
// it made the file, and another program may have made one of that name since.
std::set<ustring> StillMade(const std::string& text) {
    std::map<ustring, bool> last;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.size() < 2 || (line[0] != kClaimMark && line[0] != kMadeMark && line[0] != kReleaseMark)) continue;
        last[Utf8Decode(line.substr(1))] = line[0] == kMadeMark;
    }
    std::set<ustring> made;
    for (const auto& [name, isMade] : last)
        if (isMade) made.insert(name);
    return made;
}

// Removes what one stale ledger claims; the ledger goes when nothing it
// claims is left, and stays for a later start otherwise.
int SweepLedger(const ustring& path) {
    std::unique_ptr<LedgerFile> ledger = LedgerFile::TakeStale(path);
    if (!ledger) return 0; // its program runs
    int removed = 0;
    bool left = false;
    for (const ustring& name : StillMade(ledger->ReadAll())) {
        if (!IsTemporaryName(name) || !FileExists(name)) continue;
        // A file a running program has open stays: the system refuses.
        if (DeleteFile(name))
            ++removed;
        else
            left = left || FileExists(name);
    }
    ledger.reset();
    if (!left) DeleteFile(path);
    return removed;
}

int Sweep(const ustring& folder) {
    int removed = 0;
    std::error_code error;
    const ustring mask = u"*" + ustring(kLedgerExt);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder), error)) {
        const ustring path = entry.path().u16string();
        if (MatchesMask(ExtractFileName(path), mask) && entry.is_regular_file(error)) removed += SweepLedger(path);
    }
    return removed;
}

void Write(RunningLedger& running, char mark, const ustring& path) {
    if (!running.file) return;
    std::string line(1, mark);
    line += Utf8Encode(path);
    line += '\n';
    running.file->Append(line);
}

void StopLocked(RunningLedger& running, bool keepFile) {
    if (!running.file) return;
    running.file.reset();
    if (!keepFile && running.claimed.empty()) DeleteFile(running.path);
    running.claimed.clear();
    running.path.clear();
}

std::function<void(const ustring&)>& ClaimWatcher() {
    static std::function<void(const ustring&)> watcher;
    return watcher;
}

} // namespace

int TempFileLedger::Start(const ustring& folder) {
    RunningLedger& running = Running();
    std::lock_guard hold(running.lock);
    StopLocked(running, false);
    if (!ForceDirectories(folder)) return 0;
    const int removed = Sweep(folder);
    try {
        running.path = LedgerName(folder);
        running.file = LedgerFile::CreateHeld(running.path);
    } catch (const EStreamError&) {
        running.path.clear();
    }
    return removed;
}

void TempFileLedger::Stop() {
    RunningLedger& running = Running();
    std::lock_guard hold(running.lock);
    StopLocked(running, false);
}

void TempFileLedger::Claim(const ustring& path) {
    RunningLedger& running = Running();
    {
        std::lock_guard hold(running.lock);
        if (!running.file) return;
        running.claimed.insert(path);
    }
    if (ClaimWatcher()) ClaimWatcher()(path);
}

void TempFileLedger::Made(const ustring& path) {
    RunningLedger& running = Running();
    std::lock_guard hold(running.lock);
    if (!running.file || !running.claimed.contains(path)) return;
    Write(running, kMadeMark, path);
}

void TempFileLedger::WatchClaimsForTests(std::function<void(const ustring&)> watcher) {
    ClaimWatcher() = std::move(watcher);
}

void TempFileLedger::Release(const ustring& path) {
    RunningLedger& running = Running();
    std::lock_guard hold(running.lock);
    if (!running.file || running.claimed.erase(path) == 0) return;
    Write(running, kReleaseMark, path);
}

bool TempFileLedger::Delete(const ustring& path) {
    const bool gone = DeleteFile(path) || !FileExists(path);
    if (gone) Release(path);
    return gone;
}

ustring TempFileLedger::RunningFile() {
    RunningLedger& running = Running();
    std::lock_guard hold(running.lock);
    return running.path;
}

void TempFileLedger::AbandonForTests() {
    RunningLedger& running = Running();
    std::lock_guard hold(running.lock);
    StopLocked(running, true);
}

} // namespace cl
