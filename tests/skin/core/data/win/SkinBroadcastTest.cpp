// The skin messages as real forms receive them: top-level forms of the
// screen's form list that record every skin message, a layered-border window
// among them, and the owner form of the skin data.
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/io/Zlib.h"
#include "classlib/text/StringList.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace skincore;

namespace {

// One skin message as a form got it, with the raw parameters kept so that tests can check the skin
// pointer sent along.
struct Received {
    std::string form;
    UINT message;
    WPARAM data;
    LPARAM lParam;

    bool operator==(const Received&) const = default;
};

std::vector<Received>& Log() {
    // One log serves all forms and all tests in the process, so a test must clear it before the
    // step it measures; the Forms constructor does so once its forms stand.
    static std::vector<Received> log;
    return log;
}

bool IsSkinMessage(UINT message) {
    return message == WM_BEFORECHANGESKINDATA || message == WM_CHANGESKINDATA || message == WM_AFTERCHANGESKINDATA ||
           message == WM_CHANGERESOURCESTRDATA || message == WM_CHANGELAYEREDBORDERS;
}

class RecordingForm : public cl::TCustomForm {
    CL_CLASS(RecordingForm, cl::TCustomForm)
public:
    RecordingForm(cl::TComponent* owner, std::string name) : cl::TCustomForm(owner), name_(std::move(name)) {}

    void WndProc(cl::TMessage& m) override {
        // Recorded before the base class handles the message, so the entry is there whatever that
        // handling does, and entries keep the order of arrival.
        if (IsSkinMessage(m.Msg)) Log().push_back({name_, m.Msg, m.WParam, m.LParam});
        cl::TCustomForm::WndProc(m);
    }

private:
    std::string name_;
};

// Stands for the layered border windows of skinned forms, known by class name.
class TbsFormLayerWindow : public RecordingForm {
    // The class name is what marks a window as a layer window, so this class must keep exactly
    // this name. Since it records like the other forms, a message sent to it by mistake would show
    // up as "layer".
    CL_CLASS(TbsFormLayerWindow, RecordingForm)
public:
    explicit TbsFormLayerWindow(cl::TComponent* owner) : RecordingForm(owner, "layer") {}
};

struct BroadcastFormDeleter {
    void operator()(cl::TCustomForm* form) const { cl::FreeComponent(form); }
};
using BroadcastFormPtr = std::unique_ptr<cl::TCustomForm, BroadcastFormDeleter>;

// Forms in creation order: first, layer window, owner (holding the skin data), last.
struct Forms {
    // Members are destroyed in reverse order, so last goes first and this form goes at the end.
    // Reordering them does not change the list order, which follows the creation order in the
    // constructor.
    BroadcastFormPtr first;
    BroadcastFormPtr layer;
    BroadcastFormPtr owner;
    BroadcastFormPtr last;
    // Freed together with the owner form, so it must not be deleted here or used after owner is
    // gone.
    TbsSkinData* skin = nullptr; // owned by the owner form

    Forms() {
        wintest::App();
        first.reset(new RecordingForm(&wintest::App(), "first"));
        layer.reset(new TbsFormLayerWindow(&wintest::App()));
        owner.reset(new RecordingForm(&wintest::App(), "owner"));
        last.reset(new RecordingForm(&wintest::App(), "last"));
        // A form can only receive window messages once it has a handle, and these forms are never
        // shown, so the handles are created by force.
        for (cl::TCustomForm* form : {first.get(), layer.get(), owner.get(), last.get()}) form->HandleNeeded();
        skin = new TbsSkinData(owner.get());
        // Drops whatever creating the forms and the skin data may have logged, so each test starts
        // from nothing.
        Log().clear();
    }
};

// Gives the form names in order of arrival and keeps repeats, so comparing with a list of names
// also catches a form that is served twice or a layer window that is served at all.
std::vector<std::string> FormsReceiving(UINT message) {
    std::vector<std::string> forms;
    for (const Received& r : Log())
        if (r.message == message) forms.push_back(r.form);
    return forms;
}

cl::astring IniBytes(cl::ustring_view text) {
    cl::StringList lines;
    lines.SetText(text);
    cl::MemoryStream stream;
    lines.SaveToStream(stream);
    return stream.Bytes();
}

// A package without pictures; layerFrame adds a layered frame with a picture.
std::unique_ptr<TbsCompressedStoredSkin> Package(bool layerFrame, cl::ustring_view extraControl = u"") {
    cl::MemoryStream package;
    package.WriteInt32(3);
    package.WriteBytes("\x01\x01\x01");
    package.WriteInt32(0);
    // The [button] section has to stay last in this text, because extraControl is appended
    // straight after it and its lines must belong to that section.
    cl::ustring ini = u"[VERSION]\r\nver=1\r\n[PICTURES]\r\npicture=\r\n[FORMINFO]\r\nborderwidth=3\r\n"
                      u"[SKINOBJECTS]\r\ncount=0\r\n[SKINCONTROLS]\r\ncount=1\r\n0=button:button\r\n[button]\r\n";
    ini += extraControl;
    // Added after extraControl, since a new section header ends [button]. The package holds no
    // pictures, so the index alone is enough to switch the forms to the reversed order.
    if (layerFrame) ini += u"[LAYERFRAME]\r\npictureindex=0\r\n";
    package.WriteBytes(IniBytes(ini));
    auto stored = std::make_unique<TbsCompressedStoredSkin>();
    // The head and the INI text are deflated together as one stream, so everything has to be
    // written before this point.
    stored->SetCompressedData(cl::DeflateLevel9(package.View()));
    return stored;
}

TEST(SkinBroadcast, EveryFormOnceInTheOrderOfTheLayeredBorderRule) {
    struct Case {
        const char* name;
        bool layeredBorders;
        bool layerFrame;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"layered borders off", false, false, {"owner", "first", "last"}},
        {"layered borders off, layer frame", false, true, {"owner", "first", "last"}},
        {"layered borders on, no layer frame", true, false, {"first", "owner", "last"}},
        {"layered borders on with layer frame", true, true, {"last", "owner", "first"}},
    };
    for (const Case& c : cases) {
        Forms forms;
        forms.skin->SetShowLayeredBorders(c.layeredBorders);
        // Changing the setting broadcasts a message of its own. It is dropped here so that the log
        // holds only what the load sends.
        Log().clear();
        auto package = Package(c.layerFrame);
        forms.skin->SetCompressedStoredSkin(package.get());
        // The before-change message is sent while the old (frameless) skin is in place.
        const std::vector<std::string> listOrder = {"first", "owner", "last"};
        // With layered borders and a new layer frame the order turns within one load:
        // before-change arrives as first, owner, last, and the two later messages as last, owner,
        // first. With layered borders off the frame plays no part, so all three messages use the
        // owner-first order.
        EXPECT_EQ(FormsReceiving(WM_BEFORECHANGESKINDATA), c.layeredBorders ? listOrder : c.expected) << c.name;
        EXPECT_EQ(FormsReceiving(WM_CHANGESKINDATA), c.expected) << c.name;
        EXPECT_EQ(FormsReceiving(WM_AFTERCHANGESKINDATA), c.expected) << c.name;
        for (const Received& r : Log()) {
            EXPECT_EQ(r.data, reinterpret_cast<WPARAM>(forms.skin)) << c.name;
            EXPECT_EQ(r.lParam, kSkinMessageLParam) << c.name;
        }
        // The package is declared after forms and so destroyed before it; the skin has to let go
        // of it first.
        forms.skin->SetCompressedStoredSkin(nullptr);
    }
}

TEST(SkinBroadcast, MessagesOfOneLoadArriveAsBeforeChangeAfter) {
    Forms forms;
    auto package = Package(false);
    forms.skin->SetCompressedStoredSkin(package.get());
    std::vector<UINT> owner;
    // One form is enough to see the sequence over time; the test above covers the order between
    // forms.
    for (const Received& r : Log())
        if (r.form == "owner") owner.push_back(r.message);
    EXPECT_EQ(owner, (std::vector<UINT>{WM_BEFORECHANGESKINDATA, WM_CHANGESKINDATA, WM_AFTERCHANGESKINDATA}));
    forms.skin->SetCompressedStoredSkin(nullptr);
}

TEST(SkinBroadcast, AFailedLoadStillEndsTheChangeAtEveryForm) {
    Forms forms;
    // The second number of the rectangle is empty, so converting it throws while the button
    // control is being read, in the middle of the load.
    auto broken = Package(false, u"skinrect=1,,3,4\r\n");
    EXPECT_THROW(forms.skin->LoadCompressedStoredSkin(broken.get()), cl::EConvertError);
    // Plain list order, as layered borders are on by default and this package has no layer frame.
    const std::vector<std::string> all = {"first", "owner", "last"};
    EXPECT_EQ(FormsReceiving(WM_BEFORECHANGESKINDATA), all);
    EXPECT_EQ(FormsReceiving(WM_CHANGESKINDATA), all);
    EXPECT_EQ(FormsReceiving(WM_AFTERCHANGESKINDATA), all);
    // After the exception the skin counts as empty and is no longer marked as changing, so forms
    // are not left waiting for a change that never ends.
    EXPECT_TRUE(forms.skin->Empty);
    EXPECT_FALSE(forms.skin->ChangeSkinDataProcess);
}

TEST(SkinBroadcast, SettingsReachTheFormsToo) {
    Forms forms;
    forms.skin->SetShowLayeredBorders(false);
    // Owner first is the order for layered borders off, so the message goes out after the new
    // value is in place; the old value would have given first, owner, last.
    EXPECT_EQ(FormsReceiving(WM_CHANGELAYEREDBORDERS), (std::vector<std::string>{"owner", "first", "last"}));
    // Passing null is announced like any other change.
    forms.skin->SetResourceStrData(nullptr);
    EXPECT_EQ(FormsReceiving(WM_CHANGERESOURCESTRDATA), (std::vector<std::string>{"owner", "first", "last"}));
}

} // namespace
