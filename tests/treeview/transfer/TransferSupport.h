// Trees for the transfer tests: every node carries an integer tag that goes
// with it through streams, the clipboard and drops, so that a test can tell
// which nodes arrived where.
#pragma once

#include "classlib/gui/ole/OleInitializer.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/shared/TClipboardFormatList.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include <memory>
#include <vector>

namespace transfertest {

class TagTree : public tv::TVTWindowTree {
public:
    TagTree();
    tv::PVNode AddTagged(tv::PVNode parent, int tag);
    int Tag(tv::PVNode node) const { return *GetNodeDataAs<int>(node); }
    // The tags of a node's children (the top level for null), in order.
    std::vector<int> ChildTags(tv::PVNode parent = nullptr);
    tv::PVNode FindTag(int tag);

    using TVTWindowTree::DoCreateDataObject;
};

// A shown form with two tagged trees side by side, OLE on the thread.
class TwoTrees {
public:
    TwoTrees();
    ~TwoTrees();

    cl::OleInitializer ole;
    std::unique_ptr<cl::TForm> form;
    std::unique_ptr<TagTree> left;
    std::unique_ptr<TagTree> right;
};

// The tree's data object, with the reference the test holds.
IDataObject* DragDataObject(TagTree& tree);

} // namespace transfertest
