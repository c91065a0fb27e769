/*
 * Sets up trees whose nodes each carry one int, the tag, by which tests recognize a node after it
 * has moved between trees. The save and load handlers carry the tag through a stream, and the
 * lookups walk the nodes to read it back. A pair of such trees stands side by side on one shown
 * form.
 */
#include "tests/treeview/transfer/TransferSupport.h"

#include "classlib/io/Stream.h"

using namespace tv;

namespace transfertest {

TagTree::TagTree() {
    SetNodeDataSize(sizeof(int));
    OnSaveNode = [](TBaseVTree& tree, PVNode node, cl::Stream& stream) {
        // Write and read must stay the same 32 bits wide; a call without a node touches neither
        // the stream nor any data.
        if (node != nullptr) stream.WriteInt32(*tree.GetNodeDataAs<int>(node));
    };
    OnLoadNode = [](TBaseVTree& tree, PVNode node, cl::Stream& stream) {
        if (node != nullptr) *tree.GetNodeDataAs<int>(node) = stream.ReadInt32();
    };
    ClipboardFormats().Add(u"VTree Data");
    TreeOptions().SetSelectionOptions(TreeOptions().SelectionOptions() + TVTSelectionOptions{toMultiSelect});
}

PVNode TagTree::AddTagged(PVNode parent, int tag) {
    PVNode node = AddChild(parent);
    *GetNodeDataAs<int>(node) = tag;
    return node;
}

std::vector<int> TagTree::ChildTags(PVNode parent) {
    std::vector<int> tags;
    for (PVNode child = GetFirstChild(parent); child != nullptr; child = GetNextSibling(child))
        tags.push_back(Tag(child));
    return tags;
}

PVNode TagTree::FindTag(int tag) {
    for (PVNode node = GetFirst(); node != nullptr; node = GetNext(node))
        if (Tag(node) == tag) return node;
    return nullptr;
}

TwoTrees::TwoTrees()
    : form(wintest::MakeShownForm(420, 220)), left(std::make_unique<TagTree>()), right(std::make_unique<TagTree>()) {
    left->SetBounds(10, 10, 190, 190);
    left->SetParent(form.get());
    right->SetBounds(215, 10, 190, 190);
    right->SetParent(form.get());
    left->HandleNeeded();
    right->HandleNeeded();
}

TwoTrees::~TwoTrees() {
    // Both trees leave the form before any member is destroyed.
    left->SetParent(nullptr);
    right->SetParent(nullptr);
}

IDataObject* DragDataObject(TagTree& tree) {
    return tree.DoCreateDataObject();
}

} // namespace transfertest
