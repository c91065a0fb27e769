// A user dragging a form by its caption while a timer of the program releases
// the form inside the platform's move loop: the drag played by real input,
// with full-window drag on for its length, and what the form went through,
// for the test's checks. The release itself runs later, once the loop ends.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace cl {
class TCustomForm;
}

namespace testing_support {

struct CaptionDragRelease {
    bool played = false; // the drive took every step in time
    bool releasedInTheLoop = false; // the timer came inside the move loop
    bool aliveAtTheLoopsEnd = false; // the form stood when the loop ended

    // Presses at grip (screen coordinates, over the form's caption), drags a
    // little way and lets go; a timer releases the form once the move loop runs.
    static CaptionDragRelease Play(cl::TCustomForm& form, cl::TPoint grip, int timeoutMs);
};

} // namespace testing_support
