// Every text of the main window that follows the language, in Polish and
// English: the captions, hints and column titles that the language switch sets
// by component name, and the status and menu texts that the window composes.
#pragma once

#include "base/XWLang.h"

#include <span>

namespace zyr {

enum class TextProperty {
    Caption,
    Hint,
    CaptionAndHint, // an action: its caption and its hint are the same text
    ColumnTitle, // the title of a tree's header column
    Text, // the text of a chart tool
};

struct MainFormText {
    const char16_t* component;
    TextProperty property;
    int column; // for ColumnTitle, else -1
    const char16_t* polish;
    const char16_t* english;
};

// The texts that ShowInfo and the output drop menu build from.
enum class MainText {
    ProjectGroupPrefix, // followed by the project file's name
    ProjectGroupNoName,
    ProjectModified,
    ProjectSaved,
    ProjectNew,
    DataGroupPrefix, // followed by the data file's name
    DataOpenedFormat, // variables, records, record size
    DataVersionFormat, // writer's release, code page
    NoDataFile,
    RecordsFormat, // records
    NoRecords,
    SaveVARBase,
    CopyVARBase,
    SaveJOBBase,
    CopyJOBBase,
    WithHeaderSuffix,
    WithoutHeaderSuffix,
    ScanNeedsData, // the variable scan's refusal without a data file
    ModifiedDroppedFormat, // a named project that lost questions: their number
    NewDroppedFormat, // the same, the project unnamed
    Count
};

class MainFormTexts {
public:
    // The table the language switch applies, in the window's order.
    static std::span<const MainFormText> Components();
    static cl::ustring_view In(const MainFormText& text, xw::TXWLangSet lang);
    // Polish for ls_PL, English for every other language.
    static cl::ustring_view Get(MainText key, xw::TXWLangSet lang);
};

} // namespace zyr
