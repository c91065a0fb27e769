// The check boxes' and radio buttons' click, by the mouse and by Space, with
// every action a handler may take (tests/support/gui/HandlerTable.h) on the
// skinned stage; the flat box's image list is what it refers to.
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/skin/controls/SkinHandlerStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace check_handler_table {

using handlertable::HandlerGesture;
using handlertable::HandlerRow;
using handlertable::HandlerStage;
using skincontrols::TbsSkinCheckRadioBox;

// FlatWithImage is a check box too: SetRadio gets true for Radio alone, and the flat look, the
// image list and image index 0 are set for FlatWithImage alone.
enum class BoxKind { Check, Radio, FlatWithImage };

// Builds nothing itself: it returns a maker that holds kind, input and key by value, so a table
// row can keep it and call it long after this function has returned. Each call makes a new box on
// that stage's container and fills in the gesture to play on it. From (12, 12) and To (90, 14)
// both fall within a 160 by 24 box, so a pointer moved between them does not leave it. The image
// list is made without an owner and handed to the stage through ReferTo before the box refers to
// it.
handlertable::HandlerMaker MakeBox(BoxKind kind, HandlerGesture::Kind input, WORD key = VK_SPACE) {
    return [kind, input, key](HandlerStage& stage, HandlerGesture& gesture) {
        auto* box = new TbsSkinCheckRadioBox(stage.container);
        box->SetParent(stage.container);
        box->SetBounds(10, 10, 160, 24);
        box->SetCaption(u"Remember me");
        box->SetRadio(kind == BoxKind::Radio);
        box->SetSkinData(skintest::StageSkin());
        if (kind == BoxKind::FlatWithImage) {
            auto* images = new cl::TImageList(nullptr, 16, 16);
            skintest::ReferTo(stage, images);
            cl::TBitmap bitmap(16, 16);
            bitmap.Canvas().Brush().SetColor(cl::clBlue);
            bitmap.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
            images->Add(bitmap, nullptr);
            box->SetFlat(true);
            box->SetImages(images);
            box->SetImageIndex(0);
        }
        gesture.What = input;
        gesture.From = {12, 12};
        gesture.To = {90, 14};
        gesture.Key = key;
        return box;
    };
}

// The cast is to a reference, so a row that pairs this hook with another kind of component throws
// std::bad_cast instead of writing to a wrong object.
void HookBoxClick(cl::TComponent& raiser, std::function<void()> fire) {
    dynamic_cast<TbsSkinCheckRadioBox&>(raiser).OnClick = std::move(fire);
}

// Must stay above the tables: objects at namespace scope in one source file are initialised from
// top to bottom, and the rows read this vector while they are being built.
const std::vector<std::size_t> kBoxSizes = skintest::WithSkinSize({sizeof(TbsSkinCheckRadioBox)});

// A box deleted outright from the click of its key does not outlive it (the
// caller's error, which the library names): no named case.
const HandlerRow kBoxKeyRows[] = {
    {"check box OnClick by Space", MakeBox(BoxKind::Check, HandlerGesture::Keys), HookBoxClick, kBoxSizes},
};

// Events every control has, raised on the box: its focus by a click, its
// keys, the pointer over it.
using skintest::HookEvent;
// The key defaults to Space, so just the Tab and letter rows pass their own. The letter is given
// as 'R' because the virtual key code of a letter key is its capital. The OnKeyPress names are
// repeated as strings in the NamedKeyPress suite below; rename them in both places.
const HandlerRow kBoxControlRows[] = {
    {"check box OnEnter by a click", MakeBox(BoxKind::Check, HandlerGesture::Click),
     HookEvent(&TbsSkinCheckRadioBox::OnEnter), kBoxSizes},
    {"check box OnKeyDown by Space", MakeBox(BoxKind::Check, HandlerGesture::Keys),
     HookEvent(&TbsSkinCheckRadioBox::OnKeyDown), kBoxSizes},
    {"check box OnMouseMove", MakeBox(BoxKind::Check, HandlerGesture::Move),
     HookEvent(&TbsSkinCheckRadioBox::OnMouseMove), kBoxSizes},
    {"check box OnKeyUp by Space", MakeBox(BoxKind::Check, HandlerGesture::Keys),
     HookEvent(&TbsSkinCheckRadioBox::OnKeyUp), kBoxSizes},
    {"check box OnExit by Tab", MakeBox(BoxKind::Check, HandlerGesture::Keys, VK_TAB),
     HookEvent(&TbsSkinCheckRadioBox::OnExit), kBoxSizes},
    {"check box OnKeyPress by Space", MakeBox(BoxKind::Check, HandlerGesture::Keys),
     HookEvent(&TbsSkinCheckRadioBox::OnKeyPress), kBoxSizes},
    {"check box OnKeyPress by a typed letter", MakeBox(BoxKind::Check, HandlerGesture::Keys, 'R'),
     HookEvent(&TbsSkinCheckRadioBox::OnKeyPress), kBoxSizes},
};

// The image row lists its sizes itself, since its stage holds a TImageList besides the box. This
// table feeds two suites, EveryEventAndAction and Named, so a row added here runs in both.
const HandlerRow kBoxRows[] = {
    {"check box OnClick by a click", MakeBox(BoxKind::Check, HandlerGesture::Click), HookBoxClick, kBoxSizes},
    {"radio button OnClick by a click", MakeBox(BoxKind::Radio, HandlerGesture::Click), HookBoxClick, kBoxSizes},
    {"flat check box with an image OnClick by a click", MakeBox(BoxKind::FlatWithImage, HandlerGesture::Click),
     HookBoxClick, skintest::WithSkinSize({sizeof(TbsSkinCheckRadioBox), sizeof(cl::TImageList)})},
};

// Adds nothing to its base, but gives the suites below a fixture name of their own to attach to.
class CheckHandlerTable : public skintest::SkinHandlerTable {};

TEST_P(CheckHandlerTable, TheProgramGoesOnAndTheBoxStops) {
    Play();
}

// The prefix must differ from the others on this fixture, as Named below uses the same rows.
INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, CheckHandlerTable,
                         handlertable::HandlerCases(kBoxRows, skintest::EveryAction()), handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ControlEvents, CheckHandlerTable,
                         handlertable::HandlerCases(kBoxControlRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Keys, CheckHandlerTable, handlertable::HandlerCases(kBoxKeyRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
// The caller's error, named: the box outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, CheckHandlerTable, handlertable::HandlerCases(kBoxRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);
// Picks two of the seven control rows by their exact names; the other five get no named case.
INSTANTIATE_TEST_SUITE_P(NamedKeyPress, CheckHandlerTable,
                         skintest::NamedCases(kBoxControlRows, {"check box OnKeyPress by Space",
                                                                "check box OnKeyPress by a typed letter"}),
                         handlertable::HandlerCaseName);

} // namespace check_handler_table
