// The skinned controls' part of the handler table (tests/support/gui/HandlerTable.h):
// the skin data the raiser is skinned by, loaded from one of the program's
// skins, and what the family's actions do with it. Releasing the skinning
// component releases that skin data; changing the skin loads the program's
// other skin into it; changing the language hands it the program's texts of
// the other language, as the main window's language switch does; deleting
// what the raiser refers to deletes the image list or popup menu the row gave
// it, or else the skin data itself.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/gui/extctrls/TSplitter.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/support/gui/HandlerTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace skintest {

using handlertable::HandlerGesture;
using handlertable::HandlerHook;
using handlertable::HandlerMaker;
using handlertable::HandlerRow;
using handlertable::HandlerStage;

// The program skin the stage starts in (the dialogs' controls) and the one a
// change of skin loads (the form's).
inline constexpr int kStageSkin = 3;
inline constexpr int kOtherStageSkin = 2;

// The stored packages, read once: each cell loads its own skin data from them.
inline skincore::TbsCompressedStoredSkin& StoredProgramSkin(int index) {
    // Never destroyed, as the program's skins of the test support are not.
    static auto* stored = new std::unique_ptr<skincore::TbsCompressedStoredSkin>[skincore::kProgramSkinCount];
    std::unique_ptr<skincore::TbsCompressedStoredSkin>& package = stored[index];
    if (!package) {
        package = std::make_unique<skincore::TbsCompressedStoredSkin>();
        EXPECT_TRUE(skincore::LoadProgramSkinResource(index, *package)) << "no program skin " << index;
    }
    return *package;
}

inline skincore::TbsResourceStrData& ProgramTexts(skincore::ProgramUiLanguage language) {
    static auto* english = [] {
        auto* strings = new skincore::TbsResourceStrData();
        strings->SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::English));
        return strings;
    }();
    static auto* polish = [] {
        auto* strings = new skincore::TbsResourceStrData();
        strings->SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
        return strings;
    }();
    return language == skincore::ProgramUiLanguage::Polish ? *polish : *english;
}

// What the current cell's rows reach: its skin data and what else the raiser
// refers to. One cell runs at a time.
struct SkinStageParts {
    skincore::TbsSkinData* skin = nullptr;
    // Deletes the object the row's raiser refers to; empty when the row gave
    // it none, and then the skin data is the one deleted.
    std::function<void()> deleteReferred;
};

inline SkinStageParts& StageParts() {
    static SkinStageParts parts;
    return parts;
}

// The skin data of the cell, for the rows' makers.
inline skincore::TbsSkinData* StageSkin() {
    return StageParts().skin;
}

// The row's raiser refers to object (an image list, a popup menu): the
// family's delete of what the raiser refers to deletes it.
template <class Object>
void ReferTo(HandlerStage& stage, Object* object) {
    auto alive = std::make_shared<bool>(true);
    StageParts().deleteReferred = [object, alive] {
        *alive = false;
        delete object;
    };
    stage.cleanUps.push_back([object, alive] {
        if (*alive) delete object;
    });
}

inline skincore::TbsSkinData* LoadStageSkin() {
    auto* skin = new skincore::TbsSkinData();
    skin->SetResourceStrData(&ProgramTexts(skincore::ProgramUiLanguage::English));
    skin->LoadCompressedStoredSkin(&StoredProgramSkin(kStageSkin));
    return skin;
}

// Whether the action frees, deletes or changes the skin data.
inline bool TouchesSkin(handlertable::HandlerAction action) {
    using handlertable::HandlerAction;
    return action == HandlerAction::ReleaseSkinning || action == HandlerAction::DeleteReferred ||
           action == HandlerAction::ChangeSkin || action == HandlerAction::ChangeLanguage;
}

// The family's StageSetter: a skin data of its own for a cell whose action
// touches it, freed at the cell's end unless a handler freed it; one loaded
// once and kept for the others, which leave it as it was.
inline void SetUpSkinStage(HandlerStage& stage, bool ownSkin) {
    SkinStageParts& parts = StageParts();
    parts = {};
    static skincore::TbsSkinData* const kept = LoadStageSkin();
    skincore::TbsSkinData* skin = ownSkin ? LoadStageSkin() : kept;
    parts.skin = skin;
    auto skinAlive = std::make_shared<cl::Survival>(std::initializer_list<const cl::TComponent*>{skin});
    stage.releaseSkinning = [skin] { skin->Release(); };
    stage.deleteReferred = [skin] {
        if (StageParts().deleteReferred)
            StageParts().deleteReferred();
        else
            delete skin;
    };
    stage.changeSkin = [skin] { skin->LoadCompressedStoredSkin(&StoredProgramSkin(kOtherStageSkin)); };
    stage.changeLanguage = [skin] {
        skincore::TbsResourceStrData& polish = ProgramTexts(skincore::ProgramUiLanguage::Polish);
        skin->SetResourceStrData(
            skin->ResourceStrData() == &polish ? &ProgramTexts(skincore::ProgramUiLanguage::English) : &polish);
    };
    stage.cleanUps.push_back([skin, skinAlive, ownSkin] {
        // A release of the skin asked for in the cell has run by now.
        cl::ReleaseQueue::Drain();
        if (ownSkin && *skinAlive) delete skin;
        StageParts() = {};
    });
}

// The sizes a row's frees release besides its own: the skin data.
inline std::vector<std::size_t> WithSkinSize(std::vector<std::size_t> sizes) {
    sizes.push_back(sizeof(skincore::TbsSkinData));
    return sizes;
}

// Every action of the table, and the caller's error alone.
inline std::vector<handlertable::HandlerAction> EveryAction() {
    return {std::begin(handlertable::kEveryAction), std::end(handlertable::kEveryAction)};
}

inline std::vector<handlertable::HandlerAction> NamedDelete() {
    return {handlertable::HandlerAction::DeleteRaiser};
}

// The caller's error on some rows of a table: those whose events the library
// keeps safe from the raiser's outright delete.
template <std::size_t N>
auto NamedCases(const HandlerRow (&rows)[N], std::initializer_list<std::string_view> events) {
    std::vector<const HandlerRow*> picked;
    for (const HandlerRow& row : rows)
        for (const std::string_view event : events)
            if (row.event == event) picked.push_back(&row);
    return ::testing::Combine(::testing::ValuesIn(picked),
                              ::testing::Values(handlertable::HandlerAction::DeleteRaiser));
}

// A paint waits for some window of the thread.
inline bool PaintsPending() {
    return (HIWORD(::GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0;
}

// A row whose event is a paint: the maker's input, played as the harness
// plays it, and then the paints that input asked for (and whatever it set
// going that paints on its own, busy: a fade), so that once the row's input
// returns the event has come and no paint of it is still to come. The screen
// points are taken before the first play: a replay plays them again.
inline HandlerMaker ThenPaints(HandlerMaker make, std::function<bool(cl::TComponent& raiser)> busy = {}) {
    return [make = std::move(make), busy = std::move(busy)](HandlerStage& stage, HandlerGesture& gesture) {
        cl::TComponent* raiser = make(stage, gesture);
        struct Played {
            HandlerGesture Input;
            std::optional<std::pair<cl::TPoint, cl::TPoint>> At;
        };
        auto played = std::make_shared<Played>();
        played->Input = gesture;
        gesture = {};
        gesture.What = HandlerGesture::Play;
        gesture.Raise = [&stage, played, raiser, alive = cl::Survival{raiser}, busy] {
            const bool replay = played->At.has_value();
            if (!replay) {
                const HandlerGesture& input = played->Input;
                cl::TControl* target = input.Target != nullptr ? input.Target : dynamic_cast<cl::TControl*>(raiser);
                played->At = {target->ClientToScreen(input.From), target->ClientToScreen(input.To)};
            }
            handlertable::PlayGesture(stage, played->Input, played->At->first, played->At->second, nullptr, replay);
            EXPECT_TRUE(wintest::PumpUntil([&] { return !PaintsPending() && !(busy && alive && busy(*raiser)); },
                                           handlertable::kHandlerDeadlineMs))
                << "the paints never ended";
        };
        return raiser;
    };
}

// The control aligned to the left edge of the stage's container with a
// splitter beside it, which the user drags 40 pixels to the right: the drag
// resizes the control. The splitter stands elsewhere once dragged, so that
// the drag played again does not reach it: a row of it is not repeatable.
inline void BesideASplitter(cl::TControl& control, HandlerStage& stage, HandlerGesture& gesture) {
    control.SetBounds(0, 0, 80, 100);
    control.SetAlign(cl::alLeft);
    auto* splitter = new cl::TSplitter(stage.container);
    splitter->SetParent(stage.container);
    splitter->SetLeft(120);
    splitter->SetWidth(6);
    splitter->SetAlign(cl::alLeft);
    gesture.What = HandlerGesture::Drag;
    gesture.Target = splitter;
    gesture.From = {3, 60};
    gesture.To = {43, 60};
}

// Every action but those named: a row whose event rightly comes again after
// them (a paint of a control disabled or moved) leaves them out.
inline std::vector<handlertable::HandlerAction>
EveryActionBut(std::initializer_list<handlertable::HandlerAction> left) {
    std::vector<handlertable::HandlerAction> actions = EveryAction();
    std::erase_if(actions, [left](handlertable::HandlerAction action) {
        return std::find(left.begin(), left.end(), action) != left.end();
    });
    return actions;
}

// The actions of a row whose event is a paint: a control the handler
// disabled is painted again in its disabled look, as it must be, so the
// event comes again and Disable is left out.
inline std::vector<handlertable::HandlerAction> EveryActionButDisable() {
    return EveryActionBut({handlertable::HandlerAction::Disable});
}

// Every table of the family: the row with the action, on the skinned stage.
class SkinHandlerTable : public handlertable::HandlerTable {
protected:
    void Play(const std::function<void(HandlerStage&)>& ownCheck = {}) {
        const auto [row, action] = GetParam();
        const bool ownSkin = TouchesSkin(action);
        handlertable::PlayHandlerRow(
            *row, action, [ownSkin](HandlerStage& stage) { SetUpSkinStage(stage, ownSkin); }, ownCheck);
    }
};

// Hang a handler on an event every control has.
template <class Control>
void HookClick(cl::TComponent& raiser, std::function<void()> fire) {
    dynamic_cast<Control&>(raiser).OnClick = [fire = std::move(fire)](cl::TObject*) { fire(); };
}

template <class Control>
void HookDblClick(cl::TComponent& raiser, std::function<void()> fire) {
    dynamic_cast<Control&>(raiser).OnDblClick = [fire = std::move(fire)](cl::TObject*) { fire(); };
}

template <class Control>
void HookMouseDown(cl::TComponent& raiser, std::function<void()> fire) {
    dynamic_cast<Control&>(raiser).OnMouseDown = [fire = std::move(fire)](cl::TObject*, cl::TMouseButton,
                                                                          cl::TShiftState, int, int) { fire(); };
}

template <class Control>
void HookMouseUp(cl::TComponent& raiser, std::function<void()> fire) {
    dynamic_cast<Control&>(raiser).OnMouseUp = [fire = std::move(fire)](cl::TObject*, cl::TMouseButton, cl::TShiftState,
                                                                        int, int) { fire(); };
}

// Hang a handler on an event of the control's own, whatever it passes.
template <class Control, class Event>
HandlerHook HookEvent(Event Control::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        dynamic_cast<Control&>(raiser).*event = [fire = std::move(fire)](auto&&...) { fire(); };
    };
}

} // namespace skintest
