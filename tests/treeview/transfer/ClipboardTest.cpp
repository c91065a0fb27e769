// Copy, cut and paste through the system clipboard, and tree data handed
// over by other programs.
#include "tests/treeview/transfer/TransferSupport.h"
#include "treeview/core/VTreeError.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <cstring>

using namespace tv;

using namespace transfertest;

namespace {

using Tags = std::vector<int>;

// Adds the tags in list order under a null parent, which makes them top-level nodes. ChildTags()
// without an argument later lists them in that order.
void FillTags(TagTree& tree, std::initializer_list<int> tags) {
    for (int tag : tags) tree.AddTagged(nullptr, tag);
}

// The old selection is dropped first, so a following cut or copy takes exactly the listed nodes.
// Each tag must already be in the tree, because FindTag's result is passed on without a check.
void Select(TagTree& tree, std::initializer_list<int> tags) {
    tree.ClearSelection();
    for (int tag : tags) tree.SetSelected(tree.FindTag(tag), true);
}

// A data object of another program: it offers tree data as the global
// memory block it was given, and nothing else.
class ForeignData final : public IDataObject {
public:
    explicit ForeignData(std::string bytes) : bytes_(std::move(bytes)) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid != IID_IUnknown && iid != IID_IDataObject) return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    // The reference counts are constants because the object lives on the test's stack and must not
    // delete itself. It therefore has to outlive every reference a tree takes to it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (format->cfFormat != ClipboardFormatTreeData) return DV_E_FORMATETC;
        // Each request gets a block of its own. The medium's pUnkForRelease stays null, so under
        // the OLE rules the receiver frees the block with ReleaseStgMedium.
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes_.size());
        std::memcpy(::GlobalLock(block), bytes_.data(), bytes_.size());
        ::GlobalUnlock(block);
        *medium = STGMEDIUM{};
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = block;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        // Both conditions must hold. tymed is a bit mask, so a caller that also accepts other
        // media still matches as long as the TYMED_HGLOBAL bit is set.
        return format->cfFormat == ClipboardFormatTreeData && (format->tymed & TYMED_HGLOBAL) != 0 ? S_OK
                                                                                                   : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::string bytes_;
};

// The node blocks of a tree's selection as a global memory block carries
// them: a 32-bit size, then the blocks.
std::string GlobalBlocks(TagTree& tree, std::uint32_t claimedSize, bool claimActual) {
    // The reference obtained here is given back by data->Release() below, once the bytes have been
    // copied out.
    IDataObject* data = DragDataObject(tree);
    FORMATETC format{ClipboardFormatTreeData, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    EXPECT_EQ(data->GetData(&format, &medium), S_OK);
    const char* bytes = static_cast<const char*>(::GlobalLock(medium.hGlobal));
    // The length comes from GlobalSize, which may be larger than the size the block was requested
    // with. The bytes must be copied while the block is locked and before the medium is released.
    std::string block(bytes, ::GlobalSize(medium.hGlobal));
    ::GlobalUnlock(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    data->Release();
    // Overwrites just the leading four bytes and leaves the blocks behind them as they were. With
    // claimActual set, claimedSize is ignored and the size the tree wrote stays.
    if (!claimActual) std::memcpy(block.data(), &claimedSize, sizeof claimedSize);
    return block;
}

} // namespace

TEST(TransferClipboard, CutAndPasteMovesTheNodesToTheOtherTree) {
    TwoTrees t;
    FillTags(*t.left, {1, 2, 3});
    FillTags(*t.right, {9});
    Select(*t.left, {1, 3});
    t.left->CutToClipBoard();
    EXPECT_TRUE(t.left->TreeStates().Contains(tsCutPending));
    // A pending cut leaves the nodes in place and only marks them; they leave the source tree when
    // the paste succeeds.
    EXPECT_TRUE(t.left->FindTag(1)->States.Contains(vsCutOrCopy));

    EXPECT_TRUE(t.right->PasteFromClipboard());
    // With no focused node set by the test, the pasted nodes land after the existing 9 at the top
    // level and keep their source order.
    EXPECT_EQ(t.right->ChildTags(), (Tags{9, 1, 3}));
    EXPECT_EQ(t.left->ChildTags(), (Tags{2}));
    EXPECT_FALSE(t.left->TreeStates().Contains(tsCutPending));

    // The moved nodes are not part of the next cut of their new tree.
    Select(*t.right, {9});
    // Had 1 and 3 kept their cut marks or selection from the first move, they would travel along
    // with 9 here and the left tree would end as more than 2, 9.
    t.right->CutToClipBoard();
    EXPECT_TRUE(t.left->PasteFromClipboard());
    EXPECT_EQ(t.right->ChildTags(), (Tags{1, 3}));
    EXPECT_EQ(t.left->ChildTags(), (Tags{2, 9}));
}

TEST(TransferClipboard, PasteIntoTheSameTreeMovesTheNodes) {
    TwoTrees t;
    FillTags(*t.left, {1, 2, 3});
    Select(*t.left, {3});
    t.left->CutToClipBoard();
    // The focused node decides where the paste goes: 3 becomes a child of 1 instead of returning
    // to the top level.
    t.left->SetFocusedNode(t.left->FindTag(1));
    EXPECT_TRUE(t.left->PasteFromClipboard());
    EXPECT_EQ(t.left->ChildTags(), (Tags{1, 2}));
    EXPECT_EQ(t.left->ChildTags(t.left->FindTag(1)), (Tags{3}));
    // Still three nodes, so the paste neither left the original behind nor lost it.
    EXPECT_EQ(t.left->TotalCount(), 3u);
    EXPECT_FALSE(t.left->TreeStates().Contains(tsCutPending));
}

TEST(TransferClipboard, ACopyStaysValidAfterFlushingAndPastesCopies) {
    TwoTrees t;
    FillTags(*t.left, {4, 5});
    Select(*t.left, {4, 5});
    t.left->CopyToClipBoard();
    EXPECT_TRUE(t.left->TreeStates().Contains(tsCopyPending));
    // Flushing ends the tree's tie to the clipboard, so the pending state and the node marks go,
    // yet the data itself remains and can be pasted below.
    t.left->FlushClipboard();
    EXPECT_FALSE(t.left->TreeStates().Contains(tsCopyPending));
    EXPECT_EQ(t.left->FindTag(4)->States.Contains(vsCutOrCopy), false);

    EXPECT_TRUE(t.right->PasteFromClipboard());
    EXPECT_EQ(t.right->ChildTags(), (Tags{4, 5}));
    // Unlike a cut, the copy leaves both source nodes where they were after the paste.
    EXPECT_EQ(t.left->ChildTags(), (Tags{4, 5}));
}

TEST(TransferClipboard, AReadOnlyTreeNeitherCutsNorPastes) {
    TwoTrees t;
    FillTags(*t.left, {1});
    Select(*t.left, {1});
    // The option is added to the ones already set, and only after the tree has been filled and its
    // node selected.
    t.left->TreeOptions().SetMiscOptions(t.left->TreeOptions().MiscOptions() + TVTMiscOptions{toReadOnly});
    t.left->CutToClipBoard();
    EXPECT_FALSE(t.left->TreeStates().Contains(tsCutPending));
    EXPECT_FALSE(t.left->PasteFromClipboard());
    EXPECT_EQ(t.left->ChildTags(), (Tags{1}));
}

TEST(TransferClipboard, TheSizeOfForeignMemoryIsHeldToTheMemory) {
    TwoTrees t;
    FillTags(*t.left, {7});
    Select(*t.left, {7});
    // A size far beyond the block: only what the block holds is read.
    ForeignData oversized(GlobalBlocks(*t.left, 0x7fffffff, false));
    // effect goes in as the wanted operation and comes back as the outcome. It is set again before
    // the second drop.
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_TRUE(t.right->ProcessDrop(&oversized, nullptr, effect, amAddChildLast));
    EXPECT_EQ(t.right->ChildTags(), (Tags{7}));

    // A block cut short of its node is refused whole and changes nothing.
    std::string cut = GlobalBlocks(*t.left, 0, true);
    // The size field still claims what the tree wrote, while the memory behind it is now three
    // bytes shorter.
    cut.resize(cut.size() - 3);
    ForeignData truncated(cut);
    effect = DROPEFFECT_COPY;
    EXPECT_FALSE(t.right->ProcessDrop(&truncated, nullptr, effect, amAddChildLast));
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(t.right->ChildTags(), (Tags{7}));
    // The same block is reported in two ways: ProcessDrop answers false and sets the effect to
    // none, while ProcessOLEData throws to its caller.
    EXPECT_THROW(t.right->ProcessOLEData(nullptr, &truncated, nullptr, amAddChildLast, false), EVTreeError);
    // Counts nodes at every level, so a partly read node left anywhere in the tree would show.
    EXPECT_EQ(t.right->TotalCount(), 1u);
}

TEST(TransferClipboard, ClearingATreeWithACutEmptiesTheClipboard) {
    TwoTrees t;
    FillTags(*t.left, {1});
    Select(*t.left, {1});
    t.left->CutToClipBoard();
    // Clearing destroys the nodes the pending cut refers to, so the cut has to end with them; the
    // paste below then finds nothing to move.
    t.left->Clear();
    EXPECT_FALSE(t.left->TreeStates().Contains(tsCutPending));
    EXPECT_FALSE(t.right->PasteFromClipboard());
    EXPECT_EQ(t.right->TotalCount(), 0u);
}

TEST(TransferClipboard, ATreeThatGoesTakesItsCutOffTheClipboard) {
    TwoTrees t;
    FillTags(*t.left, {1});
    Select(*t.left, {1});
    t.left->CutToClipBoard();
    t.left->SetParent(nullptr);
    t.left.reset();
    // The new tree may be placed at the old one's address, and it must not be taken for the tree
    // that made the cut.
    t.left = std::make_unique<TagTree>();
    EXPECT_FALSE(t.right->PasteFromClipboard());
    EXPECT_EQ(t.right->TotalCount(), 0u);
}
