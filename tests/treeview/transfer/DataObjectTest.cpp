// The tree's data object, its format enumerator and the clipboard-format
// registry, driven through their COM interfaces.
#include "tests/treeview/transfer/TransferSupport.h"
#include "treeview/transfer/TVTDataObject.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <array>
#include <cstring>
#include <vector>

using namespace tv;

using namespace transfertest;

namespace {

// Describes the common case: no target device, content aspect, and -1 for the whole of the data.
// Tests that need another aspect, index or device build or change the structure themselves.
FORMATETC Format(CLIPFORMAT format, DWORD tymed = TYMED_HGLOBAL) {
    return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// A tree offering its own data and two text formats of the host.
struct OfferingTree : TwoTrees {
    // The handler is installed and a node selected before the data object is requested, so the
    // object offers three formats: the tree's own, then the two texts in the order they are
    // pushed.
    OfferingTree() {
        left->OnGetUserClipboardFormats = [](TBaseVTree&, TFormatEtcArray& formats) {
            formats.push_back(Format(CF_UNICODETEXT));
            formats.push_back(Format(CF_TEXT));
        };
        left->AddTagged(nullptr, 1);
        left->SetSelected(left->GetFirst(), true);
        data = DragDataObject(*left);
    }
    // A derived destructor runs before those of its base, so this reference is given back while
    // both trees of TwoTrees still exist.
    ~OfferingTree() { data->Release(); }
    IDataObject* data = nullptr;
};

// Counts how often a medium's release object is released.
struct CountingRelease final : IUnknown {
    int releases = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid != IID_IUnknown) return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    // Fixed answers, as in any object owned by the stack: Release only counts and never deletes.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return ++releases, 1; }
};

// With a release object set, ReleaseStgMedium calls its Release and leaves the memory alone. With
// a null one, whoever ends up owning the medium frees the block.
STGMEDIUM GlobalMedium(std::uint32_t value, IUnknown* release) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, sizeof value);
    *static_cast<std::uint32_t*>(::GlobalLock(block)) = value;
    ::GlobalUnlock(block);
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    medium.pUnkForRelease = release;
    return medium;
}

// Reads the number and leaves the medium with the caller, who still has to release it.
std::uint32_t GlobalValue(const STGMEDIUM& medium) {
    const std::uint32_t value = *static_cast<const std::uint32_t*>(::GlobalLock(medium.hGlobal));
    ::GlobalUnlock(medium.hGlobal);
    return value;
}

} // namespace

TEST(TransferDataObject, TheEnumeratorAnswersEachFormatThenFalse) {
    OfferingTree t;
    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(t.data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
    const std::array<CLIPFORMAT, 3> expected{ClipboardFormatTreeData, CF_UNICODETEXT, CF_TEXT};
    for (CLIPFORMAT format : expected) {
        FORMATETC next{};
        ULONG fetched = 0;
        ASSERT_EQ(formats->Next(1, &next, &fetched), S_OK);
        EXPECT_EQ(fetched, 1u);
        EXPECT_EQ(next.cfFormat, format);
    }
    FORMATETC beyond{};
    // Starts at a value other than zero, so the 0 expected below must have been written by Next.
    ULONG fetched = 7;
    EXPECT_EQ(formats->Next(1, &beyond, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);

    // Skipping past the end fails and stays put; to the end succeeds.
    ASSERT_EQ(formats->Reset(), S_OK);
    // Only three formats exist, so skipping four is refused, and the next read still gets the
    // first one.
    EXPECT_EQ(formats->Skip(4), S_FALSE);
    FORMATETC first{};
    ASSERT_EQ(formats->Next(1, &first, nullptr), S_OK);
    EXPECT_EQ(first.cfFormat, ClipboardFormatTreeData);
    // One format has been read and two remain, so this lands exactly on the end and counts as
    // success; only the read after it fails.
    EXPECT_EQ(formats->Skip(2), S_OK);
    EXPECT_EQ(formats->Next(1, &beyond, nullptr), S_FALSE);

    // A clone starts where the original stands.
    formats->Reset();
    formats->Skip(1);
    IEnumFORMATETC* clone = nullptr;
    ASSERT_EQ(formats->Clone(&clone), S_OK);
    std::array<FORMATETC, 3> rest{};
    // Three are requested but only two remain, and the answer is still S_OK. A caller has to go by
    // the fetched count, not by the result.
    EXPECT_EQ(clone->Next(3, rest.data(), &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(rest[0].cfFormat, CF_UNICODETEXT);
    clone->Release();
    formats->Release();

    IEnumFORMATETC* setFormats = nullptr;
    // OLE_S_USEREG is a success code that refers the caller to the registry. No enumerator comes
    // with it, so a caller testing only for success would use a null pointer.
    EXPECT_EQ(t.data->EnumFormatEtc(DATADIR_SET, &setFormats), OLE_S_USEREG);
    EXPECT_EQ(setFormats, nullptr);
}

TEST(TransferDataObject, QueryGetDataNamesWhatDoesNotMatch) {
    OfferingTree t;
    struct Case {
        FORMATETC format;
        HRESULT expected;
    };
    const CLIPFORMAT tree = ClipboardFormatTreeData;
    // Each refused case departs from the first one in a single respect, except the bitmap, whose
    // format is not offered at all. The second case passes because one shared bit in the medium
    // mask is enough.
    const Case cases[] = {
        {Format(tree), S_OK},
        {Format(tree, TYMED_HGLOBAL | TYMED_ISTREAM), S_OK},
        {Format(tree, TYMED_ISTREAM), DV_E_TYMED},
        {FORMATETC{tree, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_DVASPECT},
        {FORMATETC{tree, nullptr, DVASPECT_CONTENT, 3, TYMED_HGLOBAL}, DV_E_LINDEX},
        {Format(CF_BITMAP, TYMED_GDI), DV_E_FORMATETC},
    };
    // The loop copies each case because QueryGetData takes a pointer to a non-const format.
    for (Case c : cases) EXPECT_EQ(t.data->QueryGetData(&c.format), c.expected) << c.format.cfFormat;
}

TEST(TransferDataObject, SetDataTwiceKeepsOneMediumAndReleasesTheFirst) {
    OfferingTree t;
    const CLIPFORMAT custom = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Zyr transfer test"));
    FORMATETC format = Format(custom);
    CountingRelease first;
    CountingRelease second;
    STGMEDIUM one = GlobalMedium(11, &first);
    STGMEDIUM two = GlobalMedium(22, &second);
    // TRUE hands the medium over to the data object, so the test must not release one or two
    // itself after a successful call.
    ASSERT_EQ(t.data->SetData(&format, &one, TRUE), S_OK);
    ASSERT_EQ(t.data->SetData(&format, &two, TRUE), S_OK);
    // Replacing the stored medium releases the old one exactly once, while the new one is still
    // held and so has not been released.
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 0);

    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(t.data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
    std::array<FORMATETC, 8> all{};
    ULONG fetched = 0;
    formats->Next(static_cast<ULONG>(all.size()), all.data(), &fetched);
    formats->Release();
    // The three formats of the tree plus the custom one. Storing it twice without replacing would
    // give five.
    EXPECT_EQ(fetched, 4u);
    // The unused entries of the array are zeroed and cannot equal a registered format, so counting
    // over the whole array is fine.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const FORMATETC& f) { return f.cfFormat == custom; }), 1);

    STGMEDIUM read{};
    ASSERT_EQ(t.data->GetData(&format, &read), S_OK);
    EXPECT_EQ(GlobalValue(read), 22u);
    ::ReleaseStgMedium(&read);
}

TEST(TransferDataObject, TargetDevicesAreCopiedInAndOut) {
    // A format stored with a target device the caller frees afterwards, as
    // a caller may: the object keeps a copy of its own, the enumerator hands
    // every receiver a copy to free, and an equal device in other memory
    // names the same format.
    OfferingTree t;
    const CLIPFORMAT custom = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Zyr device test"));
    // DVTARGETDEVICE has a variable length given by tdSize. The extra 32 bytes show whether a copy
    // takes the full length or just the fixed structure.
    constexpr DWORD DeviceSize = sizeof(DVTARGETDEVICE) + 32;
    auto makeDevice = [] {
        auto* device = static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(DeviceSize));
        std::memset(device, 0x5A, DeviceSize);
        // Set after the fill, which would otherwise overwrite the size.
        device->tdSize = DeviceSize;
        return device;
    };
    DVTARGETDEVICE* device = makeDevice();
    // Keeps the original bytes for comparison, since the device itself is wiped and freed below.
    const std::vector<unsigned char> expected(reinterpret_cast<unsigned char*>(device),
                                              reinterpret_cast<unsigned char*>(device) + DeviceSize);
    FORMATETC format = Format(custom);
    format.ptd = device;
    STGMEDIUM one = GlobalMedium(1, nullptr);
    ASSERT_EQ(t.data->SetData(&format, &one, TRUE), S_OK);
    // Wiping before freeing makes a merely stored pointer show up: freed memory often still holds
    // its old bytes and might compare equal.
    std::memset(device, 0, DeviceSize);
    ::CoTaskMemFree(device);

    // The first round frees every device it was handed. If those were the object's own memory
    // instead of copies, the second round would read freed memory.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        IEnumFORMATETC* formats = nullptr;
        ASSERT_EQ(t.data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
        std::array<FORMATETC, 8> all{};
        ULONG fetched = 0;
        formats->Next(static_cast<ULONG>(all.size()), all.data(), &fetched);
        formats->Release();
        ASSERT_EQ(fetched, 4u);
        // Formats added by SetData come after the three offered by the tree, hence index 3.
        const FORMATETC& handed = all[3];
        ASSERT_EQ(handed.cfFormat, custom);
        ASSERT_NE(handed.ptd, nullptr);
        EXPECT_EQ(std::memcmp(handed.ptd, expected.data(), DeviceSize), 0);
        // The receiver owns each ptd it gets. Entries without a device hold null, which
        // CoTaskMemFree ignores.
        for (ULONG i = 0; i < fetched; ++i) ::CoTaskMemFree(all[i].ptd);
    }

    // Same contents at another address, so only a comparison of the bytes can find the stored
    // format.
    DVTARGETDEVICE* equal = makeDevice();
    format.ptd = equal;
    STGMEDIUM two = GlobalMedium(2, nullptr);
    ASSERT_EQ(t.data->SetData(&format, &two, TRUE), S_OK);
    STGMEDIUM read{};
    ASSERT_EQ(t.data->GetData(&format, &read), S_OK);
    EXPECT_EQ(GlobalValue(read), 2u);
    ::ReleaseStgMedium(&read);
    ::CoTaskMemFree(equal);
    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(t.data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
    // Skipping four reaches the end and a fifth does not exist, so the second SetData replaced the
    // entry and did not add one.
    EXPECT_EQ(formats->Skip(4), S_OK);
    EXPECT_EQ(formats->Skip(1), S_FALSE);
    formats->Release();
}

TEST(TransferDataObject, SetDataCopiesWhatItDoesNotTakeOver) {
    OfferingTree t;
    FORMATETC format = Format(CF_TEXT);
    STGMEDIUM mine = GlobalMedium(5, nullptr);
    // FALSE leaves the medium with the caller, so the object has to store a copy. The block is
    // changed from 5 to 6 afterwards, and reading back 5 proves the copy is separate.
    ASSERT_EQ(t.data->SetData(&format, &mine, FALSE), S_OK);
    *static_cast<std::uint32_t*>(::GlobalLock(mine.hGlobal)) = 6;
    ::GlobalUnlock(mine.hGlobal);
    STGMEDIUM read{};
    ASSERT_EQ(t.data->GetData(&format, &read), S_OK);
    EXPECT_EQ(GlobalValue(read), 5u);
    ::ReleaseStgMedium(&read);
    ::ReleaseStgMedium(&mine);

    STGMEDIUM bitmap{};
    bitmap.tymed = TYMED_GDI;
    FORMATETC gdi = Format(CF_BITMAP, TYMED_GDI);
    // With FALSE the object would have to duplicate the medium, and it refuses to do so for this
    // GDI one.
    EXPECT_EQ(t.data->SetData(&gdi, &bitmap, FALSE), DV_E_TYMED);
}

TEST(TransferDataObject, TheTreeReferenceFailsWhileTheClipboardIsFlushed) {
    TwoTrees t;
    // The second argument marks the object as made for the clipboard. The test holds the reference
    // from new and gives it back at the end.
    auto* data = new TVTDataObject(*t.left, true);
    FORMATETC reference = Format(ClipboardFormatTreeReference);
    STGMEDIUM medium{};
    ASSERT_EQ(data->GetData(&reference, &medium), S_OK);
    // At least the structure's size, since GlobalAlloc may round a block up.
    EXPECT_GE(::GlobalSize(medium.hGlobal), sizeof(TVTTreeReference));
    ::ReleaseStgMedium(&medium);
    EXPECT_EQ(TVTWindowTree::TreeFromDataObject(data), t.left.get());

    // Flushed data is meant to outlive its source, whereas a reference to the tree is of use only
    // while that tree exists. In this state both the raw request and the lookup through it come
    // back empty-handed.
    t.left->DoStateChange({tsClipboardFlushing});
    EXPECT_EQ(data->GetData(&reference, &medium), E_FAIL);
    EXPECT_EQ(TVTWindowTree::TreeFromDataObject(data), nullptr);
    // The first set holds the states to enter and the second those to leave, so this undoes the
    // call above before the object is released.
    t.left->DoStateChange({}, {tsClipboardFlushing});
    data->Release();
}

TEST(TransferDataObject, DataOfATreeThatIsGoneNamesNoTreeAndRendersNothing) {
    TwoTrees t;
    t.left->AddTagged(nullptr, 1);
    t.left->SelectAll(false);
    // Taken while the tree is alive and released only at the end, so the data object must cope
    // with outliving its tree.
    IDataObject* data = DragDataObject(*t.left);
    t.left->SetParent(nullptr);
    t.left.reset();
    // Another tree may now live at the same address; it is not the maker.
    t.left = std::make_unique<TagTree>();
    EXPECT_EQ(TVTWindowTree::TreeFromDataObject(data), nullptr);
    FORMATETC format = Format(ClipboardFormatTreeData);
    STGMEDIUM medium{};
    // The format is one the tree would have rendered from its selection; with the tree gone the
    // request fails instead of reaching for its nodes.
    EXPECT_EQ(data->GetData(&format, &medium), E_FAIL);
    data->Release();
}

TEST(TransferDataObject, AdviseNeedsAHolderFirst) {
    OfferingTree t;
    // No DAdvise call has been made on this object, and the two methods answer that state with
    // different codes.
    EXPECT_EQ(t.data->DUnadvise(1), E_NOTIMPL);
    IEnumSTATDATA* advises = nullptr;
    EXPECT_EQ(t.data->EnumDAdvise(&advises), OLE_E_ADVISENOTSUPPORTED);
    FORMATETC in = Format(CF_TEXT);
    FORMATETC out{};
    // A success code meaning that the canonical format is the same as the one passed in.
    EXPECT_EQ(t.data->GetCanonicalFormatEtc(&in, &out), DATA_S_SAMEFORMATETC);
    STGMEDIUM medium{};
    EXPECT_EQ(t.data->GetDataHere(&in, &medium), E_NOTIMPL);
}

TEST(TransferDataObject, ATreeMayOfferOnlyFormatsRegisteredForItsClass) {
    TwoTrees t;
    TClipboardFormats& formats = t.right->ClipboardFormats();
    // Starts from an empty list, so the indexes and counts below depend only on what the test
    // adds.
    formats.Clear();
    // Add answers the index of the entry, and names are matched without regard to case.
    EXPECT_EQ(formats.Add(u"vtree DATA"), 0);
    // A name already listed gives its existing index, not -1; that value is kept for names that
    // cannot be added.
    EXPECT_EQ(formats.Add(u"VTree Data"), 0); // no duplicates
    EXPECT_EQ(formats.Count(), 1);
    EXPECT_EQ(formats.Add(u"Zyr unknown format"), -1);

    // A format for another class of tree is refused.
    AddNamedClipboardFormat(
        u"Zyr text-tree only", [](const TBaseVTree&) { return false; }, 70);
    // The predicate registered above turns down every tree, so the name is known but not allowed
    // here.
    EXPECT_EQ(formats.Add(u"Zyr text-tree only"), -1);
    formats.Insert(0, u"Zyr text-tree only");
    // Insert is held to the same check as Add, so the count does not move.
    EXPECT_EQ(formats.Count(), 1);

    // A format registered for this kind of tree is taken.
    const std::uint16_t own = AddNamedClipboardFormat(u"Zyr tagged nodes", IsTreeOfClass<TagTree>, 95);
    EXPECT_EQ(formats.Add(u"ZYR TAGGED NODES"), 1);
    // The list stores the spelling used at registration, not the one passed to Add.
    EXPECT_EQ(formats.Names()[1], u"Zyr tagged nodes");
    TFormatEtcArray offered;
    t.right->NativeClipboardFormats(offered);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].cfFormat, ClipboardFormatTreeData);
    EXPECT_EQ(offered[1].cfFormat, own);
}

TEST(TransferDataObject, TheDataObjectADragCarriesIsTheHandlersWhenItAnswersOne) {
    TwoTrees t;
    struct Case {
        const char* name;
        bool handler;
        bool answers;
        // The tree that TreeFromDataObject should name for the resulting object. In the last case
        // it is the right tree, although the left one is asked.
        TVTWindowTree* maker;
    };
    const Case cases[] = {
        {"no handler", false, false, t.left.get()},
        {"a handler that answers nothing", true, false, t.left.get()},
        {"a handler with an object of its own", true, true, t.right.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        IDataObject* own = nullptr;
        // Removes the handler of the previous round, whose captured variables no longer exist.
        t.left->OnCreateDataObject = nullptr;
        if (c.handler)
            t.left->OnCreateDataObject = [&](TBaseVTree&, IDataObject*& dataObject) {
                ++asked;
                // The reference from new passes to the caller of DataObject() through the out
                // parameter, so the single Release below covers this case too.
                if (c.answers) dataObject = own = new TVTDataObject(*t.right, false);
            };
        IDataObject* data = t.left->DragManager()->DataObject();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(asked, c.handler ? 1 : 0);
        if (c.answers) {
            // The handler's object is handed on as it is, not wrapped in another one.
            EXPECT_EQ(data, own);
        }
        EXPECT_EQ(TVTWindowTree::TreeFromDataObject(data), c.maker);
        data->Release();
    }
}

TEST(TransferDataObject, TheDragManagerIsAskedForOnceOnFirstUse) {
    // OLE is initialized here because the test builds no TwoTrees. Declared outside the loop, it
    // outlasts both trees.
    cl::OleInitializer ole;
    for (bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "the handler's manager" : "the tree's own");
        TagTree tree; // no window yet: nothing has needed a manager
        int asked = 0;
        IVTDragManager* own = nullptr;
        tree.OnCreateDragManager = [&](TBaseVTree& sender, IVTDragManager*& manager) {
            ++asked;
            if (answers) manager = own = new TVTDragManager(static_cast<TVTWindowTree&>(sender));
        };
        IVTDragManager* first = tree.DragManager();
        ASSERT_NE(first, nullptr);
        if (answers) {
            EXPECT_EQ(first, own);
        }
        // The manager is kept after the first call, even when the handler answered nothing and the
        // tree made its own. The second call therefore returns the same pointer and asked stays at
        // 1.
        EXPECT_EQ(tree.DragManager(), first);
        EXPECT_EQ(asked, 1);
    }
}

TEST(TransferDataObject, AUserFormatIsRenderedByTheApplicationForDragsAndTheClipboard) {
    TwoTrees t;
    const CLIPFORMAT custom = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Zyr application format"));
    t.left->OnGetUserClipboardFormats = [&](TBaseVTree&, TFormatEtcArray& formats) {
        formats.push_back(Format(custom));
    };
    std::vector<bool> asked;
    t.left->OnRenderOLEData = [&](TBaseVTree&, const FORMATETC& format, STGMEDIUM& medium, bool forClipboard,
                                  HRESULT& result) {
        asked.push_back(forClipboard);
        // Returning without touching medium or result leaves every other format unrendered by the
        // application.
        if (format.cfFormat != custom) return;
        // Gives 2 for the clipboard and 1 for a drag, so the value read back tells which kind of
        // request reached the handler.
        medium = GlobalMedium(forClipboard ? 2 : 1, nullptr);
        result = S_OK;
    };
    FORMATETC format = Format(custom);
    for (bool forClipboard : {false, true}) {
        SCOPED_TRACE(forClipboard);
        IDataObject* data = new TVTDataObject(*t.left, forClipboard);
        // Answered from the offered formats alone: the handler logs each call, and the log below
        // has just one entry per GetData.
        EXPECT_EQ(data->QueryGetData(&format), S_OK);
        STGMEDIUM medium{};
        ASSERT_EQ(data->GetData(&format, &medium), S_OK);
        EXPECT_EQ(GlobalValue(medium), forClipboard ? 2u : 1u);
        ::ReleaseStgMedium(&medium);
        data->Release();
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));

    // Offered but rendered by nobody: the request fails cleanly.
    t.left->OnRenderOLEData = nullptr;
    IDataObject* data = new TVTDataObject(*t.left, false);
    STGMEDIUM medium{};
    EXPECT_EQ(data->GetData(&format, &medium), E_FAIL);
    // An empty medium after the failure leaves the caller nothing to free.
    EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_NULL));
    data->Release();
}
