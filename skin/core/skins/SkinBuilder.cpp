/*
 * Gathers sections, values and picture tiles, then renders them in Finish. While the layout runs,
 * tiles are only recorded with their size and paint function; Finish packs them all, paints the
 * sheet, puts the resulting rectangles into the entries and only then writes the INI text. The
 * order of the calls decides both the packing and the text, so reordering a layout changes the
 * output.
 */
#include "skin/core/skins/SkinBuilder.h"

#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace skincore {

namespace {

constexpr int kSheetWidth = 512;
constexpr int kTileGap = 2;

// Takes 0xRRGGBB apart from the high byte down: 0x336699 passes 51, 102 and 153.
cl::TColor ToColor(std::uint32_t rgb) {
    return cl::MakeColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>(rgb & 0xFF));
}

void AppendLine(cl::ustring& text, cl::ustring_view line) {
    text += line;
    text += u"\r\n";
}

struct Placed {
    cl::TRect rect;
    TilePaint paint;
};

// Shelf packing in the order the tiles were asked for: deterministic, and
// an element's states stay side by side.
std::vector<cl::TRect> PackTiles(const std::vector<std::pair<int, int>>& sizes, int& sheetHeight) {
    std::vector<cl::TRect> places;
    int x = kTileGap, y = kTileGap, shelf = 0;
    for (const auto& [w, h] : sizes) {
        // A tile must leave the gap free on its right. After a 300 wide tile x is 304, and a 250
        // wide one would need 304 + 250 + 2 = 556 > 512, so it starts a new shelf below the
        // tallest tile of this one. Tiles up to 508 wide fit.
        if (x + w + kTileGap > kSheetWidth) {
            x = kTileGap;
            y += shelf + kTileGap;
            shelf = 0;
        }
        places.push_back(cl::Bounds(x, y, w, h));
        x += w + kTileGap;
        shelf = std::max(shelf, h);
    }
    sheetHeight = y + shelf + kTileGap;
    return places;
}

} // namespace

SkinSection& SkinSection::Value(cl::ustring_view key, SkinValueKind kind, SkinValue value) {
    entries_.push_back({cl::ustring(key), kind, std::move(value), -1});
    return *this;
}

SkinSection& SkinSection::Cut(const TbsNinePieceCut& cut, NinePieceRows rows) {
    for (TbsNinePieceKeyValue& row : NinePieceCutValues(cut, rows)) Value(row.key, row.kind, std::move(row.value));
    return *this;
}

SkinSection& SkinSection::Colour(cl::ustring_view key, std::uint32_t rgb) {
    return Value(key, SkinValueKind::Colour, static_cast<int>(ToColor(rgb)));
}

SkinSection& SkinSection::Tile(cl::ustring_view key, int width, int height, TilePaint paint) {
    // The rectangle is empty until Finish fills it in. The stored number counts within this
    // section's own tiles.
    entries_.push_back({cl::ustring(key), SkinValueKind::Rectangle, cl::TRect{}, static_cast<int>(pending_.size())});
    pending_.push_back({width, height, std::move(paint)});
    return *this;
}

SkinSection& SkinSection::Font(std::uint32_t color, bool bold, cl::ustring_view prefix) {
    const cl::ustring p(prefix);
    Str(p + u"fontname", u"Tahoma");
    Int(p + u"fontheight", 13);
    cl::TFontStyles styles;
    if (bold) styles.Include(cl::fsBold);
    Value(p + u"fontstyle", SkinValueKind::FontStyles, styles);
    return Colour(p + u"fontcolor", color);
}

SkinBuilder::SkinBuilder() = default;

cl::ustring ActivePictureName(int index) {
    return u"picture" + cl::IntToStr(index) + u".bmp";
}

int SkinBuilder::AddPicture(cl::PixelBuffer picture) {
    pictures_.push_back(std::move(picture));
    // The size after the push is the index, since Finish puts the sheet at 0: the first added
    // picture gets 1.
    return static_cast<int>(pictures_.size());
}

SkinSection& SkinBuilder::Section(cl::ustring name) {
    // Each section lives on the heap, so references returned earlier stay valid while sections_
    // grows. A repeated name makes a second section; nothing is merged.
    sections_.push_back(std::make_unique<SkinSection>(std::move(name)));
    return *sections_.back();
}

SkinSection& SkinBuilder::Control(cl::ustring name, cl::ustring_view kind) {
    controls_.push_back({name, cl::ustring(kind)});
    return Section(std::move(name));
}

SkinSection& SkinBuilder::Object(cl::ustring name, cl::ustring_view kind) {
    objects_.push_back({name, cl::ustring(kind)});
    return Section(std::move(name));
}

GeneratedSkin SkinBuilder::Finish() {
    std::vector<std::pair<int, int>> sizes;
    for (const auto& section : sections_)
        for (const auto& tile : section->pending_) sizes.emplace_back(tile.width, tile.height);
    int sheetHeight = 0;
    const std::vector<cl::TRect> places = PackTiles(sizes, sheetHeight);

    GeneratedSkin skin;
    skin.ActivePictures.push_back(cl::PixelBuffer(kSheetWidth, sheetHeight, 0xFF000000u | SheetBackground));
    SkinPainter painter(skin.ActivePictures.front());
    std::size_t next = 0;
    for (const auto& section : sections_) {
        const std::size_t first = next;
        // This walk visits the tiles in the order their sizes were collected above, which is what
        // lets next pair each one with its place. With three tiles in the first section, tile 0 of
        // the second has places[3].
        for (const auto& tile : section->pending_) tile.paint(painter, places[next++]);
        for (auto& entry : section->entries_)
            if (entry.tile >= 0) entry.value = places[first + static_cast<std::size_t>(entry.tile)];
    }

    cl::ustring& text = skin.IniText;
    const auto list = [&](cl::ustring_view name, const std::vector<ListEntry>& entries) {
        AppendLine(text, cl::Concat({u"[", name, u"]"}));
        AppendLine(text, u"count=" + cl::IntToStr(static_cast<int>(entries.size())));
        for (std::size_t i = 0; i < entries.size(); ++i)
            AppendLine(text, cl::IntToStr(static_cast<int>(i)) + u"=" + entries[i].name + u":" + entries[i].kind);
    };
    for (const auto& section : sections_) {
        // The two list sections are written from the registered elements; values set on them
        // directly are not written. A list appears only where the layout opened a section of that
        // name.
        if (section->Name() == u"SKINOBJECTS") list(u"SKINOBJECTS", objects_);
        if (section->Name() == u"SKINCONTROLS") list(u"SKINCONTROLS", controls_);
        if (section->Name() == u"SKINOBJECTS" || section->Name() == u"SKINCONTROLS") continue;
        AppendLine(text, u"[" + section->Name() + u"]");
        for (const auto& entry : section->entries_)
            AppendLine(text, entry.key + u"=" + SkinValueText(entry.kind, entry.value));
    }
    // Appended after painting, as growing the vector could move the sheet the painter draws on.
    for (const cl::PixelBuffer& picture : pictures_) skin.ActivePictures.push_back(picture);
    skin.Frame = frame_;
    skin.Mask = mask_;
    return skin;
}

} // namespace skincore
