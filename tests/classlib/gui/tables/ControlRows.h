// The pieces the class library's control tables share: a maker that places a
// control of any class on the stage, the gestures its events start from, a
// hook for any event member, and the stage's one referred object, a popup menu
// each raiser names and the DeleteReferred action deletes.
#pragma once

#include "tests/support/gui/HandlerTable.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace controlrows {

using namespace handlertable;

// What a handler may do on the class library's stage (no skin to change or
// release, no language to change: those cells skip).
inline const std::vector<HandlerAction> kControlActions{std::begin(kEveryAction), std::end(kEveryAction)};

// The named rows of a family: the caller's error (the raiser deleted outright)
// on the events whose roads the library keeps safe from it.
template <std::size_t N>
auto NamedCases(const HandlerRow (&rows)[N], std::initializer_list<const char*> events) {
    std::vector<const HandlerRow*> picked;
    for (const HandlerRow& row : rows)
        for (const char* event : events)
            if (std::string_view(row.event) == event) picked.push_back(&row);
    return ::testing::Combine(::testing::ValuesIn(picked), ::testing::Values(HandlerAction::DeleteRaiser));
}

// The popup menu of the stage being played (one at a time), or null once
// deleted.
inline cl::TPopupMenu*& ReferredPopup() {
    static cl::TPopupMenu* popup = nullptr;
    return popup;
}

// The class library's stage: no skin and no language to change; the raiser
// refers to a popup menu a handler may delete.
inline void SetUpStage(HandlerStage& stage) {
    auto* popup = new cl::TPopupMenu(stage.form);
    auto* item = new cl::TMenuItem(popup);
    item->SetCaption(u"Item");
    popup->Items().Add(item);
    ReferredPopup() = popup;
    stage.deleteReferred = [] { cl::FreeComponent(std::exchange(ReferredPopup(), nullptr)); };
    stage.cleanUps.push_back([] { ReferredPopup() = nullptr; });
}

// How a row's input reaches the raiser: set on the gesture once the raiser
// is placed (w and h are its size).
using GestureOf = std::function<void(HandlerGesture& gesture, int w, int h)>;

inline GestureOf ClickAt(int x, int y) {
    return [x, y](HandlerGesture& g, int, int) {
        g.What = HandlerGesture::Click;
        g.From = {x, y};
    };
}
inline const GestureOf kClick = [](HandlerGesture& g, int w, int h) {
    g.What = HandlerGesture::Click;
    g.From = {w / 2, h / 2};
};
inline const GestureOf kDoubleClick = [](HandlerGesture& g, int w, int h) {
    g.What = HandlerGesture::DoubleClick;
    g.From = {w / 2, h / 2};
};
// The pointer comes in from the container's room to the left of the raiser.
inline const GestureOf kMoveIn = [](HandlerGesture& g, int w, int h) {
    g.What = HandlerGesture::Move;
    g.From = {-8, h / 2};
    g.To = {w / 2, h / 2};
};
// The pointer goes out of the raiser into the container's room to its right.
inline const GestureOf kMoveOut = [](HandlerGesture& g, int w, int h) {
    g.What = HandlerGesture::Move;
    g.From = {w / 2, h / 2};
    g.To = {w + 12, h / 2};
};
inline const GestureOf kMoveOver = [](HandlerGesture& g, int w, int h) {
    g.What = HandlerGesture::Move;
    g.From = {w / 4, h / 2};
    g.To = {3 * w / 4, h / 2};
};
inline const GestureOf kWheel = [](HandlerGesture& g, int w, int h) {
    g.What = HandlerGesture::Wheel;
    g.From = {w / 2, h / 2};
};
inline GestureOf Key(WORD key) {
    return [key](HandlerGesture& g, int, int) {
        g.What = HandlerGesture::Keys;
        g.Key = key;
    };
}

// Places a Control on the stage's container at bounds, with the stage's popup
// menu, lets prepare set it up, and gives the row's gesture.
template <class Control>
HandlerMaker Place(cl::TRect bounds, GestureOf gesture,
                   std::function<void(Control&, HandlerStage&, HandlerGesture&)> prepare = {}) {
    return
        [bounds, gesture = std::move(gesture), prepare = std::move(prepare)](HandlerStage& stage, HandlerGesture& g) {
            auto* control = new Control(stage.container);
            control->SetParent(stage.container);
            control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
            control->SetPopupMenu(ReferredPopup());
            gesture(g, bounds.Width(), bounds.Height());
            if (prepare) prepare(*control, stage, g);
            return static_cast<cl::TComponent*>(control);
        };
}

// Sets the event member to call fire, whatever the event's parameters.
template <class Control, auto Member>
void HookOn(cl::TComponent& raiser, std::function<void()> fire) {
    (static_cast<Control&>(raiser).*Member) = [fire](auto&&...) { fire(); };
}

// For an event a repaint raises: only its first time counts, the one the
// gesture brought (moving or showing the raiser again paints it again).
template <class Control, auto Member>
void HookOnFirst(cl::TComponent& raiser, std::function<void()> fire) {
    (static_cast<Control&>(raiser).*Member) = [fire, done = std::make_shared<bool>(false)](auto&&...) {
        if (std::exchange(*done, true)) return;
        fire();
    };
}

} // namespace controlrows
