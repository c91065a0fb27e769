// The image a linked action gives the push button and the speed button: the
// action list's images and the action's image index, taken when the button
// has no glyph of its own and the index names an image of the list.
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"

#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/actions/TActionList.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace skincontrols;

struct Shown {
    cl::TCustomImageList* images = nullptr;
    int index = -1;
    int ownIndex = -1; // the button's before it was linked
};

template <class Button>
Shown LinkAndLook(cl::TCustomForm& form, cl::TBasicAction& action, bool withGlyph, int changedIndex) {
    auto* button = new Button(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 90, 30);
    if (withGlyph) {
        cl::TBitmap glyph(16, 16);
        button->SetGlyph(glyph);
    }
    const int ownIndex = button->ImageIndex();
    button->SetAction(&action);
    if (changedIndex != -2) static_cast<cl::TCustomAction&>(action).SetImageIndex(changedIndex);
    return {button->ImageList(), button->ImageIndex(), ownIndex};
}

} // namespace

TEST(ButtonActionImageTest, ALinkedActionGivesItsImageToAButtonWithoutAGlyph) {
    struct Case {
        const char* name;
        int actionIndex;
        bool withGlyph;
        int changedIndex; // the action's index set after linking; -2 for no change
        bool takes;
        int index; // taken: the action's; else unused, the button keeps its own
    };
    const Case cases[] = {
        {"an image of the list", 1, false, -2, true, 1},
        {"the action's index changed later", 0, false, 2, true, 2},
        {"an index past the list", 3, false, -2, false, 0},
        {"no image", -1, false, -2, false, 0},
        {"a button with a glyph of its own", 1, true, -2, false, 0},
    };
    const std::unique_ptr<cl::TImageList> images = wintest::FlatImageList({cl::clRed, cl::clLime, cl::clBlue});
    for (const bool speed : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(speed ? "speed button, " : "button, ") + c.name);
            wintest::FormPtr form{wintest::MakeShownForm(200, 80)};
            auto* list = new cl::TActionList(form.get());
            list->SetImages(images.get());
            auto* action = new cl::TAction(form.get());
            action->SetActionList(list);
            action->SetImageIndex(c.actionIndex);
            const Shown shown = speed ? LinkAndLook<TbsSkinSpeedButton>(*form, *action, c.withGlyph, c.changedIndex)
                                      : LinkAndLook<TbsSkinButton>(*form, *action, c.withGlyph, c.changedIndex);
            EXPECT_EQ(shown.images, c.takes ? images.get() : nullptr);
            EXPECT_EQ(shown.index, c.takes ? c.index : shown.ownIndex);
        }
}
