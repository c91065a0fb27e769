/*
 * Keeps a list of accessibility providers without duplicates and turns a tree's request into a
 * referenced accessibility object. The answer depends on what the tree already holds, so a tree
 * asks twice: first for its own object, then, once that is stored, for its item's.
 */
#include "treeview/window/TVTAccessibilityFactory.h"

#include "treeview/window/TVTWindowControl.h"

#include <oleacc.h>

#include <algorithm>

namespace tv {

TVTAccessibilityFactory& TVTAccessibilityFactory::Instance() {
    static TVTAccessibilityFactory factory;
    return factory;
}

void TVTAccessibilityFactory::RegisterAccessibleProvider(const std::shared_ptr<IVTAccessibleProvider>& provider) {
    if (provider && std::find(providers_.begin(), providers_.end(), provider) == providers_.end())
        providers_.push_back(provider);
}

void TVTAccessibilityFactory::UnRegisterAccessibleProvider(const std::shared_ptr<IVTAccessibleProvider>& provider) {
    const auto found = std::find(providers_.begin(), providers_.end(), provider);
    if (found != providers_.end()) providers_.erase(found);
}

IAccessible* TVTAccessibilityFactory::CreateIAccessible(TVTWindowControl* tree) {
    if (tree == nullptr) return nullptr;
    // The first provider makes the tree's own object; the later ones, asked
    // from the last, make the object of its focused item.
    if (tree->Accessible() == nullptr && !providers_.empty()) return providers_.front()->CreateIAccessible(tree);
    if (IAccessible* item = tree->AccessibleItem()) {
        item->AddRef();
        return item;
    }
    // Without this test an empty list would make size() - 1 wrap to the largest size_t. With three
    // providers the loop asks index 2, then 1; index 0 is the fallback.
    if (providers_.empty()) return nullptr;
    for (std::size_t i = providers_.size() - 1; i >= 1; --i)
        if (IAccessible* result = providers_[i]->CreateIAccessible(tree)) return result;
    return providers_.front()->CreateIAccessible(tree);
}

} // namespace tv
