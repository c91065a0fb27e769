// Which window trees of this process are alive. A tree's address leaves the
// tree inside clipboard and drag data, which may outlive it or come from
// another program; such an address is taken only when it names a tree that
// is alive now, and the same one (a serial number tells a tree from a later
// one at the same address). The tree holds one registration as a member.
#pragma once

#include <cstdint>

namespace tv {

class TVTWindowTree;

class TVTLiveTree {
public:
    explicit TVTLiveTree(TVTWindowTree& tree);
    TVTLiveTree(const TVTLiveTree&) = delete;
    TVTLiveTree& operator=(const TVTLiveTree&) = delete;
    ~TVTLiveTree();

    std::uint64_t Serial() const { return serial_; }
    // The tree registered with this address and serial, else null.
    static TVTWindowTree* Find(std::uint64_t address, std::uint64_t serial);

private:
    TVTWindowTree& tree_;
    std::uint64_t serial_;
};

} // namespace tv
