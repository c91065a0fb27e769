// The base of a project: the open data file (owned) and the project file's name
// and identifier, with the commands around them: open and save the project file,
// open a data file, the exports and the prompt before closing. What a project
// holds beyond the data file comes from the descendant.
#pragma once

#include "base/spss/TXWSPSS.h"
#include "classlib/core/Types.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/io/Stream.h"

#include <functional>
#include <memory>

namespace scan {
class TWNTScanner;
}

namespace cl {
class WriteGuard;
}

namespace xw {

// What became of a data file changed on disk since it was opened.
enum class DataFileCheck {
    Unchanged, // the file is the one opened, or none is open
    ReadAnew, // it was read again and took the open file's place
    Refused, // it stays unread: the user kept the open file, or it cannot be read
};

class TXWSPSSProject {
public:
    TXWSPSSProject();
    virtual ~TXWSPSSProject();
    TXWSPSSProject(const TXWSPSSProject&) = delete;
    TXWSPSSProject& operator=(const TXWSPSSProject&) = delete;

    // A ready project of class T: constructed, then CreateMe.
    template <class T>
    static std::unique_ptr<T> New() {
        auto project = std::make_unique<T>();
        project->CreateMe();
        return project;
    }

    virtual void LoadFromScanner(scan::TWNTScanner& AScanner, bool ALoadSAV) = 0;
    virtual void SaveToStream(cl::Stream& AStream, int& AIndent) = 0;
    virtual cl::ustring ProjTypeID() const = 0;
    virtual cl::ustring ProjTitle() const = 0;
    virtual cl::ustring ProjFileMask() const = 0;
    virtual cl::ustring ProjPassword() const = 0;
    // Sets the identifier (AppVersion must exist), empties both file names and
    // the data file, clears the need to save.
    virtual void CreateMe();

    // The folder, with its separator, of the first non-empty of AFileName, the
    // project file and the data file; else the program's folder.
    cl::ustring GetSaveInitDir(cl::ustring_view AFileName) const;

    bool DoLoadProj(const cl::ustring& AFileName);
    bool DoSaveProj(bool ASaveAs);
    // Asks for a data file and opens it; a cancelled dialog changes nothing.
    bool DoLoadSAV(bool ASAV2DAT);
    // Opens FSAVFileName. The temporary copy goes beside the data file, or to
    // the user's temporary folder when it cannot be written there; when the
    // opening succeeds the copy this project wrote for the previous file goes.
    // When it fails, the open data file stays and FSAVFileName names it again.
    bool LoadSAVFile(bool ASAV2DAT);
    // The same for the named file.
    bool OpenSAVFile(const cl::ustring& AFileName, bool ASAV2DAT);
    // Before a command reads the data file: when the file on disk is no longer
    // the one opened (another size, write time or dictionary, or gone), it is
    // read anew as an open reads it, the losses box first when questions would
    // lose variables. Refused leaves the open file as it was, the user told why.
    DataFileCheck ReadDataFileAnewIfChanged();
    void ResetSPSS();

    void DoSaveDAT();
    void DoSaveXLS();
    void DoSaveTXT();

    // Asks before the project closes; false keeps it open.
    bool CanClose();

    const cl::ustring& ProjFileID() const { return FProjFileID; }
    TXWSPSS* SPSS() const { return FSPSS.get(); }
    // The temporary fixed-ASCII copy this project wrote for its data file; empty
    // when it wrote none.
    const cl::ustring& TempDATFileName() const { return FTempDATFileName; }

    // Fires before the data-file object and every variable of it are freed, by
    // a file that opened in its place or a reset (a failed or refused open
    // frees nothing): a view that shows the variables lets go of them here,
    // since a message box or a progress window may pump messages before the
    // load returns.
    cl::EventHandler<void()> OnDataFileReplacing{u"OnDataFileReplacing"};
    // Fires once the new data-file object is in place and the questions are
    // bound to its variables, paired with OnDataFileReplacing; it must not throw.
    cl::EventHandler<void()> OnDataFileReplaced{u"OnDataFileReplaced"};

    cl::ustring FProjFileID;
    cl::ustring FProjFileName;
    bool FProjNeedSave = false;
    cl::ustring FSAVFileName;
    std::unique_ptr<TXWSPSS> FSPSS;
    bool FSAVLoaded = false;

protected:
    // Called around every replacement of the data-file object, whatever the
    // caller's view of the project: objects that refer to the old file's
    // variables let go of them before, and look for theirs in the new file
    // after. Nested replacements call the pair once, around the outermost.
    virtual void DataFileReplacing() {}
    virtual void DataFileReplaced() {}
    // What the project would lose if the candidate took the open file's place,
    // one line each, for the user to confirm; empty when nothing.
    virtual cl::ustring DataFileLosses(const TXWSPSS& /*candidate*/) const { return {}; }

private:
    class ReplacementScope;
    struct ExportKind;
    enum class OpenOutcome { Opened, Failed, TurnedDown };
    OpenOutcome OpenDataFile(const cl::ustring& fileName, bool sav2dat);
    void DoExport(const ExportKind& kind);
    cl::ustring ProjFilter() const;
    // Shows why a file cannot be written over the data file; true when refused.
    bool RefuseDataFileTarget(const cl::ustring& target) const;
    void DeleteTempDATFile() noexcept;
    // Writes the temporary copy of spss's file and returns its name.
    static cl::ustring WriteTempDATFile(TXWSPSS& spss, TXWProgress& progress);
    void SwitchDataFile(std::unique_ptr<TXWSPSS> spss, const cl::ustring& fileName, const cl::ustring& copy);
    bool ConfirmLosses(const cl::ustring& path, const cl::ustring& losses) const;
    void GuardTempDATFile();

    cl::ustring FTempDATFileName;
    // While the copy exists no file writer may save over it: the project
    // deletes that name when it is freed.
    std::unique_ptr<cl::WriteGuard> FTempDATGuard;
    int FReplacing = 0;
};

} // namespace xw
