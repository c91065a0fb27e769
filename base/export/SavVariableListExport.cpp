#include "base/export/SavVariableListExport.h"

#include "base/XWLang.h"
#include "base/export/BiffWorkbookWriter.h"
#include "base/export/ExcelWorkbookExport.h"
#include "classlib/io/Paths.h"
#include "classlib/io/TextFileWriter.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"

#include <algorithm>

namespace xw {

namespace {

void Say(TXWProgress* progress, const char16_t* polish, const char16_t* english) {
    if (progress != nullptr) progress->SetTxt(PickLang(polish, english));
}

cl::ustring ListName(int oneBased) {
    return u"List_" + cl::IntToStr(oneBased);
}

int ListNumber(const TXWSPSS& spss, const TXWSPSSValList* list) {
    if (list == nullptr) return 0;
    for (int i = 0; i < spss.ValColl()->Count(); ++i) {
        if (spss.ValColl()->ValListAt(i) == list) return i + 1;
    }
    return 0;
}

// A TAB, CR or LF inside a cell would break the table's columns or rows: they
// become blanks, as in the fixed-ASCII copy.
cl::ustring JoinTabs(const ExportRow& row) {
    cl::ustring line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += u'\t';
        const std::size_t start = line.size();
        line += row[i];
        std::replace_if(
            line.begin() + static_cast<std::ptrdiff_t>(start), line.end(),
            [](char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; }, u' ');
    }
    return line;
}

// A quoted string of the syntax: a quote inside is doubled, and a line break,
// which would end the command, becomes a blank.
cl::ustring SyntaxString(const cl::ustring& text) {
    cl::ustring quoted = u"'";
    for (const char16_t c : text) {
        if (c == u'\'') quoted += c;
        quoted += c == u'\r' || c == u'\n' ? u' ' : c;
    }
    return quoted + u"'";
}

constexpr cl::astring_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool LosesLetters(const cl::ustring& text) {
    const cl::CodePage& codePage = cl::CodePage::System();
    return codePage.ToUnicode(codePage.FromUnicode(text)) != text;
}

// The system code page serves, when codePageServes, as long as it holds every
// letter, so that the file reads as it always did; a letter it lacks would
// become "?", and the file goes in UTF-8 instead, marked so that the programs
// that open it know.
void WriteTextLines(const cl::ustring& fileName, const std::vector<cl::ustring>& lines, bool codePageServes) {
    cl::TextFileWriter file(fileName);
    const bool inCodePage = codePageServes && std::none_of(lines.begin(), lines.end(), LosesLetters);
    if (!inCodePage) file.WriteRaw(kUtf8ByteOrderMark);
    for (const cl::ustring& line : lines) {
        if (inCodePage)
            file.WriteLine(line);
        else
            file.WriteRawLine(cl::Utf8Encode(line));
    }
    file.Close();
}

// The name the statistics program knows a code page by.
cl::ustring EncodingName(int codePageId) {
    constexpr int kIsoBase = 28590; // ISO-8859-1 is 28591
    if (codePageId == cl::CodePage::Utf8().Id()) return u"UTF-8";
    if (codePageId > kIsoBase && codePageId <= kIsoBase + 16) return u"ISO-8859-" + cl::IntToStr(codePageId - kIsoBase);
    return u"windows-" + cl::IntToStr(codePageId);
}

} // namespace

const ExportRow& VariableTableHeader() {
    static const ExportRow header{u"ID", u"Beg", u"End", u"Size", u"(A)", u"Values", u"Description"};
    return header;
}

const ExportRow& ValueListTableHeader() {
    static const ExportRow header{u"ID", u"Value", u"Label"};
    return header;
}

std::vector<ExportRow> BuildVariableRows(const TXWSPSS& spss, TXWProgress* progress) {
    const TXWSPSSVarList& vars = *spss.VarList();
    const int total = vars.Count() + spss.ValColl()->Count();
    std::vector<ExportRow> rows;
    for (int i = 0; i < vars.Count(); ++i) {
        if (progress != nullptr) progress->ReportDone(i + 1, total);
        const TXWSPSSVar& var = *vars.VarAt(i);
        const int list = ListNumber(spss, var.ValList());
        rows.push_back({var.ID(), cl::IntToStr(var.Pos()), cl::IntToStr(var.Pos() + var.Size() - 1),
                        cl::IntToStr(var.Size()), var.Kind() == vkString ? u"(A)" : u"",
                        list > 0 ? ListName(list) : u"", var.Desc()});
    }
    return rows;
}

std::vector<ExportRow> BuildValueListRows(const TXWSPSS& spss, TXWProgress* progress) {
    const TXWSPSSValColl& lists = *spss.ValColl();
    const int before = spss.VarList()->Count();
    std::vector<ExportRow> rows;
    for (int n = 0; n < lists.Count(); ++n) {
        if (progress != nullptr) progress->ReportDone(before + n + 1, before + lists.Count());
        const TXWSPSSValList& list = *lists.ValListAt(n);
        for (int k = 0; k < list.Count(); ++k) {
            const TXWSPSSVal& val = *list.ValAt(k);
            rows.push_back({k == 0 ? ListName(n + 1) : u"", list.ValueShown(val), val.FLabel});
        }
    }
    return rows;
}

void SaveSAV2TXT(const TXWSPSS& spss, const cl::ustring& ATXTFileName, TXWProgress* AProgress) {
    Say(AProgress, u"Zapisywanie list zmiennych i wartości do pliku tekstowego...",
        u"Saving lists of variables and values into Text file...");
    std::vector<cl::ustring> lines;
    Say(AProgress, u"...zmienne", u"...variables");
    lines.push_back(JoinTabs(VariableTableHeader()));
    for (const ExportRow& row : BuildVariableRows(spss, AProgress)) lines.push_back(JoinTabs(row));
    lines.emplace_back();
    Say(AProgress, u"...opisy wartości", u"...value labels");
    lines.push_back(JoinTabs(ValueListTableHeader()));
    for (const ExportRow& row : BuildValueListRows(spss, AProgress)) lines.push_back(JoinTabs(row));
    Say(AProgress, u"Zapisywanie pliku tekstowego...", u"Saving Text file...");
    WriteTextLines(ATXTFileName, lines, true);
}

void SaveSAV2XLS(const TXWSPSS& spss, const cl::ustring& AXLSFileName, TXWProgress* AProgress,
                 ExcelAutomationHost* AExcel) {
    Say(AProgress, u"Zapisywanie list zmiennych i wartości do pliku Excel...",
        u"Saving lists of variables and values into Excel file...");
    if (AExcel != nullptr) {
        ExcelWorkbookExport(*AExcel, spss, AProgress).Run(AXLSFileName);
        return;
    }
    Say(AProgress, u"...zmienne", u"...variables");
    BiffWorkbookWriter workbook;
    // Columns B to F of the first sheet and B of the second are centred.
    workbook.AddSheet({u"SPS", VariableTableHeader(), BuildVariableRows(spss, AProgress), {1, 2, 3, 4, 5}, false});
    Say(AProgress, u"...opisy wartości", u"...value labels");
    workbook.AddSheet({u"VALUE_LISTS", ValueListTableHeader(), BuildValueListRows(spss, AProgress), {1}, true});
    Say(AProgress, u"Zapisywanie pliku Excel...", u"Saving Excel file...");
    workbook.SaveToFile(AXLSFileName);
}

void SaveSAV2SPS(const TXWSPSS& spss, const cl::ustring& ASPSFileName, const cl::ustring& ASPSFileExt,
                 bool ASaveVarLab) {
    const cl::ustring target = ASPSFileName.empty() ? cl::ChangeFileExt(spss.FSAVFileName, ASPSFileExt) : ASPSFileName;
    // The syntax names the code page of the export's strings whenever it is
    // not simply the system's, or its reader would take them in its own.
    const int strings = spss.ExportStrings().CodePageId;
    const bool namesEncoding = spss.FIsUTF || strings != cl::CodePage::System().Id();
    const cl::ustring encoding = namesEncoding ? u" /encoding='" + EncodingName(strings) + u"'" : u"";
    std::vector<cl::ustring> lines;
    lines.push_back(u"FILE HANDLE fileX /name=" + SyntaxString(cl::ChangeFileExt(spss.FSAVFileName, u".dat")) +
                    u" /lrecl=" + cl::IntToStr(spss.FSAVRecLength) + encoding + u".");
    const TXWSPSSVarList& vars = *spss.VarList();
    for (int i = 0; i < vars.Count(); ++i) {
        const TXWSPSSVar& var = *vars.VarAt(i);
        cl::ustring line = var.ID() + u" " + cl::IntToStr(var.Pos());
        if (var.Size() != 1) line.append(u"-").append(cl::IntToStr(var.Pos() + var.Size() - 1));
        if (var.Kind() == vkString) {
            line += u" (A)";
        } else if (var.Prec() > 0) {
            line += u" (" + cl::IntToStr(var.Prec()) + u")";
        }
        lines.push_back(i == 0 ? u"DATA LIST FILE=fileX /" + line : line);
    }
    lines.emplace_back(vars.Count() == 0 ? u"DATA LIST FILE=fileX /." : u".");
    if (ASaveVarLab) {
        // A command without a label is an error to the statistics program.
        bool anyLabel = false;
        for (int i = 0; i < vars.Count(); ++i) {
            const TXWSPSSVar& var = *vars.VarAt(i);
            if (var.Desc().empty()) continue;
            if (!anyLabel) lines.emplace_back(u"VARIABLE LABELS");
            anyLabel = true;
            lines.push_back(u" " + var.ID() + u" " + SyntaxString(var.Desc()));
        }
        if (anyLabel) lines.emplace_back(u".");
        lines.emplace_back(u"EXE.");
    }
    // A UTF-8 file's names and labels are UTF-8 in the syntax too, as any
    // file's are when the system code page lacks a letter of them: marked so,
    // the statistics program reads the syntax as UTF-8.
    WriteTextLines(target, lines, !spss.FIsUTF);
}

} // namespace xw
