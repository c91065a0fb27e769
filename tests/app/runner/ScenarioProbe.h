// What a "dump" step sees: the visible forms, every named component on them,
// the text trees' rows, the memos, the clipboard and the boxes shown so far.
#pragma once

#include "tests/app/runner/ScenarioDump.h"

namespace scenario {

class ScenarioProbe {
public:
    static ScenarioDump Take();
};

} // namespace scenario
