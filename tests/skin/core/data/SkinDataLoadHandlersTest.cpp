// A handler that frees the skin, or the stored skin it loads, at each step of
// a load: OnLoadData and every form's handler of the change messages. The
// load goes no further than what is left, and freed memory is refilled so
// that a read of it shows (natively the sanitizer catches it).
#include "classlib/core/components/CallOut.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Zlib.h"
#include "classlib/text/StringList.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/core/data/SkinFixture.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace skincore;

namespace {

constexpr char16_t kLoadedIni[] =
    u"[VERSION]\r\nver=1\r\n[PICTURES]\r\nactivepicturescount=1\r\n0=x.bmp\r\n[FORMINFO]\r\nborderwidth=2\r\n"
    u"[SKINOBJECTS]\r\ncount=0\r\n[SKINCONTROLS]\r\ncount=1\r\n0=button:button\r\n[button]\r\nfontheight=9\r\n";

cl::astring LoadInt32(std::int32_t value) {
    cl::MemoryStream stream;
    stream.WriteInt32(value);
    return stream.Bytes();
}

// A package of one control, as a stored skin holds it.
cl::astring LoadedPackage() {
    cl::StringList lines;
    lines.SetText(kLoadedIni);
    cl::MemoryStream ini;
    lines.SaveToStream(ini);
    return LoadInt32(3) + "\x01\x01\x01" + LoadInt32(1) + skin_test::BmpBytes(3, 2, 0xFF0000FF) + ini.Bytes();
}

// Records like the plain messenger and lets a test act at one message.
class ActingMessenger : public skin_test::RecordingMessenger {
public:
    std::function<void(int message)> act;

    void Send(void* handle, int message, TbsSkinData* data) override {
        RecordingMessenger::Send(handle, message, data);
        if (act) act(message);
    }
};

enum class LoadStep { LoadData, BeforeChange, Change, AfterChange };
// SkinReleased: the skin released, which frees it once the handler's call
// has ended (this program runs no message loop to wait for).
enum class Freed { Skin, SkinReleased, StoredSkin };

struct LoadRow {
    const char* name;
    LoadStep step;
    Freed freed;
    std::vector<int> heard; // by the two forms, in turn
    bool emptyAfter; // for a skin that outlives the row
    // The skin deleted outright inside its own OnLoadData: the caller's error,
    // named, which the load still survives.
    bool named = false;
};

constexpr int kLoadBefore = WM_BEFORECHANGESKINDATA;
constexpr int kLoadChange = WM_CHANGESKINDATA;
constexpr int kLoadAfter = WM_AFTERCHANGESKINDATA;

const LoadRow kLoadRows[] = {
    {"OnLoadData frees the skin", LoadStep::LoadData, Freed::Skin, {kLoadBefore, kLoadBefore}, false, true},
    {"OnLoadData releases the skin", LoadStep::LoadData, Freed::SkinReleased, {kLoadBefore, kLoadBefore}, false},
    {"the first form frees the skin at the start", LoadStep::BeforeChange, Freed::Skin, {kLoadBefore}, false},
    {"the first form frees the skin at the change",
     LoadStep::Change,
     Freed::Skin,
     {kLoadBefore, kLoadBefore, kLoadChange},
     false},
    {"the first form frees the skin at the end",
     LoadStep::AfterChange,
     Freed::Skin,
     {kLoadBefore, kLoadBefore, kLoadChange, kLoadChange, kLoadAfter},
     false},
    {"OnLoadData frees the stored skin",
     LoadStep::LoadData,
     Freed::StoredSkin,
     {kLoadBefore, kLoadBefore, kLoadChange, kLoadChange, kLoadAfter, kLoadAfter},
     false},
    // Nothing is read from a stored skin gone: the change ends on no skin.
    {"the first form frees the stored skin at the start",
     LoadStep::BeforeChange,
     Freed::StoredSkin,
     {kLoadBefore, kLoadBefore, kLoadChange, kLoadChange, kLoadAfter, kLoadAfter},
     true},
    {"the first form frees the stored skin at the change",
     LoadStep::Change,
     Freed::StoredSkin,
     {kLoadBefore, kLoadBefore, kLoadChange, kLoadChange, kLoadAfter, kLoadAfter},
     false},
    {"the first form frees the stored skin at the end",
     LoadStep::AfterChange,
     Freed::StoredSkin,
     {kLoadBefore, kLoadBefore, kLoadChange, kLoadChange, kLoadAfter, kLoadAfter},
     false},
};

int LoadMessageOf(LoadStep step) {
    switch (step) {
    case LoadStep::BeforeChange:
        return kLoadBefore;
    case LoadStep::Change:
        return kLoadChange;
    case LoadStep::AfterChange:
        return kLoadAfter;
    default:
        return 0;
    }
}

TEST(SkinDataLoadHandlersTest, AHandlerFreeingTheSkinOrItsStoredSkinStopsTheLoadThere) {
    for (const LoadRow& row : kLoadRows) {
        SCOPED_TRACE(row.name);
        testing_support::FreedMemoryScrub scrub;
        ActingMessenger messenger;
        int first = 0;
        int second = 0;
        messenger.forms = {{&first, u"TForm1"}, {&second, u"TForm2"}};
        auto* skin = new TbsSkinData();
        skin->SetFormMessenger(&messenger);
        auto* stored = new TbsCompressedStoredSkin();
        stored->SetCompressedData(cl::DeflateLevel9(LoadedPackage()));
        const cl::Survival skinLife{skin};
        const cl::Survival storedLife{stored};
        testing_support::ExpectCallerErrors named;
        bool acted = false;
        const auto act = [&] {
            acted = true;
            if (row.freed == Freed::SkinReleased)
                skin->Release();
            else if (row.freed == Freed::Skin)
                cl::FreeComponent(skin);
            else
                cl::FreeComponent(stored);
            scrub.Scrub({sizeof(TbsSkinData), sizeof(TbsCompressedStoredSkin)});
        };
        if (row.step == LoadStep::LoadData)
            skin->OnLoadData = [&](cl::TObject*) { act(); };
        else
            messenger.act = [&, message = LoadMessageOf(row.step)](int sent) {
                // The first form's handler only, and only once.
                if (sent == message && !acted && messenger.sent.back().first == &first) act();
            };
        skin->LoadCompressedStoredSkin(stored);
        EXPECT_TRUE(acted);
        EXPECT_EQ(messenger.Messages(), row.heard);
        EXPECT_EQ(named.Count(), row.named ? 1 : 0);
        if (row.freed != Freed::StoredSkin) {
            EXPECT_FALSE(skinLife.Alive());
            cl::FreeComponent(stored);
            continue;
        }
        ASSERT_TRUE(skinLife.Alive());
        EXPECT_FALSE(storedLife.Alive());
        EXPECT_EQ(skin->Empty, row.emptyAfter);
        EXPECT_FALSE(skin->ChangeSkinDataProcess);
        cl::FreeComponent(skin);
    }
}

} // namespace
