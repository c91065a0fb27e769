// The push button's and the speed button's OnPaint: the owner's word on the
// content of the face, in the default look and from the skin.
#include "skin/controls/buttons/ButtonPaintEvent.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/controls/PixelCount.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace skincontrols;
using testing_support::SkinPiece;
using testing_support::SkinState;

struct PaintCall {
    int calls = 0;
    cl::TRect rect;
    bool down = true;
    bool mouseIn = true;
};

// A button of the kind on the form, its OnPaint recording into call and
// answering drawDefault; the control to render.
template <class Button>
cl::TControl* MakeButton(cl::TCustomForm& form, skincore::TbsSkinData* skin, PaintCall& call, bool drawDefault) {
    auto* button = new Button(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 90, 30);
    button->SetCaption(u"MMMM");
    button->SetSkinData(skin);
    button->OnPaint = [&call, drawDefault](cl::TObject*, cl::TCanvas&, const cl::TRect& r, bool down, bool mouseIn,
                                           bool& paintDefault) {
        ++call.calls;
        call.rect = r;
        call.down = down;
        call.mouseIn = mouseIn;
        paintDefault = drawDefault;
    };
    return button;
}

} // namespace

// OnPaint fires at every paint, with the client rectangle of the face and the
// face's state; answering no draws no caption, answering yes leaves the
// caption to the button.
TEST(ButtonPaintEventTest, OnPaintSeesTheFaceAndMayKeepTheContentOut) {
    struct Case {
        const char* name;
        bool speed;
        bool skinned;
    };
    const Case cases[] = {
        {"button, default look", false, false},
        {"button, skinned", false, true},
        {"speed button, default look", true, false},
        {"speed button, skinned", true, true},
    };
    const std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    const int c = testing_support::kCorner;
    for (const Case& k : cases) {
        for (const bool drawDefault : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (drawDefault ? ", content drawn" : ", content kept out"));
            wintest::FormPtr form{wintest::MakeShownForm(200, 80)};
            PaintCall call;
            skincore::TbsSkinData* s = k.skinned ? skin.get() : nullptr;
            cl::TControl* button = k.speed ? MakeButton<TbsSkinSpeedButton>(*form, s, call, drawDefault)
                                           : MakeButton<TbsSkinButton>(*form, s, call, drawDefault);
            const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
            // The render erases, which paints a push button too, then paints.
            EXPECT_GE(call.calls, 1);
            const cl::TRect client = k.skinned ? cl::Rect(c, c, 90 - c, 30 - c) : cl::Rect(0, 0, 90, 30);
            EXPECT_EQ(call.rect, client);
            EXPECT_FALSE(call.down);
            EXPECT_FALSE(call.mouseIn);
            // The caption's ink: the face's own colour is everywhere else in
            // the middle of the face.
            const std::uint32_t face = k.skinned ? testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client)
                                                 : wintest::Rgb(cl::ColorToRGB(cl::clBtnFace));
            const cl::TRect middle = cl::Rect(20, 8, 70, 22);
            const int ink = middle.Width() * middle.Height() - skintest::CountIn(shot, middle, face);
            if (drawDefault)
                EXPECT_GT(ink, 0);
            else
                EXPECT_EQ(ink, 0);
        }
    }
}
