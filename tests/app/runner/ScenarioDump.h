// What one "dump" step saw of the program, and its JSON form: one object on
// one line of the log, so that a test reads the log line by line. Portable:
// the runner fills it from the windows, the writer knows no window.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

struct DumpRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct DumpComponent {
    cl::ustring Name;
    cl::ustring Class;
    cl::ustring Text; // the caption or the text
    cl::ustring Hint;
    bool Enabled = true;
    bool Visible = true;
    std::optional<bool> Checked;
    std::optional<cl::ustring> Value; // a spin's number, a combo's index
    std::optional<DumpRect> Bounds; // controls only
    std::optional<DumpRect> Client; // windowed controls: the client area's size
    std::optional<std::vector<cl::ustring>> Items = std::nullopt; // a combo's or a list's items
};

struct DumpTreeRow {
    int Level = 0;
    std::vector<cl::ustring> Texts; // the visible columns' texts
    std::uint32_t FontColor = 0; // 0xBBGGRR
    bool Bold = false;
    std::optional<std::uint32_t> Background; // when the row paints its own
    int StateImage = -1;
    bool Expanded = false;
    bool Selected = false;
    bool Focused = false;
};

struct DumpTree {
    cl::ustring Name;
    std::vector<cl::ustring> Columns; // the visible columns' captions
    std::vector<DumpTreeRow> Rows;
};

struct DumpMemo {
    cl::ustring Name;
    cl::ustring Text;
    // The selection's start and length in UTF-16 units; written only when
    // something is selected.
    std::optional<std::pair<int, int>> Selection = std::nullopt;
};

struct DumpChartPoint {
    cl::ustring Mark; // the value as the bar's mark shows it
    cl::ustring Label; // the point's own label
};

// A bar chart: its points, paging and the wrapped labels of the page shown.
struct DumpChart {
    cl::ustring Name;
    std::vector<DumpChartPoint> Points;
    int PointsPerPage = 0;
    int Page = 1;
    cl::ustring PageText;
    std::vector<cl::ustring> LabelsDrawn; // the page's labels, lines joined by CR
};

// The last progress window: how many were shown, its lines and its bar.
struct DumpProgress {
    int Windows = 0;
    std::vector<cl::ustring> Lines;
    int Bar = 0;
};

struct DumpMessage {
    cl::ustring Kind; // "message", "exception", "open", "save"
    cl::ustring Caption;
    cl::ustring Text;
};

struct ScenarioDump {
    std::vector<cl::ustring> Windows; // the captions of the visible top-level windows
    std::vector<DumpComponent> Components;
    std::vector<DumpTree> Trees;
    std::vector<DumpMemo> Memos;
    std::vector<DumpChart> Charts;
    DumpProgress Progress;
    cl::ustring Clipboard;
    std::vector<DumpMessage> Messages;

    // One JSON object, UTF-8, without a line break.
    std::string ToJson() const;

    // The log's other lines: a box that was shown, and a failure that ends the run.
    static std::string DialogJson(const DumpMessage& message, bool answered);
    static std::string ErrorJson(cl::ustring_view text);
    // Whether a "close" step closed the main window.
    static std::string ClosedJson(bool closed);
};

} // namespace scenario
