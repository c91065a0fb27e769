/*
 * Runs drags between three boxes on a shown form and checks who hears what, and in which order.
 * DragScene holds the form, the boxes and one log that all the boxes write to. Most tests call
 * DragManager directly with screen points; two post mouse messages to the form and pump until the
 * drag is over. BeginDrag comes first in a drag, then moves, then a drop or a cancel.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/ole/DragManager.h"
#include "classlib/gui/ole/TDragControlObject.h"
#include "tests/support/gui/OnScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;

namespace {

using FormPtr = ComponentPtr<TForm>;

// The names are indexed by the numeric value of the message, so their order must follow
// TDragMessage.
const char* MessageName(TDragMessage m) {
    static const char* names[] = {"enter", "leave", "move", "drop", "cancel", "find"};
    return names[static_cast<int>(m)];
}

// A windowless control that takes part in drags and logs what reaches it.
class DragBox : public wintest::ColorBox {
public:
    // The log is kept by reference and must outlive the box.
    DragBox(TComponent* owner, std::vector<std::string>& log, const char* name, bool accepts)
        : ColorBox(owner), log_(log), name_(name), accepts_(accepts) {}
    // Handed over at the next drag start, which empties it. When it is null, the manager makes its
    // own object, a TDragControlObject as the first test shows.
    std::unique_ptr<TDragObject> ownObject;
    TDragEndInfo ended;
    int ends = 0;

    void WndProc(TMessage& m) override {
        if (m.Msg == CM_DRAG) {
            const auto message = static_cast<TDragMessage>(m.WParam);
            const auto* rec = reinterpret_cast<const TDragRec*>(m.LParam);
            // Searches for a target are left out of the log, so the expected sequences hold only
            // the steps of the drag itself.
            if (message != dmFindTarget) log_.push_back(name_ + " " + MessageName(message));
            // A result of 1 accepts the drag. A box that accepts still refuses a drag without a
            // source.
            m.Result = accepts_ && rec->Source != nullptr ? 1 : 0;
            return;
        }
        if (m.Msg == CM_DRAGSTART) {
            log_.push_back(name_ + " start");
            // The LParam is the address of a unique_ptr owned by the sender; moving into it passes
            // ownership of the drag object.
            if (ownObject) *reinterpret_cast<std::unique_ptr<TDragObject>*>(m.LParam) = std::move(ownObject);
            return;
        }
        if (m.Msg == CM_DRAGEND) {
            ended = *reinterpret_cast<const TDragEndInfo*>(m.LParam);
            ++ends;
            log_.push_back(name_ + " end");
            return;
        }
        ColorBox::WndProc(m);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool accepts_;
};

// A drag object that remembers how it finished.
class RecordingDragObject : public TDragObject {
public:
    bool finished = false;
    bool accepted = false;
    TCursor GetDragCursor(bool acceptedNow, int, int) override { return acceptedNow ? crHandPoint : crNo; }
    void Finished(TControl*, int, int, bool acceptedAtEnd) override {
        finished = true;
        accepted = acceptedAtEnd;
    }
};

struct DragScene {
    // Declared before the form, so it is destroyed after the form and the boxes that refer to it.
    std::vector<std::string> log;
    FormPtr form{wintest::MakeShownForm(300, 200)};
    DragBox* source = nullptr;
    DragBox* taker = nullptr;
    DragBox* refuser = nullptr;

    // The boxes are 80 pixels wide and start at 10, 110 and 210, which leaves gaps of 20 between
    // them. The wait makes sure the form is on the screen before a test looks up targets by screen
    // position.
    DragScene() {
        source = Place(new DragBox(form.get(), log, "source", false), 10);
        taker = Place(new DragBox(form.get(), log, "taker", true), 110);
        refuser = Place(new DragBox(form.get(), log, "refuser", false), 210);
        form->Show();
        EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    }
    DragBox* Place(DragBox* box, int left) {
        box->SetBounds(left, 10, 80, 80);
        box->SetParent(form.get());
        return box;
    }
    // The middle of an 80 by 80 box in screen coordinates. For the taker this is the client point
    // (150, 50).
    TPoint Over(TControl* c) { return form->ClientToScreen(Point(c->Left() + 40, c->Top() + 40)); }
};

} // namespace

TEST(Drag, AnAcceptedDropReachesTheTargetAndTheSource) {
    DragScene s;
    TMouse::SetCursorPos(Point(1, 1)); // the drag starts where the mouse is: away from the form
    DragManager::BeginDrag(s.source);
    ASSERT_TRUE(DragManager::Dragging(s.source));
    EXPECT_EQ(s.log, std::vector<std::string>{"source start"});
    s.log.clear();
    auto* object = dynamic_cast<TDragControlObject*>(DragManager::DragObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Control(), s.source);

    DragManager::MoveTo(s.Over(s.refuser));
    DragManager::MoveTo(s.Over(s.taker));
    EXPECT_EQ(object->DragTarget(), s.taker);
    DragManager::Drop(s.Over(s.taker));
    EXPECT_FALSE(DragManager::Dragging());
    // MoveTo over a new target gives enter and then move, after a leave for the previous one. Drop
    // first moves to its point once more, which is why "taker move" appears twice before the drop.
    EXPECT_EQ(s.log, (std::vector<std::string>{"refuser enter", "refuser move", "refuser leave", "taker enter",
                                               "taker move", "taker move", "taker drop", "source end"}));
    EXPECT_EQ(s.source->ended.Target, s.taker);
    EXPECT_FALSE(s.source->ended.Canceled);
}

TEST(Drag, RefusedDropsAndCancelsEndWithoutATarget) {
    struct Case {
        bool cancel;
        const char* last; // what the refuser hears last
    } cases[] = {{false, "refuser leave"}, {true, "refuser cancel"}};
    for (const Case& c : cases) {
        DragScene s;
        auto own = std::make_unique<RecordingDragObject>();
        // The raw pointer is taken before ownership moves to the source box and from there to the
        // manager; it serves only to recognise the object.
        RecordingDragObject* object = own.get();
        s.source->ownObject = std::move(own);
        DragManager::BeginDrag(s.source);
        EXPECT_EQ(DragManager::DragObject(), object);
        DragManager::MoveTo(s.Over(s.refuser));
        if (c.cancel)
            DragManager::Cancel();
        else
            DragManager::Drop(s.Over(s.refuser));
        ASSERT_GE(s.log.size(), 2u);
        // The final entry is "source end", so the last thing the refuser heard is the one before
        // it. The size check above keeps this index from wrapping around.
        EXPECT_EQ(s.log[s.log.size() - 2], c.last);
        EXPECT_EQ(s.source->ends, 1);
        EXPECT_EQ(s.source->ended.Target, nullptr);
        // A refused drop also ends without a target but does not count as canceled; only Cancel
        // sets the flag.
        EXPECT_EQ(s.source->ended.Canceled, c.cancel);
    }
}

TEST(Drag, ADragBelowTheThresholdIsAClick) {
    DragScene s;
    // The drag does not start at once but waits until the mouse has moved far enough, here 5
    // pixels.
    DragManager::BeginDrag(s.source, false, 5);
    const TPoint start = TMouse::CursorPos();
    // A step of 3 pixels each way stays under the threshold, so there is no drag object yet, and
    // the drop below ends things with neither a start nor an end message to the source.
    DragManager::MoveTo(Point(start.X + 3, start.Y - 3));
    EXPECT_EQ(DragManager::DragObject(), nullptr);
    DragManager::Drop(Point(start.X + 3, start.Y));
    EXPECT_FALSE(DragManager::Dragging());
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.source->ends, 0);
}

TEST(Drag, TheButtonUpOfADragBelowTheThresholdReachesTheWindowAsAClick) {
    DragScene s;
    int ups = 0;
    // The button is released at y 120, below the boxes, which end at y 90, so the form itself
    // receives the click.
    s.form->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    DragManager::BeginDrag(s.source, false, 50);
    ::PostMessageW(s.form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(150, 120));
    EXPECT_TRUE(wintest::PumpUntil([&] { return ups == 1; }));
    EXPECT_FALSE(DragManager::Dragging());
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.source->ends, 0);
}

TEST(Drag, FollowsTheMouseThroughTheMessageLoop) {
    DragScene s;
    DragManager::BeginDrag(s.source, false, 2);
    // The points posted below lie in the middle of the taker: 110 + 40 across and 10 + 40 down.
    // The release there must become a drop on it.
    const HWND w = s.form->Handle();
    ::PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 50));
    ::PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(151, 50));
    ::PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(151, 50));
    EXPECT_TRUE(wintest::PumpUntil([] { return !DragManager::Dragging(); }));
    EXPECT_EQ(s.source->ended.Target, s.taker);
    EXPECT_EQ(s.log.back(), "source end");
}

TEST(Drag, TargetsSkipDisabledControlsUnlessAllowed) {
    DragScene s;
    s.refuser->SetEnabled(false);
    // With disabled controls left out, the search falls through the refuser to the form behind it.
    EXPECT_EQ(DragManager::FindDragTarget(s.Over(s.refuser), false), s.form.get());
    EXPECT_EQ(DragManager::FindDragTarget(s.Over(s.refuser), true), s.refuser);
    EXPECT_EQ(DragManager::FindDragTarget(s.Over(s.taker), false), s.taker);
}

TEST(Drag, ASourceFreedWhileDraggingCancelsTheDrag) {
    DragScene s;
    DragManager::BeginDrag(s.source);
    DragManager::MoveTo(s.Over(s.taker));
    // From here on s.source dangles and must not be used. The taker, entered just before, hears a
    // cancel, and the later move over the refuser adds no enter to the log.
    FreeComponent(s.source);
    DragManager::MoveTo(s.Over(s.refuser));
    EXPECT_FALSE(DragManager::Dragging());
    EXPECT_EQ(s.log.back(), "taker cancel");
}

TEST(Drag, TheDragImageHidesAndShowsInPairs) {
    RecordingDragObject object;
    object.HideDragImage();
    object.HideDragImage();
    object.ShowDragImage();
    // Hides are counted: after two of them a single Show is not enough, and the image returns only
    // with the second.
    EXPECT_FALSE(object.DragImageVisible());
    object.ShowDragImage();
    EXPECT_TRUE(object.DragImageVisible());
    object.ShowDragImage(); // an extra Show is ignored
    // If the extra Show above had been counted, this one Hide would leave the image visible.
    object.HideDragImage();
    EXPECT_FALSE(object.DragImageVisible());
}
