// The mouse and key messages a thread has taken from its queue, whichever
// loop took them (the test's pump, a modal loop of the platform): a hook on
// the thread that created the record notes each mouse message (the wheel's
// too) with its screen position and each key release with its key. Another thread may ask what was
// taken. Several records may live at once, all made on one thread.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace testing_support {

class TakenInput {
public:
    enum class Kind { Move, LeftDown, LeftUp, KeyUp, Wheel };

    TakenInput();
    TakenInput(const TakenInput&) = delete;
    TakenInput& operator=(const TakenInput&) = delete;
    ~TakenInput();

    // How many were taken so far: a mark for TakenSince.
    std::size_t Count() const;
    // Whether one of this kind was taken at the screen point after the mark.
    bool TakenSince(std::size_t mark, Kind kind, cl::TPoint screen) const;
    // Whether the key's release (virtual-key code) was taken after the mark.
    bool KeyUpTakenSince(std::size_t mark, WORD virtualKey) const;
    // Waits, on a thread other than the record's, until one of this kind is
    // taken at the screen point after the mark, or timeoutMs passed; returns
    // whether it was. The record's thread must go on taking messages.
    bool AwaitTakenSince(std::size_t mark, Kind kind, cl::TPoint screen, int timeoutMs) const;

private:
    struct Taken {
        Kind kind;
        POINT at; // the key's code in x for a key release
    };
    static LRESULT CALLBACK NoteTaken(int code, WPARAM wParam, LPARAM lParam) noexcept;
    void Note(const MSG& msg) noexcept;

    bool TakenSinceLocked(std::size_t mark, Kind kind, cl::TPoint screen) const;

    mutable std::mutex guard_;
    mutable std::condition_variable noted_;
    std::vector<Taken> taken_;
};

} // namespace testing_support
