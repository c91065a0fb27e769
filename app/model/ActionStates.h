// Which of the main window's commands are enabled, from the tree's selection
// and the project. Commands not listed are never disabled by the program.
#pragma once

#include <vector>

namespace zyr {

struct ActionInputs {
    bool canGroupSelection = false;
    bool selectionHasQuestion = false;
    int questionCount = 0;
    bool savLoaded = false;
};

struct ComponentEnabled {
    const char16_t* component; // an action or a button, by its name
    bool enabled;
};

class ActionStates {
public:
    // Every component the selection or the project decides, with its state.
    static std::vector<ComponentEnabled> UpdateActions(const ActionInputs& inputs);
};

} // namespace zyr
