// A soak run for the scenario runner: a seeded, reproducible sequence of
// random user commands over the scenario fixtures (survey.sav, its copy
// second.sav, wide.sav that lacks survey's variables, the broken data files
// corrupt.sav, cut.sav and empty.sav, corrupt.zyr), each a few script lines,
// with the file dialogs of the window's commands cancelled or answered with a
// new file (the exports and the VAR and JOB texts). The
// generator follows what each command does to the window (the data file
// open, the free variables, the questions and their IDs) so that every
// command it picks names rows that are there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

// One question as the soak sees it: its ID in the tree and its variables.
struct SoakQuestion {
    std::string Id;
    std::vector<std::string> Variables;
    bool operator==(const SoakQuestion&) const = default;
};

enum class SoakKind {
    OpenData,
    OpenCorruptData,
    GroupSingle,
    GroupText,
    GroupMultiple,
    Ungroup,
    Rename,
    SwitchLanguage,
    AboutBox,
    ScaleDialog,
    Viewer,
    SaveAndReopen,
    OpenCorruptProject,
    OpenOtherData,
    WindowState,
    FileDialog,
    // The open data file replaced on disk by one whose dictionary is longer
    // (a label edited), then exported: the export reads it anew.
    ReplaceData,
};

struct SoakCommand {
    SoakKind Kind = SoakKind::OpenData;
    // The data file, the variables grouped, the question ungrouped or
    // renamed, the language, the project file, the answer to losing questions
    // (YES or NO), the window states, or the file dialog's use and its file;
    // per kind.
    std::vector<std::string> Args;
    // For Rename: the new ID.
    std::string NewId;
    // The script lines that play it.
    std::vector<std::string> Lines;
    // The questions the window holds after it, in the generator's model.
    std::vector<SoakQuestion> QuestionsAfter;
    bool DataOpenAfter = false;
    // The data file open after it is wide.sav, not survey.sav or its copy.
    bool OtherDataAfter = false;
};

class SoakScript {
public:
    // The same seed and count always give the same commands.
    static std::vector<SoakCommand> Generate(std::uint32_t seed, int count);
    // The runner script: the progress windows without linger, each command
    // after a comment naming it, and the close that ends it without saving.
    static std::string Text(const std::vector<SoakCommand>& commands);
    static const char* KindName(SoakKind kind);
    // The copy of the survey file under a name the ANSI code page cannot spell.
    static const char* ForeignName();
};

} // namespace scenario
