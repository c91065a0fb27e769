// The tree's node streams: the file header, node blocks of typed chunks, and
// loading them back. Every size and count read is checked against the bytes
// that remain, and a whole stream is checked before the tree is cleared.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "treeview/core/VTreeError.h"
#include "treeview/core/VTreeHelpers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tv {

namespace {

constexpr std::int32_t AnchorChunk = 1;
constexpr std::int32_t BaseChunk = 2;
constexpr std::int32_t UserChunk = 4;
constexpr std::int64_t ChunkHeaderSize = 8;
constexpr std::uint16_t WrittenStatesMask = 0xDDE9;
// What a stream may set of a node's states; the children flags are derived
// from the children actually read.
constexpr std::uint16_t ReadStatesMask =
    TVNodeStates{vsInitialized, vsDisabled, vsExpanded, vsHasChildren, vsVisible, vsSelected, vsMultiline}.Bits();
// Each level of nesting costs a few stack frames; no real tree is this deep.
constexpr int MaxStreamNesting = 1000;
constexpr std::uint16_t StreamHeader[6] = {0x2045, 0x0056, 0x0054, 2, 0x0020, 0x2046};

std::int64_t BaseBodySize(int version) {
    return version == 1 ? 12 : 17;
}

// The smallest node block: anchor header, base header and body.
std::int64_t MinimumNodeBlock(int version) {
    return 2 * ChunkHeaderSize + BaseBodySize(version);
}

[[noreturn]] void CorruptUnexpectedData() {
    RaiseTreeError(u"Stream data corrupt. Unexpected data after node's end position.", hcTFCorruptStream2);
}

[[noreturn]] void CorruptMissingAnchor() {
    RaiseTreeError(u"Stream data corrupt. A node's anchor chunk is missing.", hcTFCorruptStream1);
}

[[noreturn]] void NotEnoughData() {
    RaiseTreeError(u"Unable to load tree structure, not enough data available.", hcTFStreamTooSmall);
}

struct BaseBody {
    std::uint32_t childCount = 0;
    std::uint32_t nodeHeight = 0;
    std::uint16_t states = 0;
    std::uint8_t align = 0;
    std::uint8_t checkState = 0;
    std::uint8_t checkType = 0;
};

BaseBody ReadBaseBody(cl::Stream& stream, int version) {
    BaseBody body;
    body.childCount = stream.ReadUInt32();
    body.nodeHeight = stream.ReadUInt32();
    if (version == 1) {
        const std::uint8_t states = stream.ReadUInt8();
        body.states = static_cast<std::uint16_t>((states & 0x7F) | TVNodeStates{vsVisible}.Bits());
        if ((states & 0x80) != 0)
            body.states = static_cast<std::uint16_t>(body.states | TVNodeStates{vsSelected}.Bits());
    } else {
        body.states = stream.ReadUInt16();
    }
    body.align = stream.ReadUInt8();
    body.checkState = stream.ReadUInt8();
    body.checkType = stream.ReadUInt8();
    if (version != 1) stream.ReadUInt32();
    if (body.checkState > static_cast<std::uint8_t>(csMixedPressed) ||
        body.checkType > static_cast<std::uint8_t>(ctButton) || body.nodeHeight > 0xFFFF)
        CorruptUnexpectedData();
    return body;
}

void CheckChildCount(std::uint32_t childCount, std::int64_t chunkSize, int version) {
    if (childCount > (chunkSize - BaseBodySize(version)) / MinimumNodeBlock(version)) CorruptUnexpectedData();
}

// Reads a node block's anchor and size; answers where the block ends.
std::int64_t ReadNodeBlockStart(cl::Stream& stream) {
    if (stream.Remaining() < ChunkHeaderSize) NotEnoughData();
    if (stream.ReadInt32() != AnchorChunk) CorruptMissingAnchor();
    const std::int32_t size = stream.ReadInt32();
    if (size < 0 || size > stream.Remaining()) CorruptUnexpectedData();
    return stream.Position() + size;
}

struct ChunkHeader {
    std::int32_t type;
    std::int32_t size;
};

// Reads the header of the next chunk of a block that ends at blockEnd; the
// chunk must fit inside the block.
ChunkHeader ReadChunkHeader(cl::Stream& stream, std::int64_t blockEnd) {
    if (blockEnd - stream.Position() < ChunkHeaderSize) CorruptUnexpectedData();
    ChunkHeader header;
    header.type = stream.ReadInt32();
    header.size = stream.ReadInt32();
    if (header.size < 0 || header.size > blockEnd - stream.Position()) CorruptUnexpectedData();
    return header;
}

// Walks one node block without building anything, so that a stream can be
// judged before the tree gives up its nodes.
void CheckNodeBlock(cl::Stream& stream, int version, int depth) {
    // Top-level blocks are depth 0: the reader's limit counts levels.
    if (depth >= MaxStreamNesting) CorruptUnexpectedData();
    const std::int64_t end = ReadNodeBlockStart(stream);
    while (stream.Position() < end) {
        const auto [type, chunkSize] = ReadChunkHeader(stream, end);
        const std::int64_t chunkStart = stream.Position();
        if (type == BaseChunk) {
            if (chunkSize < BaseBodySize(version)) CorruptUnexpectedData();
            const BaseBody body = ReadBaseBody(stream, version);
            CheckChildCount(body.childCount, chunkSize, version);
            for (std::uint32_t i = 0; i < body.childCount; ++i) CheckNodeBlock(stream, version, depth + 1);
            if (stream.Position() != chunkStart + chunkSize) CorruptUnexpectedData();
        } else {
            stream.Seek(chunkSize, cl::SeekOrigin::Current);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// writing

void TBaseVTree::PatchChunkSize(cl::Stream& stream, std::int64_t startPos, std::int64_t endPos) {
    stream.SetPosition(startPos + 4);
    stream.WriteInt32(static_cast<std::int32_t>(endPos - startPos - ChunkHeaderSize));
    stream.SetPosition(endPos);
}

void TBaseVTree::WriteNodeBlock(cl::Stream& stream, PVNode node) {
    if (options_->MiscOptions().Contains(toInitOnSave)) InitForSaving(node);
    const std::int64_t start = stream.Position();
    stream.WriteInt32(AnchorChunk);
    stream.WriteInt32(0);
    WriteNodeChunks(stream, node);
    PatchChunkSize(stream, start, stream.Position());
}

void TBaseVTree::WriteNodeChunks(cl::Stream& stream, PVNode node) {
    const bool withChildren = node->States.Contains(vsInitialized);
    const std::uint32_t childCount = withChildren ? LinkedChildCount(node) : 0;
    std::int64_t start = stream.Position();
    stream.WriteInt32(BaseChunk);
    stream.WriteInt32(0);
    // The count says how many child blocks follow, so a block stays readable
    // also for a node whose children were never written.
    stream.WriteUInt32(childCount);
    stream.WriteUInt32(node->NodeHeight);
    stream.WriteUInt16(static_cast<std::uint16_t>(node->States.Bits() & WrittenStatesMask));
    stream.WriteUInt8(node->Align);
    stream.WriteUInt8(static_cast<std::uint8_t>(node->CheckState));
    stream.WriteUInt8(static_cast<std::uint8_t>(node->CheckType));
    stream.WriteUInt32(0);
    WriteChildBlocks(stream, node, childCount);
    PatchChunkSize(stream, start, stream.Position());

    start = stream.Position();
    stream.WriteInt32(UserChunk);
    stream.WriteInt32(0);
    DoSaveNode(node, stream);
    if (stream.Position() > start + ChunkHeaderSize) {
        PatchChunkSize(stream, start, stream.Position());
    } else if (stream.Size() == start + ChunkHeaderSize) {
        stream.SetPosition(start);
        stream.SetSize(start);
    } else {
        // Written over older bytes: cutting the stream would lose them, and an
        // empty chunk reads back as no data.
        PatchChunkSize(stream, start, start + ChunkHeaderSize);
    }
}

std::uint32_t TBaseVTree::LinkedChildCount(PVNode node) {
    // The children in the list, not ChildCount: an OnFreeNode handler saves
    // while a deletion has unlinked children it has not counted off yet.
    std::uint32_t count = 0;
    for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) ++count;
    return count;
}

void TBaseVTree::WriteChildBlocks(cl::Stream& stream, PVNode node, std::uint32_t count) {
    // Just as many blocks as the count written before them: an OnSaveNode
    // handler may add children on the way, and a block more than counted
    // would make the stream unreadable.
    for (PVNode child = node->FirstChild; child != nullptr && count > 0; child = child->NextSibling, --count)
        WriteNodeBlock(stream, child);
}

void TBaseVTree::InitForSaving(PVNode node) {
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (node->States.Contains(vsHasChildren) && node->ChildCount == 0) InitNodeChildren(node);
}

void TBaseVTree::PrepareWritableSubtree(PVNode node) {
    // What the tree writes it must be able to read back: the reader takes
    // MaxStreamNesting levels, so a deeper subtree is refused before a byte
    // is written or a node attached. The walk goes where the writer will go
    // and initialises on the way what it would, so that nodes made only by
    // saving are held to the limit too, and a tree that grows without end
    // is refused at it.
    const bool initOnSave = options_->MiscOptions().Contains(toInitOnSave);
    std::vector<std::pair<PVNode, int>> pending{{node, 1}};
    while (!pending.empty()) {
        const auto [run, level] = pending.back();
        pending.pop_back();
        if (level > MaxStreamNesting)
            RaiseTreeError(u"The nodes are nested too deeply to be written to a stream.", hcTFCorruptStream2);
        if (initOnSave) InitForSaving(run);
        if (!run->States.Contains(vsInitialized)) continue;
        for (PVNode child = run->LastChild; child != nullptr; child = child->PrevSibling)
            pending.push_back({child, level + 1});
    }
}

void TBaseVTree::SaveToStream(cl::Stream& stream, PVNode node) {
    RefuseWhileSorting();
    OperationScope operation(*this);
    if (node != nullptr && node != root_)
        PrepareWritableSubtree(node);
    else
        for (PVNode child = root_->FirstChild; child != nullptr; child = child->NextSibling)
            PrepareWritableSubtree(child);
    for (std::uint16_t unit : StreamHeader) stream.WriteUInt16(unit);
    if (node != nullptr && node != root_) {
        stream.WriteUInt32(1);
        WriteNodeBlock(stream, node);
        return;
    }
    const std::uint32_t count = LinkedChildCount(root_);
    stream.WriteUInt32(count);
    WriteChildBlocks(stream, root_, count);
}

void TBaseVTree::SaveToFile(const cl::ustring& fileName) {
    cl::SafeFileWriter writer(fileName);
    SaveToStream(writer.GetStream(), nullptr);
    writer.Commit();
}

// ---------------------------------------------------------------------------
// cut and copy marks

void TBaseVTree::CancelCutOrCopy() {
    if (states_.Intersects({tsCutPending, tsCopyPending}))
        for (PVNode run = GetFirstNoInit(); run != nullptr; run = GetNextNoInit(run)) run->States.Exclude(vsCutOrCopy);
    DoStateChange({}, {tsCutPending, tsCopyPending});
}

void TBaseVTree::FinishCutOrCopy() {
    if (!states_.Contains(tsCutPending)) return;
    for (PVNode run = GetFirstNoInit(); run != nullptr;) {
        if (!run->States.Contains(vsCutOrCopy)) {
            run = GetNextNoInit(run);
            continue;
        }
        PVNode next = NextNoInitSkippingSubtree(run);
        DeleteNode(run, true);
        run = next;
    }
    DoStateChange({}, {tsCutPending});
}

// ---------------------------------------------------------------------------
// reading

int TBaseVTree::ReadStreamHeader(cl::Stream& stream, bool shortIsReadError) {
    if (stream.Remaining() < static_cast<std::int64_t>(sizeof StreamHeader)) {
        if (shortIsReadError) stream.RequireRemaining(sizeof StreamHeader);
        NotEnoughData();
    }
    std::uint16_t units[6];
    for (std::uint16_t& unit : units) unit = stream.ReadUInt16();
    if (units[0] != StreamHeader[0] || units[1] != StreamHeader[1] || units[2] != StreamHeader[2] ||
        units[5] != StreamHeader[5])
        RaiseTreeError(u"Unable to load tree structure, the format is wrong.", hcTFWrongStreamFormat);
    if (units[3] > 2 || units[3] == 0)
        RaiseTreeError(u"Unable to load tree structure, the version is unknown.", hcTFWrongStreamVersion);
    return units[3];
}

namespace {

// Reads the node count (-1: blocks up to the end) and checks every block
// that follows; the stream is left where the blocks begin.
std::int64_t CheckTreeStream(cl::Stream& stream, int version) {
    std::int64_t count = -1;
    if (version == 2) {
        if (stream.Remaining() < 4) NotEnoughData();
        count = stream.ReadUInt32();
        if (count > stream.Remaining() / MinimumNodeBlock(version)) NotEnoughData();
    }
    const std::int64_t blocksStart = stream.Position();
    if (count < 0) {
        while (stream.Remaining() > 0) CheckNodeBlock(stream, version, 0);
    } else {
        for (std::int64_t i = 0; i < count; ++i) CheckNodeBlock(stream, version, 0);
    }
    stream.SetPosition(blocksStart);
    return count;
}

} // namespace

void TBaseVTree::CheckNodeBlocks(const cl::astring& blocks) {
    cl::ReadOnlyMemoryStream stream(blocks);
    while (stream.Remaining() > 0) CheckNodeBlock(stream, 2, 0);
}

void TBaseVTree::ReadNodeBlocksAsChildren(cl::Stream& stream, int version, std::int64_t count, PVNode parent) {
    for (std::int64_t i = 0; count < 0 ? stream.Remaining() > 0 : i < count; ++i) {
        PVNode node = AttachNewNode(parent, amAddChildLast);
        AddNodeFromStream(stream, version, node);
    }
}

void TBaseVTree::LoadFromStream(cl::Stream& stream) {
    if (options_->MiscOptions().Contains(toReadOnly)) return;
    const int version = ReadStreamHeader(stream, false);
    const std::int64_t count = CheckTreeStream(stream, version);
    Clear();
    UpdateBlock update(*this);
    {
        OperationScope operation(*this);
        ReadAndRecount(stream, version, count, root_);
        DoNodeCopied(nullptr);
    }
    update.End();
}

void TBaseVTree::LoadFromFile(const cl::ustring& fileName) {
    cl::FileStream stream(fileName, cl::fmOpenRead | cl::fmShareDenyWrite);
    LoadFromStream(stream);
}

void TBaseVTree::AddFromStream(cl::Stream& stream, PVNode targetNode) {
    if (options_->MiscOptions().Contains(toReadOnly)) return;
    // The read counts the whole tree again at its end: inside another
    // operation of the tree, which goes on with counts of its own, it is
    // refused like a delete or a move.
    RefuseFromHandler();
    const int version = ReadStreamHeader(stream, true);
    const std::int64_t count = CheckTreeStream(stream, version);
    if (targetNode == nullptr) targetNode = root_;
    UpdateBlock update(*this, UpdateBlock::BeginInsideOperation{});
    {
        OperationScope operation(*this);
        ReadAndRecount(stream, version, count, targetNode);
        DoNodeCopied(targetNode == root_ ? nullptr : targetNode);
    }
    update.End();
}

void TBaseVTree::ReadAndRecount(cl::Stream& stream, int version, std::int64_t count, PVNode parent) {
    {
        // What was read before an error stays, counted.
        auto recountQuietly = cl::MakeScopeGuard([this] {
            QuietScope quiet;
            RecountAfterRead();
        });
        ReadNodeBlocksAsChildren(stream, version, count, parent);
        recountQuietly.Dismiss();
    }
    RecountAfterRead();
}

void TBaseVTree::SkipNodeBlock(cl::Stream& stream) {
    if (stream.ReadInt32() != AnchorChunk) CorruptMissingAnchor();
    const std::int32_t size = stream.ReadInt32();
    if (size < 0 || size > stream.Remaining()) CorruptUnexpectedData();
    stream.Seek(size, cl::SeekOrigin::Current);
}

void TBaseVTree::ReadNodeBlock(cl::Stream& stream, int version, PVNode node) {
    if (readDepth_ >= MaxStreamNesting) CorruptUnexpectedData();
    ++readDepth_;
    struct DepthEnd {
        int& depth;
        ~DepthEnd() { --depth; }
    } depthEnd{readDepth_};

    const std::int64_t end = ReadNodeBlockStart(stream);
    while (stream.Position() < end) {
        const ChunkHeader chunk = ReadChunkHeader(stream, end);
        ReadNodeChunk(stream, version, node, chunk.type, chunk.size);
    }
    if (stream.Position() != end) CorruptUnexpectedData();
}

bool TBaseVTree::ReadNodeChunk(cl::Stream& stream, int version, PVNode node, std::int32_t chunkType,
                               std::int32_t chunkSize) {
    const std::int64_t start = stream.Position();
    switch (chunkType) {
    case BaseChunk:
        ReadBaseChunk(stream, version, node, chunkSize);
        return true;
    case UserChunk: {
        if (chunkSize == 0) return true;
        DoLoadNode(node, stream);
        const bool readAnything = stream.Position() != start;
        // A handler that read too little or too much must not shift the chunks
        // that follow.
        if (stream.Position() != start + chunkSize) stream.SetPosition(start + chunkSize);
        return readAnything;
    }
    default:
        stream.Seek(chunkSize, cl::SeekOrigin::Current);
        return false;
    }
}

void TBaseVTree::ReadBaseChunk(cl::Stream& stream, int version, PVNode node, std::int32_t chunkSize) {
    const std::int64_t start = stream.Position();
    if (chunkSize < BaseBodySize(version)) CorruptUnexpectedData();
    const BaseBody body = ReadBaseBody(stream, version);
    CheckChildCount(body.childCount, chunkSize, version);
    node->States = TVNodeStates::FromBits(static_cast<std::uint16_t>(body.states & ReadStatesMask));
    node->NodeHeight = static_cast<std::uint16_t>(body.nodeHeight);
    node->TotalHeight = node->NodeHeight;
    node->Align = body.align;
    node->CheckState = static_cast<TCheckState>(body.checkState);
    node->CheckType = static_cast<TCheckType>(body.checkType);
    for (std::uint32_t i = 0; i < body.childCount; ++i) {
        PVNode child = NewNodeRecord();
        child->StoredIndex = AppendedChildIndex(node);
        child->Parent = node;
        child->PrevSibling = node->LastChild;
        if (node->LastChild != nullptr)
            node->LastChild->NextSibling = child;
        else
            node->FirstChild = child;
        node->LastChild = child;
        ++node->ChildCount;
        node->States.Include(vsHasChildren);
        ReadNodeBlock(stream, version, child);
    }
    if (stream.Position() != start + chunkSize) CorruptUnexpectedData();
}

void TBaseVTree::AddNodeFromStream(cl::Stream& stream, int version, PVNode node) {
    cl::Assert(node != root_, u"The root node cannot be loaded from stream.");
    PVNode parent = node->Parent;
    const bool parentExpanded = parent->States.Contains(vsExpanded);
    const std::int64_t heightBefore =
        parentExpanded && node->States.Contains(vsVisible) ? static_cast<std::int64_t>(node->TotalHeight) : 0;
    const std::int64_t visibleBefore = IsNodeFullyVisible(node) ? 1 + CountVisibleChildren(node) : 0;
    const std::int64_t countBefore = node->TotalCount;

    // Whatever was read stays, also when the rest of the block is bad: the
    // totals are summed from what is there before the error goes on.
    auto settle = [&] {
        node->TotalCount = 1;
        node->TotalHeight = node->NodeHeight;
        SettleLoadedSubtree(node);
        PropagateTotalCount(parent, static_cast<std::int64_t>(node->TotalCount) - countBefore, true);
        const std::int64_t heightAfter =
            parentExpanded && node->States.Contains(vsVisible) ? static_cast<std::int64_t>(node->TotalHeight) : 0;
        PropagateTotalHeight(parent, heightAfter - heightBefore, true);
        const std::int64_t visibleAfter = IsNodeFullyVisible(node) ? 1 + CountVisibleChildren(node) : 0;
        visibleCount_ = static_cast<std::uint32_t>(visibleCount_ + visibleAfter - visibleBefore);
        if (parent != root_) UpdateAllChildrenHidden(parent);
        AdoptLoadedSelection(node);
    };
    {
        auto settleQuietly = cl::MakeScopeGuard([&] {
            QuietScope quiet;
            settle();
        });
        ReadNodeBlock(stream, version, node);
        settleQuietly.Dismiss();
    }
    settle();
}

void TBaseVTree::RecountAfterRead() {
    // An OnLoadNode handler may open, hide, size or add nodes while the
    // reader links nodes by hand and sums against counts taken before: the
    // whole tree is counted again once the read is over.
    StopCacheValidation();
    RecomputeTotalHeights();
    countsDeferred_ = true;
    SettleDeferredCounts();
    visibleCount_ = CountVisibleChildren(root_);
    UpdateAllChildrenHiddenForAll();
}

void TBaseVTree::SettleLoadedSubtree(PVNode node) {
    // Children first, so each node sums finished subtrees; an explicit stack
    // keeps deep subtrees off the call stack.
    std::vector<std::pair<PVNode, bool>> pending{{node, false}};
    while (!pending.empty()) {
        auto [current, childrenDone] = pending.back();
        pending.pop_back();
        if (!childrenDone) {
            current->TotalCount = 1;
            current->TotalHeight = current->NodeHeight;
            pending.push_back({current, true});
            for (PVNode child = current->FirstChild; child != nullptr; child = child->NextSibling)
                pending.push_back({child, false});
            continue;
        }
        bool anyVisible = false;
        for (PVNode child = current->FirstChild; child != nullptr; child = child->NextSibling) {
            current->TotalCount += child->TotalCount;
            if (child->States.Contains(vsVisible)) {
                anyVisible = true;
                if (current->States.Contains(vsExpanded)) current->TotalHeight += child->TotalHeight;
            }
        }
        if (current->FirstChild != nullptr) {
            current->States.Include(vsHasChildren);
            current->States.Set(vsAllChildrenHidden, !anyVisible);
        }
    }
}

void TBaseVTree::AdoptLoadedSelection(PVNode node) {
    const bool multiSelect = options_->SelectionOptions().Contains(toMultiSelect);
    ClearTempNodeCache();
    PVNode stop = NextNoInitSkippingSubtree(node);
    for (PVNode run = node; run != nullptr && run != stop; run = GetNextNoInit(run)) {
        if (!run->States.Contains(vsSelected)) continue;
        if (!multiSelect) {
            run->States.Exclude(vsSelected);
            continue;
        }
        int index = 0;
        if (!FindInSelection(run, index)) CacheNodeForSelection(run);
    }
    if (tempNodeCount_ > 0) AddNodesToSelection(tempNodeCache_, static_cast<int>(tempNodeCount_), true);
    ClearTempNodeCache();
}

} // namespace tv
