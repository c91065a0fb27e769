// Our own writer of an Excel 97-2003 workbook (a BIFF8 stream in a compound
// document) for sheets of text rows under a header row, used when Excel itself
// is not at hand. Owns the sheets it was given until it is saved.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace xw {

class BiffWorkbookWriter {
public:
    struct Sheet {
        cl::ustring Name;
        std::vector<cl::ustring> Header;
        std::vector<std::vector<cl::ustring>> Rows;
        // 0-based columns whose cells are centred (the header row always is).
        std::vector<int> CentredColumns;
        // Every cell formatted as text; otherwise integers become numbers, as
        // pasting the rows into a sheet would make them.
        bool AsText = false;
    };

    void AddSheet(Sheet sheet) { sheets_.push_back(std::move(sheet)); }

    // The workbook stream alone and the whole file.
    cl::astring BuildWorkbookStream() const;
    cl::astring BuildFile() const;
    // Through the safe writer: the old file stays when writing fails.
    void SaveToFile(const cl::ustring& fileName) const;

private:
    std::vector<Sheet> sheets_;
};

} // namespace xw
