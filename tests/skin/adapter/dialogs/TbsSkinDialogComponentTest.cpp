// The two skins a skinned dialog component holds without owning them: a
// freed skin is forgotten in every role it had, also after the other role
// let go of it.
#include "skin/adapter/dialogs/TbsSkinDialogComponent.h"

#include "skin/core/data/TbsSkinData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using skinadapter::TbsSkinDialogComponent;
using skincore::TbsSkinData;

TEST(SkinDialogComponentTest, AFreedSkinIsForgottenInEveryRoleItHad) {
    struct Case {
        const char* name;
        bool oneSkin; // the frame's skin serves the controls too
        bool frameLetsGo; // the frame is given no skin before the skin goes
    };
    const Case cases[] = {
        {"a skin for each", false, false},
        {"one skin for both", true, false},
        {"one skin, the frame let go of it first", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinDialogComponent component;
        auto frame = std::make_unique<TbsSkinData>();
        auto controls = c.oneSkin ? nullptr : std::make_unique<TbsSkinData>();
        component.SetSkinData(frame.get());
        component.SetCtrlSkinData(c.oneSkin ? frame.get() : controls.get());
        if (c.frameLetsGo) component.SetSkinData(nullptr);
        frame.reset();
        EXPECT_EQ(component.SkinData(), nullptr);
        EXPECT_EQ(component.CtrlSkinData(), controls.get());
        controls.reset();
        EXPECT_EQ(component.CtrlSkinData(), nullptr);
    }
}

} // namespace
