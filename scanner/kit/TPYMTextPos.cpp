/*
 * Builds text positions and orders them. The factories all end in CreateAbsPosLineCol and pass 0
 * for a part that is not given; Compare takes an absolute position of 0 as absent and falls back
 * to line and column.
 */
#include "scanner/kit/TPYMTextPos.h"

namespace scan {

std::unique_ptr<TPYMTextPos> TPYMTextPos::CreateAbsPos(std::int32_t AAbsPos, cl::ustring AFileName) {
    return CreateAbsPosLineCol(AAbsPos, 0, 0, std::move(AFileName));
}

std::unique_ptr<TPYMTextPos> TPYMTextPos::CreateAbsPosLineCol(std::int32_t AAbsPos, std::int32_t ALine,
                                                              std::int32_t ACol, cl::ustring AFileName) {
    auto pos = std::make_unique<TPYMTextPos>();
    pos->FAbsPos = AAbsPos;
    pos->FLine = ALine;
    pos->FCol = ACol;
    pos->FFileName = std::move(AFileName);
    return pos;
}

std::unique_ptr<TPYMTextPos> TPYMTextPos::CreateLineCol(std::int32_t ALine, std::int32_t ACol, cl::ustring AFileName) {
    return CreateAbsPosLineCol(0, ALine, ACol, std::move(AFileName));
}

void TPYMTextPos::Copy(const TPYMObject& AExtObject) {
    TPYMObject::Copy(AExtObject);
    const auto& source = static_cast<const TPYMTextPos&>(AExtObject);
    FAbsPos = source.FAbsPos;
    FCol = source.FCol;
    FFileName = source.FFileName;
    FLine = source.FLine;
}

int TPYMTextPos::Compare(const TPYMTextPos& APos) const {
    // 64-bit differences: positions near the 32-bit limits must not overflow.
    auto sign = [](std::int64_t difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); };
    if (FAbsPos > 0 && APos.FAbsPos > 0) return sign(std::int64_t{FAbsPos} - APos.FAbsPos);
    if (FLine == APos.FLine) return sign(std::int64_t{FCol} - APos.FCol);
    return sign(std::int64_t{FLine} - APos.FLine);
}

} // namespace scan
