#include "base/project/TXWSPSSProject.h"

#include "base/TXWAppVersion.h"
#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/export/ExcelAutomationPlatform.h"
#include "base/export/SavVariableListExport.h"
#include "base/project/XWCrypt.h"
#include "base/project/XWDialogs.h"
#include "base/project/XWFilesID.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/TempFileLedger.h"
#include "classlib/io/WriteGuard.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "scanner/messages/TPYMMsgList.h"
#include "scanner/script/TWNTScanner.h"

using scan::TPYMMsgKind_Error;
using scan::TPYMMsgList;
using scan::TPYMScanner;
using scan::TPYMTextPos;
using scan::TWNTScanner;

namespace xw {

namespace {

const cl::ustring kCRLF = u"\r\n";

void ShowError(const cl::ustring& text) {
    SkinMessageBox(text, mtError, {mbOK});
}

cl::ustring SingleFilter(const cl::ustring& description, const cl::ustring& mask) {
    cl::ustring filter;
    BuildDialogFilter({description}, {mask}, filter);
    return filter;
}

// A file the system would not open (one another program holds, a device): its
// own words, after a sentence in the current language.
cl::ustring OpenFailureReason(const cl::EFOpenError& error) {
    return PickLang(u"Nie można odczytać pliku. ", u"The file cannot be read. ") + error.Message();
}

// Why a project file did not load: the reader's first error with its place,
// a file too short or damaged for the container, or the failure's own text.
cl::ustring LoadFailureReason(const std::exception& error, const TPYMMsgList& messages) {
    const int first = messages.GetFirstByType({&TPYMMsgKind_Error::Kind()});
    if (first >= 0) {
        const TPYMTextPos& at = messages.MsgAt(first)->Pos();
        return cl::Format(PickLang(u"Błąd składni w wierszu %d, kolumnie %d.", u"Syntax error at line %d, column %d."),
                          {at.Line(), at.Col()});
    }
    if (const auto* open = dynamic_cast<const cl::EFOpenError*>(&error)) return OpenFailureReason(*open);
    if (dynamic_cast<const cl::EReadError*>(&error) != nullptr)
        return PickLang(u"Plik jest uszkodzony albo nie jest plikiem projektu.",
                        u"The file is damaged or is not a project file.");
    if (const auto* own = dynamic_cast<const cl::Exception*>(&error)) return own->Message();
    return PickLang(u"Nie można odczytać pliku.", u"The file cannot be read.");
}

// Why a data file did not open: the reader's own message, and for a file that
// breaks the format the hint to check what it is.
cl::ustring DataFileFailureReason(const std::exception& error) {
    if (dynamic_cast<const ESAVFormatError*>(&error) != nullptr) {
        return static_cast<const cl::Exception&>(error).Message() + kCRLF + kCRLF +
               PickLang(u"Sprawdź czy plik jest poprawnym plikiem danych SPSS.",
                        u"Please check if it is proper SPSS data file.");
    }
    if (const auto* open = dynamic_cast<const cl::EFOpenError*>(&error)) return OpenFailureReason(*open);
    if (const auto* own = dynamic_cast<const cl::Exception*>(&error)) return own->Message();
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return PickLang(u"Za mało pamięci, by odczytać plik.", u"There is not enough memory to read the file.");
    return PickLang(u"Nie można odczytać pliku.", u"The file cannot be read.");
}

// The export that follows a changed data file the user did not take.
cl::ustring NotReadAnewText(const cl::ustring& fileName) {
    const cl::ustring path = ToProgramRelativePath(fileName);
    return PickLang(u"Plik danych zmienił się od chwili otwarcia:" + kCRLF + kCRLF + path + kCRLF + kCRLF +
                        u"Nie odczytano go ponownie, więc nic nie zapisano.",
                    u"The data file has changed since it was opened:" + kCRLF + kCRLF + path + kCRLF + kCRLF +
                        u"It was not read anew, so nothing was written.");
}

// The code page an ASCII export kept for its strings, and why: the VAR file's
// codes of some values cannot match them. Empty when the export wrote them in
// the system code page, the VAR file's own.
cl::ustring KeptCodePageText(const cl::ustring& fileName, const TXWDATStrings& strings) {
    if (!strings.SystemLacksValue) return {};
    const int system = cl::CodePage::System().Id();
    const bool utf8 = strings.CodePageId == cl::CodePage::Utf8().Id();
    const cl::ustring kept =
        utf8 ? PickLang(u"w kodowaniu UTF-8", u"in UTF-8")
             : cl::Format(PickLang(u"w stronie kodowej %d", u"in code page %d"), {strings.CodePageId});
    const cl::ustring path = ToProgramRelativePath(fileName);
    return cl::Format(
        PickLang(u"Plik danych ASCII:\r\n\r\n%s\r\n\r\nzapisano z wartościami tekstowymi %s, tak jak zapisał je "
                 u"plik danych SPSS, ponieważ strona kodowa systemu (%d), w której zapisywane są pliki VAR i JOB, nie "
                 u"ma znaków niektórych wartości, na przykład:\r\n\r\n%s\r\n\r\nKody takich wartości w pliku VAR "
                 u"nie będą zgodne z plikiem danych ASCII.",
                 u"The ASCII data file:\r\n\r\n%s\r\n\r\nwas saved with its string values %s, as the SPSS data "
                 u"file holds them, because the system code page (%d), in which the VAR and JOB files are written, "
                 u"lacks characters of some values, for example:\r\n\r\n%s\r\n\r\nThe codes of such values in the "
                 u"VAR file will not match the ASCII data file."),
        {path, kept, system, strings.LackedValue});
}

} // namespace

struct TXWSPSSProject::ExportKind {
    const char16_t* titlePL;
    const char16_t* titleEN;
    const char16_t* descPL;
    const char16_t* descEN;
    const char16_t* mask;
    const char16_t* ext;
    // Returns what the user is to be told once the file is written; empty for nothing.
    cl::ustring (*run)(TXWSPSS& spss, const cl::ustring& fileName, TXWProgress& progress);
};

class TXWSPSSProject::ReplacementScope {
public:
    explicit ReplacementScope(TXWSPSSProject& project) : project_(project) {
        if (project_.FReplacing++ != 0) return;
        // The handler lets go of what the windows hold of the old data; the
        // project, which owns the file being replaced, outlives it.
        cl::CallOutLast(project_.OnDataFileReplacing);
        project_.DataFileReplacing();
    }
    ~ReplacementScope() {
        if (--project_.FReplacing != 0) return;
        project_.DataFileReplaced();
        cl::CallOutLast(project_.OnDataFileReplaced);
    }
    ReplacementScope(const ReplacementScope&) = delete;
    ReplacementScope& operator=(const ReplacementScope&) = delete;

private:
    TXWSPSSProject& project_;
};

TXWSPSSProject::TXWSPSSProject() : FSPSS(std::make_unique<TXWSPSS>()) {}

TXWSPSSProject::~TXWSPSSProject() {
    FSPSS.reset();
    DeleteTempDATFile();
}

void TXWSPSSProject::CreateMe() {
    cl::Assert(AppVersion != nullptr, u"The application version must exist before a project");
    FProjFileID = (u"UVRO " + ProjTypeID() + u" " + AppVersion->FAppVersion).substr(0, kFileIDSize);
    FProjFileName.clear();
    FSAVFileName.clear();
    ResetSPSS();
    FProjNeedSave = false;
}

// Only the copy this project wrote goes: the name beside the data file may be
// the data file itself, or a copy that another running program made.
void TXWSPSSProject::DeleteTempDATFile() noexcept {
    FTempDATGuard.reset();
    if (FTempDATFileName.empty()) return;
    try {
        if (!cl::SameExistingFile(FTempDATFileName, FSAVFileName))
            cl::TempFileLedger::Delete(FTempDATFileName);
        else
            cl::TempFileLedger::Release(FTempDATFileName);
    } catch (...) {
        // A copy that cannot be deleted is left behind; freeing goes on.
    }
    FTempDATFileName.clear();
}

void TXWSPSSProject::GuardTempDATFile() {
    FTempDATGuard = std::make_unique<cl::WriteGuard>(FTempDATFileName, [](const cl::ustring& target) {
        return PickLang(u"Nie można zapisać pliku w miejscu tymczasowej kopii pliku danych:" + kCRLF + kCRLF,
                        u"Cannot write over the temporary copy of the data file:" + kCRLF + kCRLF) +
               target;
    });
}

// A data file on a read-only share cannot have its copy beside it; the user's
// temporary folder takes it then. Either way the copy's name is this project's
// own, so no other running program reads or deletes it.
cl::ustring TXWSPSSProject::WriteTempDATFile(TXWSPSS& spss, TXWProgress& progress) {
    cl::ustring copy;
    try {
        copy = spss.SaveTempDATCopy(cl::ustring(), &progress);
    } catch (const cl::EFCreateError&) {
        copy = spss.SaveTempDATCopy(cl::TemporaryDir(), &progress);
    } catch (const cl::EWriteError&) {
        // Not EReadError: a data file that cannot be read fails the same elsewhere.
        copy = spss.SaveTempDATCopy(cl::TemporaryDir(), &progress);
    }
    spss.FDATCopyFileName = copy;
    return copy;
}

cl::ustring TXWSPSSProject::GetSaveInitDir(cl::ustring_view AFileName) const {
    for (cl::ustring_view name : {AFileName, cl::ustring_view(FProjFileName), cl::ustring_view(FSAVFileName)}) {
        if (!name.empty()) return cl::ExtractFilePath(name);
    }
    return ProgramDir();
}

namespace {

// The refusal of a save whose script is beyond what a project file holds.
cl::ustring TooLargeToSaveText(const cl::ustring& target, std::int64_t scriptSize) {
    const std::int64_t mib = std::int64_t{1} << 20;
    return cl::Format(PickLang(u"Nie można zapisać pliku projektu:\r\n\r\n%s\r\n\r\nProjekt zająłby %d MiB, a plik "
                               u"projektu może mieć najwyżej %d MiB. Plik nie został zapisany.",
                               u"Cannot save project file:\r\n\r\n%s\r\n\r\nThe project would take %d MiB, and a "
                               u"project file holds at most %d MiB. The file was not written."),
                      {ToProgramRelativePath(target), (scriptSize + mib - 1) / mib, kMaxProjectScriptSize / mib});
}

} // namespace

cl::ustring TXWSPSSProject::ProjFilter() const {
    return SingleFilter(PickLang(u"Plik projektu " + ProjTitle(), ProjTitle() + u" project file"), ProjFileMask());
}

bool TXWSPSSProject::DoLoadProj(const cl::ustring& AFileName) {
    if (!AFileName.empty()) {
        FProjFileName = AFileName;
    } else if (!SkinOpenDialog(
                   FProjFileName,
                   PickLang(u"Otwórz plik projektu " + ProjTitle(), u"Open " + ProjTitle() + u" project file"),
                   ProjTypeID(), ProjFilter(), GetSaveInitDir(FProjFileName), true)) {
        return false;
    }
    TPYMMsgList messages(0, 1);
    cl::ustring reason;
    try {
        if (!cl::FileExists(FProjFileName)) {
            reason = PickLang(u"Plik nie istnieje.", u"The file does not exist.");
        } else {
            cl::MemoryStream stream;
            if (!DecryptFromFile(FProjFileName, stream, ProjPassword(), FProjFileID.substr(0, kFileIDComparedSize))) {
                return false; // the identifier box has told the user why
            }
            // A save always writes a script: a file that ends after its salt
            // was cut short, and is no empty project.
            if (stream.Size() == 0) throw cl::EReadError(u"Stream read error");
            stream.SetPosition(0);
            auto reader = TPYMScanner::CreateFromStream<TWNTScanner>(stream, &messages);
            reader->NextToken();
            LoadFromScanner(*reader, true);
            return true;
        }
    } catch (const std::exception& error) {
        reason = LoadFailureReason(error, messages);
    }
    const cl::ustring path = ToProgramRelativePath(FProjFileName);
    ShowError(PickLang(u"Nie można wczytać pliku projektu: " + kCRLF + kCRLF + path,
                       u"Cannot load project file:" + kCRLF + kCRLF + path) +
              kCRLF + kCRLF + reason);
    return false;
}

bool TXWSPSSProject::DoSaveProj(bool ASaveAs) {
    cl::ustring target = FProjFileName;
    if (FProjFileName.empty() || ASaveAs) {
        cl::ustring chosen = FProjFileName;
        if (!SkinSaveDialog(chosen,
                            PickLang(u"Zapisz plik projektu " + ProjTitle(), u"Save " + ProjTitle() + u" project file"),
                            ProjTypeID(), ProjFilter(), GetSaveInitDir(FSAVFileName))) {
            return false;
        }
        if (RefuseDataFileTarget(chosen)) return false;
        target = std::move(chosen);
    } else if (RefuseDataFileTarget(FProjFileName)) {
        return false;
    }
    cl::MemoryStream stream;
    int indent = 0;
    SaveToStream(stream, indent);
    // A file the open would refuse is not written: the user keeps the old one
    // and learns why.
    if (!ProjectScriptFits(stream.Size())) {
        ShowError(TooLargeToSaveText(target, stream.Size()));
        return false;
    }
    EncryptToFile(stream, target, FProjFileID, ProjPassword());
    // The name is the project's only once the file is written: a refused
    // name is asked for again on the next save.
    FProjFileName = std::move(target);
    FProjNeedSave = false;
    return true;
}

bool TXWSPSSProject::DoLoadSAV(bool ASAV2DAT) {
    // A cancelled dialog changes nothing: the open file stays open and loaded.
    cl::ustring chosen;
    if (!SkinOpenDialog(chosen, PickLang(u"Otwórz plik danych SPSS", u"Open SPSS data file"), u"sav",
                        SingleFilter(PickLang(u"Plik danych SPSS", u"SPSS data file"), u"*.sav"),
                        GetSaveInitDir(FSAVFileName), true)) {
        return false;
    }
    return OpenSAVFile(chosen, ASAV2DAT);
}

bool TXWSPSSProject::LoadSAVFile(bool ASAV2DAT) {
    const cl::ustring name = FSAVFileName;
    return OpenSAVFile(name, ASAV2DAT);
}

// The new file is read into an object of its own and takes the place of the
// open one only when it was read whole and the user kept it: a file that fails,
// or that the user turns down, leaves the open file, its variables, its copy
// and everything bound to them as they were, and its name is not kept.
bool TXWSPSSProject::OpenSAVFile(const cl::ustring& AFileName, bool ASAV2DAT) {
    return OpenDataFile(AFileName, ASAV2DAT) == OpenOutcome::Opened;
}

TXWSPSSProject::OpenOutcome TXWSPSSProject::OpenDataFile(const cl::ustring& AFileName, bool ASAV2DAT) {
    const cl::ustring path = ToProgramRelativePath(AFileName);
    const auto keepCurrent = [this](OpenOutcome outcome = OpenOutcome::Failed) {
        FSAVFileName = FSPSS->FSAVFileName;
        return outcome;
    };
    if (AFileName.empty() || !cl::FileExists(AFileName)) {
        ShowError(PickLang(u"Nie można odnaleźć pliku: " + kCRLF + kCRLF + path,
                           u"Cannot find file:" + kCRLF + kCRLF + path));
        return keepCurrent();
    }
    auto candidate = std::make_unique<TXWSPSS>();
    cl::ustring copy;
    // Our own copy is guarded against every writer, the new copy's writer too
    // when both have one name; the guard comes back unless the switch is made.
    FTempDATGuard.reset();
    auto guardAgain = cl::MakeScopeGuard([this] {
        if (!FTempDATFileName.empty() && !FTempDATGuard) GuardTempDATFile();
    });
    try {
        auto session = CurrentDialogHost().BeginProgress(cl::ustring());
        candidate->ReadSAVDefsFromFile(AFileName, &session->Progress());
        const cl::ustring losses = DataFileLosses(*candidate);
        if (!losses.empty()) {
            session.reset();
            if (!ConfirmLosses(path, losses)) return keepCurrent(OpenOutcome::TurnedDown);
            session = CurrentDialogHost().BeginProgress(cl::ustring());
        }
        if (ASAV2DAT) copy = WriteTempDATFile(*candidate, session->Progress());
        session->Close();
    } catch (const std::exception& error) {
        ShowError(PickLang(u"Błąd podczas odczytu pliku: " + kCRLF + kCRLF + path,
                           u"Error while reading file:" + kCRLF + kCRLF + path) +
                  kCRLF + kCRLF + DataFileFailureReason(error));
        return keepCurrent();
    }
    SwitchDataFile(std::move(candidate), AFileName, copy);
    return OpenOutcome::Opened;
}

// An export reads the file as it is on disk, never in the layout of the file
// it replaced: an edited label moves the cases, and the old layout would read
// dictionary bytes as cases. The frequencies and the scan, which read the
// copy for the variables on screen, refuse instead (TXWSPSS::RequireDATCopy).
DataFileCheck TXWSPSSProject::ReadDataFileAnewIfChanged() {
    if (!FSAVLoaded || FSPSS->FSAVFileName.empty() || !FSPSS->DataFileChanged()) return DataFileCheck::Unchanged;
    // A file gone cannot be read anew: the lists need only the dictionary, and
    // the fixed-ASCII export is served from the copy (or refused in words
    // that say the file is gone).
    if (FSPSS->DataFileGone()) return DataFileCheck::Unchanged;
    const cl::ustring fileName = FSPSS->FSAVFileName;
    switch (OpenDataFile(fileName, true)) {
    case OpenOutcome::Opened:
        return DataFileCheck::ReadAnew;
    case OpenOutcome::TurnedDown:
        ShowError(NotReadAnewText(fileName));
        return DataFileCheck::Refused;
    case OpenOutcome::Failed:
        break;
    }
    return DataFileCheck::Refused;
}

void TXWSPSSProject::SwitchDataFile(std::unique_ptr<TXWSPSS> spss, const cl::ustring& fileName,
                                    const cl::ustring& copy) {
    // The project file names its data file: another file in place of an open
    // one is a change to save, even when its variables are the same.
    const cl::ustring previousFile = FSPSS->FSAVFileName;
    {
        ReplacementScope replacing(*this);
        FSPSS = std::move(spss);
        FSAVFileName = fileName;
    }
    if (!previousFile.empty() && previousFile != fileName) FProjNeedSave = true;
    FSAVLoaded = true;
    // The copy of the file before goes, unless it is the new copy or the new
    // data file itself.
    const cl::ustring previousCopy = FTempDATFileName;
    FTempDATGuard.reset();
    FTempDATFileName = copy;
    if (!copy.empty()) GuardTempDATFile();
    if (previousCopy.empty() || previousCopy == copy) return;
    // A name that leads to a file the project keeps is no longer a temporary
    // file to remove, now or at a later start.
    if (cl::SameExistingFile(previousCopy, copy) || cl::SameExistingFile(previousCopy, FSAVFileName)) {
        cl::TempFileLedger::Release(previousCopy);
        return;
    }
    try {
        cl::TempFileLedger::Delete(previousCopy);
    } catch (...) {
        // A copy that cannot be deleted is left behind; the switch is made.
    }
}

// The safe answer is the default: Enter and Esc both keep the open file and
// every question, as a user who reads no further than the first line expects.
bool TXWSPSSProject::ConfirmLosses(const cl::ustring& path, const cl::ustring& losses) const {
    const cl::ustring text = PickLang(
        u"Plik danych:" + kCRLF + kCRLF + path + kCRLF + kCRLF + u"nie ma zmiennych, których używają te pytania:" +
            kCRLF + kCRLF + losses + kCRLF + u"Czy mimo to otworzyć ten plik danych?" + kCRLF +
            u"Wybierz Nie, aby zachować bieżący plik danych i wszystkie pytania.",
        u"The data file:" + kCRLF + kCRLF + path + kCRLF + kCRLF + u"lacks variables these questions use:" + kCRLF +
            kCRLF + losses + kCRLF + u"Open this data file anyway?" + kCRLF +
            u"Choose No to keep the current data file and every question.");
    return SkinMessageBox(text, mtConfirmation, {mbYes, mbNo}, mbNo) == mrYes;
}

void TXWSPSSProject::ResetSPSS() {
    ReplacementScope replacing(*this);
    FSPSS = std::make_unique<TXWSPSS>();
}

bool TXWSPSSProject::RefuseDataFileTarget(const cl::ustring& target) const {
    const bool sameName = !FSAVFileName.empty() && cl::AnsiSameText(target, FSAVFileName);
    if (!sameName && !cl::SameExistingFile(target, FSAVFileName)) return false;
    const cl::ustring path = ToProgramRelativePath(target);
    ShowError(PickLang(u"Nie można zapisać pliku w miejscu pliku danych:" + kCRLF + kCRLF + path,
                       u"Cannot write over the data file:" + kCRLF + kCRLF + path));
    return true;
}

void TXWSPSSProject::DoExport(const ExportKind& kind) {
    // The lists describe the layout of the fixed-ASCII export: all three
    // follow the file as it is now.
    if (ReadDataFileAnewIfChanged() == DataFileCheck::Refused) return;
    cl::ustring fileName;
    if (!SkinSaveDialog(fileName, PickLang(kind.titlePL, kind.titleEN), kind.ext,
                        SingleFilter(PickLang(kind.descPL, kind.descEN), kind.mask), GetSaveInitDir(FSAVFileName))) {
        return;
    }
    if (RefuseDataFileTarget(fileName)) return;
    auto session = CurrentDialogHost().BeginProgress(cl::ustring());
    const cl::ustring notice = kind.run(*FSPSS, fileName, session->Progress());
    session->Close();
    session.reset();
    if (!notice.empty()) SkinMessageBox(notice, mtInformation, {mbOK});
}

void TXWSPSSProject::DoSaveDAT() {
    static const ExportKind kind{u"Zapisz plik danych ASCII",
                                 u"Save ASCII data file",
                                 u"Plik danych ASCII",
                                 u"ASCII data file",
                                 u"*.dat",
                                 u"dat",
                                 [](TXWSPSS& spss, const cl::ustring& name, TXWProgress& progress) {
                                     return KeptCodePageText(name, spss.SaveSAV2DAT(name, u".dat", &progress));
                                 }};
    DoExport(kind);
}

void TXWSPSSProject::DoSaveXLS() {
    static const ExportKind kind{u"Zapisz listę zmiennych w formacie Excel",
                                 u"Save variables list in Excel file",
                                 u"Plik Excel",
                                 u"Excel file",
                                 u"*.xls",
                                 u"xls",
                                 [](TXWSPSS& spss, const cl::ustring& name, TXWProgress& progress) {
                                     const auto excel = CreatePlatformExcelHost();
                                     SaveSAV2XLS(spss, name, &progress, excel.get());
                                     return cl::ustring();
                                 }};
    DoExport(kind);
}

void TXWSPSSProject::DoSaveTXT() {
    static const ExportKind kind{u"Zapisz listę zmiennych w formacie tekstowym",
                                 u"Save variables list in text file",
                                 u"Plik tekstowy",
                                 u"Text file",
                                 u"*.txt",
                                 u"txt",
                                 [](TXWSPSS& spss, const cl::ustring& name, TXWProgress& progress) {
                                     SaveSAV2TXT(spss, name, &progress);
                                     return cl::ustring();
                                 }};
    DoExport(kind);
}

bool TXWSPSSProject::CanClose() {
    if (FProjFileName.empty() && FSAVFileName.empty()) return true;
    const cl::ustring closing = PickLang(u"Bieżący projekt zostanie zamknięty.", u"Current project will be closed.");
    if (FProjNeedSave) {
        const int answer = SkinMessageBox(closing + kCRLF + kCRLF +
                                              PickLang(u"Czy chcesz zapisać zmiany?", u"Do you want to save changes?"),
                                          mtConfirmation, {mbYes, mbNo, mbCancel});
        if (answer == mrCancel) return false;
        if (answer != mrYes) return true;
        // Unsaved changes are never dropped silently: a cancelled or failed
        // save keeps the project open.
        try {
            return DoSaveProj(FProjFileName.empty());
        } catch (const cl::Exception& error) {
            ShowError(error.Message());
            return false;
        }
    }
    const int answer =
        SkinMessageBox(closing + kCRLF + kCRLF + PickLang(u"Czy chcesz kontynuować?", u"Do you wish to continue?"),
                       mtConfirmation, {mbYes, mbNo});
    return answer != mrNo && answer != mrCancel;
}

} // namespace xw
