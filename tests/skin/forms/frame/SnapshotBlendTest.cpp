/*
 * Pairs of pixels are mixed channel by channel at a fixed ratio, and the result is written over
 * the snapshot buffer with full alpha. Both buffers need at least as many pixels as the count
 * passed.
 */
#include "skin/forms/frame/layer/SnapshotBlend.h"

#include <gtest/gtest.h>

#include <vector>

using skinframe::BlendSnapshot;

TEST(SnapshotBlend, TheBackgroundTakes170PartsAndTheSnapshot85) {
    struct Case {
        std::uint32_t snapshot;
        std::uint32_t background;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 0xFFAAAAAA}, // white background over black: 170
        {0xFFFFFF, 0x000000, 0xFF555555}, // black background over white: 85
        {0xFFFFFF, 0xFFFFFF, 0xFFFFFFFF},     {0x00FF00, 0xFF0000, 0xFFAA5500}, // channel by channel
        {0x102030, 0x405060, 0xFF304050}, // (170*64+85*16)/255 = 48 = 0x30 ...
        {0x80000001, 0x00000002, 0xFF000001}, // a snapshot's alpha does not count; 425/255 truncates to 1
    };
    std::vector<std::uint32_t> snapshot;
    std::vector<std::uint32_t> background;
    for (const Case& c : cases) {
        snapshot.push_back(c.snapshot);
        background.push_back(c.background);
    }
    // One call blends every case at once, so a pixel that leaked into its neighbour would show.
    // Afterwards the snapshot's input survives only in the table.
    BlendSnapshot(snapshot.data(), background.data(), snapshot.size());
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        EXPECT_EQ(snapshot[i], cases[i].shown) << std::hex << cases[i].snapshot << " over " << cases[i].background;
}
