// The exports of a data file's dictionary: the variable list and the value-label
// lists as tab-separated text or as a workbook of two sheets, and a syntax file
// that reads the fixed-ASCII export back. Every file goes through the safe writer.
#pragma once

#include "base/TXWProgress.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/core/Types.h"

#include <vector>

namespace xw {

class ExcelAutomationHost;

using ExportRow = std::vector<cl::ustring>;

// The rows of the two tables without their headers. The position runs once over
// the variables and then the value-label lists: reported before each of them.
std::vector<ExportRow> BuildVariableRows(const TXWSPSS& spss, TXWProgress* progress);
std::vector<ExportRow> BuildValueListRows(const TXWSPSS& spss, TXWProgress* progress);

const ExportRow& VariableTableHeader();
const ExportRow& ValueListTableHeader();

// In the system code page when it holds every letter of the lists; else in
// UTF-8 with its byte-order mark, so that no letter becomes "?".
void SaveSAV2TXT(const TXWSPSS& spss, const cl::ustring& ATXTFileName, TXWProgress* AProgress);

// Through Excel when a host gives one; otherwise our own workbook writer.
void SaveSAV2XLS(const TXWSPSS& spss, const cl::ustring& AXLSFileName, TXWProgress* AProgress,
                 ExcelAutomationHost* AExcel = nullptr);

// An empty ASPSFileName means the data file's name with the extension ASPSFileExt.
// The syntax reads the fixed-ASCII export's strings in the code page the
// export writes them in (TXWSPSS::ExportStrings), which may read the cases to
// find out. A UTF-8 file's syntax is UTF-8 with its byte-order mark, names
// and labels whole; any other file's as the text export's lists are.
void SaveSAV2SPS(const TXWSPSS& spss, const cl::ustring& ASPSFileName, const cl::ustring& ASPSFileExt,
                 bool ASaveVarLab);

} // namespace xw
