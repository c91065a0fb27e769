/*
 * Calls the methods of a TDropTarget directly, in the way OLE calls them during a drag, and checks
 * the effects it returns, its interfaces and its reference count. The last test covers OleCheck,
 * which turns failure codes into exceptions. Where the COM object is used, OleInitializer is
 * declared first so that it is destroyed last.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/ole/TDropTarget.h"
#include "classlib/gui/ole/DropTargetRegistration.h"
#include "classlib/gui/ole/OleCheck.h"
#include "classlib/gui/ole/OleInitializer.h"

#include <gtest/gtest.h>

#include <ole2.h>

using namespace cl;

namespace {

using FormPtr = ComponentPtr<TForm>;

// Holds one reference for the test and lets it go at the end.
struct TargetRef {
    // Create returns the object with one reference that belongs to the caller; the destructor
    // gives that one back.
    TDropTarget* target;
    ~TargetRef() { target->Release(); }
};

} // namespace

TEST(OleDrop, AWindowWithoutHandlersRefusesEveryDrop) {
    OleInitializer ole;
    FormPtr form(wintest::MakeShownForm());
    TargetRef ref{TDropTarget::Create(form->Handle())};
    // Declared last, so the registration ends first, while the window and the target still exist.
    DropTargetRegistration registration(form->Handle(), ref.target);

    // The steps the system would take while a file is dragged over the window.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const POINTL point{60, 60};
    EXPECT_EQ(ref.target->DragEnter(nullptr, MK_LBUTTON, point, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    // The effect is both input and output: it brings the offered effects in and takes the chosen
    // one out. The previous call left it at none, so it is filled again before each step.
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(ref.target->DragOver(MK_LBUTTON, point, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(ref.target->Drop(nullptr, 0, point, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));

    // A window takes one registration only.
    EXPECT_THROW(DropTargetRegistration(form->Handle(), ref.target), EOleError);
}

TEST(OleDrop, HandlersChooseAmongTheOfferedEffects) {
    OleInitializer ole;
    FormPtr form(wintest::MakeShownForm());
    TargetRef ref{TDropTarget::Create(form->Handle())};
    int leaves = 0;
    // The handler asks for copy and link while the source offers copy and move; only the common
    // part, copy, comes back.
    ref.target->OnDragEnter = [](IDataObject*, DWORD, POINTL, DWORD) -> DWORD {
        return DROPEFFECT_COPY | DROPEFFECT_LINK;
    };
    ref.target->OnDragLeave = [&] { ++leaves; };
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ref.target->DragEnter(nullptr, 0, POINTL{1, 1}, &effect);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY)); // the link was not offered
    ref.target->DragLeave();
    EXPECT_EQ(leaves, 1);
    // A missing effect pointer is answered with an error code and not written through.
    EXPECT_EQ(ref.target->DragOver(0, POINTL{1, 1}, nullptr), E_INVALIDARG);
}

TEST(OleDrop, TheComObjectAnswersItsInterfacesAndCountsReferences) {
    OleInitializer ole;
    TDropTarget* target = TDropTarget::Create(nullptr);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(target->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    IDropTarget* drop = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&drop)), S_OK);
    EXPECT_EQ(drop, static_cast<IDropTarget*>(target));
    IDataObject* data = nullptr;
    EXPECT_EQ(target->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)), E_NOINTERFACE);
    EXPECT_EQ(data, nullptr);
    // Three references exist by now: one from Create and one from each successful QueryInterface.
    // The releases therefore return 2, 1 and 0.
    EXPECT_EQ(drop->Release(), 2u);
    EXPECT_EQ(unknown->Release(), 1u);
    EXPECT_EQ(target->Release(), 0u);
}

TEST(OleDrop, FailureCodesBecomeOleErrors) {
    // S_FALSE is a success code, so it passes through unchanged instead of throwing.
    EXPECT_EQ(OleCheck(S_FALSE), S_FALSE);
    try {
        OleCheck(E_NOINTERFACE);
        FAIL() << "no exception";
    } catch (const EOleError& e) {
        EXPECT_EQ(e.HResult(), E_NOINTERFACE);
    }
}
