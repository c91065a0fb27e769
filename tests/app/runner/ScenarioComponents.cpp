/*
 * Gathers the components a scenario can reach by walking two trees that overlap: what a form owns
 * and what is placed on it. A shared record of what was met keeps the result free of repeats and
 * in the order of first meeting.
 */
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
        // Each component comes before those it owns, and the walk goes down without a depth limit.
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            Add(*owner.Components(i));
            Owned(*owner.Components(i));
        }
    }
    void Placed(cl::TWinControl& parent) {
        for (int i = 0; i < parent.ControlCount(); ++i) {
            cl::TControl& control = *parent.Controls(i);
            Add(control);
            // Only windowed controls have children of their own, so the walk ends at the others.
            if (auto* windowed = dynamic_cast<cl::TWinControl*>(&control)) Placed(*windowed);
        }
    }
    bool Add(cl::TComponent& c) {
        // The insert both tests and records the pointer. The set is ordered by address, so the
        // vector keeps the order of meeting.
        if (!seen_.insert(&c).second) return false;
        found.push_back(&c);
        return true;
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
    // The vector is a member of a local object, so without the move it would be copied.
    return std::move(collector.found);
}

std::vector<cl::TComponent*> ScenarioComponents::OnVisibleForms() {
    // A form another form owns (a dialog of the main window) is among the
    // owner's components and on the screen's list: it is listed once.
    Collector collector;
    for (int i = 0; i < cl::Screen->FormCount(); ++i) {
        cl::TCustomForm& form = *cl::Screen->Forms(i);
        if (!form.Visible()) continue;
        collector.Add(form);
        // OnForm starts with an empty record of its own, so repeats between forms are dropped
        // here.
        for (cl::TComponent* c : OnForm(form)) collector.Add(*c);
    }
    return std::move(collector.found);
}

} // namespace scenario
