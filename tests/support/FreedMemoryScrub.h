// Freed memory of the sizes given taken again and filled with ones, so that
// code still reading a freed object finds no pointer or handle that looks
// right (a freed block of a size is the first one handed out again). A test
// that frees an object from its own handler scrubs right after the free.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace testing_support {

class FreedMemoryScrub {
public:
    void Scrub(std::initializer_list<std::size_t> sizes) {
        for (const std::size_t size : sizes)
            for (int i = 0; i < 64; ++i) {
                blocks_.push_back(std::make_unique<unsigned char[]>(size));
                sizes_.push_back(size);
                std::memset(blocks_.back().get(), 0xFF, size);
            }
    }

    // False when code still holding a freed object wrote into its block
    // after the scrub had taken it.
    bool Untouched() const {
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            for (std::size_t at = 0; at < sizes_[i]; ++at)
                if (blocks_[i][at] != 0xFF) return false;
        return true;
    }

private:
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::vector<std::size_t> sizes_;
};

} // namespace testing_support
