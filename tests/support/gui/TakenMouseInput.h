// The mouse messages a thread has taken from its queue, whichever loop took
// them (the test's pump, a modal loop of the platform): a hook on the thread
// that created the record notes each one with its screen position. Another
// thread may ask what was taken. One record at a time.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <cstddef>
#include <mutex>
#include <vector>

namespace testing_support {

class TakenMouseInput {
public:
    enum class Kind { Move, LeftDown, LeftUp };

    TakenMouseInput();
    TakenMouseInput(const TakenMouseInput&) = delete;
    TakenMouseInput& operator=(const TakenMouseInput&) = delete;
    ~TakenMouseInput();

    // How many were taken so far: a mark for TakenSince.
    std::size_t Count() const;
    // Whether one of this kind was taken at the screen point after the mark.
    bool TakenSince(std::size_t mark, Kind kind, cl::TPoint screen) const;

private:
    struct Taken {
        Kind kind;
        POINT at;
    };
    static LRESULT CALLBACK NoteTaken(int code, WPARAM wParam, LPARAM lParam) noexcept;
    void Note(const MSG& msg) noexcept;

    mutable std::mutex guard_;
    std::vector<Taken> taken_;
    HHOOK hook_ = nullptr;
};

} // namespace testing_support
