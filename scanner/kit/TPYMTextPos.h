// A place in a scanned text: absolute position (in 8-bit characters, a line
// break of two characters counting two), line and column from 1, and file name.
#pragma once

#include "scanner/kit/TPYMObject.h"

#include <cstdint>

namespace scan {

class TPYMTextPos : public TPYMObject {
    CL_CLASS(TPYMTextPos, TPYMObject)
public:
    TPYMTextPos() = default;
    static std::unique_ptr<TPYMTextPos> CreateAbsPos(std::int32_t AAbsPos, cl::ustring AFileName);
    static std::unique_ptr<TPYMTextPos> CreateAbsPosLineCol(std::int32_t AAbsPos, std::int32_t ALine, std::int32_t ACol,
                                                            cl::ustring AFileName);
    static std::unique_ptr<TPYMTextPos> CreateLineCol(std::int32_t ALine, std::int32_t ACol, cl::ustring AFileName);

    std::int32_t AbsPos() const { return FAbsPos; }
    void SetAbsPos(std::int32_t AValue) { FAbsPos = AValue; }
    std::int32_t Col() const { return FCol; }
    void SetCol(std::int32_t AValue) { FCol = AValue; }
    const cl::ustring& FileName() const { return FFileName; }
    void SetFileName(cl::ustring AValue) { FFileName = std::move(AValue); }
    std::int32_t Line() const { return FLine; }
    void SetLine(std::int32_t AValue) { FLine = AValue; }

    void Copy(const TPYMObject& AExtObject) override;
    // Negative when this position lies before APos: by absolute position when
    // both have one, otherwise by column on one line and by line across lines.
    virtual int Compare(const TPYMTextPos& APos) const;

private:
    std::int32_t FAbsPos = 0;
    std::int32_t FCol = 0;
    cl::ustring FFileName;
    std::int32_t FLine = 0;
};

} // namespace scan
