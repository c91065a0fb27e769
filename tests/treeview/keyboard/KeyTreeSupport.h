// A window tree for keyboard tests and the keys to drive it: node texts the
// incremental search compares, a counted edit start, recorded timers, and
// key presses sent or posted with the modifiers in the keyboard state.
#pragma once

#include "treeview/tree/TVTWindowTree.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace keytest {

class KeyTree : public tv::TVTWindowTree {
public:
    // One top-level node per text.
    explicit KeyTree(std::vector<std::u16string> texts);

    tv::PVNode Row(int index);
    // A typed character as the search takes it, for a tree without a window.
    using tv::TVTWindowTree::ProcessIncrementalSearch;

    int editsStarted = 0;
    int searchMisses = 0;
    int contentWidth = 0;
    std::vector<std::pair<int, std::uint32_t>> timersSet;

protected:
    int DoIncrementalSearch(tv::PVNode node, const cl::ustring& text) override;
    void SignalSearchMiss() override { ++searchMisses; }
    void StartEditing() override;
    void SetTreeTimer(int id, std::uint32_t interval) override;
    int NodeContentWidth(tv::PVNode, tv::TColumnIndex) override { return contentWidth; }

private:
    std::vector<std::u16string> texts_;
    std::map<tv::PVNode, std::u16string> textOf_;
};

struct Key {
    WORD code;
    cl::TShiftState shift;
};

void KeyDown(tv::TVTWindowTree& tree, const Key& key);
void KeyUp(tv::TVTWindowTree& tree, const Key& key);
// Down and up, with the modifiers held in between.
void Press(tv::TVTWindowTree& tree, const Key& key);
// The key that makes the character, the character, the release.
void Type(tv::TVTWindowTree& tree, char16_t typed);
// The same for each character, posted to the tree's queue.
void PostTyping(tv::TVTWindowTree& tree, const std::u16string& typed);
void ReleaseModifiers();

} // namespace keytest
