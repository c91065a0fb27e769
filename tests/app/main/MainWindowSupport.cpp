/*
 * Supplies the fixture and helper functions with which tests drive a real main window. SetUp
 * resets the shared user settings and makes the test's folders, Open builds and shows the form
 * from them, and Close frees it; the accessors between these go through form_, so they need an
 * open window. Actions are followed by message pumping or an action update, so that a test can
 * check the result at once. The free functions cover the clipboard, fixture files and what the
 * skinned frame shows.
 */
#include "tests/app/main/MainWindowSupport.h"

#include "app/main/ProjectCommands.h"
#include "app/settings/TZyrUser.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/image/PixelBuffer.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <windows.h>

#include <cstring>

namespace mainwindow {

cl::ustring Wide(const std::string& text) {
    return cl::Utf8Decode(text);
}

cl::ustring ClipboardText() {
    cl::ustring text;
    if (!::OpenClipboard(nullptr)) return text;
    // The handle stays the clipboard's property: it is locked for reading and unlocked, but not
    // freed. Without Unicode text it is null and the result stays empty.
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const char16_t*>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

void PutClipboardText(const wchar_t* text) {
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    // Counts the terminating zero, which readers of CF_UNICODETEXT rely on: "ab" takes 3 units, 6
    // bytes.
    const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    // SetClipboardData wants movable memory and takes ownership of it on success, so there is no
    // GlobalFree here.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(::GlobalLock(memory), text, bytes);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
}

std::string ShownCaptionButtons(const cl::TCustomForm& form) {
    const skinforms::TbsBusinessSkinForm* component = skinforms::GetSkinFormComponent(&form);
    if (component == nullptr) return {};
    std::string names;
    // Names come out in the frame's own object order; the title entry and hidden or disabled
    // buttons are skipped.
    for (const skinframe::CaptionObject& o : component->Buttons().Objects())
        if (!skinframe::IsTitle(o) && o.Visible && o.Enabled)
            names += (names.empty() ? "" : " ") + std::string(o.IDName.begin(), o.IDName.end());
    return names;
}

// Compares the captured pixels at the button's laid-out rectangle with the skin's picture, one to
// one and without scaling. Missing skinning, button or picture gives false rather than a test
// failure.
bool ShowsDialogCloseButton(const testing_support::ScreenCapture& shot, const cl::TCustomForm& form) {
    constexpr char16_t kName[] = u"dialogclosebutton";
    const skinforms::TbsBusinessSkinForm* component = skinforms::GetSkinFormComponent(&form);
    if (component == nullptr || component->SkinData() == nullptr) return false;
    const int index = component->Buttons().GetIndex(kName);
    if (index < 0) return false;
    const cl::TRect place = component->Buttons().Objects()[static_cast<std::size_t>(index)].ObjectRect;
    // A place partly outside the capture is refused, which keeps the pixel loops below within the
    // shot.
    if (place.IsEmpty() || place.Left < 0 || place.Top < 0 || place.Right > shot.Width() ||
        place.Bottom > shot.Height())
        return false;
    const skincore::TbsSkinData& skin = *component->SkinData();
    const skincore::TbsDataSkinStdButton* element = nullptr;
    // An object of the right name but another type casts to null, so the search goes on.
    for (int i = 0; i < skin.ObjectList.Count() && element == nullptr; ++i)
        if (skin.ObjectList[i]->IDName == kName)
            element = dynamic_cast<const skincore::TbsDataSkinStdButton*>(skin.ObjectList[i]);
    if (element == nullptr || element->ActivePictureIndex < 0 ||
        element->ActivePictureIndex >= skin.FActivePictures.Count())
        return false;
    const cl::PixelBuffer& picture = skin.FActivePictures[element->ActivePictureIndex]->Pixels();
    const auto looksLike = [&](const cl::TRect& source) {
        // Sizes must agree exactly; as place is not empty, an empty source rectangle cannot match.
        if (source.Width() != place.Width() || source.Height() != place.Height()) return false;
        for (int y = 0; y < place.Height(); ++y)
            for (int x = 0; x < place.Width(); ++x)
                if ((shot.Pixel(place.Left + x, place.Top + y) & 0xFFFFFFu) !=
                    (picture.Pixel(source.Left + x, source.Top + y) & 0xFFFFFFu))
                    return false;
        return true;
    };
    // The hot look too: a box shown where the last one's button was clicked
    // can take the pointer's old place for its own before the parked pointer's
    // move reaches it.
    return looksLike(element->SkinRect) || looksLike(element->InActiveSkinRect) || looksLike(element->ActiveSkinRect);
}

// Needs a running test, since current_test_info() is null outside one. In test Foo of suite Bar,
// "x" gives Bar_Foo_x and an empty name gives Bar_Foo.
std::string FreshFolder(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder = testing_support::TempDir() + "\\" + test->test_suite_name() + "_" + test->name() +
                               (name.empty() ? "" : "_" + name);
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// An existing copy is overwritten, so copying the same fixture twice into a folder yields the same
// path.
std::string CopySavFixture(const std::string& name, const std::string& folder) {
    const std::string target = folder + "\\" + name;
    ::CopyFileW(testing_support::WidePath(testing_support::SavFixturePath(name)).c_str(),
                testing_support::WidePath(target).c_str(), FALSE);
    return target;
}

void MainWindowTest::SetUp() {
    wintest::App();
    // The settings object lives for the whole run, as in the program; each
    // test starts from its defaults, as a fresh program does.
    const zyr::TZyrUser defaults;
    zyr::TZyrUser& settings = zyr::UserSettings();
    settings.FLangSet = defaults.FLangSet;
    settings.FFreqCaseSens = defaults.FFreqCaseSens;
    settings.FSkipValList = defaults.FSkipValList;
    settings.FCustomMiss = defaults.FCustomMiss;
    settings.FCustomMissArr = defaults.FCustomMissArr;
    settings.FRecentFiles.Clear();
    // The parent comes first because CreateDirectoryA makes one level at a time. The folders exist
    // before Open, so a test can put a Zyr.ini into userDir_ beforehand.
    folder_ = FreshFolder("");
    userDir_ = folder_ + "\\user";
    programDir_ = folder_ + "\\program";
    ::CreateDirectoryA(userDir_.c_str(), nullptr);
    ::CreateDirectoryA(programDir_.c_str(), nullptr);
}

void MainWindowTest::TearDown() {
    Close();
}

// form_ holds a single window, so call Close before opening another.
void MainWindowTest::Open() {
    form_ = new zyr::TZyrApp_Form(&wintest::App(), {Wide(userDir_), Wide(programDir_)});
    form_->Show();
    wintest::App().ProcessMessages();
}

void MainWindowTest::Close() {
    // Lets a test close the window itself; TearDown then finds null and does nothing.
    if (form_ == nullptr) return;
    cl::FreeComponent(form_);
    form_ = nullptr;
}

qs::TZyrProject& MainWindowTest::Project() const {
    return form_->Project();
}

tv::TVStringTree& MainWindowTest::Tree() const {
    return form_->Part<tv::TVStringTree>(u"Vars_VTree");
}

bool MainWindowTest::Enabled(cl::ustring_view name) const {
    return form_->Part<cl::TControl>(name).Enabled();
}

cl::ustring MainWindowTest::Caption(cl::ustring_view name) const {
    return form_->Part<cl::TControl>(name).Caption();
}

void MainWindowTest::OpenData(const std::string& path) {
    // The answer is queued before the command runs, because the file dialog is answered by the
    // scripted host during the call. A test expecting a message box queues its button beforehand
    // too.
    host_->QueueFile(Wide(path));
    form_->Commands().OpenData();
    wintest::App().ProcessMessages();
}

std::vector<tv::PVNode> MainWindowTest::RootRows() const {
    std::vector<tv::PVNode> rows;
    // Follows sibling links only, so child rows are left out.
    for (tv::PVNode node = Tree().RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        rows.push_back(node);
    return rows;
}

std::vector<cl::ustring> MainWindowTest::RootTexts(int column) const {
    std::vector<cl::ustring> texts;
    // Entry i belongs to RootRows()[i].
    for (tv::PVNode node : RootRows()) texts.push_back(Tree().Text(node, column));
    return texts;
}

void MainWindowTest::Select(const std::vector<tv::PVNode>& rows) {
    // Without clearing, rows selected earlier would stay selected; an empty list therefore selects
    // nothing.
    Tree().ClearSelection();
    for (tv::PVNode row : rows) Tree().SetSelected(row, true);
    // Brings the command states up to date now, so Enabled can be checked straight after.
    form_->UpdateActions();
}

void MainWindowTest::KeepPicture(const std::string& name) {
    ::SetForegroundWindow(Form().Handle());
    wintest::App().ProcessMessages();
    ::RedrawWindow(Form().Handle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wintest::App().ProcessMessages();
    const auto shot = testing_support::ScreenCapture::FromWindow(Form().Handle());
    shot.SavePng(testing_support::ScreenshotPath("app", name + ".png"));
    // The client area opens 1016 wide, so a capture that includes the frame must be wider.
    EXPECT_GT(shot.Width(), 1016);
}

} // namespace mainwindow
