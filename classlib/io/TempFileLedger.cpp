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
#include <utility>
#include <vector>

namespace cl {

namespace {

constexpr std::u16string_view kLedgerExt = u".ledger";

// A claim is a line "+name", its release a line "-name", in UTF-8. Older
// ledgers also tell a file made, "*name", which claims it all the same.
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

// The names a ledger's text still claims, each at its last record.
std::set<ustring> StillClaimed(const std::string& text) {
    std::map<ustring, bool> last;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.size() < 2 || (line[0] != kClaimMark && line[0] != kMadeMark && line[0] != kReleaseMark)) continue;
        last[Utf8Decode(line.substr(1))] = line[0] != kReleaseMark;
    }
    std::set<ustring> claimed;
    for (const auto& [name, isClaimed] : last)
        if (isClaimed) claimed.insert(name);
    return claimed;
}

// Removes what one stale ledger claims, but for the names a running program
// claims too: its owner was killed before it made its file, or after it let
// the name go, and the file of that name is the running program's now. The
// ledger goes when nothing it claims is left, and stays for a later start
// otherwise.
int SweepLedger(std::unique_ptr<LedgerFile> ledger, const ustring& path, const std::set<ustring>& running) {
    int removed = 0;
    bool left = false;
    for (const ustring& name : StillClaimed(ledger->ReadAll())) {
        if (!IsTemporaryName(name) || running.contains(name) || !FileExists(name)) continue;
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

// The stale ledgers are taken first, so that a ledger whose owner ends
// meanwhile is read as running, its claims kept, rather than missed.
int Sweep(const ustring& folder) {
    std::error_code error;
    const ustring mask = u"*" + ustring(kLedgerExt);
    std::vector<std::pair<ustring, std::unique_ptr<LedgerFile>>> stale;
    std::set<ustring> running;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder), error)) {
        const ustring path = entry.path().u16string();
        if (!MatchesMask(ExtractFileName(path), mask) || !entry.is_regular_file(error)) continue;
        if (std::unique_ptr<LedgerFile> ledger = LedgerFile::TakeStale(path))
            stale.emplace_back(path, std::move(ledger));
        else
            running.merge(StillClaimed(LedgerFile::ReadShared(path)));
    }
    int removed = 0;
    for (auto& [path, ledger] : stale) removed += SweepLedger(std::move(ledger), path, running);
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
        if (running.claimed.insert(path).second) Write(running, kClaimMark, path);
    }
    if (ClaimWatcher()) ClaimWatcher()(path);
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
