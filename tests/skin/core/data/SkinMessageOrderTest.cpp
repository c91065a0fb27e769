/*
 * Checks in which order skin messages go out to the open forms. The first test calls the ordering
 * function directly with made-up handles; the second lets the skin data send through a recording
 * messenger and expects the same rule. Without layered borders the owner goes first and the rest
 * follow in list order; with them the list order holds, and a frame picture reverses it.
 */
#include "skin/core/data/SkinFormMessenger.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/core/data/SkinFixture.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

// Only the addresses of these variables matter: they serve as four distinct window handles that
// are compared and never used as windows.
int a, b, owner, layer;
void* const A = &a;
void* const B = &b;
void* const Owner = &owner;
void* const Layer = &layer;

const std::vector<SkinMessageTarget> kForms = {
    {A, u"TMainForm"}, {Layer, u"TbsFormLayerWindow"}, {Owner, u"TOwnerForm"}, {B, u"TOtherForm"}};

TEST(SkinMessageOrder, EachFormOnceAndNeverALayerWindow) {
    struct Case {
        const char* name;
        void* owner;
        bool layeredBorders;
        bool layerFramePicture;
        std::vector<void*> expected;
    };
    const Case cases[] = {
        {"no layered borders", Owner, false, false, {Owner, A, B}},
        {"no layered borders, frame picture", Owner, false, true, {Owner, A, B}},
        {"layered borders, no frame picture", Owner, true, false, {A, Owner, B}},
        {"layered borders with frame picture", Owner, true, true, {B, Owner, A}},
        {"owner is no form", nullptr, false, false, {A, Owner, B}},
        {"owner is no form, layered", nullptr, true, true, {B, Owner, A}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkinMessageOrder(c.owner, kForms, c.layeredBorders, c.layerFramePicture), c.expected) << c.name;
}

TEST(SkinMessageOrder, TheSkinDataSendsInThatOrder) {
    skin_test::RecordingMessenger messenger;
    messenger.owner = Owner;
    messenger.forms = kForms;
    TbsSkinData skin;
    skin.SetFormMessenger(&messenger);
    // Index 0 already counts as a frame picture. Layered borders are not set here, so the reversed
    // order expected below also relies on their being on by default.
    skin.LayerFrame->PictureIndex = 0;
    skin.SendSkinDataMessage(WM_CHANGESKINDATA);
    const std::vector<std::pair<void*, int>> expected = {
        {B, WM_CHANGESKINDATA}, {Owner, WM_CHANGESKINDATA}, {A, WM_CHANGESKINDATA}};
    EXPECT_EQ(messenger.sent, expected);
}

} // namespace
