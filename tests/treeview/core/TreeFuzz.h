// A random driver of the tree: random operations, and on every event a
// handler that now and then runs a random operation of its own, with the
// tree's invariants checked after each step. A step a handler or the tree
// refuses (an exception of the class library) is an answer the rule allows;
// a step that leaves the tree wrong is not.
#pragma once

#include <cstdint>
#include <string>

namespace tree_fuzz {

struct SeedResult {
    int steps = 0;
    int refusals = 0;
    // Empty while the tree stayed whole; otherwise what broke, and at which step.
    std::string broken;
};

SeedResult RunSeed(std::uint32_t seed, int steps);

} // namespace tree_fuzz
