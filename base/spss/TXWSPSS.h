// The open data file: its dictionary (variables, value labels, missing values),
// the place of every variable in the fixed-ASCII record, and where the cases
// begin. Owns its variables and the collections of shared lists. Reading,
// the fixed-ASCII copy and frequencies all start here.
#pragma once

#include "base/TXWObject.h"
#include "base/TXWProgress.h"
#include "base/spss/SavFileStamp.h"
#include "base/spss/TXWSPSSMisColl.h"
#include "base/spss/TXWSPSSValColl.h"
#include "base/spss/TXWSPSSVarList.h"
#include "base/spss/reader/SavCaseLayout.h"
#include "base/spss/reader/StringFieldRecoding.h"
#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace cl {
class WriteGuard;
}

namespace xw {

struct TXWSPSSDataFileRelease {
    int32_t RelNum1 = 0;
    int32_t RelNum2 = 0;
    int32_t RelNum3 = 0;
};

struct TXWSPSSDataFileMisMaxMin {
    double SysMis = 0;
    double MaxVal = 0;
    double MinVal = 0;
};

// The code page the string values of a fixed-ASCII file were written in.
struct TXWDATStrings {
    int CodePageId = 0;
    // An export kept the data file's code page, as the system's (that of
    // the VAR and JOB texts) lacks a value: LackedValue, as the data file's
    // code page reads it.
    bool SystemLacksValue = false;
    cl::ustring LackedValue;
};

class TXWSPSS : public TXWObject {
public:
    TXWSPSS();
    ~TXWSPSS() override;
    TXWSPSS(const TXWSPSS&) = delete;

    // Reads the dictionary of the file into this new object. Every failure is an
    // exception: the file's open error, or ESAVFormatError for a broken file.
    // From then until Clear() or the end of the object no file writer of the
    // program may write over the data file.
    void ReadSAVDefsFromFile(const cl::ustring& fileName, TXWProgress* progress);
    // The same from position 0 of a stream (tests and fuzzing read memory).
    void ReadSAVDefsFromStream(cl::Stream& stream, TXWProgress* progress);

    // Writes the fixed-ASCII copy of the cases: to datFileName, or when that is
    // empty beside the data file with the extension datFileExt (".###" for the
    // temporary copy). Refuses an output that is the data file itself, and a
    // data file changed since its dictionary was read (ESAVFileChanged). A data
    // file gone since is served from its temporary copy. The old output stays
    // untouched when writing fails.
    // The temporary copy keeps the data file's bytes, which the frequencies
    // read, and notes whether the system code page spells every string value.
    // An export writes its strings in the system code page, that of the VAR
    // and JOB texts, when it spells every one; else it keeps the data file's
    // bytes for all of them. Either way each field keeps its columns.
    TXWDATStrings SaveSAV2DAT(const cl::ustring& datFileName, const cl::ustring& datFileExt, TXWProgress* progress);
    // Writes the temporary copy into folder (empty: beside the data file) under
    // a name no other copy holds: the data file's name with ".###" when no file
    // has it, else that name with a random tag. The name is created anew before
    // the copy is written, so two running programs never share a copy. Returns
    // the name; a copy that fails leaves nothing behind. Raises EFCreateError
    // when the folder takes no new file.
    cl::ustring SaveTempDATCopy(const cl::ustring& folder, TXWProgress* progress);
    // The same conversion from a stream holding the whole data file to a
    // stream, the strings in the data file's bytes.
    void WriteSAV2DAT(cl::Stream& data, cl::Stream& output, TXWProgress* progress) const;

    // The code page of an export's string values (see SaveSAV2DAT). Unless a
    // temporary copy or an export has told, finds out by reading the cases,
    // or the copy when the data file is gone; without either, the data
    // file's own.
    TXWDATStrings ExportStrings() const;

    // Counts the variable's values in the temporary copy: DATCopyFileName when
    // set, else the name beside the data file. Raises ESAVFileChanged, the rows
    // left as they were, when the copy is gone or the data file changed.
    void GetVarFreq(TXWSPSSVar* var, bool caseSens, bool forced);

    // Whether the data file on disk is no longer the one the dictionary was
    // read from: another size, write time or dictionary, or gone. False for a
    // dictionary read from a stream.
    bool DataFileChanged() const;
    // Whether the data file the dictionary was read from is no longer there.
    // False for a dictionary read from a stream.
    bool DataFileGone() const;
    // The temporary copy's name: FDATCopyFileName, else beside the data file.
    cl::ustring DATCopyFileName() const;
    // Raises ESAVFileChanged, naming the data file, when the copy cannot be
    // read for it: the data file changed, or the copy is gone. A data file
    // gone with its copy whole is no reason: the copy holds its cases.
    void RequireDATCopy() const;

    void Clear();

    int64_t SAVDataPos() const { return FSAVDataPos; }
    TXWSPSSVarList* VarList() const { return FVarList.get(); }
    TXWSPSSValColl* ValColl() const { return FValColl.get(); }
    TXWSPSSMisColl* MisColl() const { return FMisColl.get(); }
    cl::ustring SAVDataRel() const;
    const SavCaseLayout& CaseLayout() const { return layout_; }
    // The code page of the file's texts and of its copy's and export's
    // strings, which keep the file's own bytes: UTF-8 for a file in UTF-8,
    // the one the file declares when this system has it, else the system's.
    const cl::CodePage& TextCodePage() const;

    cl::ustring FSAVFileName;
    // Where the project put the temporary copy (its own folder or the user's
    // temporary folder); empty for beside the data file.
    cl::ustring FDATCopyFileName;
    int FSAVVarsInternalCount = 0;
    int FSAVCompressed = 0;
    int64_t FSAVDataPos = -1;
    std::unique_ptr<TXWSPSSVarList> FVarList;
    std::unique_ptr<TXWSPSSValColl> FValColl;
    std::unique_ptr<TXWSPSSMisColl> FMisColl;
    TXWSPSSDataFileRelease FDataFileRelease;
    TXWSPSSDataFileMisMaxMin FDataFileMisMaxMin;
    int FSAVRecsCount = 0;
    int FSAVRecLength = 0;
    int FSAVVarsCount = 0;
    int FSAVWeightedByIndex = 0;
    cl::ustring FDataFileCodePage;
    bool FIsUTF = false;

private:
    friend class SavDictionaryReader;

    // Raises ESAVFileChanged unless data, opened for reading, is the file
    // the dictionary was read from.
    void RequireReadFile(cl::FileStream& data) const;
    // The conversion with the strings recoded as asked; the value the
    // recoder could not spell, if any.
    std::optional<std::string> CopyCases(cl::Stream& data, cl::Stream& output, TXWProgress* progress,
                                         SavStringRecoding recoding) const;
    // Whether an export may write its strings in another code page than the
    // data file's: the system's is another, and some variable is a string.
    bool ExportMayRecode() const;
    // What a copy or an export before has told of the system code page and
    // the string values of the cases.
    const std::optional<TXWDATStrings>& KnownExportStrings() const;
    // The same, found out now when nothing has told it yet.
    const std::optional<TXWDATStrings>& FindExportStrings() const;
    void NoteExportStrings(const std::optional<std::string>& unspelled) const;
    // Writes the fixed-ASCII file target, its strings as the recoding asks;
    // returns the value the recoder could not spell, if any, and then leaves
    // target as it was when the recoding rewrites.
    std::optional<std::string> WriteDATFile(const cl::ustring& target, TXWProgress* progress,
                                            SavStringRecoding recoding);
    // Reads the temporary copy's records, each string field as the recoding
    // asks, and writes them to output when there is one; the value the
    // recoder could not spell, if any.
    std::optional<std::string> PassCopy(cl::Stream* output, SavStringRecoding recoding) const;

    SavCaseLayout layout_;
    // The data file as its dictionary was read; none for a stream.
    std::optional<SavFileStamp> stamp_;
    std::unique_ptr<cl::WriteGuard> dataGuard_;
    // The code page a file not in UTF-8 declares; none for the system's.
    std::unique_ptr<cl::CodePage> declaredCodePage_;
    // What a copy or a look at the cases told of the export's strings, and
    // for which system code page (tests change it).
    mutable std::optional<TXWDATStrings> exportStrings_;
    mutable int exportStringsSystemId_ = 0;
};

} // namespace xw
