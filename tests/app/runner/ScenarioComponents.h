// The components a scenario reaches on a form: those it owns, at any depth,
// and the controls placed on it that something else owns, each once, owned
// ones first.
#pragma once

#include <vector>

namespace cl {
class TComponent;
class TCustomForm;
} // namespace cl

namespace scenario {

class ScenarioComponents {
public:
    static std::vector<cl::TComponent*> OnForm(cl::TCustomForm& form);
    // Every visible form's components, the form itself first.
    static std::vector<cl::TComponent*> OnVisibleForms();
};

} // namespace scenario
