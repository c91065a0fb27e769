/*
 * Checks how the caption's object list is built from a skin's elements, and what it holds when
 * there is no skin. A skin is filled by hand in memory, Build turns it into caption objects, and
 * the result is flattened into one line of text, so a single comparison covers names, kinds, order
 * and count. Fields that the text leaves out, such as commands and rectangles, are then checked by
 * index. The same CaptionButtons goes through both builds and a final Clear, so the later checks
 * also show that nothing is left over from the earlier state.
 */
#include "skin/forms/form/caption/CaptionButtons.h"

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinButton.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinMainMenuBarButton.h"
#include "skin/core/objects/TbsDataSkinMainMenuItem.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using skinframe::CaptionObjectKind;

// Gives each object as its name and kind, separated by single spaces, for example "help(button)";
// an empty list gives an empty string. Names are narrowed character by character, which keeps them
// readable only while they are plain ASCII.
std::string Listed(const skinforms::CaptionButtons& buttons) {
    std::string text;
    for (const skinframe::CaptionObject& o : buttons.Objects()) {
        if (!text.empty()) text += ' ';
        text += std::string(o.IDName.begin(), o.IDName.end());
        // There is no default case: an object of a kind not named here would appear without a
        // suffix and so fail the comparison.
        switch (o.Kind) {
        case CaptionObjectKind::StdButton:
            text += "(std)";
            break;
        case CaptionObjectKind::Button:
            text += "(button)";
            break;
        case CaptionObjectKind::Caption:
            text += "(title)";
            break;
        case CaptionObjectKind::Animate:
            text += "(animate)";
            break;
        case CaptionObjectKind::User:
            text += "(user)";
            break;
        }
    }
    return text;
}

// Hands the element to the skin's list and returns a reference to it, so that the caller can still
// set fields which must be in place before Build.
template <class Element>
Element& AddElement(skincore::TbsSkinData& skin, const char16_t* name, cl::TRect rect) {
    auto element = std::make_unique<Element>(name);
    element->SkinRect = rect;
    // Taken before the move, which leaves the unique_ptr empty.
    Element& added = *element;
    skin.ObjectList.Add(std::move(element));
    return added;
}

} // namespace

// Each element of the skin's object list makes the object of its class, in
// the list's order and at the element's rectangle; the menus' elements make
// none, and the title takes the first caption element only.
TEST(CaptionButtonsTest, EachCaptionElementOfTheSkinMakesOneObjectOfItsKind) {
    skincore::TbsSkinData skin(nullptr);
    AddElement<skincore::TbsDataSkinStdButton>(skin, u"closebutton", cl::Rect(100, 4, 116, 18)).Command =
        skincore::cmClose;
    AddElement<skincore::TbsDataSkinMainMenuBarButton>(skin, u"barclose", cl::Rect(0, 0, 10, 10));
    AddElement<skincore::TbsDataSkinCaption>(skin, u"caption", cl::Rect(20, 2, 90, 22));
    AddElement<skincore::TbsDataSkinButton>(skin, u"help", cl::Rect(80, 4, 92, 16));
    AddElement<skincore::TbsDataSkinMenuItem>(skin, u"menuitem", cl::Rect(0, 0, 10, 10));
    AddElement<skincore::TbsDataSkinMainMenuItem>(skin, u"mainmenuitem", cl::Rect(0, 0, 10, 10));
    auto& animate = AddElement<skincore::TbsDataSkinAnimate>(skin, u"spinner", cl::Rect(60, 4, 72, 16));
    animate.Command = skincore::cmRollUp;
    animate.ButtonStyle = true;
    // Same rectangle as the first caption, so only the name tells which of the two was taken.
    AddElement<skincore::TbsDataSkinCaption>(skin, u"secondcaption", cl::Rect(20, 2, 90, 22));
    AddElement<skincore::TbsDataUserObject>(skin, u"logo", cl::Rect(30, 4, 46, 18));

    skinforms::CaptionButtons buttons;
    buttons.Build(&skin);
    EXPECT_EQ(Listed(buttons), "closebutton(std) caption(title) help(button) spinner(animate) logo(user)");
    // Indexes count the objects made, not the skin's elements: "spinner" is element 6 but object
    // 3, and "logo" is element 8 but object 4.
    const auto objects = buttons.Objects();
    EXPECT_EQ(objects[0].Command, skinframe::StdCommand::Close);
    // The help button was given no command of its own.
    EXPECT_EQ(objects[2].Command, skinframe::StdCommand::Default);
    EXPECT_EQ(objects[3].Command, skinframe::StdCommand::RollUp);
    EXPECT_TRUE(objects[3].ButtonStyle);
    EXPECT_EQ(objects[4].ObjectRect, cl::Rect(30, 4, 46, 18));
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(buttons.Title().Object(), nullptr);
    EXPECT_EQ(buttons.Title().Object()->IDName, u"caption");

    // Without a skin: the default look's six buttons, and no title.
    buttons.Build(nullptr);
    EXPECT_EQ(Listed(buttons), "closebutton(std) maxbutton(std) minbutton(std) rollupbutton(std) "
                               "sysmenubutton(std) traybutton(std)");
    EXPECT_EQ(buttons.Title().Object(), nullptr);
    buttons.Clear();
    EXPECT_TRUE(buttons.Empty());
}
