/*
 * Builds and runs the window behind the open and save dialogs: a tool bar, a file list and a
 * bottom panel with the name, the filter and the buttons. Folder changes, from whatever control,
 * arrive in FileListPathChanged, which records them for the Back button. Confirming a name leads
 * to OpenButtonClick, which hands a snapshot of the controls to DecideDialogName and acts on its
 * answer; Close stores the name and ends the modal run. Texts come from the skin while it lives
 * and from built-in English otherwise.
 */
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/io/Paths.h"
#include "skin/adapter/dialogs/DialogOwnTexts.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/filedialogs/ToolGlyphPalette.h"
#include "skin/adapter/model/dialogs/DialogNameRules.h"
#include "skin/adapter/model/dialogs/FilterEntries.h"
#include "skin/adapter/model/files/DialogPaths.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <algorithm>
#include <array>
#include <utility>

namespace skinadapter {

namespace {

// The colour that stands for transparent in the glyph images. A glyph pixel of exactly this colour
// would vanish too.
constexpr cl::TColor kGlyphKey = cl::clFuchsia;
constexpr int kToolButtonWidth = 27;
constexpr int kStyleButtonWidth = 37;
// The narrowest the look-in, file-name and file-type boxes get, and the
// lowest the file list gets: a row or two of it.
constexpr int kLeastLookInWidth = 40;
constexpr int kLeastBoxWidth = 60;
constexpr int kLeastListHeight = 48;

void UseFileDialogFont(cl::TFont& font) {
    font.SetName(u"Arial");
    font.SetHeight(14);
}

// Turns ARGB into the Windows colour order with red in the low byte, dropping alpha: 0xFF112233
// becomes 0x332211.
cl::TColor GlyphPixelColor(std::uint32_t argb) {
    const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return static_cast<cl::TColor>(r | (g << 8) | (b << 16));
}

// Our own pictures of the tool buttons, in the skin's colours.
std::unique_ptr<cl::TImageList> MakeToolGlyphs(const skincore::TbsSkinData* skin) {
    auto images = std::make_unique<cl::TImageList>();
    images->SetSize(kToolGlyphSize, kToolGlyphSize);
    const GlyphPalette palette = ToolGlyphPalette(skin);
    // This order fixes the image indexes: Back is 0, Up 1, NewFolder 2 and ViewStyle 3. The tool
    // buttons use those numbers, so an image list handed to the constructor must follow the same
    // order.
    for (const ToolGlyph glyph : {ToolGlyph::Back, ToolGlyph::Up, ToolGlyph::NewFolder, ToolGlyph::ViewStyle}) {
        const ToolGlyphPixels pixels = DrawToolGlyph(glyph, palette);
        cl::TBitmap picture;
        picture.SetSize(kToolGlyphSize, kToolGlyphSize);
        for (int y = 0; y < kToolGlyphSize; ++y)
            for (int x = 0; x < kToolGlyphSize; ++x) {
                const std::uint32_t p = pixels[y * kToolGlyphSize + x];
                // The mask is all or nothing: alpha 0 becomes the key colour, and a half
                // transparent pixel is drawn solid.
                picture.Canvas().SetPixel(x, y, (p >> 24) == 0 ? kGlyphKey : GlyphPixelColor(p));
            }
        images->AddMasked(picture, kGlyphKey);
    }
    return images;
}

bool DialogFileExists(cl::ustring_view name) {
    return cl::FileExists(name);
}

} // namespace

// Each history entry owns its own copy of an id list, so entries are compared by the item they
// name and not by pointer.
bool TbsOpenDlgForm::HistoryFolder::operator==(const HistoryFolder& other) const {
    return SameShellItem(Id.Get(), other.Id.Get());
}

TbsOpenDlgForm::TbsOpenDlgForm(cl::TComponent* owner, bool saveMode, skincore::TbsSkinData* ctrlSkin,
                               bool toolButtonsFlat, cl::TCustomImageList* toolBarImages)
    : cl::TForm(owner), saveMode_(saveMode), ctrlSkin_(ctrlSkin), glyphs_(MakeToolGlyphs(ctrlSkin)) {
    // A handler may delete the skin while the window runs: it goes on in the
    // default look and texts then.
    if (ctrlSkin_) ctrlSkin_->FreeNotification(this);
    // Sizeable, so the size carried over between calls is the user's.
    SetBorderStyle(cl::bsSizeable);
    SetPosition(cl::poScreenCenter);
    SetKeyPreview(true);
    SetShowHint(true);
    UseFileDialogFont(Font());
    SetClientSize(450, 290);
    BSF = new skinforms::TbsBusinessSkinForm(this);
    BSF->SetBorderIcons({});
    BSF->SetMenusSkinData(ctrlSkin);
    newFolderNames_.emplace(Text(u"MSG_NEWFOLDER", u"New Folder"));
    SetCaption(saveMode ? u"Save file" : u"Open file");
    // The order of these calls matters. BuildFileList links the list to the look-in box made by
    // BuildToolBar, and ApplyTexts sets captions on controls of all parts and then measures them,
    // so it comes after the three builders.
    BuildToolBar(toolButtonsFlat, toolBarImages ? toolBarImages : glyphs_.get());
    BuildBottom();
    BuildFileList();
    ApplyTexts();
    SetActiveControl(FileNameEdit);
}

TbsOpenDlgForm::~TbsOpenDlgForm() = default;

void TbsOpenDlgForm::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TForm::Notification(component, operation);
    // From here on Text falls back to the built-in wording, and later messages are given a null
    // control skin instead of a dangling pointer.
    if (operation == cl::opRemove && component == ctrlSkin_) ctrlSkin_ = nullptr;
}

// The fallback serves when there is no skin or the skin has no text table. With a table, whatever
// GetResStr returns is used as it is.
cl::ustring TbsOpenDlgForm::Text(cl::ustring_view key, cl::ustring_view fallback) const {
    if (ctrlSkin_ && ctrlSkin_->ResourceStrData()) return ctrlSkin_->ResourceStrData()->GetResStr(key);
    return cl::ustring(fallback);
}

// Takes its pictures from ToolPanel, which must already exist and have its images set. The image
// number follows the order in MakeToolGlyphs.
skincontrols::TbsSkinSpeedButton* TbsOpenDlgForm::MakeToolButton(const char16_t* name, int image, bool flat) {
    auto* button = new skincontrols::TbsSkinSpeedButton(this);
    button->SetName(name);
    button->SetSkinDataName(u"toolbutton");
    button->SetSkinData(ctrlSkin_);
    button->SetDefaultWidth(kToolButtonWidth);
    button->SetDefaultHeight(25);
    button->SetImageList(ToolPanel->Images());
    button->SetImageIndex(image);
    button->SetShowCaption(false);
    button->SetFlat(flat);
    button->SetShowHint(true);
    button->SetParent(ToolPanel);
    return button;
}

void TbsOpenDlgForm::BuildToolBar(bool flat, cl::TCustomImageList* images) {
    ToolPanel = new skincontrols::TbsSkinToolBar(this);
    // The panel leaves its controls alone; PlaceToolBar positions them.
    ToolPanel->SetAdjustControls(false);
    ToolPanel->SetCanScroll(false);
    ToolPanel->SetImages(images);
    ToolPanel->SetName(u"ToolPanel");
    ToolPanel->SetSkinDataName(u"toolpanel");
    ToolPanel->SetBorderStyle(skinmodel::PanelBorder::None);
    ToolPanel->SetSkinData(ctrlSkin_);
    ToolPanel->SetDefaultHeight(25);
    ToolPanel->SetBounds(0, 0, ClientWidth(), 25);
    ToolPanel->SetAlign(cl::alTop);
    ToolPanel->SetParent(this);
    BackToolButton = MakeToolButton(u"BackToolButton", 0, flat);
    UpToolButton = MakeToolButton(u"UpToolButton", 1, flat);
    NewFolderToolButton = MakeToolButton(u"NewFolderToolButton", 2, flat);
    BackToolButton->OnClick = [this](cl::TObject*) { BackToolButtonClick(); };
    UpToolButton->OnClick = [this](cl::TObject*) { UpToolButtonClick(); };
    NewFolderToolButton->OnClick = [this](cl::TObject*) { NewFolderToolButtonClick(); };
    BuildStyleMenu(flat);
    DriveLabel = new skincontrols::TbsSkinStdLabel(this);
    DriveLabel->SetName(u"Drivelabel");
    DriveLabel->SetSkinData(ctrlSkin_);
    DriveLabel->SetAutoSize(true);
    DriveLabel->SetLeft(10);
    DriveLabel->SetTop(5);
    DriveLabel->SetParent(ToolPanel);
    ShellBox = new TbsSkinShellComboBox(this);
    ShellBox->SetName(u"ShellBox");
    ShellBox->SetSkinData(ctrlSkin_);
    ShellBox->SetDefaultFont(Font());
    ShellBox->SetUseSkinSize(false);
    ShellBox->SetParent(ToolPanel);
    // Hooked up after the last control is made, because PlaceToolBar touches the label, the
    // look-in box and all four buttons. The call below does the first layout, which no resize has
    // triggered through this handler yet.
    ToolPanel->OnResize = [this](cl::TObject*) { PlaceToolBar(); };
    PlaceToolBar();
}

// Back, Up and New folder stand at the right in that order, 10 pixels left
// of the view-style button at the edge; the look-in box fills the room between its label and them.
void TbsOpenDlgForm::PlaceToolBar() {
    // In a bar 450 wide the style button starts at 413, New folder at 376, Up at 349 and Back at
    // 322. With a label 50 wide the look-in box starts at 66 and is 322 - 66 - 6 = 250 wide.
    int right = ToolPanel->ClientWidth() - kStyleButtonWidth;
    StyleToolButton->SetBounds(right, 0, kStyleButtonWidth, ToolPanel->ClientHeight());
    right -= 10;
    // Walked from right to left, hence the reverse of the order on screen.
    for (auto* button : {NewFolderToolButton, UpToolButton, BackToolButton}) {
        right -= kToolButtonWidth;
        button->SetBounds(right, 0, kToolButtonWidth, ToolPanel->ClientHeight());
    }
    const int left = DriveLabel->Left() + DriveLabel->Width() + 6;
    // In a bar that is too narrow the box keeps its least width and runs under the buttons.
    // LeastClientSize adds up the same distances to prevent that, so change both together.
    ShellBox->SetBounds(left, 1, std::max(kLeastLookInWidth, right - left - 6),
                        std::max(0, ToolPanel->ClientHeight() - 2));
}

void TbsOpenDlgForm::BuildFileList() {
    FileListPanel = new skincontrols::TbsSkinPanel(this);
    FileListPanel->SetName(u"FileListViewPanel");
    FileListPanel->SetAlign(cl::alClient);
    FileListPanel->SetSkinData(ctrlSkin_);
    FileListPanel->SetParent(this);
    auto bar = [this](const char16_t* name, skinmodel::ScrollBarKind kind, cl::TAlign align) {
        auto* b = new skincontrols::TbsSkinScrollBar(this);
        b->SetName(name);
        b->SetKind(kind);
        b->SetSkinDataName(kind == skinmodel::ScrollBarKind::Vertical ? u"vscrollbar" : u"hscrollbar");
        b->SetSkinData(ctrlSkin_);
        b->SetBounds(0, 0, 19, 19);
        b->SetAlign(align);
        // Starts disabled; both bars are handed to the file list below.
        b->SetEnabled(false);
        b->SetParent(FileListPanel);
        return b;
    };
    FLVHScrollBar = bar(u"FLVHScrollBar", skinmodel::ScrollBarKind::Horizontal, cl::alBottom);
    FLVVScrollBar = bar(u"FLVVScrollBar", skinmodel::ScrollBarKind::Vertical, cl::alRight);
    FileList = new TbsSkinShellListView(this);
    FileList->SetName(u"FileListView");
    FileList->SetAlign(cl::alClient);
    FileList->SetSkinData(ctrlSkin_);
    FileList->SetDefaultFont(Font());
    FileList->SetHeaderSkinDataName(u"resizetoolbutton");
    FileList->SetItemSkinDataName(u"listbox");
    // Without a skin the list draws in its default look.
    FileList->SetDrawSkin(ctrlSkin_ != nullptr);
    FileList->SetParent(FileListPanel);
    FileList->SetVScrollBar(FLVVScrollBar);
    FileList->SetHScrollBar(FLVHScrollBar);
    // The look-in box and the list follow each other.
    FileList->SetShellComboBox(ShellBox);
    FileList->OnPathChanged = [this](cl::TObject*) { FileListPathChanged(); };
    FileList->OnSelectionChange = [this](cl::TObject*) { FileListSelectionChanged(); };
    FileList->OnFileChosen = [this](cl::TObject*) {
        // The name goes into the edit box first, because OpenButtonClick reads its input from
        // there.
        FileListSelectionChanged();
        OpenButtonClick();
    };
}

// Needs ToolPanel with its images, like MakeToolButton. The items are kept in styleItems_ so that
// ApplyTexts can caption them and SetListStyle can move the check mark.
void TbsOpenDlgForm::BuildStyleMenu(bool flat) {
    StylePopupMenu = new skinforms::TbsSkinPopupMenu(this);
    StylePopupMenu->SetName(u"StylePopupMenu");
    StylePopupMenu->SetSkinData(ctrlSkin_);
    struct StyleItem {
        const char16_t* Name;
        cl::TViewStyle Style;
    };
    // In the order of ApplyTexts' captions.
    constexpr StyleItem kStyles[] = {
        {u"IconMenuItem", cl::vsIcon},
        {u"SmallIconMenuItem", cl::vsSmallIcon},
        {u"ListMenuItem", cl::vsList},
        {u"ReportMenuItem", cl::vsReport},
    };
    // The position in kStyles becomes the index in styleItems_, and SetListStyle looks items up
    // there by the numeric value of the style. A reordered or inserted entry would check the wrong
    // item.
    for (std::size_t i = 0; i < std::size(kStyles); ++i) {
        auto* item = new cl::TMenuItem(this);
        item->SetName(kStyles[i].Name);
        item->SetRadioItem(true);
        // Captured by value, since the handler runs long after this loop has ended.
        const cl::TViewStyle style = kStyles[i].Style;
        item->OnClick = [this, style](cl::TObject*) { SetListStyle(style); };
        StylePopupMenu->Items().Add(item);
        styleItems_[i] = item;
    }
    StyleToolButton = new skincontrols::TbsSkinMenuSpeedButton(this);
    StyleToolButton->SetName(u"StyleToolButton");
    StyleToolButton->SetSkinDataName(u"toolmenubutton");
    StyleToolButton->SetSkinData(ctrlSkin_);
    StyleToolButton->SetDefaultWidth(kStyleButtonWidth);
    StyleToolButton->SetDefaultHeight(25);
    StyleToolButton->SetImageList(ToolPanel->Images());
    StyleToolButton->SetImageIndex(3);
    StyleToolButton->SetShowCaption(false);
    StyleToolButton->SetFlat(flat);
    StyleToolButton->SetShowHint(true);
    StyleToolButton->SetSkinPopupMenu(StylePopupMenu);
    StyleToolButton->SetParent(ToolPanel);
}

// The one place that changes the style, for the menu and for the caller alike, so the check mark
// and the list stay in step. The style must be one of the four in the menu, because its value
// indexes styleItems_.
void TbsOpenDlgForm::SetListStyle(cl::TViewStyle style) {
    FileList->SetStyle(style);
    for (cl::TMenuItem* item : styleItems_) item->SetChecked(false);
    styleItems_[static_cast<std::size_t>(style)]->SetChecked(true);
}

// Places the controls for the current client width, and the anchors carry them along afterwards.
// At a width of 450 the boxes run from 70 to 360 and the buttons from 370 to 440. PlaceBoxes later
// moves the left edge of the boxes if a label needs more room.
void TbsOpenDlgForm::BuildBottom() {
    const int w = ClientWidth();
    BottomPanel = new skincontrols::TbsSkinPanel(this);
    BottomPanel->SetName(u"BottomPanel");
    BottomPanel->SetBorderStyle(skinmodel::PanelBorder::None);
    BottomPanel->SetSkinData(ctrlSkin_);
    BottomPanel->SetBounds(0, ClientHeight() - 80, w, 80);
    BottomPanel->SetAlign(cl::alBottom);
    BottomPanel->SetParent(this);
    auto label = [this](const char16_t* name, int top) {
        auto* l = new skincontrols::TbsSkinStdLabel(this);
        l->SetName(name);
        l->SetSkinData(ctrlSkin_);
        l->SetAutoSize(true);
        l->SetLeft(10);
        // Three pixels below the top of the box beside it, since the label is lower in height than
        // the box.
        l->SetTop(top + 3);
        l->SetParent(BottomPanel);
        return l;
    };
    OpenFileLabel = label(u"OpenFileLabel", 10);
    FileTypeLabel = label(u"FileTypeLabel", 45);
    FileNameEdit = new skincontrols::TbsSkinEdit(this);
    FileNameEdit->SetName(u"FileNameEdit");
    FileNameEdit->SetSkinData(ctrlSkin_);
    FileNameEdit->SetBounds(70, 10, w - 160, 21);
    FileNameEdit->SetAnchors({cl::akLeft, cl::akTop, cl::akRight});
    FileNameEdit->SetParent(BottomPanel);
    FileNameEdit->OnKeyPress = [this](cl::TObject*, char16_t& key) { EditKeyPress(key); };
    FilterComboBox = new TbsSkinFilterComboBox(this);
    FilterComboBox->SetName(u"FilterComboBox");
    FilterComboBox->SetSkinData(ctrlSkin_);
    FilterComboBox->SetDefaultHeight(21);
    FilterComboBox->SetBounds(70, 45, w - 160, 21);
    FilterComboBox->SetAnchors({cl::akLeft, cl::akTop, cl::akRight});
    FilterComboBox->SetParent(BottomPanel);
    FilterComboBox->OnChange = [this](cl::TObject*) { FilterChanged(); };
    auto button = [this, w](const char16_t* name, int top) {
        auto* b = new skincontrols::TbsSkinButton(this);
        b->SetName(name);
        b->SetSkinData(ctrlSkin_);
        b->SetCanFocused(true);
        b->SetDefaultHeight(25);
        b->SetBounds(w - 80, top, 70, 25);
        b->SetAnchors({cl::akTop, cl::akRight});
        b->SetParent(BottomPanel);
        return b;
    };
    OpenButton = button(u"OpenButton", 10);
    OpenButton->OnClick = [this](cl::TObject*) { OpenButtonClick(); };
    CancelButton = button(u"CancelButton", 45);
    // Needs no click handler: the modal result ends ShowModal with something other than mrOk, so
    // the caller keeps its old file name.
    CancelButton->SetModalResult(cl::mrCancel);
    CancelButton->SetCancel(true);
}

// A handler may change the language while the window is open (the skin's
// texts handed over): the window then speaks it.
void TbsOpenDlgForm::WndProc(cl::TMessage& message) {
    cl::TForm::WndProc(message);
    // The message carries the skin whose texts changed; those of other skins are ignored. The null
    // test keeps a message with a zero WParam from matching once the skin is gone.
    if (message.Msg == static_cast<UINT>(skincore::WM_CHANGERESOURCESTRDATA) && ctrlSkin_ != nullptr &&
        message.WParam == reinterpret_cast<WPARAM>(ctrlSkin_))
        ApplyTexts();
}

// Runs once from the constructor and again whenever the skin's texts change, so it must set each
// caption and hint anew and not rely on earlier ones.
void TbsOpenDlgForm::ApplyTexts() {
    DriveLabel->SetCaption(Text(u"FLV_LOOKIN", u"Look in: "));
    BackToolButton->SetHint(Text(u"MSG_BTN_BACK_HINT", u"Go To Last Folder Visited"));
    UpToolButton->SetHint(Text(u"MSG_BTN_UP_HINT", u"Up One Level"));
    NewFolderToolButton->SetHint(Text(u"MSG_BTN_NEWFOLDER_HINT", u"Create New Folder"));
    StyleToolButton->SetHint(Text(u"MSG_BTN_VIEWMENU_HINT", u"View Menu"));
    constexpr std::array<std::pair<const char16_t*, const char16_t*>, 4> kStyleTexts{{
        {u"MSG_LV_ICON", u"Large icons"},
        {u"MSG_LV_SMALLICON", u"Small icons"},
        {u"MSG_LV_LIST", u"List"},
        {u"MSG_LV_DETAILS", u"Details"},
    }};
    // Same order as the items in BuildStyleMenu; the index alone pairs a caption with its style.
    for (std::size_t i = 0; i < kStyleTexts.size(); ++i)
        styleItems_[i]->SetCaption(Text(kStyleTexts[i].first, kStyleTexts[i].second));
    OpenFileLabel->SetCaption(Text(u"MSG_FILENAME", u"File name:"));
    FileTypeLabel->SetCaption(Text(u"MSG_FILETYPE", u"File type:"));
    OpenButton->SetCaption(saveMode_ ? Text(u"MSG_BTN_SAVE", u"&Save") : Text(u"MSG_BTN_OPEN", u"&Open"));
    CancelButton->SetCaption(Text(u"MSG_BTN_CANCEL", u"Cancel"));
    // The labels size themselves to their captions, so both layouts are redone after the texts are
    // set.
    PlaceToolBar();
    PlaceBoxes();
}

// The boxes start at 70, or further right when a label is wider, and end 90
// pixels before the panel's edge, where the buttons stand.
void TbsOpenDlgForm::PlaceBoxes() {
    // The 18 is the label's left edge of 10 plus a gap of 8. Labels 48 and 60 wide move the boxes
    // to 78, and in a panel of 450 they are then 450 - 90 - 78 = 282 wide, still ending at 360.
    const int boxLeft = std::max(70, 18 + std::max(OpenFileLabel->Width(), FileTypeLabel->Width()));
    const int boxWidth = BottomPanel->ClientWidth() - 90 - boxLeft;
    FileNameEdit->SetBounds(boxLeft, FileNameEdit->Top(), boxWidth, FileNameEdit->Height());
    FilterComboBox->SetBounds(boxLeft, FilterComboBox->Top(), boxWidth, FilterComboBox->Height());
}

// Call after the filter and the options are set. The name is written last, because a selection
// change while the folder loads may put a file's name into the edit box. Unlike EnterTypedFolder,
// this catches nothing, so a folder that fails to open reaches the caller as an exception.
void TbsOpenDlgForm::Start(const cl::ustring& folder, const cl::ustring& name) {
    const ShellItemIdList id = ItemIdListOfPath(folder);
    FileList->GoToFolder(id.Get());
    FileNameEdit->SetText(name);
}

cl::TSize TbsOpenDlgForm::LeastClientSize() const {
    // With a look-in label 50 wide this is 10 + 50 + 6 + 40 + 6 + 81 + 10 + 37 = 240. The bottom
    // panel needs 70 + 60 + 90 = 220, so 240 wins. Wider labels in another language raise both
    // sums.
    const int toolBar = DriveLabel->Left() + DriveLabel->Width() + 6 + kLeastLookInWidth + 6 + 3 * kToolButtonWidth +
                        10 + kStyleButtonWidth;
    // The boxes end 90 pixels before the edge, where the buttons stand.
    const int bottom = FileNameEdit->Left() + kLeastBoxWidth + 90;
    return {std::max(toolBar, bottom), ToolPanel->Height() + kLeastListHeight + BottomPanel->Height()};
}

void TbsOpenDlgForm::KeepLeastSize() {
    const cl::TSize least = LeastClientSize();
    cl::TSizeConstraints& limits = Constraints();
    // Constraints count the outer window, so the frame is added: a least client width of 240 in a
    // frame that takes 16 gives 256. Limits that are already larger stay.
    limits.SetMinWidth(std::max(limits.MinWidth(), least.cx + Width() - ClientWidth()));
    limits.SetMinHeight(std::max(limits.MinHeight(), least.cy + Height() - ClientHeight()));
}

// The skin's frame is in place once the window shows.
void TbsOpenDlgForm::DoShow() {
    KeepLeastSize();
    cl::TForm::DoShow();
}

std::vector<cl::ustring> TbsOpenDlgForm::HistoryPaths() const {
    std::vector<cl::ustring> paths;
    // One path for each entry, in the order of the history, so positions match even where a folder
    // has no file-system path.
    for (const HistoryFolder& folder : history_.Entries()) paths.push_back(ShellFileSystemPath(folder.Id.Get()));
    return paths;
}

cl::ustring TbsOpenDlgForm::FolderPath() const {
    return FileList->Path();
}

void TbsOpenDlgForm::FileListPathChanged() {
    // The flag is set while Back is returning to an earlier folder, which must not count as a new
    // visit. The id is copied because the list replaces its own on the next move.
    if (!stopAddToHistory_) history_.Visited({CopyItemIdList(FileList->Folder())});
    FileList->FocusFirstRow();
    // The handler is called as the last step, when the history and the focused row are already up
    // to date.
    cl::CallOutLast(OnFolderChange);
}

void TbsOpenDlgForm::FileListSelectionChanged() {
    const cl::ustring file = FileList->SelectedFile();
    // Selecting a folder, or nothing, leaves the typed name alone.
    if (!file.empty()) FileNameEdit->SetText(cl::ExtractFileName(file));
    cl::CallOutLast(OnFolderChange);
}

// Enter in the name box. A name with wildcards, such as *.txt, becomes the list's mask and the
// window stays open; the filter box keeps its own choice. Anything else counts as a click on Open.
void TbsOpenDlgForm::EditKeyPress(char16_t& key) {
    if (key != u'\r') return;
    // Zero swallows the key, so the edit box does not handle Enter as well.
    key = 0;
    const cl::ustring typed = FileNameEdit->Text();
    if (typed.find_first_of(u"*?") != cl::ustring::npos) {
        FileList->SetMask(typed);
        return;
    }
    OpenButtonClick();
}

// A folder that vanished, or that the shell cannot name, since the check is
// told like one that was never there.
void TbsOpenDlgForm::EnterTypedFolder(const cl::ustring& folder) {
    try {
        const ShellItemIdList id = ItemIdListOfPath(folder);
        FileList->GoToFolder(id.Get());
    } catch (const cl::Exception&) {
        Tell(DialogTextAbout(DialogOwnText::NoSuchFolder, folder, ctrlSkin_));
        return;
    }
    // Cleared once the folder is entered, ready for a file name. After a failure the text stays,
    // so the user can correct it.
    FileNameEdit->SetText(u"");
}

void TbsOpenDlgForm::Tell(DialogOwnText which) {
    Tell(DialogText(which, ctrlSkin_));
}

void TbsOpenDlgForm::Tell(const cl::ustring& text) {
    // The message window takes its frame skin from this window's form component and its control
    // skin from ctrlSkin_, which can differ.
    TbsSkinMessage message(this);
    message.SetSkinData(BSF->SkinData());
    message.SetCtrlSkinData(ctrlSkin_);
    message.MessageDlg(text, cl::mtWarning, {cl::mbOK}, 0);
}

void TbsOpenDlgForm::FilterChanged() {
    const cl::ustring mask = FilterComboBox->Mask();
    FileList->SetMask(mask);
    // When opening, the filter changes just the list. When saving, the typed name also takes the
    // extension of the new mask, unless the mask gives none or the box is empty.
    if (!saveMode_) return;
    const cl::ustring extension = MaskExtension(mask);
    const cl::ustring typed = FileNameEdit->Text();
    if (extension.empty() || typed.empty()) return;
    FileNameEdit->SetText(ReplaceTrailingExtension(typed, extension));
}

void TbsOpenDlgForm::OpenButtonClick() {
    // A bare name in a folder that cannot be read would come back as a file
    // no one can write or read.
    const cl::ustring typed = FileNameEdit->Text();
    // Applies just to a name that depends on the shown folder: no file selected, no rooted path
    // and no wildcards. The folder must also have a path that is not an existing directory at this
    // moment, as with a drive that has no disk in it.
    if (FileList->SelectedFile().empty() && !FolderPath().empty() && !IsExistingDirectory(FolderPath()) &&
        !typed.empty() && !IsRootedPath(typed) && typed.find_first_of(u"*?") == cl::ustring::npos) {
        Tell(DialogOwnText::FolderNotReady);
        return;
    }
    // DecideDialogName sees just this snapshot and the two existence checks passed along with it.
    // The rules for names live there; this method collects the input and carries out the result.
    DialogNameInput input;
    input.SaveMode = saveMode_;
    input.CheckFileExists = CheckFileExists;
    input.OverwritePrompt = OverwritePrompt;
    input.Folder = FolderPath();
    input.Edited = FileNameEdit->Text();
    input.SelectedFile = FileList->SelectedFile();
    input.FilterMask = FilterComboBox->Mask();
    input.DefaultExt = DefaultExt;
    // A typed name of a folder enters it, whichever way it is confirmed:
    // a folder is never returned as the file's name.
    const NameDecision decision =
        DecideDialogName(input, DialogFileExists, [](cl::ustring_view path) { return IsExistingDirectory(path); });
    // The window ends in Close alone, reached directly or after a confirmed overwrite. The other
    // outcomes return with the window still open and, except for a folder that was entered, the
    // typed name left in place.
    switch (decision.Action) {
    case NameAction::EnterFolder:
        EnterTypedFolder(decision.FileName);
        return;
    case NameAction::NoSuchFolder:
        // Detail holds the part of the name the message is about.
        Tell(DialogTextAbout(DialogOwnText::NoSuchFolder, decision.Detail, ctrlSkin_));
        return;
    case NameAction::ReservedName:
        Tell(DialogTextAbout(DialogOwnText::ReservedName, decision.Detail, ctrlSkin_));
        return;
    case NameAction::BadCharacters:
        Tell(DialogTextAbout(DialogOwnText::BadCharacters, decision.Detail, ctrlSkin_));
        return;
    case NameAction::Stay:
        return;
    case NameAction::Refuse:
        Tell(DialogOwnText::NotInFileSystem);
        return;
    case NameAction::TooLong:
        Tell(DialogOwnText::NameTooLong);
        return;
    case NameAction::AskOverwrite:
        // Any answer but OK returns to the window, where another name can be typed.
        if (AskOverwrite(decision.FileName)) Close(decision.FileName);
        return;
    case NameAction::Close:
        Close(decision.FileName);
        return;
    }
}

bool TbsOpenDlgForm::AskOverwrite(const cl::ustring& fileName) {
    TbsSkinMessage message(this);
    message.SetSkinData(BSF->SkinData());
    message.SetCtrlSkinData(ctrlSkin_);
    // When the file to be replaced is of another kind than the filter or default extension
    // suggests, Cancel becomes the default button, so a quick Enter does not overwrite it.
    if (OverwritesAnotherKind(fileName, FilterComboBox->Mask(), DefaultExt)) message.DefaultButton = cl::mbCancel;
    return message.MessageDlg(Text(u"MSG_OVERWRITE", u"Do you want to overwrite old file?"), cl::mtWarning,
                              {cl::mbOK, cl::mbCancel}, 0) == cl::mrOk;
}

void TbsOpenDlgForm::Close(const cl::ustring& name) {
    // Stored before the modal result, because the caller reads it once ShowModal returns mrOk.
    FileName = name;
    SetModalResult(cl::mrOk);
}

void TbsOpenDlgForm::BackToolButtonClick() {
    std::optional<HistoryFolder> previous = history_.Back();
    // Empty when there is no earlier folder to go back to.
    if (!previous) return;
    // Tells FileListPathChanged not to record this move, or Back would add the folder it returns
    // to as a new visit. It relies on the list firing OnPathChanged inside GoToFolder, before the
    // flag is cleared.
    stopAddToHistory_ = true;
    FileList->GoToFolder(previous->Id.Get());
    stopAddToHistory_ = false;
}

void TbsOpenDlgForm::UpToolButtonClick() {
    // Back on the list means the parent folder, not the last one visited, so this move is recorded
    // in the history like any other.
    FileList->Back();
}

void TbsOpenDlgForm::NewFolderToolButtonClick() {
    const cl::ustring folder = FolderPath();
    // Folders outside the file system have no path with a backslash, and nothing can be created
    // there.
    if (folder.find(u'\\') == cl::ustring::npos) return;
    // Next offers names to the check until one is not yet a directory in this folder; an empty
    // result means it found none, and nothing is created.
    const cl::ustring name = newFolderNames_->Next(
        [&folder](cl::ustring_view candidate) { return IsExistingDirectory(AppendPathName(folder, candidate)); });
    if (name.empty()) return;
    // A failure is thrown and not shown through Tell, so the list is neither refreshed nor put
    // into renaming.
    if (!cl::CreateDir(AppendPathName(folder, name)))
        throw cl::EInOutError(u"Unable to create the folder \"" + AppendPathName(folder, name) + u"\"");
    // The list must be read again first, or it would have no row for the new folder to rename.
    FileList->Refresh();
    // The new folder goes straight into renaming.
    FileList->RenameEntryNamed(name);
}

} // namespace skinadapter
