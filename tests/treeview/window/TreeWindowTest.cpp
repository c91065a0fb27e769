// The tree as a window: its styles, the dialog code, the platform tree-view
// messages, the header in the non-client area, the accessibility answer,
// scroll bars as the platform shows them, size changes and the drawing
// suspension of an update. Driven with messages on a shown form.
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/TBaseVTree.h"
#include "treeview/window/TVTAccessibilityFactory.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleacc.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace tv;

// Gives each test a shown form and builds trees on it. The vector owns the trees while the form is
// only their parent, so the two have to be taken down in a fixed order.
class TreeWindowTest : public testing::Test {
protected:
    void SetUp() override { form = wintest::MakeShownForm(400, 300); }
    // The trees go before the form: they are its child controls but belong to the vector, and
    // deleting the form first would leave live trees with a parent that is gone.
    void TearDown() override {
        trees.clear();
        delete form;
    }

    // Makes a tree of the wanted class with its window already standing. Trees from earlier calls
    // in the same test stay on the form until the teardown, so a loop stacks them at the same
    // place.
    template <class Tree = TBaseVTree>
    Tree& MakeTree(int height = 200) {
        auto tree = std::make_unique<Tree>();
        // Taken before the pointer is moved into the vector; it stays valid because only the
        // pointer moves and the tree stays where it is on the heap.
        Tree& result = *tree;
        result.SetBounds(10, 10, 250, height);
        result.SetParent(form);
        form->Show();
        result.HandleNeeded();
        trees.push_back(std::move(tree));
        return result;
    }

    cl::TForm* form = nullptr;
    // Derived test trees are held and deleted through this base type.
    std::vector<std::unique_ptr<TBaseVTree>> trees;
};

namespace {

// Makes the creation parameters readable, so that styles can be checked before any window exists.
class StyleProbe : public TBaseVTree {
public:
    cl::TCreateParams Params() {
        cl::TCreateParams params;
        CreateParams(params);
        return params;
    }
};

// Checks each combination twice: in the parameters the tree asks for, then on the class and the
// window the platform made from them.
TEST_F(TreeWindowTest, WindowStylesFollowScrollBarsBorderAndRepaintOption) {
    struct Case {
        TScrollStyle bars;
        TVTBorderStyle border;
        bool ctl3D;
        bool fullRepaint;
        DWORD style;
        // Bits that must be missing; without this column a tree that always set both scroll bars
        // would pass.
        DWORD absentStyle;
        DWORD exStyle;
    };
    // A single border is a sunken client edge with Ctl3D and a plain WS_BORDER without it, never
    // both; with no border, Ctl3D makes no difference.
    const Case cases[] = {
        {ssBoth, bsSingle, true, true, WS_HSCROLL | WS_VSCROLL, WS_BORDER, WS_EX_CLIENTEDGE},
        {ssNone, bsSingle, false, false, WS_BORDER, WS_HSCROLL | WS_VSCROLL, 0},
        {ssVertical, bsNone, true, false, WS_VSCROLL, WS_HSCROLL | WS_BORDER, 0},
        {ssHorizontal, bsNone, true, true, WS_HSCROLL, WS_VSCROLL | WS_BORDER, 0},
    };
    for (const Case& c : cases) {
        StyleProbe tree;
        tree.ScrollBarOptions().SetScrollBars(c.bars);
        tree.SetBorderStyle(c.border);
        tree.SetCtl3D(c.ctl3D);
        // The option is added or removed explicitly, so a case does not depend on the default set.
        TVTMiscOptions misc = tree.TreeOptions().MiscOptions();
        tree.TreeOptions().SetMiscOptions(c.fullRepaint ? misc + TVTMiscOptions{toFullRepaintOnResize}
                                                        : misc - TVTMiscOptions{toFullRepaintOnResize});
        const cl::TCreateParams params = tree.Params();
        EXPECT_EQ(params.Style & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS), DWORD(WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
        EXPECT_EQ(params.Style & c.style, c.style) << int(c.bars);
        EXPECT_EQ(params.Style & c.absentStyle, 0u) << int(c.bars);
        EXPECT_EQ(params.ExStyle & WS_EX_CLIENTEDGE, c.exStyle) << int(c.bars);
        // This check wants neither redraw bit when the option is off; the check on the window's
        // class below wants both when it is on.
        EXPECT_EQ((params.ClassStyle & (CS_HREDRAW | CS_VREDRAW)) != 0, c.fullRepaint);

        tree.SetParent(form);
        tree.HandleNeeded();
        const ULONG_PTR classStyle = ::GetClassLongPtrW(tree.Handle(), GCL_STYLE);
        EXPECT_EQ((classStyle & (CS_HREDRAW | CS_VREDRAW)) == (CS_HREDRAW | CS_VREDRAW), c.fullRepaint);
        const LONG_PTR style = ::GetWindowLongPtrW(tree.Handle(), GWL_STYLE);
        EXPECT_EQ(style & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS), LONG_PTR(WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
        // The tree is local to the loop and the form outlives it, so it leaves the form before it
        // is destroyed.
        tree.SetParent(nullptr);
    }
}

// Changing a scroll bar option normally replaces the window; while the tree is loading, the window
// has to stay.
TEST_F(TreeWindowTest, ScrollBarOptionsMakeTheWindowAgainOnlyOutsideLoading) {
    // A mark on the window tells whether it is still the same one.
    struct Case {
        const char* name;
        bool loading;
        void (*change)(TScrollBarOptions&);
    };
    const Case cases[] = {
        {"bars", false, [](TScrollBarOptions& o) { o.SetScrollBars(ssVertical); }},
        {"bars while loading", true, [](TScrollBarOptions& o) { o.SetScrollBars(ssVertical); }},
        {"always visible", false, [](TScrollBarOptions& o) { o.SetAlwaysVisible(true); }},
        {"always visible while loading", true, [](TScrollBarOptions& o) { o.SetAlwaysVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& tree = MakeTree();
        // A property belongs to one window and is gone when that window is destroyed. The value 1
        // only has to differ from null.
        ASSERT_TRUE(::SetPropW(tree.Handle(), L"ZyrSameWindow", reinterpret_cast<HANDLE>(1)));
        if (c.loading) tree.BeginLoading();
        c.change(tree.ScrollBarOptions());
        // The mark must have survived exactly in the loading cases.
        EXPECT_EQ(c.loading, ::GetPropW(tree.Handle(), L"ZyrSameWindow") != nullptr);
        // Loading ends only after the mark was looked at, so whatever Loaded does to the window
        // cannot change the result.
        if (c.loading) tree.Loaded();
        ::RemovePropW(tree.Handle(), L"ZyrSameWindow");
    }
}

TEST_F(TreeWindowTest, DialogCodeWantsArrowsAndCharsAndTabsOnRequest) {
    TBaseVTree& tree = MakeTree();
    // 129 is DLGC_WANTCHARS (128) plus DLGC_WANTARROWS (1): tabs are left to the dialog by
    // default.
    EXPECT_EQ(::SendMessageW(tree.Handle(), WM_GETDLGCODE, 0, 0), 129);
    tree.SetWantTabs(true);
    // DLGC_WANTTAB adds 2, which makes 131.
    EXPECT_EQ(::SendMessageW(tree.Handle(), WM_GETDLGCODE, 0, 0), 131);
}

// The tree holds a with a1 and a2, and b with b1. Only a is expanded, so the rows on view are a,
// a1, a2 and b.
TEST_F(TreeWindowTest, GetNextItemAnswersTheCodeTable) {
    TBaseVTree& tree = MakeTree();
    PVNode a = tree.AddChild(nullptr);
    PVNode a1 = tree.AddChild(a);
    PVNode a2 = tree.AddChild(a);
    PVNode b = tree.AddChild(nullptr);
    PVNode b1 = tree.AddChild(b);
    tree.SetExpanded(a, true);
    // Code 9 asks for the caret item, which is the focused node.
    tree.SetFocusedNode(a2);
    struct Case {
        int code;
        PVNode item;
        PVNode expected;
    };
    // Codes 0 to 4 follow the structure: root, next and previous sibling, parent, first child.
    // Codes 5, 6, 7 and 10 follow the rows on view, so the last one is b and not the hidden b1.
    // Codes 8 and 11 ask for a drop target and a further selected node, and there is none. A
    // sibling asked for without an item answers null.
    const Case cases[] = {
        {0, nullptr, a},       {1, a, b},        {1, b, nullptr},  {2, b, a},        {3, a1, a},
        {3, a, nullptr},       {4, b, b1},       {5, nullptr, a},  {6, a2, b},       {7, b, a2},
        {8, nullptr, nullptr}, {9, nullptr, a2}, {10, nullptr, b}, {11, a, nullptr}, {1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const LRESULT answer = ::SendMessageW(tree.Handle(), TVM_GETNEXTITEM, c.code, reinterpret_cast<LPARAM>(c.item));
        EXPECT_EQ(reinterpret_cast<PVNode>(answer), c.expected) << "code " << c.code;
    }
}

// Gives every node the same five letters, so the tests know how much text there is to cut.
class TextTree : public TBaseVTree {
public:
    void GetTextInfo(PVNode, TColumnIndex, cl::TRect& r, cl::ustring& text) override {
        r = {};
        text = u"Hello";
    }
};

TEST_F(TreeWindowTest, GetItemCopiesTextOnlyIntoRoom) {
    TextTree& tree = MakeTree<TextTree>();
    PVNode node = tree.AddChild(nullptr);
    tree.AddChild(node);
    // The node needs a child and has to be open for the child count and the expanded bit checked
    // below.
    tree.SetExpanded(node, true);
    struct Case {
        int room;
        const wchar_t* expected;
    };
    // The room counts the terminating null: 3 holds two letters and the null, 1 holds the null
    // alone, and with 0 or less the buffer must not be written at all.
    for (const Case& c :
         {Case{0, L"untouched"}, Case{-1, L"untouched"}, Case{1, L""}, Case{3, L"He"}, Case{10, L"Hello"}}) {
        // Filled beforehand, so that a write where none is allowed can be seen.
        wchar_t buffer[16] = L"untouched";
        TVITEMW item{};
        item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_CHILDREN | TVIF_STATE;
        item.hItem = reinterpret_cast<HTREEITEM>(node);
        item.pszText = buffer;
        item.cchTextMax = c.room;
        EXPECT_EQ(::SendMessageW(tree.Handle(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)), 1);
        EXPECT_STREQ(buffer, c.expected) << "room " << c.room;
        EXPECT_EQ(item.cChildren, 1);
        // 32 is TVIS_EXPANDED.
        EXPECT_EQ(item.state & 32u, 32u);
        // 65327 is 0xFF2F: the state image and overlay fields in the high byte and the low state
        // bits except 0x10, the bold bit. It is the same however much room the text has.
        EXPECT_EQ(item.stateMask, 65327u);
    }
}

TEST_F(TreeWindowTest, ItemRectIsTheNodesRow) {
    TBaseVTree& tree = MakeTree();
    tree.SetRootNodeCount(3);
    PVNode second = tree.GetNext(tree.GetFirst());
    // The message takes the item's handle in the first bytes of the rectangle and writes its
    // answer over it, so the structure serves as input and output.
    RECT r{};
    *reinterpret_cast<PVNode*>(&r) = second;
    EXPECT_EQ(::SendMessageW(tree.Handle(), TVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r)), 1);
    // Rows are 18 pixels high, so the second runs from 18 up to, but not including, 36.
    EXPECT_EQ(r.top, 18);
    EXPECT_EQ(r.bottom, 36);
}

// The header is part of the window's frame, so showing it makes the client area shorter and hiding
// it gives the height back.
TEST_F(TreeWindowTest, VisibleHeaderMovesTheClientAreaDown) {
    TBaseVTree& tree = MakeTree();
    const int before = tree.ClientHeight();
    tree.Header().SetHeight(24);
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible});
    RECT client{};
    ::GetClientRect(tree.Handle(), &client);
    EXPECT_EQ(client.bottom, before - 24);
    EXPECT_EQ(tree.HeaderRect().Height(), 24);
    // A point on the header is the frame's, one in the client area the client's.
    POINT onHeader{5, -10};
    ::ClientToScreen(tree.Handle(), &onHeader);
    // The point's y of -10 is ten pixels above the client area and so within the 24 of the header.
    // The hit test works in screen coordinates, hence the conversion before it.
    EXPECT_EQ(::SendMessageW(tree.Handle(), WM_NCHITTEST, 0, MAKELPARAM(onHeader.x, onHeader.y)), HTBORDER);
    POINT inClient{5, 10};
    ::ClientToScreen(tree.Handle(), &inClient);
    EXPECT_EQ(::SendMessageW(tree.Handle(), WM_NCHITTEST, 0, MAKELPARAM(inClient.x, inClient.y)), HTCLIENT);
    tree.Header().SetOptions(tree.Header().Options() - TVTHeaderOptions{hoVisible});
    ::GetClientRect(tree.Handle(), &client);
    EXPECT_EQ(client.bottom, before);
}

// The header's rectangle follows the window's width: a wider window paints
// its header across the new width, not only over the old one.
TEST_F(TreeWindowTest, HeaderRectFollowsTheWindowsWidth) {
    TBaseVTree& tree = MakeTree();
    tree.Header().SetHeight(24);
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible});
    // Both widths are worked out before the loop starts, from the 250 the tree was made with, so
    // the window goes to 350 and then to 210.
    for (const int width : {tree.Width() + 100, tree.Width() - 40}) {
        tree.SetBounds(tree.Left(), tree.Top(), width, tree.Height());
        RECT client{};
        ::GetClientRect(tree.Handle(), &client);
        // A client rectangle starts at 0, so its right edge is its width.
        EXPECT_EQ(tree.HeaderRect().Width(), client.right) << width;
        EXPECT_EQ(tree.HeaderRect().Height(), 24) << width;
    }
}

// Over a vertical scroll bar the header spans the bar too, whether the bar
// came with the rows or went with them: the strip above the bar is the
// header's to paint, never left with what showed there before the bar came.
TEST_F(TreeWindowTest, HeaderSpansTheVerticalScrollBarAsItComesAndGoes) {
    TBaseVTree& tree = MakeTree();
    tree.Header().SetHeight(24);
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible});
    RECT client{};
    ::GetClientRect(tree.Handle(), &client);
    // Taken while the tree is empty and has no vertical bar, as the measure for every later step.
    const cl::TRect without = tree.HeaderRect();
    ASSERT_EQ(without.Width(), client.right);
    // 100 rows of 18 pixels need 1800 and bring the bar, none removes it, and the third step
    // brings it back after it was gone.
    for (const std::uint32_t rows : {100u, 0u, 100u}) {
        tree.SetRootNodeCount(rows);
        ::GetClientRect(tree.Handle(), &client);
        SCOPED_TRACE(rows);
        // The macro gets two conditions to compare: whether the client is narrower than the header
        // was, and whether there are rows.
        ASSERT_EQ(client.right<without.Width(), rows> 0) << "the bar comes with the rows and goes with them";
        EXPECT_EQ(tree.HeaderRect(), without);
    }
}

// Gives no object but counts how often it is asked, which tells a refused request from one that
// never came.
class CountingProvider : public IVTAccessibleProvider {
public:
    int calls = 0;
    IAccessible* CreateIAccessible(TVTWindowControl*) override {
        ++calls;
        return nullptr;
    }
};

// The message must be answered with 0 both when nobody offers an object and when a provider is
// asked and returns null.
TEST_F(TreeWindowTest, GetObjectAnswersNothingWithoutAnAccessibleObject) {
    TBaseVTree& tree = MakeTree();
    EXPECT_EQ(::SendMessageW(tree.Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);

    TVTAccessibilityFactory& factory = TVTAccessibilityFactory::Instance();
    auto provider = std::make_shared<CountingProvider>();
    const std::size_t before = factory.ProviderCount();
    factory.RegisterAccessibleProvider(provider);
    // Registering the same provider again must not add a second entry.
    factory.RegisterAccessibleProvider(provider);
    EXPECT_EQ(factory.ProviderCount(), before + 1);
    EXPECT_EQ(::SendMessageW(tree.Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
    // Shows that the 0 just received came after asking the provider.
    EXPECT_GT(provider->calls, 0);
    factory.UnRegisterAccessibleProvider(provider);
    // Removing a provider that is no longer registered must change nothing.
    factory.UnRegisterAccessibleProvider(provider);
    EXPECT_EQ(factory.ProviderCount(), before);
}

// An accessibility object that answers nothing but its own interfaces.
class SilentAccessible final : public IAccessible {
public:
    // Knows three interfaces and hands out the same pointer for each, with a reference added for
    // the caller. For anything else the result is set to null, as COM demands along with the
    // error.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IAccessible) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Reaching zero does not delete the object: it is a member of its provider and lives as long
    // as that does.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    // From here on every member refuses, since the test needs an object that exists and not one
    // that describes the tree.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accLocation(long*, long*, long*, long*, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // Starts at one for the provider's own hold, so callers that release what they were given do
    // not bring it to zero.
    ULONG references = 1;
};

// Hands out one and the same object each time, adding the reference that the caller takes over.
class SilentProvider : public IVTAccessibleProvider {
public:
    IAccessible* CreateIAccessible(TVTWindowControl*) override {
        object.AddRef();
        return &object;
    }
    SilentAccessible object;
};

// The events the system tells about the tree's client object, in order.
std::vector<DWORD>* heardEvents = nullptr;
// A platform callback cannot carry state of its own, so the test passes its list and window
// through these two variables.
HWND heardWindow = nullptr;

// Keeps events for the watched window's client object as a whole; those for other windows, frame
// parts or single children are dropped. Without a list nothing is recorded, so a late call cannot
// write to one that is gone.
void CALLBACK HearEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (heardEvents != nullptr && window == heardWindow && object == OBJID_CLIENT && child == CHILDID_SELF)
        heardEvents->push_back(event);
}

// Expands once before anyone has asked for the accessible object, then collapses, checks and
// focuses after it was asked for, and compares the whole series of events.
TEST_F(TreeWindowTest, ClientsOfTheAccessibleObjectHearOfToggledCheckedAndFocusedNodes) {
    TBaseVTree& tree = MakeTree();
    PVNode first = tree.AddChild(nullptr);
    tree.AddChild(first);
    first->CheckType = ctCheckBox;
    // The tree keeps the object it was given until it goes, after the test.
    static const auto provider = std::make_shared<SilentProvider>();
    TVTAccessibilityFactory& factory = TVTAccessibilityFactory::Instance();
    std::vector<DWORD> events;
    heardEvents = &events;
    heardWindow = tree.Handle();
    // The range covers focus, selection, state, location, name and value changes but not creating
    // or showing windows. Out of context events are queued and reach the callback only while this
    // thread handles messages.
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, HearEvent,
                                           ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    // Nothing is told while no client asked for the object.
    tree.SetExpanded(first, true);
    // Registered only after the first expansion. The message that follows makes the tree fetch its
    // object, and from then on it has someone to tell.
    factory.RegisterAccessibleProvider(provider);
    ::SendMessageW(tree.Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    ASSERT_NE(tree.Accessible(), nullptr);
    tree.SetExpanded(first, false);
    tree.SetCheckState(first, csCheckedNormal);
    tree.SetFocusedNode(first);
    // The order counts, and so does the length: an event from the silent expansion would push the
    // series out of step.
    const std::vector<DWORD> expected{EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_LOCATIONCHANGE,
                                      EVENT_OBJECT_NAMECHANGE,  EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_STATECHANGE,
                                      EVENT_OBJECT_SELECTION,   EVENT_OBJECT_FOCUS};
    // Waits for as many events as are expected or for five seconds, so a missing event ends in a
    // failed comparison and not in a hang.
    wintest::PumpUntil([&] { return events.size() >= expected.size(); }, 5000);
    ::UnhookWinEvent(hook);
    // The list is local to the test, so the callback must lose it before the test returns.
    heardEvents = nullptr;
    factory.UnRegisterAccessibleProvider(provider);
    EXPECT_EQ(events, expected);
}

// The platform's last position is nMax - nPage + 1. With a range of 1800 and a page of the client
// height plus one, that is 1800 minus the client height, just where the last row meets the bottom
// edge.
TEST_F(TreeWindowTest, ScrollBarPageIsOneMoreThanTheClient) {
    TBaseVTree& tree = MakeTree();
    tree.SetRootNodeCount(100);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(tree.Handle(), SB_VERT, &info));
    EXPECT_EQ(info.nPage, UINT(tree.ClientHeight() + 1));
    EXPECT_EQ(info.nMax, 100 * 18);
    EXPECT_EQ(tree.RangeY(), 100u * 18);
}

// Two rows take 36 pixels and fit, so the bar is hidden at first; with the option on it is shown
// but cannot be used.
TEST_F(TreeWindowTest, AlwaysVisibleBarShowsDisabledWhenTheContentFits) {
    TBaseVTree& tree = MakeTree();
    tree.SetRootNodeCount(2);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(::GetScrollBarInfo(tree.Handle(), OBJID_VSCROLL, &bar));
    // Entry 0 describes the bar as a whole, the entries after it its parts.
    EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);

    tree.ScrollBarOptions().SetAlwaysVisible(true);
    ASSERT_TRUE(::GetScrollBarInfo(tree.Handle(), OBJID_VSCROLL, &bar));
    EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
}

// The offset is 0 at the top and negative further down, while the bar counts upwards from 0, so
// the two are each other's negative after every message.
TEST_F(TreeWindowTest, ScrollMessagesMoveAndClampTheOffset) {
    TBaseVTree& tree = MakeTree();
    tree.SetRootNodeCount(100);
    // The lowest offset: with a client 200 high and 1800 pixels of rows it would be -1600.
    const int bottom = tree.ClientHeight() - static_cast<int>(tree.RangeY());
    struct Case {
        int code;
        int expected;
    };
    // Each step starts where the last one ended. A line is 20 pixels and a page the client height:
    // from the top, a page and a line down and then a page up leave -20. A line up at the top
    // stays at 0, and the end notice and the unknown code 42 move nothing.
    const Case cases[] = {
        {SB_BOTTOM, bottom},
        {SB_LINEUP, bottom + 20},
        {SB_TOP, 0},
        {SB_LINEUP, 0},
        {SB_PAGEDOWN, -tree.ClientHeight()},
        {SB_LINEDOWN, -tree.ClientHeight() - 20},
        {SB_PAGEUP, -20},
        {SB_ENDSCROLL, -20},
        {42, -20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(::SendMessageW(tree.Handle(), WM_VSCROLL, c.code, 0), 0);
        EXPECT_EQ(tree.OffsetY(), c.expected) << "code " << c.code;
        EXPECT_EQ(::GetScrollPos(tree.Handle(), SB_VERT), -c.expected) << "code " << c.code;
    }
}

// Counts how often the tree enters its sizing state: not for a size that leaves no client area,
// and once when there is room again.
TEST_F(TreeWindowTest, SizeChangesWithAnEmptyClientDoNothing) {
    TBaseVTree& tree = MakeTree();
    tree.SetRootNodeCount(100);
    int sizings = 0;
    tree.OnStateChange = [&](TBaseVTree&, TVTreeStates enter, TVTreeStates) {
        if (enter.Contains(tsSizing)) ++sizings;
    };
    tree.SetBounds(10, 10, 250, 0);
    EXPECT_EQ(sizings, 0);
    tree.SetBounds(10, 10, 250, 150);
    EXPECT_EQ(sizings, 1);
    // The handler counts in a local variable, while the tree lives until the teardown.
    tree.OnStateChange = nullptr;
}

TEST_F(TreeWindowTest, SizeChangesWhileTheWindowIsMadeDoNothing) {
    // The platform sizes a window while making it; the tree answers size
    // changes only once its window stands.
    auto tree = std::make_unique<TBaseVTree>();
    tree->SetBounds(10, 10, 250, 200);
    tree->SetRootNodeCount(100);
    tree->SetParent(form);
    int sizesWhileCreating = 0;
    int sizings = 0;
    // Sees each message before the tree does and must pass it on, or the window could not be made.
    const cl::WindowProcLink watch(nullptr, tree.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_SIZE && tree->TreeStates().Contains(tsWindowCreating)) ++sizesWhileCreating;
        next(m);
    });
    tree->OnStateChange = [&](TBaseVTree&, TVTreeStates enter, TVTreeStates) {
        if (enter.Contains(tsSizing)) ++sizings;
    };
    tree->HandleNeeded();
    // Without a size message during creation, the zero checked next would prove nothing.
    ASSERT_GT(sizesWhileCreating, 0) << "the platform sized the window while making it";
    EXPECT_EQ(0, sizings);
    // The same kind of change counts once the window stands, so the handler itself is shown to
    // work.
    tree->SetBounds(10, 10, 250, 150);
    EXPECT_EQ(1, sizings);
    tree->OnStateChange = nullptr;
    // Handed to the fixture last, because the functions above reach the tree through this pointer,
    // which is empty after the move.
    trees.push_back(std::move(tree));
}

// Suspended drawing shows as a cleared WS_VISIBLE bit. Resuming by simply setting that bit would
// make a hidden window appear, which the first half rules out.
TEST_F(TreeWindowTest, AnUpdateOfAHiddenTreeLeavesItHidden) {
    TBaseVTree& tree = MakeTree();
    tree.Hide();
    ASSERT_FALSE(::IsWindowVisible(tree.Handle()));
    tree.BeginUpdate();
    tree.SetRootNodeCount(10);
    tree.EndUpdate();
    EXPECT_FALSE(::IsWindowVisible(tree.Handle()));

    // The same update on a shown tree: the bit goes while it runs and comes back at its end.
    tree.Show();
    tree.BeginUpdate();
    // Drawing is suspended while the update runs, and resumed after it.
    EXPECT_FALSE(::GetWindowLongPtrW(tree.Handle(), GWL_STYLE) & WS_VISIBLE);
    tree.EndUpdate();
    EXPECT_TRUE(::IsWindowVisible(tree.Handle()));
}

} // namespace

// --- colour, font, reading order and Ctl3D changes

class RepaintCountingTree : public TBaseVTree {
public:
    int repaints = 0;
    // Counts the requests to repaint, not the paint messages, so a test needs no message loop; the
    // base still does its work.
    void Invalidate() override {
        ++repaints;
        TBaseVTree::Invalidate();
    }
};

TEST_F(TreeWindowTest, ColourChangeRepaintsOnlyOutsideLoading) {
    auto& tree = MakeTree<RepaintCountingTree>();
    // Making the tree may already have asked for repaints, so the count starts here.
    tree.repaints = 0;
    tree.SetColor(cl::clRed);
    EXPECT_EQ(tree.repaints, 1);
    tree.BeginLoading();
    tree.repaints = 0;
    tree.SetColor(cl::clBlue);
    EXPECT_EQ(tree.repaints, 0);
    tree.Loaded();
    // The colour set while loading is kept; only the repaint was left out.
    EXPECT_EQ(tree.Color(), cl::clBlue);
}

TEST_F(TreeWindowTest, FontChangeReachesAHeaderThatFollowsTheTree) {
    for (const bool parentFont : {true, false}) {
        SCOPED_TRACE(parentFont ? "header follows" : "header keeps its own");
        auto& tree = MakeTree();
        // A copy and not a reference, so it still holds the old font when the header's is compared
        // with it.
        const TVTHeaderFont own = tree.Header().Font();
        // Decided before the tree's font changes, because the test is about passing on the changes
        // made next.
        tree.Header().SetParentFont(parentFont);
        tree.Font().SetName(u"Tahoma");
        tree.Font().SetHeight(-15);
        tree.Font().SetStyle(cl::TFontStyles{cl::fsBold});
        const TVTHeaderFont& font = tree.Header().Font();
        if (parentFont) {
            EXPECT_EQ(font.Name, u"Tahoma");
            EXPECT_EQ(font.Height, -15);
            EXPECT_TRUE(font.Style.Contains(cl::fsBold));
            EXPECT_FALSE(font.Style.Contains(cl::fsItalic));
            // Taking over the tree's font must not count as giving the header a font of its own.
            EXPECT_TRUE(tree.Header().ParentFont());
        } else {
            EXPECT_TRUE(font == own);
        }
    }
}

TEST_F(TreeWindowTest, ReadingOrderChangeReordersColumnsAndKeepsTheOffset) {
    auto& tree = MakeTree();
    // Three columns of 200 make 600 pixels of content in a tree 250 wide, so there is room to
    // scroll sideways.
    for (int width : {200, 200, 200}) tree.Header().Columns().Add().SetWidth(width);
    TVTAutoOptions autoOptions = tree.TreeOptions().AutoOptions();
    autoOptions.Include(toAutoBidiColumnOrdering);
    tree.TreeOptions().SetAutoOptions(autoOptions);
    // Moves the first column to the end, so the index order expected later can only come from the
    // reordering.
    tree.Header().Columns()[0].SetPosition(2);
    ASSERT_NE(tree.Header().Columns()[0].Position(), 0u);
    // The offset is negative when scrolled to the right; the effective offset gives the same
    // distance as a positive number.
    tree.SetOffsetX(-40);
    ASSERT_EQ(tree.EffectiveOffsetX(), 40);

    // The tree reads in its own mode: right to left the columns stand in the
    // mirrored order and the bar's position counts from the content's right
    // end; back to left to right, in index order again.
    tree.SetBiDiMode(cl::bdRightToLeft);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tree.Header().Columns()[i].Position(), static_cast<std::uint32_t>(2 - i));
    // Counted from the other end: of 600 pixels, 40 are passed and the client shows its own width.
    // A client 250 wide would give 310.
    EXPECT_EQ(tree.EffectiveOffsetX(), 600 - 40 - tree.ClientWidth());
    tree.SetBiDiMode(cl::bdLeftToRight);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tree.Header().Columns()[i].Position(), static_cast<std::uint32_t>(i));
    // Back at the value from before both switches, so neither of them moved the content.
    EXPECT_EQ(tree.EffectiveOffsetX(), 40);
}

TEST_F(TreeWindowTest, Ctl3DChangeMakesTheSingleBorderAgain) {
    struct Case {
        TVTBorderStyle border;
        bool ctl3D;
        DWORD style;
        DWORD exStyle;
    };
    const Case cases[] = {
        {bsSingle, false, WS_BORDER, 0},
        {bsSingle, true, 0, WS_EX_CLIENTEDGE},
        {bsNone, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.border) << " ctl3D " << c.ctl3D);
        auto& tree = MakeTree();
        tree.SetBorderStyle(c.border);
        // Set to the opposite first, so that the second call is a real change whatever the default
        // is.
        tree.SetCtl3D(!c.ctl3D);
        tree.SetCtl3D(c.ctl3D);
        // Read only after the changes, since they may have replaced the window and its handle.
        const HWND handle = tree.Handle();
        EXPECT_EQ(::GetWindowLongPtrW(handle, GWL_STYLE) & WS_BORDER, LONG_PTR(c.style));
        EXPECT_EQ(::GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, LONG_PTR(c.exStyle));
    }
}

// --- freed components the tree refers to

TEST_F(TreeWindowTest, FreedImageListsAndPopupMenuAreForgotten) {
    using Getter = std::function<bool(RepaintCountingTree&)>;
    // Each entry sets one reference through the common component type and reads it back as set or
    // not, so one loop serves four different properties.
    struct Case {
        const char* name;
        std::function<void(RepaintCountingTree&, cl::TComponent*)> set;
        Getter isSet;
        bool repaints;
    };
    const Case cases[] = {
        {"images", [](auto& t, auto* c) { t.SetImages(static_cast<cl::TImageList*>(c)); },
         [](auto& t) { return t.Images() != nullptr; }, true},
        {"state images", [](auto& t, auto* c) { t.SetStateImages(static_cast<cl::TImageList*>(c)); },
         [](auto& t) { return t.StateImages() != nullptr; }, true},
        {"custom check images", [](auto& t, auto* c) { t.SetCustomCheckImages(static_cast<cl::TImageList*>(c)); },
         [](auto& t) { return t.CustomCheckImages() != nullptr; }, true},
        {"popup menu", [](auto& t, auto* c) { t.SetPopupMenu(static_cast<cl::TPopupMenu*>(c)); },
         [](auto& t) { return t.PopupMenu() != nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& tree = MakeTree<RepaintCountingTree>();
        cl::TComponent* component = nullptr;
        // The flag also picks the kind of component: the setters that expect a repaint cast to an
        // image list, the remaining one to a popup menu.
        if (c.repaints)
            component = new cl::TImageList(form);
        else
            component = new cl::TPopupMenu(form);
        c.set(tree, component);
        ASSERT_TRUE(c.isSet(tree));
        // Setting the reference may have repainted; only what the freeing causes is of interest.
        tree.repaints = 0;
        cl::FreeComponent(component);
        EXPECT_FALSE(c.isSet(tree));
        // A freed image list changes what the rows show and needs a repaint; the menu draws
        // nothing in the tree, so not a single one is allowed.
        EXPECT_EQ(tree.repaints > 0, c.repaints);
    }
}

TEST_F(TreeWindowTest, ImageListsRepaintOnlyOutsideLoading) {
    auto& tree = MakeTree<RepaintCountingTree>();
    // Made with the form as its owner, so the test does not delete it.
    auto* images = new cl::TImageList(form);
    tree.BeginLoading();
    tree.repaints = 0;
    tree.SetImages(images);
    EXPECT_EQ(tree.repaints, 0);
    tree.Loaded();
    tree.SetImages(nullptr);
    // The count was not reset after loading ended, so this also shows that Loaded asked for no
    // repaint through this method.
    EXPECT_EQ(tree.repaints, 1);
}
