#include "base/spss/TXWSPSS.h"

#include "base/RegularFile.h"
#include "base/XWLang.h"
#include "base/spss/reader/OverlappedReader.h"
#include "base/spss/reader/OverlappedWriter.h"
#include "base/spss/reader/SavCaseDecoder.h"
#include "base/spss/reader/SavCursor.h"
#include "base/spss/reader/SavDictionaryReader.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/WriteGuard.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/FormatSettings.h"

#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

namespace xw {

namespace {

// Records are gathered into pieces of about this size before each write; this
// many pieces wait to be written while the next one is made.
constexpr size_t kOutputPiece = 1 << 20;
constexpr size_t kPiecesInLine = 4;
// The data file is read ahead in pieces of this size, this many at most.
constexpr size_t kInputPiece = 1 << 17;
constexpr size_t kInputPiecesAhead = 4;

char DecimalSeparatorByte() {
    const char16_t separator = cl::CurrentFormatSettings().DecimalSeparator;
    const cl::astring bytes = cl::CodePage::System().FromUnicode(cl::ustring_view(&separator, 1));
    return bytes.empty() ? '.' : bytes[0];
}

cl::ustring RandomTag() {
    static std::mt19937 random(std::random_device{}());
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    std::uint32_t value = random();
    cl::ustring tag;
    for (int i = 0; i < 8; ++i, value >>= 4) tag.insert(tag.begin(), u"0123456789abcdef"[value & 0xF]);
    return tag;
}

// Creates an empty file of a new name in folder and returns the name. Only a
// regular file of that name makes another name worth trying: anything else
// tells that this folder takes no copy.
cl::ustring ClaimCopyName(const cl::ustring& folder, const cl::ustring& stem) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const cl::ustring name = folder + stem + (attempt == 0 ? cl::ustring() : u"~" + RandomTag()) + u".###";
        try {
            cl::FileStream claim(name, cl::fmCreateNew | cl::fmShareExclusive);
            return name;
        } catch (const cl::EFCreateError&) {
            if (!cl::FileExists(name)) throw;
        }
    }
    throw cl::EFCreateError(cl::FileWriteText(cl::FileWriteFault::CannotCreate) + u" \"" + folder + stem + u".###\".");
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
}

void TXWSPSS::ReadSAVDefsFromStream(cl::Stream& stream, TXWProgress* progress) {
    if (progress != nullptr)
        progress->SetTxt(PickLang(u"Czytanie definicji pliku SAV...", u"Reading SAV file definition..."));
    stream.SetPosition(0);
    SavCursor cursor(stream);
    SavDictionaryReader(*this, cursor).Read();
}

void TXWSPSS::SaveSAV2DAT(const cl::ustring& datFileName, const cl::ustring& datFileExt, TXWProgress* progress) {
    const cl::ustring target = datFileName.empty() ? cl::ChangeFileExt(FSAVFileName, datFileExt) : datFileName;
    if (progress != nullptr) {
        const bool temporary = datFileExt == u".###";
        const cl::ustring text = temporary ? PickLang(u"Zapisywanie tymczasowego pliku danych ASCII (%d rekordów)...",
                                                      u"Saving temporary ASCII data file (%d cases)...")
                                           : PickLang(u"Zapisywanie pliku danych ASCII (%d rekordów)...",
                                                      u"Saving ASCII data file (%d cases)...");
        progress->SetTxt(cl::Format(text, {FSAVRecsCount}));
    }
    cl::FileStream data(FSAVFileName, cl::fmOpenRead | cl::fmShareDenyWrite);
    cl::SafeFileWriter writer(target);
    WriteSAV2DAT(data, writer.GetStream(), progress);
    writer.Commit();
}

cl::ustring TXWSPSS::SaveTempDATCopy(const cl::ustring& folder, TXWProgress* progress) {
    // Windows takes "/" as a separator too, which the name functions do not.
    const size_t nameStart = FSAVFileName.find_last_of(u"\\/:") + 1;
    const cl::ustring stem = cl::ChangeFileExt(FSAVFileName.substr(nameStart), u"");
    const cl::ustring copy = ClaimCopyName(folder.empty() ? FSAVFileName.substr(0, nameStart) : folder, stem);
    try {
        SaveSAV2DAT(copy, u".###", progress);
    } catch (...) {
        cl::DeleteFile(copy);
        throw;
    }
    return copy;
}

void TXWSPSS::WriteSAV2DAT(cl::Stream& data, cl::Stream& output, TXWProgress* progress) const {
    if (FSAVDataPos < 0 || layout_.fields.empty())
        ThrowSavFormatError(0, u"brak słownika zmiennych", u"no dictionary has been read");
    data.SetPosition(FSAVDataPos);
    // The file is read on one thread, decoded on this one and written on a
    // third, so that the copy takes about as long as the slowest of the three.
    OverlappedReader input(data, kInputPiece, kInputPiecesAhead);
    SavCursor cursor(input);
    SavCaseDecoder decoder(layout_, cursor, DecimalSeparatorByte(), cl::CodePage::System());
    const size_t recordSize = static_cast<size_t>(layout_.recordLength) + 2;
    // Records are decoded straight into one piece while the others are written.
    std::vector<std::vector<char>> pieces(kPiecesInLine + 1);
    for (std::vector<char>& piece : pieces) piece.resize(std::max(kOutputPiece, recordSize) + recordSize);
    size_t current = 0;
    char* piece = pieces[current].data();
    size_t used = 0;
    int64_t cases = 0;
    OverlappedWriter writer(output, kPiecesInLine);
    while (decoder.Next(piece + used)) {
        used += recordSize;
        piece[used - 2] = '\r';
        piece[used - 1] = '\n';
        if (used >= kOutputPiece) {
            writer.Write(piece, used);
            current = (current + 1) % pieces.size();
            piece = pieces[current].data();
            used = 0;
        }
        ++cases;
        if (progress != nullptr) progress->ReportDone(cases, FSAVRecsCount);
    }
    if (cases < FSAVRecsCount) {
        const int done = static_cast<int>(cases);
        ThrowSavFormatError(cursor.Position(),
                            cl::Format(u"dane kończą się po %d z %d przypadków", {done, FSAVRecsCount}),
                            cl::Format(u"the data end after %d of %d cases", {done, FSAVRecsCount}));
    }
    writer.Write(piece, used);
    writer.Finish();
}

void TXWSPSS::GetVarFreq(TXWSPSSVar* var, bool caseSens, bool forced) {
    const cl::ustring copy = FDATCopyFileName.empty() ? cl::ChangeFileExt(FSAVFileName, u".###") : FDATCopyFileName;
    var->GetFreq(copy, caseSens, forced, FIsUTF);
}

void TXWSPSS::Clear() {
    dataGuard_.reset();
    FSAVFileName.clear();
    FDATCopyFileName.clear();
    FVarList->Clear();
    FValColl->Clear();
    FMisColl->Clear();
    layout_ = SavCaseLayout();
}

cl::ustring TXWSPSS::SAVDataRel() const {
    return cl::Format(u"%d.%d.%d", {FDataFileRelease.RelNum1, FDataFileRelease.RelNum2, FDataFileRelease.RelNum3});
}

} // namespace xw
