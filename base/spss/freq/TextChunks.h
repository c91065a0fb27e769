// Many short texts kept back to back in a few large blocks, each handed back
// as a view that stays valid as long as the chunks live: a block is never
// grown nor moved once made, a text that does not fit in the last one starts
// the next. For the texts and collation keys of many thousands of values,
// without a block of their own for each and without an index of where each
// ends to be kept beside them until the buffer is whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace xw {

template <class Char>
class TextChunks {
public:
    // The bytes of the first block and of the largest, a text larger than a
    // block getting one of its own size: each a little under a power of two,
    // so that the block with the heap's own header in front stays within one.
    // The blocks double from the first, so that a few short texts, kept as
    // long as their owner lives, take little.
    static constexpr std::size_t kFirstChunkBytes = (std::size_t{1} << 12) - 64;
    static constexpr std::size_t kChunkBytes = (std::size_t{1} << 20) - 64;

    std::basic_string_view<Char> Add(std::basic_string_view<Char> text) {
        if (chunks_.empty() || chunks_.back().size - chunks_.back().used < text.size()) {
            const std::size_t bytes =
                chunks_.empty() ? kFirstChunkBytes : std::min(2 * chunks_.back().size * sizeof(Char) + 64, kChunkBytes);
            const std::size_t size = std::max(bytes / sizeof(Char), text.size());
            chunks_.push_back({std::make_unique_for_overwrite<Char[]>(size), size, 0});
        }
        Chunk& chunk = chunks_.back();
        Char* start = chunk.data.get() + chunk.used;
        std::copy(text.begin(), text.end(), start);
        chunk.used += text.size();
        return std::basic_string_view<Char>(start, text.size());
    }

private:
    struct Chunk {
        std::unique_ptr<Char[]> data;
        std::size_t size;
        std::size_t used;
    };

    std::vector<Chunk> chunks_;
};

} // namespace xw
