// The registry of live window trees.
#include "treeview/transfer/VTLiveTrees.h"

#include <map>
#include <mutex>

namespace tv {

namespace {

// Maps the address of each registered tree to its pointer and serial number for the whole process.
// A TVTLiveTree adds its entry when built and removes it when destroyed, and Find looks one up,
// each under the same mutex.
struct LiveTrees {
    std::mutex lock;
    std::map<std::uint64_t, std::pair<TVTWindowTree*, std::uint64_t>> trees;
    std::uint64_t nextSerial = 1;
};

LiveTrees& Registry() {
    static LiveTrees registry;
    return registry;
}

std::uint64_t AddressOf(const TVTWindowTree* tree) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(tree));
}

} // namespace

TVTLiveTree::TVTLiveTree(TVTWindowTree& tree) : tree_(tree) {
    LiveTrees& registry = Registry();
    const std::lock_guard guard(registry.lock);
    serial_ = registry.nextSerial++;
    registry.trees[AddressOf(&tree_)] = {&tree_, serial_};
}

TVTLiveTree::~TVTLiveTree() {
    LiveTrees& registry = Registry();
    const std::lock_guard guard(registry.lock);
    registry.trees.erase(AddressOf(&tree_));
}

TVTWindowTree* TVTLiveTree::Find(std::uint64_t address, std::uint64_t serial) {
    LiveTrees& registry = Registry();
    const std::lock_guard guard(registry.lock);
    const auto found = registry.trees.find(address);
    // If a tree with serial 3 is gone and one with serial 7 now has its address, a search for
    // serial 3 gives null.
    if (found == registry.trees.end() || found->second.second != serial) return nullptr;
    return found->second.first;
}

} // namespace tv
