// The skin core's events under every action a handler may take: an animation
// item's start, finish and change, raised by a play of its own, by a form's
// show or hide transition and by the animation editor's preview; a handler
// run in the freeze window's first paint; a skin's OnLoadData. Every play runs
// on a bounded engine, so that a wait which would never end fails its cell.
#include "tests/support/gui/HandlerTable.h"

#include "skin/core/animation/win/FreezeList.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animation/win/TseAnimationDesignerForm.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/animation/win/TseLockPopup.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/skin/core/support/BoundedEngineDriver.h"
#include "tests/support/gui/OnScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace handlertable;
using namespace skincore;

// Posted to the stage's other form: once it arrives, what was posted before
// it (a show's transition) has been handled.
constexpr UINT kTableSettled = WM_APP + 0x3A1;
// Handed on by the freeze window's first paint.
constexpr UINT kInFreezePump = WM_APP + 0x3A2;

// What the family adds to the stage; one cell at a time.
struct CoreStage {
    std::unique_ptr<skin_core_test::ScopedBoundedEngine> engine;
    cl::TForm* messenger = nullptr; // the stage's other form, which stays
    int settled = 0;
    // The stage form's transitions: the skinning component of its shows and hides.
    TseAnimationForm* animator = nullptr;
    cl::Survival animatorAlive;
    // The skin a change of skin or language goes to.
    TbsSkinData* skin = nullptr;
    cl::Survival skinAlive;
    TbsResourceStrData* polish = nullptr;
    // What the raiser refers to and a handler may delete outright.
    cl::TComponent* referred = nullptr;
    cl::Survival referredAlive;
};

CoreStage& Core() {
    static CoreStage stage;
    return stage;
}

void Settle() {
    const int before = Core().settled;
    ::PostMessageW(Core().messenger->Handle(), kTableSettled, 0, 0);
    EXPECT_TRUE(wintest::PumpUntil([before] { return Core().settled > before; }, kHandlerDeadlineMs));
}

void Refer(cl::TComponent* referred) {
    Core().referred = referred;
    Core().referredAlive = cl::Survival{referred};
}

void UseSkin(TbsSkinData* skin) {
    Core().skin = skin;
    Core().skinAlive = cl::Survival{skin};
}

void SetUpCoreStage(HandlerStage& stage) {
    Core().engine.reset();
    Core() = CoreStage{};
    CoreStage& core = Core();
    core.engine = std::make_unique<skin_core_test::ScopedBoundedEngine>();
    core.messenger = stage.otherForm;
    stage.otherForm->InstallWindowProcHook([](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != kTableSettled) return next(m);
        ++Core().settled;
    });
    core.animator = new TseAnimationForm(stage.form);
    core.animator->Loaded();
    core.animatorAlive = cl::Survival{core.animator};
    auto* skin = new TbsSkinData(stage.form);
    EXPECT_TRUE(LoadProgramSkin(0, *skin));
    UseSkin(skin);
    core.polish = new TbsResourceStrData(stage.form);
    core.polish->SetResStrings(ProgramUiStrings(ProgramUiLanguage::Polish));
    stage.releaseSkinning = [] {
        if (Core().animatorAlive) Core().animator->Release();
    };
    stage.deleteReferred = [] {
        if (Core().referred != nullptr && Core().referredAlive) cl::FreeComponent(Core().referred);
    };
    stage.changeSkin = [] {
        if (Core().skinAlive) LoadProgramSkin(1, *Core().skin);
    };
    stage.changeLanguage = [] {
        if (Core().skinAlive) Core().skin->SetResourceStrData(Core().polish);
    };
    stage.cleanUps.push_back([] {
        EXPECT_FALSE(Core().engine->Expired()) << "a play never ended";
        Core().engine.reset();
    });
}

// What every cell must leave: no freeze window and no play.
void NothingLeftPlaying(HandlerStage&) {
    EXPECT_EQ(FrozenControlCount(), 0) << "a freeze window stayed";
    EXPECT_FALSE(AnySlotActive());
}

TseAnimation* MakeItem(cl::TComponent* owner) {
    auto* item = new TseAnimation(owner);
    item->SetEffect(u"[ FADE ] - Fade");
    item->SetTime(240);
    return item;
}

// A control of the container to freeze; the object the item refers to.
wintest::ColorPanel* MakeFrozen(HandlerStage& stage) {
    auto* frozen = new wintest::ColorPanel(stage.container, cl::clBlue);
    frozen->SetParent(stage.container);
    frozen->SetBounds(20, 20, 120, 80);
    Refer(frozen);
    return frozen;
}

// An item that freezes a control, lets it change and plays to its new look,
// then lets go of it, as a caller of Execute does.
cl::TComponent* MakePlayingItem(HandlerStage& stage, HandlerGesture& gesture) {
    TseAnimation* item = MakeItem(stage.container);
    wintest::ColorPanel* frozen = MakeFrozen(stage);
    gesture.What = HandlerGesture::Call;
    gesture.Raise = [item, frozen, alive = cl::Survival{item}, frozenAlive = cl::Survival{frozen}] {
        if (!frozenAlive) return;
        item->FreezeControl(frozen, cl::TRect{0, 0, 120, 80});
        if (!alive) return;
        if (frozenAlive) frozen->fill = cl::clYellow;
        item->Execute();
        if (alive) item->Restore();
    };
    return item;
}

cl::TComponent* MakeRenamedItem(HandlerStage& stage, HandlerGesture& gesture) {
    TseAnimation* item = MakeItem(stage.container);
    Refer(MakeFrozen(stage));
    gesture.What = HandlerGesture::Call;
    gesture.Raise = [item, alive = cl::Survival{item}] {
        if (alive) item->SetName(u"Renamed");
    };
    return item;
}

// The handler runs in the freeze window's first paint, as a message the paint
// hands on: the raiser is the freezing item.
cl::TComponent* MakeFreezingItem(HandlerStage& stage, HandlerGesture& gesture) {
    TseAnimation* item = MakeItem(stage.container);
    wintest::ColorPanel* frozen = MakeFrozen(stage);
    gesture.What = HandlerGesture::Call;
    gesture.Raise = [item, frozen, alive = cl::Survival{item}, frozenAlive = cl::Survival{frozen}] {
        ::PostMessageW(Core().messenger->Handle(), kInFreezePump, 0, 0);
        item->FreezeControl(frozen, cl::TRect{0, 0, 120, 80});
        if (alive) item->Restore();
    };
    return item;
}

void HookFreezePump(cl::TComponent&, std::function<void()> fire) {
    Core().messenger->InstallWindowProcHook([fire](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != kInFreezePump) return next(m);
        fire();
    });
}

// The stage form, hidden, shown again with the item as its show transition;
// the form's hide transition is the other object the handler may delete.
cl::TComponent* MakeShowItem(HandlerStage& stage, HandlerGesture& gesture) {
    TseAnimation* item = MakeItem(stage.container);
    TseAnimation* other = MakeItem(stage.container);
    Refer(other);
    Core().animator->SetShowAnimation(item);
    Core().animator->SetHideAnimation(other);
    stage.form->Hide();
    gesture.What = HandlerGesture::Call;
    gesture.Raise = [form = stage.form] {
        form->Show();
        Settle();
    };
    return item;
}

// The stage form hidden with the item as its hide transition, then shown
// again for the checks with the other item, which the handler may delete, as
// its show transition.
cl::TComponent* MakeHideItem(HandlerStage& stage, HandlerGesture& gesture) {
    TseAnimation* item = MakeItem(stage.container);
    TseAnimation* other = MakeItem(stage.container);
    Refer(other);
    Core().animator->SetHideAnimation(item);
    Core().animator->SetShowAnimation(other);
    gesture.What = HandlerGesture::Call;
    gesture.Raise = [form = stage.form, formAlive = cl::Survival{stage.form}] {
        form->Hide();
        if (formAlive) form->Show();
        Settle();
    };
    return item;
}

// The animation editor's preview, played by a click on its button.
cl::TComponent* MakePreviewedItem(HandlerStage& stage, HandlerGesture& gesture) {
    TseAnimation* item = MakeItem(stage.container);
    auto* designer = new TseAnimationDesignerForm(nullptr);
    const cl::Survival designerAlive{designer};
    stage.cleanUps.push_back([designer, designerAlive] {
        if (designerAlive) cl::FreeComponent(designer);
    });
    designer->SetAnimationItem(item);
    designer->SetCaption(u"Animation editor");
    designer->FillEffectList();
    designer->LoadSettings();
    designer->SetBounds(830, 20, 400, 350);
    designer->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(designer->Handle()));
    // Not the editor: its button's click, under way, works on it. Another
    // object: the stage's skin.
    Refer(Core().skin);
    gesture.What = HandlerGesture::Click;
    gesture.Target = &designer->PreviewButton();
    gesture.From = {37, 12};
    return item;
}

// The skin loads a stored skin it refers to.
cl::TComponent* MakeLoadingSkin(HandlerStage& stage, HandlerGesture& gesture) {
    auto* skin = new TbsSkinData(stage.container);
    auto* stored = new TbsCompressedStoredSkin(stage.container);
    EXPECT_TRUE(LoadProgramSkinResource(2, *stored));
    Refer(stored);
    // A change of skin or language in its OnLoadData goes to the skin loading.
    UseSkin(skin);
    gesture.What = HandlerGesture::Call;
    gesture.Raise = [skin, stored, alive = cl::Survival{skin}, storedAlive = cl::Survival{stored}] {
        if (alive && storedAlive) skin->SetCompressedStoredSkin(stored);
    };
    return skin;
}

void HookStart(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<TseAnimation&>(raiser).SetOnStart([fire](cl::TObject*) { fire(); });
}

void HookFinish(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<TseAnimation&>(raiser).SetOnFinish([fire](cl::TObject*) { fire(); });
}

void HookInternalChange(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<TseAnimation&>(raiser).SetOnInternalChange([fire](cl::TObject*) { fire(); });
}

void HookLoadData(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<TbsSkinData&>(raiser).OnLoadData = [fire](cl::TObject*) { fire(); };
}

const std::vector<std::size_t> kItemSizes{sizeof(TseAnimation), sizeof(TseLockControl), sizeof(TseLockPopup),
                                          sizeof(TseAnimationForm), sizeof(wintest::ColorPanel)};

// The raiser of every row but the skin's is no control: hiding or disabling
// it changes nothing, and the same input raises the event again.
const HandlerRow kCoreRows[] = {
    {"Animation.OnStart", MakePlayingItem, HookStart, kItemSizes, 1, false},
    {"Animation.OnFinish", MakePlayingItem, HookFinish, kItemSizes, 1, false},
    {"Animation.OnInternalChange", MakeRenamedItem, HookInternalChange, kItemSizes, 1, false},
    {"FreezeWindow.FirstPaint", MakeFreezingItem, HookFreezePump, kItemSizes, 1, false},
    {"ShowTransition.OnStart", MakeShowItem, HookStart, kItemSizes, 1, false},
    {"ShowTransition.OnFinish", MakeShowItem, HookFinish, kItemSizes, 1, false},
    {"HideTransition.OnStart", MakeHideItem, HookStart, kItemSizes, 1, false},
    {"HideTransition.OnFinish", MakeHideItem, HookFinish, kItemSizes, 1, false},
    {"Preview.OnStart",
     MakePreviewedItem,
     HookStart,
     {sizeof(TseAnimation), sizeof(TseAnimationDesignerForm)},
     1,
     false},
    {"Preview.OnFinish",
     MakePreviewedItem,
     HookFinish,
     {sizeof(TseAnimation), sizeof(TseAnimationDesignerForm)},
     1,
     false},
    {"SkinData.OnLoadData",
     MakeLoadingSkin,
     HookLoadData,
     {sizeof(TbsSkinData), sizeof(TbsCompressedStoredSkin)},
     1,
     false},
};

// The rows whose raiser an outright delete inside the event leaves the
// library standing and is named: the events with code of the raiser's after
// them. The finish and the change are the last the raiser does, and a delete
// there is no one's error; the freeze window's paint is no event of the raiser's.
std::vector<const HandlerRow*> NamedRows() {
    std::vector<const HandlerRow*> rows;
    for (const HandlerRow& row : kCoreRows) {
        const std::string event = row.event;
        if (event.ends_with(".OnStart") || event == "SkinData.OnLoadData") rows.push_back(&row);
    }
    return rows;
}

TEST_P(HandlerTable, SkinCore) {
    PlayHandlerRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), SetUpCoreStage, NothingLeftPlaying);
}

INSTANTIATE_TEST_SUITE_P(SkinCore, HandlerTable,
                         HandlerCases(kCoreRows, {std::begin(kEveryAction), std::end(kEveryAction)}), HandlerCaseName);
// The caller's error, named.
INSTANTIATE_TEST_SUITE_P(SkinCoreNamed, HandlerTable,
                         ::testing::Combine(::testing::ValuesIn(NamedRows()),
                                            ::testing::Values(HandlerAction::DeleteRaiser)),
                         HandlerCaseName);

} // namespace
