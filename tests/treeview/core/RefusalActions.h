// What the handlers of the tree's refusal tables do to the tree that raised
// their event: throw, empty it, delete the node they were told of, hide rows,
// or build it again inside an update.
#pragma once

#include "classlib/core/Exception.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "treeview/core/TBaseVTree.h"

#include <cctype>
#include <string>

namespace refusal_actions {

enum class Action { Throw, Clear, DeleteRaiser, HideRows, Rebuild };

inline const Action kActions[] = {Action::Throw, Action::Clear, Action::DeleteRaiser, Action::HideRows,
                                  Action::Rebuild};

inline const char* ActionName(Action action) {
    switch (action) {
    case Action::Throw:
        return "Throw";
    case Action::Clear:
        return "Clear";
    case Action::DeleteRaiser:
        return "DeleteRaiser";
    case Action::HideRows:
        return "HideRows";
    case Action::Rebuild:
        return "Rebuild";
    }
    return "?";
}

// The action on raiser, whose rows named finds by their letter ("A(ab)B(c(d))CZ"):
// the node deleted is the one the event told of, or A.
template <class Named>
void ApplyAction(Action action, tv::TBaseVTree& raiser, tv::PVNode node, const Named& named) {
    switch (action) {
    case Action::Throw:
        throw cl::Exception(u"The handler refuses.");
    case Action::Clear:
        raiser.Clear();
        break;
    case Action::DeleteRaiser:
        raiser.DeleteNode(node != nullptr ? node : named('A'));
        break;
    case Action::HideRows:
        // Every child of A, a new one too, and a top-level row.
        if (tv::PVNode a = named('A'))
            for (tv::PVNode child = a->FirstChild; child != nullptr; child = child->NextSibling)
                raiser.SetVisible(child, false);
        if (tv::PVNode c = named('C')) raiser.SetVisible(c, false);
        break;
    case Action::Rebuild:
        raiser.BeginUpdate();
        raiser.Clear();
        BuildOutline(raiser, "P(q)R");
        raiser.EndUpdate();
        break;
    }
}

// A case's name: the row's letters and digits, and the action's.
inline std::string CaseName(const char* row, Action action) {
    std::string name;
    for (const char c : std::string(row))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name + "_" + ActionName(action);
}

} // namespace refusal_actions
