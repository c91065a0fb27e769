/*
 * Fills a skin from a package stream or from an INI file with BMP files beside it, and writes it
 * back through the same key tables. Both ways in run inside Load, which announces the change,
 * empties the skin and lets a callback fill it; FinishLoad or FinishChange then closes the change.
 * The callback sets picture names and pictures before it reads the INI values, because the frame
 * geometry is fitted to the form picture and depends on the mask name. A message handler may free
 * the skin, so code that gets false from SendSkinDataMessage or Load stops at once.
 */
#include "skin/core/data/TbsSkinData.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "skin/core/data/SkinElementFactory.h"
#include "skin/core/data/SkinFormMessenger.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/SkinPackageBudget.h"
#include "skin/core/data/TbsCompressedSkinList.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/ini/SkinIniValues.h"
#include "skin/core/ini/SkinKeyTable.h"
#include "skin/core/strings/TbsResourceStrData.h"

#include <algorithm>

namespace skincore {

namespace {

// Reading and writing share these names, so a changed one makes existing skin files read as if
// that section were missing.
constexpr cl::ustring_view kVersionSection = u"VERSION";
constexpr cl::ustring_view kPicturesSection = u"PICTURES";
constexpr cl::ustring_view kFormInfoSection = u"FORMINFO";
constexpr cl::ustring_view kObjectsSection = u"SKINOBJECTS";
constexpr cl::ustring_view kControlsSection = u"SKINCONTROLS";
// The active picture names are counted under "activepicturescount"; older
// writers used a bare "count", so both are written with the same value.
constexpr cl::ustring_view kActivePicturesPrefix = u"activepictures";
// An active picture is a whole BMP file: at least its file header and the
// smallest info header.
constexpr std::int64_t kSmallestBmpFile = 14 + 12;

// FORMINFO in the order the writer puts it; reading has no order to keep.
std::span<const SkinKey<TbsSkinData>> FormInfoKeys() {
    using C = TbsSkinData;
    using K = SkinValueKind;
    // Each row gives the INI key, the value's kind, the field and its default. ReadFormInfo and
    // WriteFormInfo both walk the table, so a row added here is read and written alike.
    static const SkinKey<C> backgrounds[] = {
        {u"bgpictureindex", K::Integer, &C::BGPictureIndex, -1},
        {u"mdibgpictureindex", K::Integer, &C::MDIBGPictureIndex, -1},
    };
    static const SkinKey<C> frame[] = {
        {u"mdibgstretcheffect", K::Boolean, &C::MDIBGStretchEffect, false},
        {u"mdibgstretchtype", K::StretchType, &C::MDIBGStretchType, bsstFull},
        {u"maskrectarea", K::Rectangle, &C::MaskRectArea, cl::TRect{}},
        {u"hittestlefttoppoint", K::Point, &C::HitTestLTPoint, cl::TPoint{}},
        {u"hittestrighttoppoint", K::Point, &C::HitTestRTPoint, cl::TPoint{}},
        {u"hittestleftbottompoint", K::Point, &C::HitTestLBPoint, cl::TPoint{}},
        {u"hittestrightbottompoint", K::Point, &C::HitTestRBPoint, cl::TPoint{}},
        {u"buttonsrect", K::Rectangle, &C::ButtonsRect, cl::TRect{}},
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}},
        {u"buttonsoffset", K::Integer, &C::ButtonsOffset, 0},
        {u"buttonsinleft", K::Boolean, &C::CapButtonsInLeft, false},
        {u"mainmenupopupup", K::Boolean, &C::MainMenuPopupUp, false},
        {u"borderwidth", K::Integer, &C::BorderW, 0},
        {u"autorenderinginactiveimage", K::Boolean, &C::AutoRenderingInActiveImage, false},
        {u"inactiveeffect", K::InActiveEffect, &C::InActiveEffect, ieBrightness},
        {u"formminwidth", K::Integer, &C::FormMinWidth, 0},
        {u"formminheight", K::Integer, &C::FormMinHeight, 0},
        {u"mditabstransparent", K::Boolean, &C::MDITabsTransparent, false},
        {u"mainmenubartransparent", K::Boolean, &C::MainMenuBarTransparent, false},
    };
    const auto cut = [](NinePieceRows rows) { return NinePieceCutKeys<C, &C::Cut>(rows); };
    using enum NinePieceRows;
    // Static because the returned span points into it; a local vector would be gone by the time
    // the caller reads the rows. It is built once, on the first call.
    static const std::vector<SkinKey<C>> keys = JoinSkinKeys<C>({cut(Division), backgrounds, cut(Stretching), frame});
    return keys;
}

// Ties an INI key to the text field it fills. ReadSkinIni and WriteSkinIni loop over the same
// rows, so a new text needs only its field and one row.
struct VersionText {
    cl::ustring_view key;
    cl::ustring TbsSkinData::*field;
};
constexpr VersionText kVersionTexts[] = {{u"skinname", &TbsSkinData::SkinName},
                                         {u"skinauthor", &TbsSkinData::SkinAuthor},
                                         {u"authoremail", &TbsSkinData::AuthorEmail},
                                         {u"authorurl", &TbsSkinData::AuthorURL},
                                         {u"skincomments", &TbsSkinData::SkinComments}};

// Folder and name are joined as they stand, so the folder must bring its trailing separator. An
// empty name means the skin has no such picture.
void LoadPicture(TbsSkinPicture& picture, const cl::ustring& folder, const cl::ustring& name) {
    if (name.empty())
        picture.Clear();
    else
        picture.LoadFromFile(folder + name);
}

// A flag byte (non-zero: no picture) and, after a 0, one BMP file.
void ReadPackagePicture(cl::Stream& package, TbsSkinPicture& picture, SkinPackageBudget& budget) {
    // The picture is left as it was, which is empty during a load because ClearAll has already
    // run.
    if (package.ReadUInt8() != 0) return;
    // One budget object serves all pictures of a package, and it is consulted before the picture's
    // bytes are read.
    budget.TakePicture(package);
    picture.LoadFromStream(package);
}

// Writes the form that ReadElementList reads: a count, then keys 0 to count - 1 holding
// "name:kind", with each element saving its own values besides.
template <class Element>
void WriteElementList(cl::CustomIniFile& ini, cl::ustring_view section, const cl::ObjectList<Element>& elements) {
    // Without the erase, a list that shrank from five entries to three would keep its old keys 3
    // and 4.
    ini.EraseSection(section);
    ini.WriteInteger(section, u"count", elements.Count());
    for (int i = 0; i < elements.Count(); ++i) {
        Element* element = elements[i];
        ini.WriteString(section, cl::IntToStr(i), element->IDName + u":" + cl::ustring(element->KindWord()));
        element->SaveToFile(ini);
    }
}

// Each entry "name:kind" becomes an element of the class its kind names and
// reads its section at once; unknown kinds are skipped.
template <class Element, class Create>
void ReadElementList(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ObjectList<Element>& elements,
                     Create create) {
    const int count = ReadSkinCount(ini, section, u"count");
    // Checked before an element is built: 1000 entries pass, 1001 throw, and Load then leaves the
    // skin empty.
    if (count > TbsSkinData::kMaxListEntries)
        throw cl::EReadError(u"The skin's " + cl::ustring(section) + u" list has more entries than a skin may have");
    for (int i = 0; i < count; ++i) {
        SkinListEntry entry = SplitSkinListEntry(ini.ReadString(section, cl::IntToStr(i), u""));
        std::unique_ptr<Element> element = create(entry.kind, std::move(entry.name));
        // A skipped entry takes no place in the list, so list indexes can differ from INI numbers:
        // if entry 1 of 0, 1, 2 is unknown, entry 2 ends up at index 1.
        if (!element) continue;
        // The plain pointer is taken before ownership moves to the list. If reading the element
        // throws, the list already owns it and is cleared with the rest of the skin.
        Element* added = element.get();
        elements.Add(std::move(element));
        added->LoadFromFile(ini);
    }
}

} // namespace

// The three window sections and the colours must exist from the start, since ClearObjects and
// SendSkinDataMessage use them without a null check.
TbsSkinData::TbsSkinData(cl::TComponent* owner)
    : cl::TComponent(owner), PopupWindow(std::make_unique<TbsDataSkinPopupWindow>()),
      LayerFrame(std::make_unique<TbsDataSkinLayerFrame>()), HintWindow(std::make_unique<TbsDataSkinHintWindow>()),
      skinColors_(std::make_unique<TbsSkinColors>()) {}

// ClearObjects runs in the body because it still writes to the window sections and colours, which
// are destroyed only after the body ends.
TbsSkinData::~TbsSkinData() {
    Empty = true;
    ClearObjects();
}

// The forms hear only of a real change, and not in the designer or while the component itself is
// being loaded. The two setters below follow the same rule.
void TbsSkinData::SetSkinnableForm(bool value) {
    if (skinnableForm_ == value) return;
    skinnableForm_ = value;
    if (!Designing() && !IsLoading()) SendSkinDataMessage(WM_CHANGESKINNABLEFORM);
}

void TbsSkinData::SetShowLayeredBorders(bool value) {
    if (showLayeredBorders_ == value) return;
    showLayeredBorders_ = value;
    if (!Designing() && !IsLoading()) SendSkinDataMessage(WM_CHANGELAYEREDBORDERS);
}

void TbsSkinData::SetAeroBlurEnabled(bool value) {
    if (aeroBlurEnabled_ == value) return;
    aeroBlurEnabled_ = value;
    if (!Designing() && !IsLoading()) SendSkinDataMessage(WM_CHANGEAEROBLUR);
}

// There is no test for an equal value, so assigning the same package again reloads it. The load
// comes last because its handlers may free this skin.
void TbsSkinData::SetCompressedStoredSkin(TbsCompressedStoredSkin* value) {
    if (compressedStoredSkin_ != nullptr) compressedStoredSkin_->RemoveFreeNotification(this);
    compressedStoredSkin_ = value;
    if (value == nullptr) return;
    value->FreeNotification(this);
    if (!Designing()) LoadCompressedStoredSkin(value);
}

// Unlike the flag setters above, this announces each assignment outside the designer, even of the
// same object or of null.
void TbsSkinData::SetResourceStrData(TbsResourceStrData* value) {
    if (resourceStrData_ != nullptr) resourceStrData_->RemoveFreeNotification(this);
    resourceStrData_ = value;
    if (value != nullptr) value->FreeNotification(this);
    if (!Designing()) SendSkinDataMessage(WM_CHANGERESOURCESTRDATA);
}

// Loads the entry that SkinIndex already names. An index outside the list keeps the list but loads
// nothing, so the current skin stays.
void TbsSkinData::SetSkinList(TbsCompressedSkinList* value) {
    if (skinList_ != nullptr) skinList_->RemoveFreeNotification(this);
    skinList_ = value;
    if (value == nullptr) return;
    value->FreeNotification(this);
    if (!Designing() && skinIndex_ >= 0 && skinIndex_ < value->Count())
        LoadCompressedStoredSkin(&value->Items(skinIndex_)->Skin());
}

// An unchanged index does not reload.
void TbsSkinData::SetSkinIndex(int value) {
    if (value == skinIndex_) return;
    // Without a list there is no range to check, so the index is kept as given and SetSkinList
    // tests it when a list arrives. List and index can thus be set in either order.
    if (skinList_ == nullptr) {
        skinIndex_ = value;
        return;
    }
    if (value < 0 || value >= skinList_->Count()) return;
    skinIndex_ = value;
    if (!Designing()) LoadCompressedStoredSkin(&skinList_->Items(value)->Skin());
}

// Drops the pointer to a component that is being destroyed. What was already loaded from it stays,
// as the skin keeps its own pictures and elements.
void TbsSkinData::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == compressedStoredSkin_) compressedStoredSkin_ = nullptr;
    if (component == resourceStrData_) resourceStrData_ = nullptr;
    if (component == skinList_) skinList_ = nullptr;
}

bool TbsSkinData::Load(const cl::Survival& source, const std::function<void()>& read) {
    Empty = true;
    ChangeSkinDataProcess = true;
    // False here means that this object is gone, so not even FinishChange may be called.
    if (!SendSkinDataMessage(WM_BEFORECHANGESKINDATA)) return false;
    ClearAll();
    // The source died in a handler, but this skin lives and is already cleared. The forms were
    // told of a change, so it is closed on the empty skin.
    if (!source) {
        FinishChange();
        return false;
    }
    // The forms were told a change began; they must see it end, on an empty
    // skin rather than half of one.
    auto endEmpty = cl::MakeScopeGuard([this] {
        // Throws away whatever the callback filled in before it threw, such as pictures without
        // their element lists.
        ClearAll();
        FinishChange();
    });
    read();
    // Success leaves the change open: the caller picks FinishLoad for a skin that was read, or
    // FinishChange when the callback read nothing.
    endEmpty.Dismiss();
    return true;
}

// The flag falls before the change message here, whereas FinishLoad keeps it raised until that
// message has reached the forms.
void TbsSkinData::FinishChange() {
    ChangeSkinDataProcess = false;
    if (!SendSkinDataMessage(WM_CHANGESKINDATA)) return;
    SendSkinDataMessage(WM_AFTERCHANGESKINDATA);
}

// OnLoadData and every form's handler of the change may free this skin.
void TbsSkinData::FinishLoad() {
    // Set before the handlers run, so that OnLoadData and the forms find a skin that counts as
    // loaded.
    Empty = false;
    if (!cl::CallOut(cl::Survival{this}, OnLoadData, this)) return;
    if (!SendSkinDataMessage(WM_CHANGESKINDATA)) return;
    ChangeSkinDataProcess = false;
    SendSkinDataMessage(WM_AFTERCHANGESKINDATA);
}

// A null or empty package returns before Load and leaves the current skin alone. A package of an
// unknown version is found out only inside Load, after the clearing, so it ends in an empty skin.
void TbsSkinData::LoadCompressedStoredSkin(TbsCompressedStoredSkin* storedSkin) {
    if (storedSkin == nullptr || storedSkin->Empty()) return;
    bool loaded = false;
    // A handler of the before-change message may free the stored skin.
    const bool read = Load(cl::Survival{storedSkin}, [&] {
        BoundedPackageStream package;
        storedSkin->DeCompressToStream(package);
        package.SetPosition(0);
        // The version is only peeked at: the position goes back to 0 because ReadPackage reads the
        // number again to choose the layout.
        if (!TbsCompressedStoredSkin::KnownVersion(package.ReadInt32())) return;
        package.SetPosition(0);
        ReadPackage(package);
        loaded = true;
    });
    if (!read) return;
    if (!loaded) {
        FinishChange();
        return;
    }
    FinishLoad();
}

// Reads in a fixed order: version, form picture, inactive picture, mask, two more slots in version
// 2, the active picture count, those pictures and then the INI text. Nothing marks the parts, so a
// step left out shifts everything after it.
void TbsSkinData::ReadPackage(cl::Stream& package) {
    const std::int32_t version = package.ReadInt32();
    SkinPackageBudget budget;
    ReadPackagePicture(package, FPicture, budget);
    ReadPackagePicture(package, FInActivePicture, budget);
    ReadPackagePicture(package, FMask, budget);
    // Version 2 holds two further picture slots after the mask. They are read and dropped so that
    // the stream stands at the count.
    if (version == 2) {
        for (int extra = 0; extra < 2; ++extra) {
            TbsSkinPicture discarded;
            ReadPackagePicture(package, discarded, budget);
        }
    }
    const std::int32_t count = package.ReadInt32();
    // Each picture needs at least 26 bytes, so 2600 remaining bytes allow a count of 100 and 101
    // throws before any is read. A zero or negative count passes and reads no pictures.
    if (count > 0 && count > package.Remaining() / kSmallestBmpFile)
        throw cl::EReadError(u"The skin package counts more pictures than it holds");
    for (std::int32_t i = 0; i < count; ++i) {
        auto picture = std::make_unique<TbsSkinPicture>();
        // Active pictures carry no flag byte, unlike the three before them: each counted entry
        // must be a picture.
        budget.TakePicture(package);
        picture->LoadFromStream(package);
        FActivePictures.Add(std::move(picture));
    }
    SkinPackageBudget::TakeIni(package);
    cl::StringList lines;
    lines.LoadFromStream(package);
    cl::MemIniFile ini;
    ini.SetStrings(lines);
    // Names come first because ReadFormInfo looks at FMaskName to decide whether the mask area and
    // hit-test points need filling.
    ReadPictureNames(ini);
    ReadSkinIni(ini);
}

void TbsSkinData::LoadFromFile(const cl::ustring& fileName) {
    // A missing file reads as an empty INI, which is no skin: nothing happens.
    SkinPackageBudget::TakeIniFile(fileName);
    const cl::MemIniFile ini(fileName);
    if (!IsSkinIniValid(ini)) return;
    // No source to watch: the INI is already in memory, so a handler cannot take it away. Names
    // must precede the pictures they locate, and FPicture must precede ReadSkinIni, which fits the
    // geometry to its size.
    const bool read = Load(cl::Survival{}, [&] {
        const cl::ustring folder = cl::ExtractFilePath(fileName);
        ReadPictureNames(ini);
        LoadPicture(FPicture, folder, FPictureName);
        LoadPicture(FInActivePicture, folder, FInActivePictureName);
        LoadPicture(FMask, folder, FMaskName);
        LoadActivePictures(folder);
        ReadSkinIni(ini);
    });
    if (read) FinishLoad();
}

void TbsSkinData::LoadActivePictures(const cl::ustring& folder) {
    for (int i = 0; i < FActivePicturesNames.Count(); ++i) {
        auto picture = std::make_unique<TbsSkinPicture>();
        picture->LoadFromFile(folder + FActivePicturesNames.Get(i));
        FActivePictures.Add(std::move(picture));
    }
}

// The package is a local that lives until the load returns; the CompressedStoredSkin property is
// not changed. A file that leaves the package empty keeps the current skin.
void TbsSkinData::LoadFromCompressedFile(const cl::ustring& fileName) {
    TbsCompressedStoredSkin storedSkin;
    storedSkin.LoadFromCompressFile(fileName);
    if (!storedSkin.Empty()) LoadCompressedStoredSkin(&storedSkin);
}

void TbsSkinData::ReadPictureNames(const cl::CustomIniFile& ini) {
    FPictureName = ini.ReadString(kPicturesSection, u"picture", u"");
    FInActivePictureName = ini.ReadString(kPicturesSection, u"inactivepicture", u"");
    FMaskName = ini.ReadString(kPicturesSection, u"mask", u"");
    FActivePicturesNames.Clear();
    ReadSkinStrings(ini, kPicturesSection, kActivePicturesPrefix, FActivePicturesNames);
}

// Appends to the element lists without clearing them, so it relies on the ClearAll that Load made
// before.
void TbsSkinData::ReadSkinIni(const cl::CustomIniFile& ini) {
    for (const VersionText& text : kVersionTexts) this->*text.field = ini.ReadString(kVersionSection, text.key, u"");
    ReadFormInfo(ini);
    PopupWindow->LoadFromFile(ini);
    LayerFrame->LoadFromFile(ini);
    HintWindow->LoadFromFile(ini);
    skinColors_->LoadFromFile(ini);
    ReadSkinObjectsList(ini);
    ReadSkinControlsList(ini);
}

void TbsSkinData::ReadFormInfo(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsSkinData>(*this, FormInfoKeys(), ini, kFormInfoSection);
    // Must run before the mask step: the client rectangle and mask area then both lie within the
    // picture, and so does their union.
    HoldFormInfoToPicture();
    if (!FMaskName.empty()) {
        if (MaskRectArea.IsEmpty())
            MaskRectArea = Cut.ClRect;
        else
            MaskRectArea = cl::Rect(
                std::min(MaskRectArea.Left, Cut.ClRect.Left), std::min(MaskRectArea.Top, Cut.ClRect.Top),
                std::max(MaskRectArea.Right, Cut.ClRect.Right), std::max(MaskRectArea.Bottom, Cut.ClRect.Bottom));
        // A hit-test point with either coordinate 0 counts as not given: (0, 12) is replaced by
        // the cut's corner, (5, 12) is kept. The corners are taken before the adjustment below.
        const auto fill = [](cl::TPoint& hitTest, cl::TPoint corner) {
            if (hitTest.X == 0 || hitTest.Y == 0) hitTest = corner;
        };
        fill(HitTestLTPoint, Cut.LTPoint);
        fill(HitTestRTPoint, Cut.RTPoint);
        fill(HitTestLBPoint, Cut.LBPoint);
        fill(HitTestRBPoint, Cut.RBPoint);
    }
    // With no width or no height between the left-top and right-bottom points there is no frame to
    // adjust, so the points stay as read.
    if (Cut.RBPoint.X == Cut.LTPoint.X || Cut.RBPoint.Y == Cut.LTPoint.Y) return;
    // Corner points never reach into the client part of the form picture.
    Cut.LTPoint.X = std::max(Cut.LTPoint.X, Cut.ClRect.Left);
    // Left points are raised to the client's left edge: with Left at 8, an X of 5 becomes 8 and 20
    // stays.
    Cut.LBPoint.X = std::max(Cut.LBPoint.X, Cut.ClRect.Left);
    // Right points are lowered to the client's right edge: with Right at 92, an X of 95 becomes 92
    // and 80 stays. The vertical pairs below work alike.
    Cut.RTPoint.X = std::min(Cut.RTPoint.X, Cut.ClRect.Right);
    Cut.RBPoint.X = std::min(Cut.RBPoint.X, Cut.ClRect.Right);
    Cut.LTPoint.Y = std::max(Cut.LTPoint.Y, Cut.ClRect.Top);
    Cut.RTPoint.Y = std::max(Cut.RTPoint.Y, Cut.ClRect.Top);
    Cut.LBPoint.Y = std::min(Cut.LBPoint.Y, Cut.ClRect.Bottom);
    Cut.RBPoint.Y = std::min(Cut.RBPoint.Y, Cut.ClRect.Bottom);
}

// A skin file may put these anywhere, and the form's frame adds the window's
// growth over the picture to them: outside the picture they would overflow that
// arithmetic and cut pieces the picture does not have.
void TbsSkinData::HoldFormInfoToPicture() {
    // Without a form picture the size gives no limit, and clamping to 0 by 0 would wipe out every
    // value.
    if (FPicture.Empty()) return;
    const int w = FPicture.Width();
    const int h = FPicture.Height();
    // In a picture of 100 by 80, the point (120, -5) becomes (100, 0). The edges themselves are
    // allowed, as right and bottom coordinates may equal the size.
    const auto point = [w, h](cl::TPoint& p) { p = {std::clamp(p.X, 0, w), std::clamp(p.Y, 0, h)}; };
    const auto rect = [w, h](cl::TRect& r) {
        r = {std::clamp(r.Left, 0, w), std::clamp(r.Top, 0, h), std::clamp(r.Right, 0, w), std::clamp(r.Bottom, 0, h)};
    };
    for (cl::TPoint* p : {&Cut.LTPoint, &Cut.RTPoint, &Cut.LBPoint, &Cut.RBPoint, &HitTestLTPoint, &HitTestRTPoint,
                          &HitTestLBPoint, &HitTestRBPoint})
        point(*p);
    for (cl::TRect* r : {&Cut.ClRect, &MaskRectArea, &ButtonsRect, &CaptionRect}) rect(*r);
}

void TbsSkinData::WriteFormInfo(cl::CustomIniFile& ini) const {
    WriteSkinKeys<TbsSkinData>(*this, FormInfoKeys(), ini, kFormInfoSection);
}

void TbsSkinData::ReadSkinObjectsList(const cl::CustomIniFile& ini) {
    ReadElementList(ini, kObjectsSection, ObjectList, CreateSkinObject);
}

void TbsSkinData::ReadSkinControlsList(const cl::CustomIniFile& ini) {
    ReadElementList(ini, kControlsSection, CtrlList, CreateSkinControl);
}

// Clears before the first message, so even the before-change handlers see an empty skin; in Load
// they still see the old one.
void TbsSkinData::ClearSkin() {
    ClearAll();
    if (!SendSkinDataMessage(WM_BEFORECHANGESKINDATA) || !SendSkinDataMessage(WM_CHANGESKINDATA)) return;
    SendSkinDataMessage(WM_AFTERCHANGESKINDATA);
}

void TbsSkinData::ClearObjects() {
    // Moves on even when the lists were already empty, so an index holder may find its index stale
    // without a real change, but does not miss one.
    ++generation_;
    ObjectList.Clear();
    CtrlList.Clear();
    FActivePictures.Clear();
    FActivePicturesNames.Clear();
    // SendSkinDataMessage reads -1 as no layer frame picture, so messages sent after a clear are
    // ordered accordingly.
    LayerFrame->PictureIndex = -1;
    PopupWindow->WindowPictureIndex = -1;
    HintWindow->WindowPictureIndex = -1;
    skinColors_->SetColorsToDefault();
}

void TbsSkinData::ClearAll() {
    ClearObjects();
    FPicture.Clear();
    FInActivePicture.Clear();
    FMask.Clear();
    FPictureName.clear();
    FMaskName.clear();
    Empty = true;
}

// A linear search in which the first of two equal names wins. The index holds only while
// Generation() stays the same.
int TbsSkinData::GetIndex(cl::ustring_view idName) const {
    for (int i = 0; i < ObjectList.Count(); ++i)
        if (ObjectList[i]->IDName == idName) return i;
    return -1;
}

int TbsSkinData::GetControlIndex(cl::ustring_view idName) const {
    for (int i = 0; i < CtrlList.Count(); ++i)
        if (CtrlList[i]->IDName == idName) return i;
    return -1;
}

void TbsSkinData::SaveToFile(const cl::ustring& fileName) {
    // Opens the existing file first, so sections the skin does not write survive the save. Nothing
    // reaches the disk before UpdateFile.
    cl::MemIniFile ini(fileName);
    WriteSkinIni(ini);
    ini.UpdateFile();
}

void TbsSkinData::WriteSkinIni(cl::CustomIniFile& ini) {
    ini.EraseSection(kVersionSection);
    // This number belongs to the INI text and is separate from the package version that
    // ReadPackage checks.
    ini.WriteInteger(kVersionSection, u"ver", 1);
    for (const VersionText& text : kVersionTexts) ini.WriteString(kVersionSection, text.key, this->*text.field);
    ini.EraseSection(kPicturesSection);
    ini.WriteString(kPicturesSection, u"picture", FPictureName);
    ini.WriteString(kPicturesSection, u"inactivepicture", FInActivePictureName);
    ini.WriteString(kPicturesSection, u"mask", FMaskName);
    WriteSkinStrings(ini, kPicturesSection, kActivePicturesPrefix, FActivePicturesNames);
    ini.WriteInteger(kPicturesSection, u"count", FActivePicturesNames.Count());
    ini.EraseSection(kFormInfoSection);
    WriteFormInfo(ini);
    // Erased together before the four sections save themselves, so that keys from an earlier skin
    // in the same file do not linger.
    for (const cl::ustring_view section : {u"POPUPWINDOW", u"LAYERFRAME", u"HINTWINDOW", u"SKINCOLORS"})
        ini.EraseSection(section);
    PopupWindow->SaveToFile(ini);
    LayerFrame->SaveToFile(ini);
    HintWindow->SaveToFile(ini);
    skinColors_->SaveToFile(ini);
    WriteElementList(ini, kObjectsSection, ObjectList);
    WriteElementList(ini, kControlsSection, CtrlList);
}

void TbsSkinData::StoreToDisk(const cl::ustring& fileName) {
    SaveToFile(fileName);
    const cl::ustring folder = cl::ExtractFilePath(fileName);
    if (!FPicture.Empty()) FPicture.SaveToFile(folder + FPictureName);
    if (!FInActivePicture.Empty()) FInActivePicture.SaveToFile(folder + FInActivePictureName);
    if (!FMask.Empty()) FMask.SaveToFile(folder + FMaskName);
    // Stops at the shorter list. A package stores its picture count apart from the names in its
    // INI, so the two can differ: three pictures with two names write two files.
    for (int i = 0; i < FActivePictures.Count() && i < FActivePicturesNames.Count(); ++i)
        FActivePictures[i]->SaveToFile(folder + FActivePicturesNames.Get(i));
}

void TbsSkinData::SaveToCompressedFile(const cl::ustring& fileName) {
    TbsCompressedStoredSkin storedSkin;
    storedSkin.LoadFromSkinData(*this);
    storedSkin.SaveToCompressFile(fileName);
}

// The picture is loaded before either list changes, so a load that throws leaves names and
// pictures paired. Only the bare file name is kept, and StoreToDisk later writes the picture
// beside the INI.
void TbsSkinData::AddBitMap(const cl::ustring& fileName) {
    auto picture = std::make_unique<TbsSkinPicture>();
    picture->LoadFromFile(fileName);
    FActivePicturesNames.Add(cl::ExtractFileName(fileName));
    FActivePictures.Add(std::move(picture));
}

// Both lists drop the same index to stay paired. Later pictures move down, so after deleting 2 the
// former picture 3 is number 2.
void TbsSkinData::DeleteBitMap(int index) {
    FActivePicturesNames.Delete(index);
    FActivePictures.Delete(index);
}

// The correction is added to the present height, so calls add up: two calls with 2 raise the
// hint's FontHeight by 4. No message is sent to the forms.
void TbsSkinData::GlobalChangeFont(cl::ustring_view newFontName, int fontHeightCorrection) {
    HintWindow->FontName = newFontName;
    HintWindow->FontHeight += fontHeightCorrection;
    for (TbsDataSkinObject* object : ObjectList) object->ChangeFont(newFontName, fontHeightCorrection);
    for (TbsDataSkinControl* control : CtrlList) control->ChangeFont(newFontName, fontHeightCorrection);
}

bool TbsSkinData::SendSkinDataMessage(int message) {
    // In builder mode no form is told, and the result is still true, so loads run on to their end.
    if (FBuilderMode) return true;
    const cl::Survival self{this};
    SkinFormMessenger& messenger = messenger_ != nullptr ? *messenger_ : PlatformSkinFormMessenger();
    // The order is worked out once, before the first send, so a form created by a handler during
    // the loop is not told of this message.
    const std::vector<void*> order = SkinMessageOrder(messenger.OwnerFormHandle(Owner()), messenger.Forms(),
                                                      showLayeredBorders_, LayerFrame->PictureIndex != -1);
    for (void* form : order) {
        messenger.Send(form, message, this);
        // Tested after each send, since the next round would pass a dangling this to the following
        // form.
        if (!self) return false;
    }
    return true;
}

} // namespace skincore
