// The handler table's stage where the form itself raises: a top-level form
// (skinned or plain) owned by a component of its own, lying over the program's
// other form, and another form to move it into. The table's actions and
// checks are the harness's (tests/support/gui/HandlerTable.h); this stage
// only places the form and says how to bring it back for the check that it
// still answers.
#pragma once

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/gui/HandlerTable.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <memory>

namespace formstage {

using handlertable::HandlerAction;
using handlertable::HandlerGesture;
using handlertable::HandlerRow;
using handlertable::HandlerStage;

// Where the stage's form lies, clear of the other form and over the keeper's probe.
inline constexpr cl::TRect kFormBounds{120, 70, 480, 350};
inline constexpr cl::TRect kProbeBounds{250, 170, 310, 200}; // in the form's client

// The skin of the skinned stage: the synthetic form frame and its caption
// buttons (close, maximize, minimize).
inline std::unique_ptr<skincore::TbsSkinData> FormStageSkin() {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin, true, false);
    return skin;
}

// The skinning component of the stage's form, or null on a plain stage.
inline skinforms::TbsBusinessSkinForm* SkinOf(const HandlerStage& stage) {
    return skinforms::GetSkinFormComponent(stage.form);
}

// The centre of the k-th caption button from the right end of the row
// (0: close, 1: maximize or restore, 2: minimize), in the form's client
// coordinates, as the row's gesture takes them.
inline cl::TPoint CaptionButtonAt(cl::TCustomForm& form, int k) {
    RECT r{};
    ::GetWindowRect(form.Handle(), &r);
    const int right = (r.right - r.left) - testing_support::kFormBorder -
                      k * (testing_support::kCaptionButtonWidth + testing_support::kButtonsGap);
    const cl::TPoint screen{r.left + right - testing_support::kCaptionButtonWidth / 2,
                            r.top + testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
    return form.ScreenToClient(screen);
}

// Makes the form the active window.
inline bool Activate(cl::TCustomForm& form) {
    ::SetForegroundWindow(form.Handle());
    return wintest::PumpUntil([&] { return form.Active(); }, handlertable::kHandlerDeadlineMs);
}

// Plays the row with the action on a new stage; skinned gives the form a
// skinning component on the synthetic skin. ownCheck runs after the
// harness's checks of the action, while the form is as the handler left it.
inline void PlayFormRow(const HandlerRow& row, HandlerAction action, bool skinned,
                        const std::function<void(HandlerStage&)>& ownCheck = {}) {
    using handlertable::StageTakes;
    handlertable::HandlerKeeper keeper;
    HandlerStage stage;
    // The form's owner: a component of its own, so that releasing the owner
    // takes the form with it and nothing else.
    auto* owner = new cl::TComponent(nullptr);
    const cl::Survival ownerAlive{owner};
    auto* form = new cl::TForm(owner);
    form->SetBounds(kFormBounds.Left, kFormBounds.Top, kFormBounds.Width(), kFormBounds.Height());
    form->SetCaption(u"Raiser");
    form->SetColor(cl::clWhite);
    stage.form = form;
    stage.container = nullptr;
    const wintest::FormPtr otherForm = handlertable::PlaceOtherForm(stage, 560);
    stage.probe = handlertable::PlaceProbe(*form, kProbeBounds, stage.probeClicks);

    std::shared_ptr<std::unique_ptr<skincore::TbsSkinData>> skin;
    auto otherSkin = std::make_shared<std::unique_ptr<skincore::TbsSkinData>>();
    auto language = std::make_shared<std::unique_ptr<skincore::TbsResourceStrData>>();
    if (skinned) {
        skin = std::make_shared<std::unique_ptr<skincore::TbsSkinData>>(FormStageSkin());
        *otherSkin = FormStageSkin();
        auto* component = new skinforms::TbsBusinessSkinForm(form);
        component->SetSkinData(skin->get());
        // The component's going gives the form back its own frame and size.
        auto released = std::make_shared<bool>(false);
        stage.releaseSkinning = [&stage, released] {
            *released = true;
            if (auto* c = SkinOf(stage)) c->Release();
        };
        stage.settled = [&stage, released] { return !*released || SkinOf(stage) == nullptr; };
        // The skin the form's component refers to, deleted outright.
        stage.deleteReferred = [skin] { skin->reset(); };
        stage.changeSkin = [&stage, otherSkin] {
            if (auto* c = SkinOf(stage)) c->SetSkinData(otherSkin->get());
        };
        stage.changeLanguage = [skin, language] {
            if (*skin == nullptr) return;
            *language = std::make_unique<skincore::TbsResourceStrData>(nullptr);
            (*language)->SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
            (*skin)->SetResourceStrData(language->get());
        };
    }
    stage.bringBack = [&stage] {
        cl::TCustomForm& f = *stage.form;
        if (f.Parent() != nullptr) f.SetParent(nullptr);
        f.SetEnabled(true);
        if (auto* c = SkinOf(stage)) {
            c->SetRollUpState(false);
            c->SetWindowState(cl::wsNormal);
        }
        f.SetWindowState(cl::wsNormal);
        // A form its component minimized to a caption, the component gone.
        f.SetBounds(kFormBounds.Left, kFormBounds.Top, kFormBounds.Width(), kFormBounds.Height());
        f.Show();
        wintest::WaitUntilOnScreen(f.Handle());
        Activate(f);
    };
    // The form goes before the skins it was given; the owner, unless a
    // handler released it (and the form with it).
    stage.cleanUps.push_back([ownerAlive, owner, skin, otherSkin, language] {
        if (ownerAlive) cl::FreeComponent(owner);
        if (skin) skin->reset();
        otherSkin->reset();
        language->reset();
    });
    if (!StageTakes(stage, action)) {
        for (auto& cleanUp : stage.cleanUps) cleanUp();
        GTEST_SKIP() << "not an action of this stage";
    }
    form->Show();
    wintest::WaitUntilOnScreen(form->Handle());
    ASSERT_TRUE(Activate(*form));
    const cl::Survival formAlive{form};
    handlertable::PlayRowOnStage(row, action, stage, keeper, [&](HandlerStage& s) {
        if (formAlive && ownCheck) ownCheck(s);
    });
}

} // namespace formstage
