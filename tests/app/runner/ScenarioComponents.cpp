#include "tests/app/runner/ScenarioComponents.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"

#include <algorithm>
#include <set>

namespace scenario {

namespace {

class Collector {
public:
    void Owned(cl::TComponent& owner) {
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            Add(*owner.Components(i));
            Owned(*owner.Components(i));
        }
    }
    void Placed(cl::TWinControl& parent) {
        for (int i = 0; i < parent.ControlCount(); ++i) {
            cl::TControl& control = *parent.Controls(i);
            Add(control);
            if (auto* windowed = dynamic_cast<cl::TWinControl*>(&control)) Placed(*windowed);
        }
    }
    void Add(cl::TComponent& c) {
        if (seen_.insert(&c).second) found.push_back(&c);
    }

    std::vector<cl::TComponent*> found;

private:
    std::set<cl::TComponent*> seen_;
};

} // namespace

std::vector<cl::TComponent*> ScenarioComponents::OnForm(cl::TCustomForm& form) {
    Collector collector;
    collector.Owned(form);
    collector.Placed(form);
    return std::move(collector.found);
}

std::vector<cl::TComponent*> ScenarioComponents::OnVisibleForms() {
    std::vector<cl::TComponent*> all;
    for (int i = 0; i < cl::Screen->FormCount(); ++i) {
        cl::TCustomForm& form = *cl::Screen->Forms(i);
        if (!form.Visible()) continue;
        all.push_back(&form);
        const auto components = OnForm(form);
        all.insert(all.end(), components.begin(), components.end());
    }
    return all;
}

} // namespace scenario
