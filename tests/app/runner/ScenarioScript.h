// A scenario script: one verb a line, UTF-8, played against the program's
// windows by component name. Blank lines and lines starting with '#' are
// skipped. The parser is portable; the runner that plays the steps is not.
#pragma once

#include "classlib/core/Types.h"

#include <string_view>
#include <utility>
#include <vector>

namespace scenario {

enum class Verb {
    Click,
    Key,
    Select,
    Menu,
    Set,
    Type,
    Size,
    State,
    Answer,
    File,
    Wait,
    Await,
    Linger,
    Dump,
    Shot,
    Close
};

struct ScenarioStep {
    Verb Action = Verb::Dump;
    int Line = 0;
    // The component, or for "answer" the dialog kind ("open", "save", "msg"),
    // for "file" what is done ("copy", "delete", "readonly"). A key for the
    // component FOCUSED goes wherever the focus is.
    cl::ustring Target;
    // key: the key; select: the row texts; set/type: the value; shot: the file;
    // state: minimize, maximize or restore;
    // answer open/save: the path (empty: cancel); file: the paths (copy: from
    // and to; delete: a path whose name may hold "*" and "?"); await: the
    // file's path.
    std::vector<cl::ustring> Args;
    // answer msg: the modal result; wait, linger: the milliseconds; size: the width.
    int Number = 0;
    // size: the height.
    int Number2 = 0;
};

class ScenarioScript {
public:
    using Variables = std::vector<std::pair<cl::ustring, cl::ustring>>;

    // Raises cl::Exception naming the line of the first bad step. Each
    // variable's "${NAME}" in a step's arguments becomes its value.
    static std::vector<ScenarioStep> Parse(std::string_view utf8, const Variables& variables = {});
};

} // namespace scenario
