// The sound a field makes when it refuses a key. The program sounds the
// platform's default beep; tests put a recorder in its place to hear it.
#pragma once

#include <functional>

namespace skincontrols {

class RefusalBeep {
public:
    using Sound = std::function<void()>;

    // Sounds the beep in place.
    static void Play();
    // Puts sound in place of the platform's beep (an empty one puts the beep
    // back); returns the sound it replaced.
    static Sound Replace(Sound sound);
};

} // namespace skincontrols
