// The text tree's construction, its texts, the per-node width cache, the font
// metrics it keeps, the path and text info, and the caption chunk of the node
// stream.
#include "treeview/text/TVStringTree.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/io/Stream.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeError.h"
#include "treeview/edit/TStringEditLink.h"
#include "treeview/text/VStringTreeFontHook.h"
#include "treeview/tree/TVTNodeWatch.h"

namespace tv {

namespace {

// Supplies the text side of a tree that stores no cell texts: a read goes out through OnGetText
// with the default text as starting value, a write goes out through OnNewText. What is kept here
// is derived: the text height and ellipsis width of the current font, and a width slot inside the
// node block. Construct reserves that slot and notes its offset; a change of font, main column or
// node content sets slots back to 0. The caption chunk of the node stream takes the same two
// routes, reading through SetText and writing through Text.
constexpr std::int32_t CaptionChunk = 3;

// The base constructor receives the factory, so the options object is of the text tree's class
// from the start. TreeOptions casts without a check and relies on this.
TBaseVTree::Factories StringTreeFactories() {
    TBaseVTree::Factories factories;
    factories.options = [](TBaseVTree& tree) { return std::make_unique<TCustomStringTreeOptions>(tree); };
    return factories;
}

// TVStringTree::TreeOptions casts to TStringTreeOptions, so the published tree must be built with
// this set and not the one above.
TBaseVTree::Factories PublishedStringTreeFactories() {
    TBaseVTree::Factories factories;
    factories.options = [](TBaseVTree& tree) { return std::make_unique<TStringTreeOptions>(tree); };
    return factories;
}

} // namespace

TCustomVStringTree::TCustomVStringTree() : TVTWindowTree(StringTreeFactories()) {
    Construct();
}

TCustomVStringTree::TCustomVStringTree(const Factories& factories) : TVTWindowTree(factories) {
    Construct();
}

TCustomVStringTree::~TCustomVStringTree() {
    // Called in the destructor body, while the members and overrides of this class still exist.
    // For a TVStringTree this is the second call, as its own destructor makes one first.
    EndCacheWork();
}

void TCustomVStringTree::Construct() {
    // Four bytes per node hold the cached width. CachedWidth adds this offset to the node's
    // address, so the reservation has to come before any use of the slot.
    internalDataOffset_ = ReserveInternalNodeData(sizeof(std::uint32_t));
    RegisterClipboardFormats();
}

TCustomStringTreeOptions& TCustomVStringTree::TreeOptions() const {
    return static_cast<TCustomStringTreeOptions&>(TBaseVTree::TreeOptions());
}

void TCustomVStringTree::WndProc(cl::TMessage& message) {
    TVTWindowTree::WndProc(message);
    // The base handles the message first, so the measuring works with the font the message leaves
    // in force.
    if (message.Msg == WM_SETFONT) FontSet();
}

// Measured once per font, so that painting and shortening do not ask the
// platform for the same figures at every row.
void TCustomVStringTree::FontSet() {
    // A memory DC needs no window. The selection below is declared after it and so is destroyed
    // first, which takes the font out of the DC before the DC is deleted.
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    const cl::ObjectSelection font(dc.Get(), Font().Handle());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.Get(), &metrics);
    textHeight_ = metrics.tmHeight;
    SIZE size{};
    ::GetTextExtentPoint32W(dc.Get(), L"...", 3, &size);
    ellipsisWidth_ = size.cx;
    // Widths measured in the previous font no longer hold.
    ClearAllCachedWidths();
}

std::uint32_t* TCustomVStringTree::CachedWidth(PVNode node) const {
    // Nil and the root have no slot to offer, so callers that may be handed either must test the
    // result.
    if (node == nullptr || node == RootNode()) return nullptr;
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(node) + internalDataOffset_);
}

void TCustomVStringTree::ClearAllCachedWidths() {
    // Walks without initializing nodes, since clearing a cache is no reason to ask the application
    // for them. The result is used untested because the walk starts at the first node below the
    // root.
    for (PVNode node = GetFirstNoInit(); node != nullptr; node = GetNextNoInit(node)) *CachedWidth(node) = 0;
}

void TCustomVStringTree::SetDefaultText(const cl::ustring& value) {
    if (value == defaultText_) return;
    defaultText_ = value;
    if (!Loading()) Invalidate();
}

cl::ustring TCustomVStringTree::Text(PVNode node, TColumnIndex column) {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    // The node is initialized before OnGetText is raised, so a handler can count on its node data
    // being set up.
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    // Stays the answer when the handler leaves the text alone.
    cl::ustring text = defaultText_;
    DoGetText(node, column, ttNormal, text);
    return text;
}

void TCustomVStringTree::SetText(PVNode node, TColumnIndex column, const cl::ustring& value) {
    // The handler may delete the renamed row (an emptied name removes it),
    // rebuild the tree or free it.
    const TVTNodeWatch renamed(*this, {node});
    DoNewText(node, column, value);
    if (renamed.Alive(node)) InvalidateNode(node);
}

void TCustomVStringTree::DoGetText(PVNode node, TColumnIndex column, TVSTTextType textType, cl::ustring& text) {
    TreeCallOutLast(OnGetText, *this, node, column, textType, text);
}

void TCustomVStringTree::DoNewText(PVNode node, TColumnIndex column, const cl::ustring& text) {
    // A false result means the tree may be gone, so no member is touched after it.
    if (!TreeCallOut(cl::Survival{this}, OnNewText, *this, node, column, text)) return;
    if (UpdateCount() == 0) UpdateHorizontalScrollBar(true);
}

void TCustomVStringTree::DoPaintText(PVNode node, cl::TCanvas& canvas, TColumnIndex column, TVSTTextType textType) {
    TreeCallOutLast(OnPaintText, *this, canvas, node, column, textType);
}

cl::ustring TCustomVStringTree::NodeHintText(PVNode node, TColumnIndex column,
                                             TVTTooltipLineBreakStyle& lineBreakStyle) {
    cl::ustring text = TVTWindowTree::NodeHintText(node, column, lineBreakStyle);
    TreeCallOutLast(OnGetHint, *this, node, column, lineBreakStyle, text);
    return text;
}

cl::ustring TCustomVStringTree::NodeTooltipText(PVNode node, TColumnIndex column,
                                                TVTTooltipLineBreakStyle& lineBreakStyle) {
    cl::ustring text = TVTWindowTree::NodeTooltipText(node, column, lineBreakStyle);
    // Without a handler the base's text is dropped for the cell text. The base still ran first, as
    // it receives the line break style by reference.
    if (!OnGetHint) return Text(node, column);
    TreeCallOutLast(OnGetHint, *this, node, column, lineBreakStyle, text);
    return text;
}

void TCustomVStringTree::ApplyTooltipFont(cl::TCanvas& canvas, PVNode node, TColumnIndex column) {
    TVTWindowTree::ApplyTooltipFont(canvas, node, column);
    DoPaintText(node, canvas, column, ttNormal);
}

int TCustomVStringTree::DoIncrementalSearch(PVNode node, const cl::ustring& text) {
    if (OnIncrementalSearch) return TVTWindowTree::DoIncrementalSearch(node, text);
    // Zero means a match. The comparison is exact, case included: "An" finds "Anna", "an" does
    // not, and an empty search text matches any node.
    return Text(node, FocusedColumn()).starts_with(text) ? 0 : 1;
}

TVTEditLinkPtr TCustomVStringTree::DoCreateEditor(PVNode node, TColumnIndex column) {
    TVTEditLinkPtr link = TVTWindowTree::DoCreateEditor(node, column);
    if (!link) link = std::make_shared<TStringEditLink>();
    return link;
}

cl::TRect TCustomVStringTree::InvalidateNode(PVNode node) {
    const cl::TRect result = TVTWindowTree::InvalidateNode(node);
    if (std::uint32_t* cache = CachedWidth(node)) {
        *cache = 0;
        // New content may wrap differently, so the height has to be measured again along with the
        // width.
        node->States.Exclude(vsHeightMeasured);
    }
    return result;
}

void TCustomVStringTree::ReinitNode(PVNode node, bool recursive) {
    TVTWindowTree::ReinitNode(node, recursive);
    if (std::uint32_t* cache = CachedWidth(node)) *cache = 0;
}

void TCustomVStringTree::MainColumnSwitched() {
    TVTWindowTree::MainColumnSwitched();
    // The slot holds the width of the main column's text, so a different main column makes all of
    // them stale.
    ClearAllCachedWidths();
}

// Builds from the node upwards, putting each ancestor in front. For "c" below "b" below "a" with
// '/', the result grows "c/", "b/c/", "a/b/c/". Nil or the root gives the delimiter alone.
cl::ustring TCustomVStringTree::Path(PVNode node, TColumnIndex column, TVSTTextType textType, char16_t delimiter) {
    cl::ustring result(1, delimiter);
    if (node == nullptr || node == RootNode()) return result;
    result.clear();
    // The text is deliberately not reset between levels: a handler that
    // answers nothing for an ancestor leaves the text of the level below.
    cl::ustring text;
    for (; node != RootNode(); node = node->Parent) {
        DoGetText(node, column, textType, text);
        result = text + delimiter + result;
    }
    return result;
}

void TCustomVStringTree::GetTextInfo(PVNode node, TColumnIndex column, cl::TRect& r, cl::ustring& text) {
    cl::TFont font;
    GetTextInfo(node, column, font, r, text);
}

void TCustomVStringTree::GetTextInfo(PVNode node, TColumnIndex column, cl::TFont& font, cl::TRect& r,
                                     cl::ustring& text) {
    r = {};
    text.clear();
    font.Assign(Font());
    cl::TCanvas& canvas = Canvas();
    // Starts from the tree's font, so that what an earlier cell left on the canvas does not pass
    // for this cell's font.
    canvas.Font().Assign(font);
    int textHeight = textHeight_;
    {
        FontChangeHook hook(*this, canvas);
        DoPaintText(node, canvas, column, ttNormal);
    }
    if (FontChanged()) {
        font.Assign(canvas.Font());
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(FontSelectedHandle(canvas), &metrics);
        textHeight = metrics.tmHeight;
    }
    text = Text(node, column);
    r = GetDisplayRect(node, column, true, !node->States.Contains(vsMultiline), false);
    if (TreeOptions().PaintOptions().Contains(toShowHorzGridLines)) --r.Bottom;
    // Centres the text height on the cell. For a cell from 10 to 30 and a height of 16, grow is -2
    // and the result runs from 12 to 28; a taller text makes grow positive and widens the
    // rectangle.
    const int grow = (r.Top + textHeight - r.Bottom) / 2;
    r.Top -= grow;
    r.Bottom += grow;
}

bool TCustomVStringTree::ReadNodeChunk(cl::Stream& stream, int version, PVNode node, std::int32_t chunkType,
                                       std::int32_t chunkSize) {
    if (chunkType != CaptionChunk) return TVTWindowTree::ReadNodeChunk(stream, version, node, chunkType, chunkSize);
    // The size comes from the stream: it may claim more than is there.
    if (chunkSize < 0 || chunkSize > stream.Remaining())
        RaiseTreeError(u"Stream data corrupt. Unexpected data after node's end position.", hcTFCorruptStream2);
    // The chunk size counts bytes. A size of 7 gives 3 characters from 6 bytes, and the odd byte
    // is skipped below so that the stream stands at the chunk's end.
    cl::ustring caption(static_cast<std::size_t>(chunkSize) / 2, u'\0');
    stream.ReadBuffer(caption.data(), caption.size() * sizeof(char16_t));
    if (chunkSize % 2 != 0) stream.Seek(1, cl::SeekOrigin::Current);
    // The tree has no place for a caption, so it is handed to the application through OnNewText.
    SetText(node, Header().MainColumn(), caption);
    return true;
}

void TCustomVStringTree::WriteNodeChunks(cl::Stream& stream, PVNode node) {
    TVTWindowTree::WriteNodeChunks(stream, node);
    // Uninitialized nodes are passed over, because Text would initialize them merely to save them.
    if (!TreeOptions().StringOptions().Contains(toSaveCaptions) || node == RootNode() ||
        !node->States.Contains(vsInitialized))
        return;
    const cl::ustring caption = Text(node, Header().MainColumn());
    if (caption.empty()) return;
    stream.WriteInt32(CaptionChunk);
    // The size covers the characters alone, without the type and size fields: "abc" gives 6.
    stream.WriteInt32(static_cast<std::int32_t>(caption.size() * sizeof(char16_t)));
    stream.WriteBuffer(caption.data(), caption.size() * sizeof(char16_t));
}

TVStringTree::TVStringTree() : TCustomVStringTree(PublishedStringTreeFactories()) {}

TVStringTree::~TVStringTree() {
    EndCacheWork();
}

TStringTreeOptions& TVStringTree::TreeOptions() const {
    return static_cast<TStringTreeOptions&>(TCustomVStringTree::TreeOptions());
}

} // namespace tv
