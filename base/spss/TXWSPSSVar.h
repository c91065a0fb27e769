// One variable of a data file: its names, label, write format, place in the
// fixed-ASCII record, value labels and missing values (both shared, owned by the
// data file's collections), value range and last frequency rows (owned).
#pragma once

#include "base/TXWObject.h"
#include "base/spss/TXWSPSSMisList.h"
#include "base/spss/TXWSPSSValList.h"
#include "base/spss/freq/TXWSPSSFreqList.h"
#include "classlib/text/CodePage.h"

#include <cstdint>
#include <memory>

namespace xw {

enum class TXWSPSSVarKind { vkNumeric, vkString };
using enum TXWSPSSVarKind;

// The write format word of a variable record, in file order.
struct TXWSPSSVarFormat {
    uint8_t Prec = 0;
    uint8_t Size = 0;
    uint8_t Format = 0;
    uint8_t Zero = 0;
};

struct TXWSPSSVarLook {
    int32_t Measure = 0;
    int32_t Columns = 0;
    int32_t Align = 0;
};

class TXWSPSSVar : public TXWObject {
public:
    static constexpr double kResetMin = 1.7E308;
    static constexpr double kResetMax = -1.7E308;

    TXWSPSSVar();
    ~TXWSPSSVar() override;
    // Copies names, label, kind, format, place and range; value labels and missing
    // values become deep copies that this copy owns; no short name, flags or rows.
    TXWSPSSVar(const TXWSPSSVar& source);
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSVar>(this); }

    const cl::ustring& Desc() const { return FDesc; }
    void SetDesc(cl::ustring desc) { FDesc = std::move(desc); }
    const cl::ustring& ShortID() const { return FShortID; }
    void SetShortID(cl::ustring shortID) { FShortID = std::move(shortID); }
    const cl::ustring& ID() const { return FID; }
    // Stores the name upper-cased.
    void SetID(cl::ustring_view id);
    // Stores the name as given (the reader keeps names as the file spells them).
    void SetIDAsRead(cl::ustring id) { FID = std::move(id); }
    // The name the program gave the variable before it decoded names by the
    // file's encoding (their bytes read in the system code page), under which
    // project files of that time name it; the name itself when they agree.
    const cl::ustring& FormerID() const { return FFormerID.empty() ? FID : FFormerID; }
    void SetFormerID(cl::ustring id) { FFormerID = std::move(id); }
    TXWSPSSVarKind Kind() const { return FKind; }
    void SetKind(TXWSPSSVarKind kind) { FKind = kind; }
    int Pos() const { return FPos; }
    // Positions count from 1; anything else is an assertion error.
    void SetPos(int pos);
    TXWSPSSValList* ValList() const { return FValList; }
    void SetValList(TXWSPSSValList* list) { FValList = list; }
    TXWSPSSMisList* MisList() const { return FMisList; }
    void SetMisList(TXWSPSSMisList* list) { FMisList = list; }

    double MinVal() const { return FMinVal; }
    double MaxVal() const { return FMaxVal; }
    // Stores the value only when it lowers the minimum / raises the maximum.
    void SetMinVal(double value);
    void SetMaxVal(double value);
    void ResetMinMax();
    cl::ustring GetMinValStr() const;
    cl::ustring GetMaxValStr() const;

    int Prec() const { return FFormat.Prec; }
    int Size() const { return FSizeLong; }
    cl::ustring NIPOFormat() const;
    cl::ustring SPSSFormat() const;
    virtual bool IsMis(double value) const;
    // A string value, as this variable's field holds it, is a declared
    // missing value.
    bool IsMisBytes(cl::astring_view field) const;
    // The value with Prec decimals, "0." shortened to "."; asterisks when too wide.
    virtual cl::ustring ValStr(double value) const;
    cl::ustring DescOrID() const;

    // Counts this variable's values in the fixed-ASCII file into FFreqList; see
    // the frequency counter for the order and grouping of the rows. A count that
    // fails (the copy cannot be read) raises and leaves the earlier rows standing.
    // copyCodePage: the code page of the copy's strings.
    void GetFreq(const cl::ustring& datFileName, bool caseSens, bool forced, bool utf,
                 const cl::CodePage& copyCodePage = cl::CodePage::System());
    // The rows GetFreq would put into FFreqList, apart from the variable;
    // nullptr when there is no file to count. Reads the variable and the file
    // only, so that it may run on another thread while this one waits.
    std::unique_ptr<TXWSPSSFreqList> CountFreq(const cl::ustring& datFileName, bool caseSens,
                                               const cl::CodePage& copyCodePage) const;

    cl::ustring FDesc;
    cl::ustring FShortID;
    cl::ustring FID;
    cl::ustring FFormerID; // empty: as FID
    TXWSPSSVarFormat FFormat;
    TXWSPSSVarLook FLook;
    TXWSPSSVarKind FKind = vkNumeric;
    int FPos = 1;
    TXWSPSSValList* FValList = nullptr; // not owned (see ownedLists_)
    TXWSPSSMisList* FMisList = nullptr; // not owned (see ownedLists_)
    double FMinVal = kResetMin;
    double FMaxVal = kResetMax;
    int FSizeLong = 0;
    int FSizeLongSAV = 0;
    bool FMinFromData = false;
    bool FMaxFromData = false;
    std::unique_ptr<TXWSPSSFreqList> FFreqList;

private:
    // Only a copied variable owns its lists; a read one refers into the collections.
    std::unique_ptr<TXWSPSSValList> ownedValList_;
    std::unique_ptr<TXWSPSSMisList> ownedMisList_;
};

} // namespace xw
