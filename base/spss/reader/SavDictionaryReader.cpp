#include "base/spss/reader/SavDictionaryReader.h"

#include "base/spss/reader/SavFormatError.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace xw {

namespace {

constexpr int64_t kHeaderSize = 176;
// Far beyond any writer's bias (100), well within an int.
constexpr double kLargestBias = 1e6;

// The record types of the dictionary.
constexpr int32_t kVariable = 2;
constexpr int32_t kValueLabels = 3;
constexpr int32_t kValueLabelIndices = 4;
constexpr int32_t kDocument = 6;
constexpr int32_t kExtension = 7;
constexpr int32_t kTermination = 999;

// The subtypes of the extension record.
constexpr int32_t kMachineIntegers = 3;
constexpr int32_t kMachineFloats = 4;
constexpr int32_t kDisplayParameters = 11;
constexpr int32_t kLongNames = 13;
constexpr int32_t kVeryLongStrings = 14;
constexpr int32_t kCharacterEncoding = 20;
constexpr int32_t kLongStringValueLabels = 21;
constexpr int32_t kLongStringMissingValues = 22;

// A very long string keeps 252 bytes of each full 255-byte segment (the rest pads).
constexpr int kSegmentBytes = 252;
constexpr int kFullSegment = 255;

// Names and labels lose leading and trailing bytes 0 to 32.
cl::astring_view TrimBytes(cl::astring_view bytes) {
    size_t begin = 0, end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32) --end;
    return bytes.substr(begin, end - begin);
}

// A string value fills its 8 bytes with blanks, or with NULs as some writers do.
cl::astring_view TrimRightBlanks(cl::astring_view bytes) {
    const size_t end = bytes.find_last_not_of(cl::astring_view(" \0", 2));
    return end == cl::astring_view::npos ? cl::astring_view() : bytes.substr(0, end + 1);
}

// The code page an encoding record names: "windows-1250", "cp1250" or
// "ISO-8859-2", in any case; 0 for any other name (UTF-8 among them).
int CodePageIdOfEncoding(cl::ustring_view encoding) {
    const cl::ustring name = cl::AnsiLowerCase(cl::Trim(encoding));
    constexpr struct {
        std::u16string_view prefix;
        int base;
    } kForms[] = {{u"windows-", 0}, {u"cp", 0}, {u"iso-8859-", 28590}, {u"iso8859-", 28590}};
    for (const auto& form : kForms) {
        if (!name.starts_with(form.prefix)) continue;
        const cl::ustring_view digits = cl::ustring_view(name).substr(form.prefix.size());
        int number = 0;
        if (digits.empty() || digits.size() > 5) return 0;
        for (const char16_t c : digits) {
            if (c < u'0' || c > u'9') return 0;
            number = number * 10 + (c - u'0');
        }
        return number == 0 ? 0 : form.base + number;
    }
    return 0;
}

constexpr int32_t kUtf8CharacterCode = 65001;

// The machine record's character code names a code page by its number, but
// for the few codes of its own below and UTF-8's.
bool IsCodePageCharacterCode(int32_t code) {
    constexpr int32_t kLastOwnCode = 4; // EBCDIC, 7- and 8-bit ASCII, DEC Kanji
    return code > kLastOwnCode && code != kUtf8CharacterCode;
}

// Writers spell the encoding record's name in either case, some without the
// hyphen; a file without that record may still say UTF-8 by the machine
// record's character code alone.
bool DeclaresUtf8(cl::ustring_view encoding, int32_t characterCode) {
    const cl::ustring name = cl::AnsiLowerCase(cl::Trim(encoding));
    if (!name.empty()) return name == u"utf-8" || name == u"utf8";
    return characterCode == kUtf8CharacterCode;
}

int64_t PaddedTo(int64_t length, int64_t unit) {
    return (length + unit - 1) / unit * unit;
}

} // namespace

SavDictionaryReader::SavDictionaryReader(TXWSPSS& target, SavCursor& cursor) : spss_(target), cursor_(cursor) {}

void SavDictionaryReader::Fail(cl::ustring_view polish, cl::ustring_view english) const {
    ThrowSavFormatError(cursor_.Position(), polish, english);
}

// The record is applied once the dictionary is read; its faults name its place.
void SavDictionaryReader::FailInVeryLongStrings(cl::ustring_view polish, cl::ustring_view english) const {
    ThrowSavFormatError(veryLongStringsAt_, polish, english);
}

cl::ustring SavDictionaryReader::DecodeText(cl::astring_view bytes) const {
    return spss_.TextCodePage().ToUnicode(bytes);
}

void SavDictionaryReader::TakeDeclaredCodePage() {
    spss_.declaredCodePage_.reset();
    if (spss_.FIsUTF) return;
    int id = CodePageIdOfEncoding(spss_.FDataFileCodePage);
    if (id == 0 && IsCodePageCharacterCode(characterCode_)) id = characterCode_;
    if (id == 0 || id == cl::CodePage::System().Id()) return;
    spss_.declaredCodePage_ = cl::CodePage::ForId(id);
}

void SavDictionaryReader::Read() {
    spss_.FDataFileCodePage.clear();
    spss_.FIsUTF = false;
    spss_.declaredCodePage_.reset();
    spss_.FSAVDataPos = -1;
    ReadHeader();
    for (;;) {
        if (cursor_.AtEnd()) Fail(u"słownik nie ma rekordu końcowego", u"the dictionary has no termination record");
        if (!ReadRecord()) break;
    }
    Complete();
}

void SavDictionaryReader::ReadHeader() {
    if (cursor_.Remaining() < kHeaderSize) Fail(u"za krótki nagłówek", u"the header is too short");
    cursor_.Skip(64);
    const int32_t layout = cursor_.ReadInt32();
    if (layout != 2 && layout != 3) Fail(u"nieznany kod układu", u"unknown layout code");
    const int32_t caseSize = cursor_.ReadInt32();
    if (caseSize < 0) Fail(u"ujemny rozmiar przypadku", u"negative case size");
    const int32_t compression = cursor_.ReadInt32();
    if (compression != 0 && compression != 1) Fail(u"nieobsługiwana kompresja", u"unsupported compression");
    const int32_t weightIndex = cursor_.ReadInt32();
    if (weightIndex < 0 || weightIndex > caseSize) Fail(u"zły indeks wagi", u"bad weight index");
    const int32_t cases = cursor_.ReadInt32();
    if (cases < 0) Fail(u"nieznana liczba przypadków", u"unknown number of cases");
    const double bias = cursor_.ReadDouble();
    // Codes 1 to 251 stand for whole numbers only when the bias is one; any
    // other bias would turn every coded value into a wrong number unseen.
    if (compression == 1 && !(std::abs(bias) <= kLargestBias && bias == std::trunc(bias)))
        Fail(u"nieobsługiwane obciążenie kompresji", u"unsupported compression bias");
    bias_ = compression == 1 ? static_cast<int>(bias) : 100;
    cursor_.Skip(kHeaderSize - 92);
    spss_.FSAVVarsInternalCount = caseSize;
    spss_.FSAVCompressed = compression;
    spss_.FSAVWeightedByIndex = weightIndex;
    spss_.FSAVRecsCount = cases;
}

bool SavDictionaryReader::ReadRecord() {
    switch (cursor_.ReadInt32()) {
    case kVariable:
        ReadVariable();
        return true;
    case kValueLabels:
        ReadValueLabels();
        return true;
    case kValueLabelIndices:
        ReadValueLabelIndices();
        return true;
    case kDocument:
        ReadDocument();
        return true;
    case kExtension:
        ReadExtension();
        return true;
    case kTermination:
        cursor_.Skip(4);
        spss_.FSAVDataPos = cursor_.Position();
        return false;
    default:
        // Unknown record types are passed over one word at a time.
        return true;
    }
}

void SavDictionaryReader::ReadVariable() {
    const int32_t typeCode = cursor_.ReadInt32();
    if (typeCode < -1 || typeCode > kFullSegment) Fail(u"zły typ zmiennej", u"bad variable type");
    const int32_t hasLabel = cursor_.ReadInt32();
    const int32_t misKind = cursor_.ReadInt32();
    if (misKind < -3 || misKind == -1 || misKind > 3) Fail(u"zły rodzaj braków danych", u"bad missing-value kind");
    cursor_.Skip(4);
    auto var = std::make_unique<TXWSPSSVar>();
    var->FFormat.Prec = cursor_.ReadByte();
    var->FFormat.Size = cursor_.ReadByte();
    var->FFormat.Format = cursor_.ReadByte();
    var->FFormat.Zero = cursor_.ReadByte();
    var->FSizeLong = var->FSizeLongSAV = var->FFormat.Size;
    // The storage width, not the print format, tells how the values are stored.
    var->SetKind(typeCode > 0 ? vkString : vkNumeric);
    Entry entry;
    if (typeCode == -1)
        cursor_.Skip(8);
    else
        entry.rawName = cl::astring(TrimBytes(cursor_.ReadBytes(8)));
    // Only a continuation may be nameless: a variable without a name would be
    // taken for one and lose its place, and every later field with it.
    const int record = static_cast<int>(entries_.size()) + 1;
    if (typeCode != -1 && entry.rawName.empty())
        Fail(cl::Format(u"zmienna nr %d nie ma nazwy", {record}),
             cl::Format(u"variable record %d has no name", {record}));
    if (hasLabel == 1) {
        const int32_t length = cursor_.ReadInt32();
        if (length < 0) Fail(u"ujemna długość etykiety", u"negative label length");
        if (length > 0) {
            entry.rawDesc = cl::astring(TrimBytes(cursor_.ReadBytes(length)));
            cursor_.Skip(PaddedTo(length, 4) - length);
        }
    }
    if (misKind != 0) {
        const int count = misKind > 0 ? misKind : -misKind;
        double values[3];
        for (int i = 0; i < count; ++i) values[i] = cursor_.ReadDouble();
        var->SetMisList(spss_.FMisColl->MisListByValFindOrCreate(misKind, std::span<const double>(values, count)));
    }
    entry.width = typeCode;
    if (typeCode > 0) entry.segments = {typeCode};
    entry.var = std::move(var);
    entries_.push_back(std::move(entry));
}

void SavDictionaryReader::ReadValueLabels() {
    const int32_t count = cursor_.ReadInt32();
    // Each label takes at least 16 bytes, so a count the file cannot hold is refused
    // before anything is read.
    if (count < 0 || count > cursor_.Remaining() / 16) Fail(u"zła liczba etykiet", u"bad number of value labels");
    auto list = std::make_unique<TXWSPSSValList>();
    std::vector<std::pair<TXWSPSSVal*, RawLabel>> raw;
    for (int32_t i = 0; i < count; ++i) {
        // The same 8 bytes are a number, or the value of a string variable: the
        // variable-index record after the labels tells which.
        const cl::astring valueBytes(cursor_.ReadBytes(8));
        uint64_t bits = 0;
        for (int b = 7; b >= 0; --b) bits = bits << 8 | static_cast<unsigned char>(valueBytes[static_cast<size_t>(b)]);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        const int length = cursor_.ReadByte();
        const cl::astring bytes(TrimBytes(cursor_.ReadBytes(length)));
        cursor_.Skip(PaddedTo(1 + length, 8) - (1 + length));
        auto val = std::make_unique<TXWSPSSVal>(value, cl::CodePage::System().ToUnicode(bytes));
        val->FValueText = cl::CodePage::System().ToUnicode(TrimRightBlanks(valueBytes));
        val->FValueBytes = TrimRightBlanks(valueBytes);
        raw.emplace_back(val.get(), RawLabel{bytes, valueBytes});
        list->Add(std::move(val));
    }
    const int listsBefore = spss_.FValColl->Count();
    const int index = spss_.FValColl->AddOrReuse(std::move(list));
    lastValList_ = spss_.FValColl->ValListAt(index);
    // A reused list keeps the label bytes it was read with; a new one keeps these.
    if (spss_.FValColl->Count() > listsBefore)
        for (auto& [val, bytes] : raw) rawLabels_[val] = std::move(bytes);
}

void SavDictionaryReader::ReadValueLabelIndices() {
    const int32_t count = cursor_.ReadInt32();
    if (count < 0 || count > cursor_.Remaining() / 4) Fail(u"zła liczba indeksów", u"bad number of variable indices");
    if (lastValList_ == nullptr)
        Fail(u"indeksy zmiennych przed etykietami wartości", u"variable indices before any value labels");
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = cursor_.ReadInt32();
        if (index < 1 || index > static_cast<int64_t>(entries_.size()))
            Fail(u"indeks zmiennej poza słownikiem", u"variable index outside the dictionary");
        const Entry& entry = entries_[static_cast<size_t>(index - 1)];
        entry.var->SetValList(lastValList_);
        if (entry.width != 0) lastValList_->FOfStrings = true;
    }
}

void SavDictionaryReader::ReadDocument() {
    const int32_t lines = cursor_.ReadInt32();
    cursor_.Skip(CheckedProduct(lines, 80, cursor_.Position()));
}

void SavDictionaryReader::ReadExtension() {
    const int32_t subtype = cursor_.ReadInt32();
    const int32_t size = cursor_.ReadInt32();
    const int32_t count = cursor_.ReadInt32();
    const int64_t length = CheckedProduct(count, size, cursor_.Position());
    cursor_.Need(length);
    switch (subtype) {
    case kMachineIntegers:
        ReadMachineIntegers(length);
        break;
    case kMachineFloats:
        ReadMachineFloats(length);
        break;
    case kLongNames:
        longNames_ = cursor_.ReadBytes(length);
        break;
    case kVeryLongStrings:
        veryLongStringsAt_ = cursor_.Position();
        veryLongStrings_ = cursor_.ReadBytes(length);
        break;
    case kLongStringValueLabels:
        ReadLongStringValueLabels(length);
        break;
    case kLongStringMissingValues:
        ReadLongStringMissingValues(length);
        break;
    case kCharacterEncoding:
        spss_.FDataFileCodePage = cl::CodePage::System().ToUnicode(cursor_.ReadBytes(length));
        break;
    case kDisplayParameters:
    default:
        cursor_.Skip(length);
        break;
    }
}

// Fields are taken only from within the record's declared length, so a record of
// another size is consumed exactly and reading stays in step.
void SavDictionaryReader::ReadMachineIntegers(int64_t length) {
    if (length >= 12) {
        spss_.FDataFileRelease.RelNum1 = cursor_.ReadInt32();
        spss_.FDataFileRelease.RelNum2 = cursor_.ReadInt32();
        spss_.FDataFileRelease.RelNum3 = cursor_.ReadInt32();
        length -= 12;
    }
    // Machine code, floating point, compression and byte order come first.
    constexpr int64_t kBeforeCharacterCode = 16;
    if (length >= kBeforeCharacterCode + 4) {
        cursor_.Skip(kBeforeCharacterCode);
        characterCode_ = cursor_.ReadInt32();
        length -= kBeforeCharacterCode + 4;
    }
    cursor_.Skip(length);
}

void SavDictionaryReader::ReadMachineFloats(int64_t length) {
    if (length >= 24) {
        spss_.FDataFileMisMaxMin.SysMis = cursor_.ReadDouble();
        spss_.FDataFileMisMaxMin.MaxVal = cursor_.ReadDouble();
        spss_.FDataFileMisMaxMin.MinVal = cursor_.ReadDouble();
        length -= 24;
    }
    cursor_.Skip(length);
}

// The labels of string variables wider than 8 bytes, whose values do not fit
// a value-label record. The record names the variable by its long name, known
// only at the end, so the labels wait there. A record that breaks its own
// layout loses its labels, not the file.
void SavDictionaryReader::ReadLongStringValueLabels(int64_t length) {
    const int64_t start = cursor_.Position();
    const cl::astring bytes = cursor_.ReadBytes(length);
    SavCursor record(bytes.data(), bytes.size(), start);
    std::vector<LongStringLabels> read;
    try {
        while (!record.AtEnd()) {
            LongStringLabels labels;
            labels.name = record.ReadBytes(record.ReadInt32());
            record.ReadInt32(); // the width, which the variable's own record gives
            const int32_t count = record.ReadInt32();
            if (count < 0 || count > record.Remaining() / 8) Fail(u"zła liczba etykiet", u"bad number of value labels");
            for (int32_t i = 0; i < count; ++i) {
                cl::astring value = record.ReadBytes(record.ReadInt32());
                labels.labels.emplace_back(std::move(value), record.ReadBytes(record.ReadInt32()));
            }
            read.push_back(std::move(labels));
        }
    } catch (const ESAVFormatError&) {
        return;
    }
    for (LongStringLabels& labels : read) longStringLabels_.push_back(std::move(labels));
}

// A record that does not hold together loses its missing values and nothing
// else, as one of labels does.
void SavDictionaryReader::ReadLongStringMissingValues(int64_t length) {
    const int64_t start = cursor_.Position();
    const cl::astring bytes = cursor_.ReadBytes(length);
    SavCursor record(bytes.data(), bytes.size(), start);
    std::vector<LongStringMissing> read;
    try {
        while (!record.AtEnd()) {
            LongStringMissing missing;
            missing.name = record.ReadBytes(record.ReadInt32());
            const int count = record.ReadByte();
            const int32_t valueLength = record.ReadInt32();
            if (count < 1 || count > 3 || valueLength != 8)
                Fail(u"złe braki danych długiego tekstu", u"bad long string missing values");
            for (int i = 0; i < count; ++i) missing.values.push_back(record.ReadDouble());
            read.push_back(std::move(missing));
        }
    } catch (const ESAVFormatError&) {
        return;
    }
    for (LongStringMissing& missing : read) longStringMissing_.push_back(std::move(missing));
}

// The separators and "=" are ASCII, which UTF-8 and the code pages spell
// alike, so the pairs are cut before their text is decoded.
template <class Apply>
void SavDictionaryReader::ForEachPair(cl::astring_view text, cl::astring_view separator, Apply apply) {
    while (!text.empty()) {
        const size_t end = text.find(separator);
        const cl::astring_view pair = text.substr(0, end);
        text = end == cl::astring_view::npos ? cl::astring_view() : text.substr(end + separator.size());
        const size_t equals = pair.find('=');
        const cl::astring_view value = equals == cl::astring_view::npos ? cl::astring_view() : pair.substr(equals + 1);
        apply(pair.substr(0, equals), value);
    }
}

// Every variable also keeps the name the system code page spells from its
// bytes, as the program named it before it read names by the file's encoding:
// project files of that time name the variables so.
void SavDictionaryReader::DecodeNames() {
    const cl::CodePage& system = cl::CodePage::System();
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.rawName.empty()) continue;
        const cl::ustring name = DecodeText(entry.rawName);
        entry.var->SetIDAsRead(name);
        entry.var->SetShortID(name);
        cl::ustring former = system.ToUnicode(entry.rawName);
        entry.var->SetFormerID(former == name ? cl::ustring() : std::move(former));
        byShortName_[cl::AnsiUpperCase(name)].push_back(static_cast<int>(i));
    }
}

int SavDictionaryReader::EntryForPair(cl::ustring_view shortName,
                                      std::unordered_map<cl::ustring, size_t>& turns) const {
    cl::ustring key = cl::AnsiUpperCase(shortName);
    const auto found = byShortName_.find(key);
    if (found == byShortName_.end()) return -1;
    const std::vector<int>& indices = found->second;
    size_t& turn = turns[std::move(key)];
    const int index = indices[std::min(turn, indices.size() - 1)];
    ++turn;
    return index;
}

// An empty or blank long name leaves the variable its short name.
void SavDictionaryReader::ReadLongNames(cl::astring_view text) {
    std::unordered_map<cl::ustring, size_t> turns;
    const cl::CodePage& system = cl::CodePage::System();
    ForEachPair(text, "\t", [&](cl::astring_view shortName, cl::astring_view longName) {
        if (shortName.empty()) return;
        const int index = EntryForPair(DecodeText(shortName), turns);
        const cl::ustring name = DecodeText(longName);
        if (index < 0 || cl::Trim(name).empty()) return;
        TXWSPSSVar& var = *entries_[static_cast<size_t>(index)].var;
        var.SetID(name);
        cl::ustring former = cl::AnsiUpperCase(system.ToUnicode(longName));
        var.SetFormerID(former == var.ID() ? cl::ustring() : std::move(former));
    });
}

void SavDictionaryReader::ReadVeryLongStrings(cl::astring_view text) {
    std::unordered_map<cl::ustring, size_t> turns;
    ForEachPair(text, cl::astring_view("\0\t", 2), [&](cl::astring_view name, cl::astring_view lengthText) {
        const cl::ustring shortName = cl::Trim(DecodeText(name));
        if (shortName.empty()) return;
        const int index = EntryForPair(shortName, turns);
        if (index < 0 || entries_[static_cast<size_t>(index)].absorbed) return;
        int length = 0;
        if (!cl::TryStrToInt(cl::Trim(DecodeText(lengthText)), length) || length <= 0)
            FailInVeryLongStrings(u"zła długość bardzo długiego tekstu", u"bad very long string length");
        ApplyVeryLongString(index, length);
    });
}

// The segments after the first are marked here and leave with the continuations
// at the end, so that every index of the dictionary stays as the file counts it.
void SavDictionaryReader::ApplyVeryLongString(int index, int length) {
    Entry& first = entries_[static_cast<size_t>(index)];
    if (first.width <= 0)
        FailInVeryLongStrings(u"bardzo długi tekst dla liczby", u"very long string on a numeric variable");
    if (first.veryLong) FailInVeryLongStrings(u"powtórzony bardzo długi tekst", u"a very long string is given twice");
    first.veryLong = true;
    TXWSPSSVar& var = *first.var;
    var.FSizeLong = length;
    var.FSizeLongSAV = var.FFormat.Size;
    int64_t remaining = static_cast<int64_t>(length) - kSegmentBytes;
    for (size_t next = static_cast<size_t>(index) + 1; remaining > 0; ++next) {
        if (next >= entries_.size())
            FailInVeryLongStrings(u"brak segmentów bardzo długiego tekstu", u"very long string segments are missing");
        Entry& segment = entries_[next];
        if (segment.width == -1 || segment.absorbed) continue;
        if (segment.width == 0)
            FailInVeryLongStrings(u"segment bardzo długiego tekstu jest liczbą",
                                  u"a very long string segment is numeric");
        if (segment.veryLong)
            FailInVeryLongStrings(u"segment bardzo długiego tekstu jest sam bardzo długim tekstem",
                                  u"a very long string segment is itself a very long string");
        remaining -= segment.width == kFullSegment ? kSegmentBytes : segment.width;
        var.FSizeLongSAV += segment.var->FFormat.Size;
        first.segments.push_back(segment.width);
        segment.absorbed = true;
    }
}

// One pass: continuations and the later segments of very long strings stay
// behind, every other variable goes to the data file's list in file order.
void SavDictionaryReader::MoveVariablesToTheList() {
    TXWSPSSVarList& vars = *spss_.FVarList;
    std::vector<Entry> kept;
    for (Entry& entry : entries_) {
        if (entry.width == -1 || entry.absorbed) continue;
        vars.Add(std::move(entry.var));
        kept.push_back(std::move(entry));
    }
    entries_ = std::move(kept);
}

void SavDictionaryReader::Complete() {
    TXWSPSSVarList& vars = *spss_.FVarList;
    spss_.FIsUTF = DeclaresUtf8(spss_.FDataFileCodePage, characterCode_);
    TakeDeclaredCodePage();
    DecodeNames();
    ReadLongNames(longNames_);
    ReadVeryLongStrings(veryLongStrings_);
    MoveVariablesToTheList();
    if (vars.Count() == 0) Fail(u"plik nie ma zmiennych", u"the file has no variables");
    int64_t position = 1;
    for (int i = 0; i < vars.Count(); ++i) {
        TXWSPSSVar* var = vars.VarAt(i);
        var->SetPos(static_cast<int>(position));
        position += var->Size();
        if (position > std::numeric_limits<int>::max()) Fail(u"za długi rekord", u"the record is too long");
    }
    spss_.FSAVRecLength = static_cast<int>(position - 1);
    spss_.FSAVVarsCount = vars.Count();
    DecodeLabels();
    ApplyLongStringMissingValues();
    ApplyLongStringLabels();
    BuildLayout();
}

void SavDictionaryReader::DecodeLabels() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].rawDesc) spss_.FVarList->VarAt(static_cast<int>(i))->SetDesc(DecodeText(*entries_[i].rawDesc));
    // The labels were read before the encoding was known.
    for (int l = 0; l < spss_.FValColl->Count(); ++l) {
        const TXWSPSSValList* list = spss_.FValColl->ValListAt(l);
        for (int v = 0; v < list->Count(); ++v) {
            TXWSPSSVal* val = list->ValAt(v);
            const RawLabel& raw = rawLabels_[val];
            val->FLabel = DecodeText(raw.label);
            val->FValueText = DecodeText(TrimRightBlanks(raw.value));
            val->FValueBytes = TrimRightBlanks(raw.value);
        }
    }
}

// Each variable named gets the values when it is a string without missing
// values of its own record.
void SavDictionaryReader::ApplyLongStringMissingValues() {
    for (const LongStringMissing& missing : longStringMissing_) {
        const cl::ustring name = cl::AnsiUpperCase(DecodeText(TrimBytes(missing.name)));
        for (int i = 0; i < spss_.FVarList->Count(); ++i) {
            TXWSPSSVar* var = spss_.FVarList->VarAt(i);
            if (var->Kind() != vkString || var->MisList() != nullptr) continue;
            if (cl::AnsiUpperCase(var->ID()) != name && cl::AnsiUpperCase(var->ShortID()) != name) continue;
            const auto count = static_cast<int>(missing.values.size());
            var->SetMisList(spss_.FMisColl->MisListByValFindOrCreate(count, missing.values));
            break;
        }
    }
}

// Each list goes to the variable of that name that has none yet, a list of
// its own: the lists of the value-label records compare values as numbers.
void SavDictionaryReader::ApplyLongStringLabels() {
    for (const LongStringLabels& labels : longStringLabels_) {
        const cl::ustring name = cl::AnsiUpperCase(DecodeText(TrimBytes(labels.name)));
        TXWSPSSVar* var = nullptr;
        for (int i = 0; i < spss_.FVarList->Count() && var == nullptr; ++i) {
            TXWSPSSVar* candidate = spss_.FVarList->VarAt(i);
            if (candidate->Kind() == vkString &&
                (cl::AnsiUpperCase(candidate->ID()) == name || cl::AnsiUpperCase(candidate->ShortID()) == name))
                var = candidate;
        }
        if (var == nullptr || var->ValList() != nullptr) continue;
        auto list = std::make_unique<TXWSPSSValList>();
        list->FOfStrings = true;
        for (const auto& [value, label] : labels.labels) {
            auto val = std::make_unique<TXWSPSSVal>(0, DecodeText(TrimBytes(label)));
            val->FValueText = DecodeText(TrimRightBlanks(value));
            val->FValueBytes = TrimRightBlanks(value);
            list->Add(std::move(val));
        }
        var->SetValList(spss_.FValColl->ValListAt(spss_.FValColl->Add(std::move(list))));
    }
}

void SavDictionaryReader::BuildLayout() {
    SavCaseLayout layout;
    layout.compressed = spss_.FSAVCompressed == 1;
    layout.bias = bias_;
    layout.utf8 = spss_.FIsUTF;
    layout.recordLength = spss_.FSAVRecLength;
    for (int i = 0; i < spss_.FVarList->Count(); ++i) {
        const TXWSPSSVar* var = spss_.FVarList->VarAt(i);
        const Entry& entry = entries_[static_cast<size_t>(i)];
        SavCaseField field;
        field.isString = var->Kind() == vkString;
        field.width = var->Size();
        field.decimals = var->Prec();
        if (field.isString) field.segments = entry.segments;
        layout.fields.push_back(std::move(field));
    }
    spss_.layout_ = std::move(layout);
}

} // namespace xw
