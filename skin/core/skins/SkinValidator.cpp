/*
 * Checks a generated skin's ini text against the key tables of its element classes and the sizes
 * of its pictures. Problems are gathered as text and checking goes on after each, so one run
 * reports as much as it can. The raw text is examined first, then parsed into ini_, which all
 * later steps read; Parse must run before them. Sections with fixed names are checked directly,
 * while the elements named in the two lists are created by class word to learn which keys they
 * accept. A second entry point uses the same parsed data and key rules to list the picture
 * rectangles of each element.
 */
#include "skin/core/skins/SkinValidator.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/data/SkinElementFactory.h"
#include "skin/core/elements/SkinElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"
#include "skin/core/ini/SkinIniValues.h"
#include "skin/core/objects/TbsDataSkinObject.h"
#include "skin/core/sections/TbsDataSkinHintWindow.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"
#include "skin/core/sections/TbsSkinColors.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace skincore {

namespace {

using K = SkinValueKind;
using KeyKinds = std::map<cl::ustring, SkinValueKind>;

// A default Size of 0 by 0 stands for a picture that could not be found. Against it CheckRect
// accepts only the rectangle 0,0,0,0, so other rectangles are reported.
struct Size {
    int w = 0, h = 0;
};

KeyKinds FromInfos(const std::vector<SkinKeyInfo>& infos) {
    KeyKinds kinds;
    for (const SkinKeyInfo& info : infos) kinds.emplace(cl::ustring(info.key), info.kind);
    return kinds;
}

// Starts from the nine-piece keys and adds the form's own. A key left out of this table is
// reported as foreign to FORMINFO, so a new form key has to be added here with its kind.
KeyKinds FormInfoKeys() {
    KeyKinds kinds = FromInfos(NinePieceCutKeyInfos());
    for (const char16_t* key :
         {u"hittestlefttoppoint", u"hittestrighttoppoint", u"hittestleftbottompoint", u"hittestrightbottompoint"})
        kinds.emplace(key, K::Point);
    for (const char16_t* key : {u"maskrectarea", u"buttonsrect", u"captionrect"}) kinds.emplace(key, K::Rectangle);
    for (const char16_t* key :
         {u"bgpictureindex", u"mdibgpictureindex", u"buttonsoffset", u"borderwidth", u"formminwidth", u"formminheight"})
        kinds.emplace(key, K::Integer);
    for (const char16_t* key : {u"mdibgstretcheffect", u"buttonsinleft", u"mainmenupopupup",
                                u"autorenderinginactiveimage", u"mditabstransparent", u"mainmenubartransparent"})
        kinds.emplace(key, K::Boolean);
    kinds.emplace(u"mdibgstretchtype", K::StretchType);
    kinds.emplace(u"inactiveeffect", K::InActiveEffect);
    return kinds;
}

// Keys whose rectangle lies inside the element (its skinrect's size) rather
// than somewhere in a picture, by class word; "*" for every class.
bool IsRelative(cl::ustring_view kind, cl::ustring_view key) {
    static const std::map<cl::ustring, std::set<cl::ustring>> relative{
        {u"*", {u"clientrect"}},
        {u"panel", {u"captionrect"}},
        {u"expanel", {u"captionrect"}},
        {u"checkradio", {u"checkimagearea", u"textarea"}},
        {u"scrollbar", {u"trackarea", u"upbuttonrect", u"downbuttonrect"}},
        {u"spinedit", {u"upbuttonrect", u"downbuttonrect"}},
        {u"updown", {u"upbuttonrect", u"downbuttonrect"}},
        {u"combobox", {u"buttonrect"}},
        {u"edit", {u"buttonrect"}},
        {u"trackbar", {u"trackarea"}},
        {u"listbox", {u"captionrect"}},
        {u"checklistbox", {u"itemcheckrect", u"captionrect"}},
        {u"menubutton", {u"trackbuttonrect"}},
        {u"gauge", {u"progressarea"}},
        {u"mainmenubar", {u"itemsrect"}},
        {u"menuitem", {u"textrect", u"imagerect"}},
        {u"mainmenubaritem", {u"textrect"}},
        {u"caption", {u"textrect"}},
    };
    // The shared entry is tried before the class's own: clientrect is relative for any class,
    // while captionrect is relative for panel but not for a class without such an entry.
    for (const cl::ustring_view k : {cl::ustring_view(u"*"), kind}) {
        const auto it = relative.find(cl::ustring(k));
        if (it != relative.end() && it->second.contains(cl::ustring(key))) return true;
    }
    return false;
}

// Keys placed inside another picture than the element's: the text inside an
// item or cell picture.
std::optional<cl::ustring> InsideOf(cl::ustring_view key) {
    // The answer names the key whose size bounds this one. With an itemrect 100 wide and 20 high,
    // itemtextrect must fit in 0,0,100,20, wherever itemrect lies in its picture.
    if (key == u"itemtextrect") return cl::ustring(u"itemrect");
    if (key == u"fixedcelltextrect") return cl::ustring(u"fixedcellrect");
    if (key == u"celltextrect") return cl::ustring(u"selectcellrect");
    return std::nullopt;
}

// The key whose picture a state picture must match in size.
std::optional<cl::ustring> StateOf(cl::ustring_view key) {
    // Several names may share one base, as downskinrect and downrect both do with skinrect. A base
    // key has no entry itself, so it yields nullopt and no size comparison.
    static const std::map<cl::ustring, cl::ustring> states{
        {u"activeskinrect", u"skinrect"},
        {u"downskinrect", u"skinrect"},
        {u"disabledskinrect", u"skinrect"},
        {u"focusedskinrect", u"skinrect"},
        {u"downrect", u"skinrect"},
        {u"inactiveskinrect", u"skinrect"},
        {u"restorerect", u"skinrect"},
        {u"restoreactiverect", u"skinrect"},
        {u"restoredownrect", u"skinrect"},
        {u"restoreinactiverect", u"skinrect"},
        {u"activeupbuttonrect", u"upbuttonrect"},
        {u"downupbuttonrect", u"upbuttonrect"},
        {u"activedownbuttonrect", u"downbuttonrect"},
        {u"downdownbuttonrect", u"downbuttonrect"},
        {u"activebuttonrect", u"buttonrect"},
        {u"downbuttonrect", u"buttonrect"},
        {u"unenabledbuttonrect", u"buttonrect"},
        {u"activethumbrect", u"thumbrect"},
        {u"downthumbrect", u"thumbrect"},
        {u"activeitemrect", u"itemrect"},
        {u"focusitemrect", u"itemrect"},
        {u"activetabrect", u"tabrect"},
        {u"focustabrect", u"tabrect"},
        {u"mouseintabrect", u"tabrect"},
        {u"uncheckimagerect", u"checkimagerect"},
        {u"activecheckimagerect", u"checkimagerect"},
        {u"activeuncheckimagerect", u"checkimagerect"},
        {u"unenabledcheckimagerect", u"checkimagerect"},
        {u"unenableduncheckimagerect", u"checkimagerect"},
        {u"grayedcheckimagerect", u"checkimagerect"},
        {u"activegrayedcheckimagerect", u"checkimagerect"},
        {u"activeradioimagerect", u"radioimagerect"},
        {u"activearrowimagerect", u"arrowimagerect"},
        {u"menumarkeractiverect", u"menumarkerrect"},
        {u"menumarkerdownrect", u"menumarkerrect"},
        {u"menumarkerflatrect", u"menumarkerrect"},
    };
    const auto it = states.find(cl::ustring(key));
    return it == states.end() ? std::nullopt : std::optional<cl::ustring>(it->second);
}

// A value of the kind's type, for keys that are known to be present.
SkinValue Placeholder(SkinValueKind kind) {
    // The alternative held matters more than the value: callers take results out with std::get,
    // which throws if the type does not fit the kind. Kinds without a case of their own, such as
    // Integer and PictureIndex, get an int.
    switch (kind) {
    case K::Boolean:
        return false;
    case K::String:
        return cl::ustring();
    case K::Rectangle:
        return cl::TRect{};
    case K::Point:
        return cl::TPoint{};
    case K::FontStyles:
        return cl::TFontStyles{};
    case K::Alignment:
        return cl::taLeftJustify;
    case K::StretchType:
        return bsstFull;
    case K::MorphKind:
        return TbsMorphKind{};
    case K::InActiveEffect:
        return ieBrightness;
    case K::Command:
        return cmClose;
    default:
        return 0;
    }
}

// Right and Bottom are exclusive, so 0,0,16,16 fits a 16 by 16 picture. An inverted rectangle is
// not noticed here; CheckRect tests for that first.
bool Inside(const cl::TRect& r, Size s) {
    return r.Left >= 0 && r.Top >= 0 && r.Right <= s.w && r.Bottom <= s.h;
}

cl::ustring Text(const cl::TRect& r) {
    return cl::IntToStr(r.Left) + u"," + cl::IntToStr(r.Top) + u"," + cl::IntToStr(r.Right) + u"," +
           cl::IntToStr(r.Bottom);
}

class Validator {
public:
    // Only a reference to the skin is kept, so the skin must outlive the validator. Sizes are
    // copied in picture order, which lets a picture index from the ini text index pictures_
    // directly.
    explicit Validator(const GeneratedSkin& skin) : skin_(skin) {
        for (const cl::PixelBuffer& picture : skin.ActivePictures)
            pictures_.push_back({picture.Width(), picture.Height()});
    }

    std::vector<cl::ustring> Run() {
        CheckText();
        Parse();
        if (skin_.Mask.Width() != skin_.Frame.Width() || skin_.Mask.Height() != skin_.Frame.Height())
            Problem(u"the mask is not the frame's size");
        CheckPlainSection(u"FORMINFO", FormInfoKeys(), Size{skin_.Frame.Width(), skin_.Frame.Height()});
        // No picture belongs to the colours, so the size stays 0 by 0.
        CheckPlainSection(u"SKINCOLORS", FromInfos(TbsSkinColors::KeyInfos()), {});
        CheckWindowSection(u"POPUPWINDOW", FromInfos(TbsDataSkinPopupWindow::KeyInfos()));
        CheckWindowSection(u"HINTWINDOW", FromInfos(TbsDataSkinHintWindow::KeyInfos()));
        CheckList(u"SKINOBJECTS", false);
        CheckList(u"SKINCONTROLS", true);
        return problems_;
    }

    // Objects come first, then controls, each in list order. A malformed rectangle is left out of
    // the result, and the problem recorded for it is not returned. A count that ReadSkinCount
    // rejects is not caught here, so the exception reaches the caller, whereas CheckList turns it
    // into a problem.
    std::vector<SkinElementPictures> Pictures() {
        Parse();
        std::vector<SkinElementPictures> result;
        for (const bool controls : {false, true}) {
            const cl::ustring_view list = controls ? u"SKINCONTROLS" : u"SKINOBJECTS";
            const int count = ReadSkinCount(ini_, list, u"count");
            for (int i = 0; i < count; ++i) {
                const SkinListEntry entry = SplitSkinListEntry(ini_.ReadString(list, cl::IntToStr(i), u""));
                SkinElementPictures element{entry.name, entry.kind, {}};
                // Controls always take their pictures from a sheet. An object does so for its
                // skinrect only when skinrectinapicture is set; otherwise that rectangle lies on
                // the frame.
                const bool inSheet = controls || ini_.ReadBool(entry.name, u"skinrectinapicture", false);
                const int picture = ini_.ReadInteger(entry.name, controls ? u"pictureindex" : u"activepictureindex", 0);
                for (const cl::ustring& key : Keys(entry.name)) {
                    // Keeps keys that end in "rect" and name a place in a picture. The length test
                    // must come first, because size() - 4 would wrap round for a shorter key.
                    // Names such as clientrect pass the suffix test but are relative, so they are
                    // dropped by the next one.
                    if (key.size() < 4 || key.substr(key.size() - 4) != u"rect" || IsRelative(entry.kind, key) ||
                        InsideOf(key))
                        continue;
                    const std::optional<SkinValue> value = Read(entry.name, key, K::Rectangle);
                    if (!value || std::get<cl::TRect>(*value).IsEmpty()) continue;
                    const bool onFrame = key == u"skinrect" && !inSheet;
                    // The index -1 marks the frame. Only skinrect can get it; the same object's
                    // other state pictures still come from the picture its activepictureindex
                    // names.
                    element.pictures.push_back({key, onFrame ? -1 : picture, std::get<cl::TRect>(*value)});
                }
                result.push_back(std::move(element));
            }
        }
        return result;
    }

private:
    void Parse() {
        cl::StringList lines;
        lines.SetText(skin_.IniText);
        ini_.SetStrings(lines);
    }

    void Problem(cl::ustring text) { problems_.push_back(std::move(text)); }

    // ASCII only; no section twice, no key twice within a section.
    void CheckText() {
        // Tab and 0x7F are refused along with everything above; only CR and LF are let through
        // from the control range. The loop stops at the first hit, so this is reported once at
        // most.
        for (const char16_t ch : skin_.IniText)
            if (ch > 0x7E || (ch < 0x20 && ch != u'\r' && ch != u'\n')) {
                Problem(u"the text has a character outside printable ASCII");
                break;
            }
        cl::StringList lines;
        lines.SetText(skin_.IniText);
        // Works on raw lines, without relying on how the ini class treats repeats. The key set is
        // emptied at every header, so the same key may appear in different sections.
        std::set<cl::ustring> sections, keys;
        cl::ustring section;
        for (int i = 0; i < lines.Count(); ++i) {
            const cl::ustring& line = lines.Get(i);
            if (line.empty()) continue;
            if (line.front() == u'[') {
                section = line;
                keys.clear();
                if (!sections.insert(section).second) Problem(u"section " + section + u" appears twice");
                continue;
            }
            // With no equals sign, find returns npos and the whole line counts as the key.
            const cl::ustring key = line.substr(0, line.find(u'='));
            if (!keys.insert(key).second) Problem(u"key " + key + u" appears twice in " + section);
        }
    }

    std::vector<cl::ustring> Keys(cl::ustring_view section) {
        cl::StringList keys;
        ini_.ReadSection(section, keys);
        std::vector<cl::ustring> result;
        for (int i = 0; i < keys.Count(); ++i) result.push_back(keys.Get(i));
        return result;
    }

    // Turns a parsing exception into a recorded problem. An empty result means the problem is
    // already noted, so callers just skip the value.
    std::optional<SkinValue> Read(cl::ustring_view section, cl::ustring_view key, SkinValueKind kind) {
        try {
            return ReadSkinValue(ini_, section, key, kind, Placeholder(kind));
        } catch (const cl::Exception&) {
            Problem(cl::ustring(section) + u"." + cl::ustring(key) + u" is not well formed");
            return std::nullopt;
        }
    }

    void CheckPictureIndex(cl::ustring_view section, cl::ustring_view key, int index) {
        // -1 is accepted as no picture; with three pictures the valid indices are -1 to 2.
        if (index < -1 || index >= static_cast<int>(pictures_.size()))
            Problem(cl::ustring(section) + u"." + cl::ustring(key) + u" names no picture");
    }

    // Walks the keys that are present, so an absent key is not reported here. An unknown key is
    // never read, since its kind is not known. Picture indices are not range-checked either, which
    // is why CheckWindowSection does that itself.
    void CheckPlainSection(cl::ustring_view section, const KeyKinds& kinds, Size frame) {
        for (const cl::ustring& key : Keys(section)) {
            const auto it = kinds.find(key);
            if (it == kinds.end()) {
                Problem(cl::ustring(section) + u"." + key + u" is not a key of its section");
                continue;
            }
            const std::optional<SkinValue> value = Read(section, key, it->second);
            if (!value) continue;
            if (it->second == K::Rectangle) CheckRect(section, key, std::get<cl::TRect>(*value), frame);
            if (it->second == K::Point) CheckPoint(section, key, std::get<cl::TPoint>(*value), frame);
        }
    }

    void CheckWindowSection(cl::ustring_view section, const KeyKinds& kinds) {
        const int index = ini_.ReadInteger(section, u"windowpictureindex", -1);
        CheckPictureIndex(section, u"windowpictureindex", index);
        // CheckPictureIndex only reports, so the range is tested again before indexing. A missing
        // index defaults to -1, which passes that check but leaves the size at 0 by 0.
        const Size size = index >= 0 && index < static_cast<int>(pictures_.size()) ? pictures_[index] : Size{};
        CheckPlainSection(section, kinds, size);
        if (section == u"POPUPWINDOW") CheckItemsInsideCorners(section);
    }

    // A menu window's lines cover its items area: an area reaching into the
    // corner pieces would have them drawn over the frame's corners.
    void CheckItemsInsideCorners(cl::ustring_view section) {
        const std::optional<SkinValue> items = Read(section, u"itemsrect", K::Rectangle);
        const std::optional<SkinValue> lt = Read(section, u"lefttoppoint", K::Point);
        const std::optional<SkinValue> rb = Read(section, u"rightbottompoint", K::Point);
        if (!items || !lt || !rb) return;
        const cl::TRect& r = std::get<cl::TRect>(*items);
        const cl::TPoint a = std::get<cl::TPoint>(*lt);
        const cl::TPoint b = std::get<cl::TPoint>(*rb);
        // Touching the cut lines is allowed. With points 4,4 and 96,76 the area 4,4,96,76 passes,
        // while 3,4,96,76 is reported.
        if (r.Left < a.X || r.Top < a.Y || r.Right > b.X || r.Bottom > b.Y)
            Problem(cl::ustring(section) + u".itemsrect (" + Text(r) + u") reaches into its corner pieces");
    }

    void CheckRect(cl::ustring_view section, cl::ustring_view key, const cl::TRect& r, Size within) {
        const cl::ustring where = cl::ustring(section) + u"." + cl::ustring(key) + u" (" + Text(r) + u")";
        // This has to come before Inside, which looks only at the outer limits: 10,0,5,8 would
        // pass it in a 16 by 16 picture. Zero width or height is not inverted.
        if (r.Right < r.Left || r.Bottom < r.Top)
            Problem(where + u" is inverted");
        else if (!Inside(r, within))
            Problem(where + u" lies outside its picture");
    }

    void CheckPoint(cl::ustring_view section, cl::ustring_view key, cl::TPoint p, Size within) {
        // A point may lie on the far edge, so X = 16 is accepted in a picture 16 wide and 17 is
        // not.
        if (p.X < 0 || p.Y < 0 || p.X > within.w || p.Y > within.h)
            Problem(cl::ustring(section) + u"." + cl::ustring(key) + u" lies outside its picture");
    }

    void CheckList(cl::ustring_view list, bool controls) {
        int count = 0;
        try {
            count = ReadSkinCount(ini_, list, u"count");
        } catch (const cl::Exception&) {
            Problem(cl::ustring(list) + u".count is more than its entries");
            // Without a usable count there is no range to walk, so none of this list's elements
            // are checked.
            return;
        }
        std::set<cl::ustring> names;
        for (int i = 0; i < count; ++i) {
            const SkinListEntry entry = SplitSkinListEntry(ini_.ReadString(list, cl::IntToStr(i), u""));
            // A repeated name is reported, but its entry still goes through the checks below.
            if (!names.insert(entry.name).second) Problem(entry.name + u" is listed twice");
            std::unique_ptr<SkinElement> element;
            if (controls)
                element = CreateSkinControl(entry.kind, entry.name);
            else
                element = CreateSkinObject(entry.kind, entry.name);
            const KeyKinds kinds = element ? FromInfos(element->KeyInfos()) : KeyKinds{};
            // Covers both a class word the factory does not know and an element without keys. A
            // null element always leaves kinds empty, so this continue also protects the
            // dereference of element below.
            if (kinds.empty()) {
                Problem(entry.name + u": " + entry.kind + u" is not an element class");
                continue;
            }
            CheckElement(entry.name, entry.kind, kinds, controls);
            CheckValuesAreKept(*element, kinds);
        }
    }

    // Works in two passes. The first reads each key and gathers the rectangles; the second
    // compares them with one another, which needs the full set because a state key such as
    // activeskinrect can come before its base.
    void CheckElement(const cl::ustring& name, const cl::ustring& kind, const KeyKinds& kinds, bool control) {
        std::map<cl::ustring, cl::TRect> rects;
        std::set<cl::ustring> written;
        for (const cl::ustring& key : Keys(name)) {
            written.insert(key);
            const auto it = kinds.find(key);
            if (it == kinds.end()) {
                Problem(name + u"." + key + u" is not a key of " + kind);
                continue;
            }
            const std::optional<SkinValue> value = Read(name, key, it->second);
            if (!value) continue;
            if (it->second == K::PictureIndex) CheckPictureIndex(name, key, std::get<int>(*value));
            if (it->second == K::Rectangle) rects[key] = std::get<cl::TRect>(*value);
        }
        const bool inSheet = control || ini_.ReadBool(name, u"skinrectinapicture", false);
        const int pictureKey = ini_.ReadInteger(name, control ? u"pictureindex" : u"activepictureindex", 0);
        // An index outside the list gives 0 by 0, so rectangles that should lie in that picture
        // are reported too.
        const Size picture =
            pictureKey >= 0 && pictureKey < static_cast<int>(pictures_.size()) ? pictures_[pictureKey] : Size{};
        const Size frame{skin_.Frame.Width(), skin_.Frame.Height()};
        const cl::TRect skinRect = rects.contains(u"skinrect") ? rects[u"skinrect"] : cl::TRect{};
        // The bounds for relative keys and corner points. Without a skinrect this is 0 by 0, and
        // anything but zero among them is reported.
        const Size own{skinRect.Width(), skinRect.Height()};
        for (const auto& [key, r] : rects) {
            // All zeros counts as not set. Another empty rectangle, such as 5,5,5,5, is still
            // checked.
            if (r == cl::TRect{}) continue;
            if (const auto outer = InsideOf(key)) {
                // If the outer key is absent, operator[] adds it as a zero rectangle, so the inner
                // one is reported. Adding to a std::map during the loop leaves its iterators
                // valid, and the added entry is skipped by the zero test above.
                CheckRect(name, key, r, Size{rects[*outer].Width(), rects[*outer].Height()});
                continue;
            }
            const bool relative = IsRelative(kind, key);
            const bool onFrame = key == u"skinrect" && !inSheet;
            // Relative wins over frame, and frame over picture. For an object on the frame with
            // skinrect 0,0,24,30, clientrect must fit 24 by 30, skinrect the frame, and
            // activeskinrect the picture.
            CheckRect(name, key, r, relative ? own : onFrame ? frame : picture);
            // Only sizes are compared, since each state has its own place in the picture. If the
            // base key is absent there is nothing to compare with.
            if (const auto state = StateOf(key); state && rects.contains(*state)) {
                const cl::TRect& base = rects[*state];
                if (base.Width() != r.Width() || base.Height() != r.Height())
                    Problem(name + u"." + key + u" is not the size of " + *state);
            }
        }
        // Corner points are measured from the element's own top left, so they are held against the
        // size of skinrect and not the picture. Only written ones are checked.
        for (const SkinKeyInfo& corner : NinePieceCutKeyInfos(NinePieceRows::Corners)) {
            const cl::ustring point(corner.key);
            if (written.contains(point)) {
                const std::optional<SkinValue> value = Read(name, point, K::Point);
                if (value) CheckPoint(name, point, std::get<cl::TPoint>(*value), own);
            }
        }
        CheckTransparentColours(name, kinds, written);
    }

    // Every value the skin writes is one its element keeps: the element reads
    // its section and writes it back, and what comes back must be what was
    // written. A value the reader drops is dead weight and misleads whoever
    // reads the skin.
    void CheckValuesAreKept(SkinElement& element, const KeyKinds& kinds) {
        try {
            element.LoadFromFile(ini_);
        } catch (const cl::Exception&) {
            return; // the malformed value is reported by CheckElement
        }
        // A fresh ini, so that it holds nothing but what the element itself saves.
        cl::MemIniFile kept;
        element.SaveToFile(kept);
        for (const cl::ustring& key : Keys(element.IDName)) {
            const auto it = kinds.find(key);
            // Unknown keys were already reported by CheckElement and have no kind to read them
            // with.
            if (it == kinds.end()) continue;
            try {
                const SkinValue written = ReadSkinValue(ini_, element.IDName, key, it->second, Placeholder(it->second));
                const SkinValue back = ReadSkinValue(kept, element.IDName, key, it->second, Placeholder(it->second));
                // Typed values are compared, not text, so two spellings that read as the same
                // value do not count as a difference.
                if (written != back) Problem(element.IDName + u"." + key + u" is not kept by its reader");
            } catch (const cl::Exception&) {
                // reported as not well formed by CheckElement
            }
        }
    }

    // A picture drawn with a key colour needs that colour written.
    void CheckTransparentColours(const cl::ustring& name, const KeyKinds& kinds, const std::set<cl::ustring>& written) {
        for (const cl::ustring& key : written) {
            // A key is treated as a flag when its class also knows the same name with "color"
            // added. The colour is demanded only while the flag reads true.
            if (!kinds.contains(key + u"color")) continue;
            if (ini_.ReadBool(name, key, false) && !written.contains(key + u"color"))
                Problem(name + u"." + key + u"color is missing");
        }
        // The menu marker has no flag; writing its rectangle, whatever the value, is enough to
        // require the colour.
        if (written.contains(u"menumarkerrect") && !written.contains(u"menumarkertransparentcolor"))
            Problem(name + u".menumarkertransparentcolor is missing");
    }

    const GeneratedSkin& skin_;
    // Same order and count as skin_.ActivePictures.
    std::vector<Size> pictures_;
    // Empty until Parse fills it, so reads before that would find no sections.
    cl::MemIniFile ini_;
    std::vector<cl::ustring> problems_;
};

} // namespace

// Each call builds its own validator, so no problems carry over between skins. An empty result
// means that no check found anything.
std::vector<cl::ustring> ValidateSkin(const GeneratedSkin& skin) {
    return Validator(skin).Run();
}

// Runs none of the checks on text, sizes or keys; it only parses and lists, so call ValidateSkin
// to learn about problems.
std::vector<SkinElementPictures> ListElementPictures(const GeneratedSkin& skin) {
    return Validator(skin).Pictures();
}

} // namespace skincore
