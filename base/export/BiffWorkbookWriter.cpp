/*
 * Builds a BIFF8 workbook in memory and saves it inside a compound document. The sheets are turned
 * into records first, which fills one string table shared by all of them; text cells hold only
 * indexes into it. The globals carry that table and the position of each sheet, so they are built
 * after the sheets but placed before them. Cell formats are referred to by their position among
 * the format records of the globals, so the constants, the cell writer and the globals must agree.
 */
#include "base/export/BiffWorkbookWriter.h"

#include "base/XWLang.h"
#include "base/export/CompoundFileWriter.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/text/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace xw {

namespace {

// Counts the data alone, without the four bytes of id and length before it.
constexpr std::size_t kMaxRecordData = 8224;
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kContinue = 0x003C;
constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;

// Cell formats after the 16 obligatory ones (15 style formats, 1 default cell format).
constexpr std::uint16_t xfDefault = 15;
constexpr std::uint16_t xfCentred = 16;
constexpr std::uint16_t xfText = 17;
constexpr std::uint16_t xfTextCentred = 18;
constexpr std::uint16_t kTextFormat = 49; // the built-in "@"

class RecordWriter {
public:
    void Record(std::uint16_t id, const cl::MemoryStream& data) { Record(id, data.View()); }
    // The caller must split longer data itself, as the shared string table does with continuation
    // records.
    void Record(std::uint16_t id, cl::astring_view data) {
        cl::Assert(data.size() <= kMaxRecordData);
        out_.WriteUInt16(id);
        out_.WriteUInt16(static_cast<std::uint16_t>(data.size()));
        out_.WriteBytes(data);
    }
    std::int64_t Position() const { return out_.Position(); }
    cl::MemoryStream& Stream() { return out_; }

private:
    cl::MemoryStream out_;
};

// The length takes one byte, so the text may have at most 255 UTF-16 units.
void WriteShortUnicode(cl::Stream& out, cl::ustring_view text) {
    out.WriteUInt8(static_cast<std::uint8_t>(text.size()));
    out.WriteUInt8(1); // UTF-16 characters
    for (char16_t c : text) out.WriteUInt16(c);
}

cl::MemoryStream Bof(std::uint16_t kind) {
    cl::MemoryStream data;
    data.WriteUInt16(0x0600); // BIFF8
    data.WriteUInt16(kind);
    data.WriteUInt16(0x0DBB); // build
    data.WriteUInt16(0x07CC); // year
    data.WriteUInt32(0);
    data.WriteUInt32(0x06); // lowest version that can read it
    return data;
}

cl::MemoryStream Font() {
    cl::MemoryStream data;
    data.WriteUInt16(200); // 10 points
    data.WriteUInt16(0);
    data.WriteUInt16(0x7FFF); // window text colour
    data.WriteUInt16(400); // normal weight
    data.WriteUInt16(0);
    data.WriteUInt8(0);
    data.WriteUInt8(0);
    data.WriteUInt8(0);
    data.WriteUInt8(0);
    WriteShortUnicode(data, u"Arial");
    return data;
}

// The last argument marks the attribute groups that a cell format sets itself instead of taking
// them from its style: 0x04 is the number format and 0x10 the alignment, so centred text passes
// 0x14.
cl::MemoryStream Xf(bool style, std::uint16_t format, bool centred, std::uint8_t usedAttributes) {
    cl::MemoryStream data;
    data.WriteUInt16(0); // font
    data.WriteUInt16(format);
    data.WriteUInt16(style ? 0xFFF5 : 0x0001); // locked; a style has no parent
    data.WriteUInt8(static_cast<std::uint8_t>((centred ? 2 : 0) | 0x20)); // horizontal, bottom
    data.WriteUInt8(0);
    data.WriteUInt8(0);
    data.WriteUInt8(usedAttributes);
    data.WriteUInt32(0); // borders
    data.WriteUInt32(0);
    data.WriteUInt16(0x20C0); // pattern colours
    return data;
}

// The shared string table, split into continuation records where it grows past
// one record; a string cut in two repeats its flags byte after the cut. The
// index record after it points at every dsst-th string so readers can seek.
void WriteSharedStrings(RecordWriter& out, const std::vector<cl::ustring>& strings, std::uint32_t uses) {
    struct StringStart {
        std::size_t record;
        std::size_t offset;
    };
    // The string count divided by 128 and rounded up, but at least 8, which keeps the index at 128
    // entries or fewer, well within one record. With 1000 strings each entry covers 8 of them;
    // with 2000 it covers 16, giving 125 entries.
    const std::size_t perBucket = std::max<std::size_t>(8, (strings.size() + 127) / 128);
    std::vector<StringStart> bucketStarts;
    std::vector<cl::astring> records(1);
    auto room = [&records] { return kMaxRecordData - records.back().size(); };
    auto append = [&records](cl::astring_view bytes) { records.back().append(bytes); };
    cl::MemoryStream head;
    head.WriteUInt32(uses);
    head.WriteUInt32(static_cast<std::uint32_t>(strings.size()));
    append(head.View());
    for (std::size_t n = 0; n < strings.size(); ++n) {
        const cl::ustring& text = strings[n];
        // The three header bytes and the first character must share a record. A string that starts
        // in a fresh record needs no repeated flags byte, because its own header holds one.
        if (room() < 5) records.emplace_back();
        // Noted after a possible move to a new record and before the header is appended, so it
        // points at the string's first byte.
        if (n % perBucket == 0) bucketStarts.push_back({records.size() - 1, records.back().size()});
        cl::MemoryStream header;
        header.WriteUInt16(static_cast<std::uint16_t>(text.size()));
        header.WriteUInt8(1);
        append(header.View());
        std::size_t at = 0;
        while (at < text.size()) {
            // Characters are not split: a single leftover byte stays unused and the record ends
            // one byte short. The next record opens with the flags byte, which leaves 8223 bytes,
            // or 4111 characters.
            if (room() < 2) {
                records.emplace_back();
                append(cl::astring(1, '\x01'));
            }
            const std::size_t take = std::min(text.size() - at, room() / 2);
            cl::MemoryStream chars;
            for (std::size_t i = 0; i < take; ++i) chars.WriteUInt16(text[at + i]);
            append(chars.View());
            at += take;
        }
    }
    // Positions are known only once the records are written, as each record adds its own four-byte
    // header. They are also positions in the workbook stream, because the globals start that
    // stream.
    std::vector<std::int64_t> recordStarts;
    for (std::size_t i = 0; i < records.size(); ++i) {
        recordStarts.push_back(out.Position());
        out.Record(i == 0 ? 0x00FC : kContinue, records[i]);
    }
    cl::MemoryStream index;
    index.WriteUInt16(static_cast<std::uint16_t>(perBucket));
    // Each entry gives the string's position in the stream and its offset from the start of its
    // record, both counting the record's header. The first string follows 8 bytes of counts, so
    // for a table record at position 1000 its entry holds 1012 and 12.
    for (const StringStart& start : bucketStarts) {
        index.WriteUInt32(
            static_cast<std::uint32_t>(recordStarts[start.record] + 4 + static_cast<std::int64_t>(start.offset)));
        index.WriteUInt16(static_cast<std::uint16_t>(start.offset + 4));
        index.WriteUInt16(0);
    }
    out.Record(0x00FF, index);
}

// The character test runs before the conversion, so text with a space, a plus sign or a letter
// stays text whatever the conversion would accept. The conversion then settles the range and where
// a minus may stand.
bool IsInteger(const cl::ustring& text) {
    int value = 0;
    return !text.empty() && text.find_first_not_of(u"-0123456789") == cl::ustring::npos && cl::TryStrToInt(text, value);
}

// A cell holds at most this many characters; the file stores a string's length
// in 16 bits, and readers refuse a longer one.
constexpr std::size_t kMaxCellText = 32767;

// The text cut at the cell's limit, never between the halves of a surrogate pair.
cl::ustring CellText(const cl::ustring& text) {
    if (text.size() <= kMaxCellText) return text;
    std::size_t keep = kMaxCellText;
    // If the last unit kept is a high surrogate it is dropped as well, leaving 32766 units.
    if (text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
    return text.substr(0, keep);
}

// Gives equal texts one index, in order of first use, while Uses counts the cells that refer to
// them. Adding "a", "b", "a" returns 0, 1, 0 and leaves two strings with three uses; the file
// stores both numbers. The index stays valid because strings are only appended.
struct StringTable {
    std::vector<cl::ustring> Strings;
    std::map<cl::ustring, std::uint32_t> Index;
    std::uint32_t Uses = 0;

    std::uint32_t Add(const cl::ustring& whole) {
        ++Uses;
        // The cut text is the key, so two long texts that differ only past the limit share one
        // entry.
        const cl::ustring text = CellText(whole);
        // The candidate index is the table's size before the push, which is where a new text will
        // land; for a known text nothing is inserted and its old index comes back.
        auto [it, added] = Index.emplace(text, static_cast<std::uint32_t>(Strings.size()));
        if (added) Strings.push_back(text);
        return it->second;
    }
};

bool Centred(const BiffWorkbookWriter::Sheet& sheet, int column) {
    return std::find(sheet.CentredColumns.begin(), sheet.CentredColumns.end(), column) != sheet.CentredColumns.end();
}

// Row 0 is the header and is centred whatever the column says; the other rows follow the sheet's
// list of centred columns.
std::uint16_t CellFormat(const BiffWorkbookWriter::Sheet& sheet, int row, int column) {
    const bool centred = row == 0 || Centred(sheet, column);
    if (sheet.AsText) return centred ? xfTextCentred : xfText;
    return centred ? xfCentred : xfDefault;
}

// Rows may differ in length, and a row may be longer than the header, so the widest one decides.
int ColumnCount(const BiffWorkbookWriter::Sheet& sheet) {
    std::size_t columns = sheet.Header.size();
    for (const auto& row : sheet.Rows) columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

// Widths fitted to the longest text, in 1/256 of a character.
std::uint16_t ColumnWidth(const BiffWorkbookWriter::Sheet& sheet, int column) {
    std::size_t longest = column < static_cast<int>(sheet.Header.size()) ? sheet.Header[column].size() : 0;
    for (const auto& row : sheet.Rows) {
        if (column < static_cast<int>(row.size())) longest = std::max(longest, row[column].size());
    }
    // Two characters of margin are added, so a longest text of 10 gives 12 * 256 = 3072. The cap
    // of 255 characters gives 65280, which still fits the 16-bit field.
    return static_cast<std::uint16_t>(std::min<std::size_t>(longest + 2, 255) * 256);
}

// An empty cell gets no record. Integers in a sheet not marked as text are stored as numbers;
// everything else goes through the shared strings and leaves only its index here.
void WriteCell(RecordWriter& out, StringTable& strings, int row, int column, std::uint16_t xf, const cl::ustring& text,
               bool asText) {
    if (text.empty()) return;
    cl::MemoryStream data;
    data.WriteUInt16(static_cast<std::uint16_t>(row));
    data.WriteUInt16(static_cast<std::uint16_t>(column));
    data.WriteUInt16(xf);
    if (!asText && IsInteger(text)) {
        // The number record holds a double, which represents any int exactly.
        data.WriteDouble(cl::StrToInt(text));
        out.Record(0x0203, data);
        return;
    }
    data.WriteUInt32(strings.Add(text));
    out.Record(0x00FD, data);
}

void WriteSheet(RecordWriter& out, const BiffWorkbookWriter::Sheet& sheet, StringTable& strings, bool first) {
    const int columns = ColumnCount(sheet);
    // The header takes one row, so a sheet may have at most 65535 data rows. The limits are
    // checked before the first record, since row and column numbers are later narrowed to 16 bits.
    const int rows = static_cast<int>(sheet.Rows.size()) + 1;
    if (rows > kMaxRows || columns > kMaxColumns)
        throw cl::Exception(PickLang(u"Arkusz \"" + sheet.Name + u"\" jest za duży",
                                     u"The sheet \"" + sheet.Name + u"\" is too large"));
    out.Record(kBof, Bof(0x0010));
    for (int column = 0; column < columns; ++column) {
        cl::MemoryStream info;
        info.WriteUInt16(static_cast<std::uint16_t>(column));
        info.WriteUInt16(static_cast<std::uint16_t>(column));
        info.WriteUInt16(ColumnWidth(sheet, column));
        // Row 1 stands for the data rows here; row 0 would make each column centred like the
        // header.
        info.WriteUInt16(CellFormat(sheet, 1, column));
        info.WriteUInt16(0);
        info.WriteUInt16(0);
        out.Record(0x007D, info);
    }
    // The ends are one past the last row and column: three data rows under a two-column header
    // give 0, 4, 0, 2.
    cl::MemoryStream dimensions;
    dimensions.WriteUInt32(0);
    dimensions.WriteUInt32(static_cast<std::uint32_t>(rows));
    dimensions.WriteUInt16(0);
    dimensions.WriteUInt16(static_cast<std::uint16_t>(columns));
    dimensions.WriteUInt16(0);
    out.Record(0x0200, dimensions);
    for (int column = 0; column < static_cast<int>(sheet.Header.size()); ++column) {
        // Header cells are passed as text, so a heading made of digits does not become a number.
        WriteCell(out, strings, 0, column, CellFormat(sheet, 0, column), sheet.Header[column], true);
    }
    for (int row = 1; row < rows; ++row) {
        // Sheet row 1 is the first data row, hence the shift by one.
        const auto& cells = sheet.Rows[row - 1];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            WriteCell(out, strings, row, column, CellFormat(sheet, row, column), cells[column], sheet.AsText);
        }
    }
    cl::MemoryStream window;
    // Grid, headers, zeros, outline symbols, panes frozen; the first sheet is
    // selected and shown.
    window.WriteUInt16(static_cast<std::uint16_t>(0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020 | 0x0080 | 0x0100 |
                                                  (first ? 0x0200 | 0x0400 : 0)));
    window.WriteUInt16(0);
    window.WriteUInt16(0);
    window.WriteUInt32(64);
    window.WriteUInt16(0);
    window.WriteUInt16(0);
    window.WriteUInt32(0);
    out.Record(0x023E, window);
    // The counts below mean frozen rows and columns, not a split position, because the window
    // record before them has its frozen flag set.
    cl::MemoryStream pane;
    pane.WriteUInt16(0); // no columns frozen
    pane.WriteUInt16(1); // the header row frozen
    pane.WriteUInt16(1); // first row shown below it
    pane.WriteUInt16(0);
    pane.WriteUInt16(2); // the active pane is the lower one
    out.Record(0x0041, pane);
    out.Record(kEof, cl::astring_view());
}

} // namespace

cl::astring BiffWorkbookWriter::BuildWorkbookStream() const {
    // The sheets come first so that the shared strings are known, then the
    // globals are written before them with the sheets' final offsets.
    StringTable strings;
    RecordWriter sheetRecords;
    std::vector<std::int64_t> sheetOffsets;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        // Relative to the start of the sheets' records; the globals' size is added later. It must
        // be taken before the sheet is written, as it has to point at the sheet's opening record.
        sheetOffsets.push_back(sheetRecords.Position());
        WriteSheet(sheetRecords, sheets_[i], strings, i == 0);
    }
    // The sheets' start is written in a field of fixed width, so the length of the result does not
    // depend on the argument. The two passes below rely on this.
    auto globals = [&](std::int64_t sheetsStart) {
        RecordWriter out;
        out.Record(kBof, Bof(0x0005));
        cl::MemoryStream codePage;
        codePage.WriteUInt16(1200); // UTF-16
        out.Record(0x0042, codePage);
        cl::MemoryStream window;
        for (std::uint16_t v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258}) window.WriteUInt16(v);
        out.Record(0x003D, window);
        for (int i = 0; i < 4; ++i) out.Record(0x0031, Font());
        for (int i = 0; i < 15; ++i) out.Record(0x00E0, Xf(true, 0, false, 0));
        // These four take positions 15 to 18 after the 15 style formats, in the order of the xf
        // constants. Inserting or moving one would give cells another format.
        out.Record(0x00E0, Xf(false, 0, false, 0));
        out.Record(0x00E0, Xf(false, 0, true, 0x10));
        out.Record(0x00E0, Xf(false, kTextFormat, false, 0x04));
        out.Record(0x00E0, Xf(false, kTextFormat, true, 0x14));
        out.Record(0x0293, cl::astring("\x00\x80\x00\xFF", 4)); // the built-in style "Normal"
        for (std::size_t i = 0; i < sheets_.size(); ++i) {
            cl::MemoryStream sheet;
            sheet.WriteUInt32(static_cast<std::uint32_t>(sheetsStart + sheetOffsets[i]));
            sheet.WriteUInt8(0); // visible
            sheet.WriteUInt8(0); // worksheet
            WriteShortUnicode(sheet, sheets_[i].Name);
            out.Record(0x0085, sheet);
        }
        WriteSharedStrings(out, strings.Strings, strings.Uses);
        out.Record(kEof, cl::astring_view());
        return out.Stream().Bytes();
    };
    // The first pass serves only to measure. If the globals take 5000 bytes and the second sheet
    // starts 700 bytes into the sheets' records, the second pass writes 5700 for it.
    const std::int64_t globalsSize = static_cast<std::int64_t>(globals(0).size());
    return globals(globalsSize) + sheetRecords.Stream().Bytes();
}

cl::astring BiffWorkbookWriter::BuildFile() const {
    return CompoundFileWriter::Build(u"Workbook", BuildWorkbookStream());
}

void BiffWorkbookWriter::SaveToFile(const cl::ustring& fileName) const {
    // The whole file is built before the writer is created, so a sheet that is too large raises
    // its exception before the target is involved.
    const cl::astring bytes = BuildFile();
    cl::SafeFileWriter file(fileName);
    file.GetStream().WriteBytes(bytes);
    // Comes last, so that only fully written contents replace the old file.
    file.Commit();
}

} // namespace xw
