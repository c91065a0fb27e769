#include "base/spss/SavFileStamp.h"

#include <algorithm>
#include <vector>

namespace xw {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr uint64_t kFnvPrime = 1099511628211ULL;
constexpr int64_t kStampChunk = int64_t{1} << 16;

} // namespace

SavFileStamp SavFileStamp::Of(cl::FileStream& file, int64_t dictionaryEnd) {
    SavFileStamp stamp;
    stamp.size_ = file.Size();
    stamp.writeTime_ = file.LastWriteTime();
    stamp.dictionaryEnd_ = dictionaryEnd;
    // A 64-bit FNV-1a hash: an edited dictionary is told from the one read
    // without keeping its bytes, which may run to megabytes of long names.
    uint64_t hash = kFnvOffset;
    std::vector<unsigned char> chunk(static_cast<size_t>(kStampChunk));
    file.SetPosition(0);
    for (int64_t left = std::max<int64_t>(dictionaryEnd, 0); left > 0;) {
        const size_t read = file.Read(chunk.data(), static_cast<size_t>(std::min(left, kStampChunk)));
        if (read == 0) break;
        for (size_t i = 0; i < read; ++i) hash = (hash ^ chunk[i]) * kFnvPrime;
        left -= static_cast<int64_t>(read);
    }
    stamp.dictionaryHash_ = hash;
    return stamp;
}

} // namespace xw
