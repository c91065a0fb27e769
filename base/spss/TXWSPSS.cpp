/*
 * Keeps an opened SAV file's dictionary and turns its cases into fixed-width ASCII records.
 * Reading from disk also takes a stamp of the file, and each later read of the cases by file name
 * compares it first, so a replaced file is refused instead of being cut by the wrong layout. Once
 * the data file is gone, the temporary copy stands in for it. Exports try the system code page for
 * strings, and exportStrings_ remembers the outcome, so copies, exports and ExportStrings spare
 * one another a pass through the cases.
 */
#include "base/spss/TXWSPSS.h"

#include "base/RegularFile.h"
#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/spss/ESAVFileChanged.h"
#include "base/spss/reader/ParallelCaseCopy.h"
#include "base/spss/reader/SavCursor.h"
#include "base/spss/reader/SavDictionaryReader.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/CountingStream.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/TempFileLedger.h"
#include "classlib/io/WriteGuard.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/FormatSettings.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

namespace xw {

namespace {

// The records give the separator one byte: the first of its spelling in the system code page, or a
// point when that is empty.
char DecimalSeparatorByte() {
    const char16_t separator = cl::CurrentFormatSettings().DecimalSeparator;
    const cl::astring bytes = cl::CodePage::System().FromUnicode(cl::ustring_view(&separator, 1));
    return bytes.empty() ? '.' : bytes[0];
}

TXWDATStrings StringsIn(int codePageId) {
    TXWDATStrings strings;
    strings.CodePageId = codePageId;
    return strings;
}

// The data file's code page kept, as the system's cannot spell the value.
TXWDATStrings StringsKept(const cl::CodePage& codePage, cl::astring_view lacked) {
    TXWDATStrings strings = StringsIn(codePage.Id());
    strings.SystemLacksValue = true;
    strings.LackedValue = codePage.ToUnicodeShowingBroken(lacked);
    return strings;
}

cl::ustring RandomTag() {
    static std::mt19937 random(std::random_device{}());
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    std::uint32_t value = random();
    cl::ustring tag;
    // The lowest four bits come first and each digit goes in front, so 0x1F gives 0000001f.
    for (int i = 0; i < 8; ++i, value >>= 4) tag.insert(tag.begin(), u"0123456789abcdef"[value & 0xF]);
    return tag;
}

// Creates an empty file of a new name in folder and returns the name. Only a
// regular file of that name makes another name worth trying: anything else
// tells that this folder takes no copy.
cl::ustring ClaimCopyName(const cl::ustring& folder, const cl::ustring& stem) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const cl::ustring tag = attempt == 0 ? cl::ustring() : cl::Concat({u"~", RandomTag()});
        const cl::ustring name = cl::Concat({folder, stem, tag, u".###"});
        // Checked before the claim: a claimed name may be deleted later, and this file belongs to
        // someone else.
        if (cl::FileExists(name)) continue;
        // Claimed before it is made: a later start removes it should the
        // program be killed at any moment after.
        cl::TempFileLedger::Claim(name);
        try {
            cl::FileStream claim(name, cl::fmCreateNew | cl::fmShareExclusive);
            return name;
        } catch (const cl::EFCreateError&) {
            // The claim is dropped first, as a file now under this name is not ours. If one
            // appeared since the check, the next tag is tried; otherwise the folder itself refuses
            // and the error goes on.
            cl::TempFileLedger::Release(name);
            if (!cl::FileExists(name)) throw;
        }
    }
    throw cl::EFCreateError(cl::FileWriteText(cl::FileWriteFault::CannotCreate) + u" \"" + folder + stem + u".###\".");
}

// The words of a refused read: what happened, the data file, and what the
// user can do.
cl::ustring RefusalText(const cl::ustring& fileName, const char16_t* polishWhat, const char16_t* polishDo,
                        const char16_t* englishWhat, const char16_t* englishDo) {
    const cl::ustring path = u"\r\n\r\n" + ToProgramRelativePath(fileName) + u"\r\n\r\n";
    return PickLang(polishWhat + path + polishDo, englishWhat + path + englishDo);
}

cl::ustring ChangedFileText(const cl::ustring& fileName) {
    return RefusalText(fileName, u"Plik danych zmienił się od chwili otwarcia:",
                       u"Otwórz go ponownie, aby odczytać go w obecnej postaci.",
                       u"The data file has changed since it was opened:", u"Open it again to read it as it is now.");
}

cl::ustring GoneFileText(const cl::ustring& fileName) {
    return RefusalText(fileName, u"Nie ma już pliku danych:",
                       u"Nie ma też jego tymczasowej kopii. Przywróć plik i otwórz go ponownie.",
                       u"The data file is gone:",
                       u"Its temporary copy is gone too. Put the file back and open it again.");
}

cl::ustring CopyGoneText(const cl::ustring& fileName) {
    return RefusalText(fileName, u"Nie ma już tymczasowej kopii danych pliku:", u"Otwórz plik danych ponownie.",
                       u"The temporary copy of the data of the file is gone:", u"Open the data file again.");
}

} // namespace

TXWSPSS::TXWSPSS()
    : FVarList(std::make_unique<TXWSPSSVarList>(true)), FValColl(std::make_unique<TXWSPSSValColl>()),
      FMisColl(std::make_unique<TXWSPSSMisColl>()) {}

TXWSPSS::~TXWSPSS() {
    dataGuard_.reset();
    FMisColl.reset();
    FValColl.reset();
    FVarList.reset();
}

void TXWSPSS::ReadSAVDefsFromFile(const cl::ustring& fileName, TXWProgress* progress) {
    FSAVFileName = fileName;
    RequireRegularFile(fileName);
    cl::FileStream file(fileName, cl::fmOpenRead | cl::fmShareDenyWrite);
    dataGuard_ = std::make_unique<cl::WriteGuard>(fileName, [](const cl::ustring& target) {
        return PickLang(u"Nie można zapisać pliku w miejscu pliku danych:\r\n\r\n",
                        u"Cannot write over the data file:\r\n\r\n") +
               target;
    });
    ReadSAVDefsFromStream(file, progress);
    // Taken last, as the dictionary's end is known only after the reading, and from the same open
    // file, which others cannot write meanwhile, so the hash covers the bytes just parsed. If the
    // reading throws, no new stamp is set.
    stamp_ = SavFileStamp::Of(file, FSAVDataPos);
}

// Sets no stamp, so the checks against the disk do not apply to a dictionary read this way.
void TXWSPSS::ReadSAVDefsFromStream(cl::Stream& stream, TXWProgress* progress) {
    if (progress != nullptr)
        progress->SetTxt(PickLang(u"Czytanie definicji pliku SAV...", u"Reading SAV file definition..."));
    stream.SetPosition(0);
    SavCursor cursor(stream);
    SavDictionaryReader(*this, cursor).Read();
}

TXWDATStrings TXWSPSS::SaveSAV2DAT(const cl::ustring& datFileName, const cl::ustring& datFileExt,
                                   TXWProgress* progress) {
    const cl::ustring target = datFileName.empty() ? cl::ChangeFileExt(FSAVFileName, datFileExt) : datFileName;
    // The extension alone marks the temporary copy, even when datFileName gives the whole name, so
    // SaveTempDATCopy must pass it too.
    const bool temporary = datFileExt == u".###";
    if (progress != nullptr) {
        const cl::ustring text = temporary ? PickLang(u"Zapisywanie tymczasowego pliku danych ASCII (%d rekordów)...",
                                                      u"Saving temporary ASCII data file (%d cases)...")
                                           : PickLang(u"Zapisywanie pliku danych ASCII (%d rekordów)...",
                                                      u"Saving ASCII data file (%d cases)...");
        progress->SetTxt(cl::Format(text, {FSAVRecsCount}));
    }
    if (!ExportMayRecode()) {
        WriteDATFile(target, progress, {});
        return StringsIn(TextCodePage().Id());
    }
    const cl::CodePageRecoder recoder(TextCodePage(), cl::CodePage::System());
    // The copy keeps the data file's bytes, which the frequencies read, and
    // notes whether the system code page spells them all, so that the export
    // knows before it writes.
    if (temporary) {
        const std::optional<std::string> unspelled = WriteDATFile(target, progress, {&recoder, false});
        // With the data file gone, the old copy was duplicated byte for byte and nobody looked at
        // its strings. The empty result then tells nothing, and noting it would record that the
        // system code page spells them all.
        if (!DataFileGone()) NoteExportStrings(unspelled);
        return StringsIn(TextCodePage().Id());
    }
    // Unless told otherwise, the export writes the system code page, and
    // starts again in the data file's should a value prove beyond it: the
    // cases are read twice only then.
    const std::optional<TXWDATStrings>& known = KnownExportStrings();
    // A value known to be lacking skips the attempt, whose output would only be thrown away; with
    // nothing known, the attempt itself finds out.
    if (!known || !known->SystemLacksValue) {
        const std::optional<std::string> unspelled = WriteDATFile(target, progress, {&recoder, true});
        NoteExportStrings(unspelled);
        if (!unspelled) return *exportStrings_;
    }
    WriteDATFile(target, progress, {});
    return *exportStrings_;
}

// Picks the source, the data file or, when it is gone, the temporary copy, and replaces target
// only at Commit, which a thrown error or a failed rewriting does not reach.
std::optional<std::string> TXWSPSS::WriteDATFile(const cl::ustring& target, TXWProgress* progress,
                                                 SavStringRecoding recoding) {
    cl::SafeFileWriter writer(target);
    std::optional<std::string> unspelled;
    if (DataFileGone()) {
        // The copy holds every case in the export's layout.
        RequireDATCopy();
        if (recoding.rewrite) {
            unspelled = PassCopy(&writer.GetStream(), recoding);
        } else {
            // With nothing to rewrite the strings are not examined, so the result stays empty even
            // when recoding has a recoder.
            cl::FileStream copy(DATCopyFileName(), cl::fmOpenRead | cl::fmShareDenyWrite);
            writer.GetStream().CopyFrom(copy, copy.Size());
        }
    } else {
        cl::FileStream data(FSAVFileName, cl::fmOpenRead | cl::fmShareDenyWrite);
        // Checked on the handle the cases are then read from, so the file cannot be swapped
        // between the check and the reading.
        RequireReadFile(data);
        unspelled = CopyCases(data, writer.GetStream(), progress, recoding);
    }
    // A file of some values rewritten and some not is of no code page.
    if (!(unspelled && recoding.rewrite)) writer.Commit();
    return unspelled;
}

// The answer holds only for the system code page it was found with, so that page's id is kept
// beside it. The method is const because ExportStrings, a query, fills the cache as well.
void TXWSPSS::NoteExportStrings(const std::optional<std::string>& unspelled) const {
    exportStrings_ = unspelled ? StringsKept(TextCodePage(), *unspelled) : StringsIn(cl::CodePage::System().Id());
    exportStringsSystemId_ = cl::CodePage::System().Id();
}

// Splits FSAVFileName itself: C:/data/x.sav gives the folder C:/data/ and the stem x. Without a
// separator find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is taken as the
// file's.
cl::ustring TXWSPSS::SaveTempDATCopy(const cl::ustring& folder, TXWProgress* progress) {
    // Windows takes "/" as a separator too, which the name functions do not.
    const size_t nameStart = FSAVFileName.find_last_of(u"\\/:") + 1;
    const cl::ustring stem = cl::ChangeFileExt(FSAVFileName.substr(nameStart), u"");
    // The folder is joined to the stem as it stands, so a non-empty folder must end with a
    // separator.
    const cl::ustring copy = ClaimCopyName(folder.empty() ? FSAVFileName.substr(0, nameStart) : folder, stem);
    // The claimed name already exists as an empty file, and this removes it should the writing
    // throw. Dismiss leaves the finished copy to the caller.
    auto drop = cl::MakeScopeGuard([&copy] { cl::TempFileLedger::Delete(copy); });
    SaveSAV2DAT(copy, u".###", progress);
    drop.Dismiss();
    return copy;
}

// No stamp is compared here: data must be the file whose dictionary this object holds.
void TXWSPSS::WriteSAV2DAT(cl::Stream& data, cl::Stream& output, TXWProgress* progress) const {
    CopyCases(data, output, progress, {});
}

std::optional<std::string> TXWSPSS::CopyCases(cl::Stream& data, cl::Stream& output, TXWProgress* progress,
                                              SavStringRecoding recoding) const {
    if (FSAVDataPos < 0 || layout_.fields.empty())
        ThrowSavFormatError(0, u"brak słownika zmiennych", u"no dictionary has been read");
    data.SetPosition(FSAVDataPos);
    // The file is read and cut into runs of cases on this thread, decoded on
    // several and written on another, so that decoding, the bulk of the work,
    // takes no longer than reading and writing.
    ParallelCaseCopy copy(layout_, DecimalSeparatorByte(), cl::ThreadPool::Shared(), recoding);
    // The callback gets a running total, and reported is the last case told: a jump from 2 to 5
    // reports 3, 4 and 5.
    int64_t reported = 0;
    const int64_t cases = copy.Run(data, output, [&](int64_t written) {
        // Every case's position in turn, as the cases were done one by one.
        if (progress != nullptr)
            while (reported < written) progress->ReportDone(++reported, FSAVRecsCount);
    });
    // A file that ends early is an error although its cases are already in output; WriteDATFile
    // then leaves without Commit. cases is below an int here, so the cast loses nothing.
    if (cases < FSAVRecsCount) {
        const int done = static_cast<int>(cases);
        ThrowSavFormatError(copy.EndPosition(),
                            cl::Format(u"dane kończą się po %d z %d przypadków", {done, FSAVRecsCount}),
                            cl::Format(u"the data end after %d of %d cases", {done, FSAVRecsCount}));
    }
    return copy.Unspelled();
}

bool TXWSPSS::ExportMayRecode() const {
    if (TextCodePage().Id() == cl::CodePage::System().Id()) return false;
    return std::any_of(layout_.fields.begin(), layout_.fields.end(),
                       [](const SavCaseField& field) { return field.isString; });
}

TXWDATStrings TXWSPSS::ExportStrings() const {
    if (!ExportMayRecode()) return StringsIn(TextCodePage().Id());
    const std::optional<TXWDATStrings>& known = FindExportStrings();
    return known ? *known : StringsIn(TextCodePage().Id());
}

// A change of the system code page voids the remembered answer. The reference is to exportStrings_
// itself, so a caller holding it sees what is noted later.
const std::optional<TXWDATStrings>& TXWSPSS::KnownExportStrings() const {
    if (exportStringsSystemId_ != cl::CodePage::System().Id()) exportStrings_.reset();
    return exportStrings_;
}

// Turns to the remembered answer, then the data file, then the temporary copy. The first call may
// pass through every case; its outcome is noted, so later calls return at once.
const std::optional<TXWDATStrings>& TXWSPSS::FindExportStrings() const {
    if (KnownExportStrings()) return exportStrings_;
    const cl::CodePageRecoder recoder(TextCodePage(), cl::CodePage::System());
    const SavStringRecoding noting{&recoder, false};
    std::optional<std::string> unspelled;
    if (stamp_ && !DataFileGone()) {
        cl::FileStream data(FSAVFileName, cl::fmOpenRead | cl::fmShareDenyWrite);
        RequireReadFile(data);
        cl::CountingStream nowhere;
        unspelled = CopyCases(data, nowhere, nullptr, noting);
    } else if (!FSAVFileName.empty() && cl::FileExists(DATCopyFileName())) {
        unspelled = PassCopy(nullptr, noting);
    } else {
        // Still empty here, which ExportStrings answers with the data file's own code page.
        return exportStrings_;
    }
    NoteExportStrings(unspelled);
    return exportStrings_;
}

// Cuts the copy by the layout alone, without looking for line ends, so the copy must have been
// written with this same dictionary.
std::optional<std::string> TXWSPSS::PassCopy(cl::Stream* output, SavStringRecoding recoding) const {
    constexpr size_t kRecordsAtOnce = 4096;
    // FSAVRecLength leaves out two bytes that follow each record's fields: a length of 80 puts
    // records 82 bytes apart.
    const size_t recordSize = static_cast<size_t>(FSAVRecLength) + 2;
    struct StringField {
        size_t column;
        size_t width;
    };
    std::vector<StringField> strings;
    // Each column is the sum of the widths before it: fields of 8, 20 and 4 start at 0, 8 and 28.
    // Numeric fields are not listed but still move the column.
    size_t column = 0;
    for (const SavCaseField& field : layout_.fields) {
        const auto width = static_cast<size_t>(std::max(field.width, 0));
        if (field.isString) strings.push_back({column, width});
        column += width;
    }
    cl::FileStream copy(DATCopyFileName(), cl::fmOpenRead | cl::fmShareDenyWrite);
    std::vector<char> block(recordSize * kRecordsAtOnce);
    std::optional<std::string> unspelled;
    std::string spelled;
    for (;;) {
        size_t got = 0;
        // One Read may bring less than asked, so it repeats until the block is full or the file
        // ends. Every block but the last then holds whole records, and at can start from 0 in
        // each.
        for (size_t n = 1; n > 0 && got < block.size(); got += n) n = copy.Read(block.data() + got, block.size() - got);
        if (got == 0) break;
        // A record cut short by the end of a damaged copy goes as it is.
        for (size_t at = 0; at + recordSize <= got; at += recordSize) {
            for (const StringField& string : strings) {
                char* field = block.data() + at + string.column;
                if (!HasBytesBeyondAscii(field, string.width)) continue;
                const bool done = recoding.rewrite ? RecodeStringField(field, string.width, *recoding.recoder, spelled)
                                                   : SpellsStringField(field, string.width, *recoding.recoder, spelled);
                if (!done && !unspelled) unspelled = StringFieldValue(field, string.width);
            }
            // One such value answers a call that only looks; a call with an output still passes
            // through to the end.
            if (unspelled && output == nullptr) return unspelled;
        }
        if (output != nullptr) output->WriteBuffer(block.data(), got);
    }
    return unspelled;
}

void TXWSPSS::GetVarFreq(TXWSPSSVar* var, bool caseSens, bool forced) {
    RequireDATCopy();
    var->GetFreq(DATCopyFileName(), caseSens, forced, FIsUTF, TextCodePage());
}

const cl::CodePage& TXWSPSS::TextCodePage() const {
    if (FIsUTF) return cl::CodePage::Utf8();
    return declaredCodePage_ ? *declaredCodePage_ : cl::CodePage::System();
}

// Each call reads and hashes the whole dictionary again, so it costs more than a look at size and
// time.
bool TXWSPSS::DataFileChanged() const {
    if (!stamp_) return false;
    try {
        cl::FileStream data(FSAVFileName, cl::fmOpenRead | cl::fmShareDenyWrite);
        return !(SavFileStamp::Of(data, FSAVDataPos) == *stamp_);
    } catch (const cl::EStreamError&) {
        // Gone, or held by a program that lets nobody read it.
        return true;
    }
}

bool TXWSPSS::DataFileGone() const {
    return stamp_ && !cl::FileExists(FSAVFileName);
}

// A data file gone leaves its copy whole: what the copy serves goes on.
void TXWSPSS::RequireDATCopy() const {
    // A dictionary read from a stream has no file name, so no copy is looked for.
    const bool copyThere = FSAVFileName.empty() || cl::FileExists(DATCopyFileName());
    // Asked first because DataFileChanged also answers true for a missing file, which would refuse
    // a copy that can still serve.
    if (DataFileGone()) {
        if (copyThere) return;
        throw ESAVFileChanged(GoneFileText(FSAVFileName));
    }
    if (DataFileChanged()) throw ESAVFileChanged(ChangedFileText(FSAVFileName));
    if (!copyThere) throw ESAVFileChanged(CopyGoneText(FSAVFileName));
}

// Computing the stamp moves the file's position; CopyCases sets it to FSAVDataPos before reading.
void TXWSPSS::RequireReadFile(cl::FileStream& data) const {
    if (stamp_ && !(SavFileStamp::Of(data, FSAVDataPos) == *stamp_))
        throw ESAVFileChanged(ChangedFileText(FSAVFileName));
}

cl::ustring TXWSPSS::DATCopyFileName() const {
    return FDATCopyFileName.empty() ? cl::ChangeFileExt(FSAVFileName, u".###") : FDATCopyFileName;
}

void TXWSPSS::Clear() {
    dataGuard_.reset();
    FSAVFileName.clear();
    FDATCopyFileName.clear();
    FVarList->Clear();
    FValColl->Clear();
    FMisColl->Clear();
    // An empty layout makes CopyCases refuse until another dictionary is read.
    layout_ = SavCaseLayout();
    stamp_.reset();
    FIsUTF = false;
    declaredCodePage_.reset();
    // If kept, the answer would pass to the next file's strings.
    exportStrings_.reset();
}

cl::ustring TXWSPSS::SAVDataRel() const {
    return cl::Format(u"%d.%d.%d", {FDataFileRelease.RelNum1, FDataFileRelease.RelNum2, FDataFileRelease.RelNum3});
}

} // namespace xw
