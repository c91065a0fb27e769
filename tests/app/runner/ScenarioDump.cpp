/*
 * Turns a dump and the log's other entries into JSON text. A small writer appends brackets, keys
 * and values to one string and places the commas itself, so the functions above it only name
 * members in order. Each nested piece writes into the same writer, which therefore must see
 * openings, keys, values and closings strictly in output order. Line breaks inside texts are
 * escaped, which keeps each result on one line.
 */
#include "tests/app/runner/ScenarioDump.h"

#include "classlib/text/Utf8.h"

#include <cstdio>

namespace scenario {

namespace {

// Builds the object member by member; separators are its business.
class JsonText {
public:
    // Moves the text out, so this is the last call on a writer.
    std::string Take() { return std::move(out_); }

    // The separator belongs to the enclosing list or object; after the bracket the count starts
    // afresh, so the first member gets no comma.
    void Open(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
    }
    void Close(char bracket) {
        out_ += bracket;
        // The closed list or object was itself a member of the one around it, so whatever follows
        // needs a comma. This is why one flag is enough without a stack: [[],1] gets its comma
        // from here, though the inner list is empty.
        first_ = false;
    }
    // The name is written without escaping, so it must hold no quotes, backslashes or control
    // characters.
    void Key(const char* name) {
        Separate();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        afterKey_ = true;
    }
    void String(cl::ustring_view text) {
        Separate();
        out_ += '"';
        // Escaping works on the UTF-8 bytes; those of characters beyond ASCII pass through
        // unchanged.
        for (char c : cl::Utf8Encode(text)) Escaped(c);
        out_ += '"';
    }
    void Number(long long value) {
        Separate();
        out_ += std::to_string(value);
    }
    void Bool(bool value) {
        Separate();
        out_ += value ? "true" : "false";
    }
    void Colour(std::uint32_t bgr) {
        char text[8];
        // Red is in the lowest byte, so 0x112233 becomes "#332211". Bits above the lowest 24 are
        // ignored. The buffer holds the # sign, six digits and the terminator exactly.
        std::snprintf(text, sizeof text, "#%02X%02X%02X", bgr & 0xFFu, (bgr >> 8) & 0xFFu, (bgr >> 16) & 0xFFu);
        String(cl::Utf8Decode(text));
    }

private:
    void Separate() {
        // A value right after its key takes no comma; the key has already placed one if it was
        // needed.
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) out_ += ',';
        first_ = false;
    }
    void Escaped(char c) {
        switch (c) {
        case '"':
            out_ += "\\\"";
            return;
        case '\\':
            out_ += "\\\\";
            return;
        case '\n':
            out_ += "\\n";
            return;
        case '\r':
            out_ += "\\r";
            return;
        case '\t':
            out_ += "\\t";
            return;
        default:
            break;
        }
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // escaped as control characters, which would break the UTF-8 text.
        if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(c));
            out_ += code;
        } else {
            out_ += c;
        }
    }

    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

void WriteStrings(JsonText& json, const std::vector<cl::ustring>& texts) {
    json.Open('[');
    for (const cl::ustring& t : texts) json.String(t);
    json.Close(']');
}

void WriteComponent(JsonText& json, const DumpComponent& c) {
    json.Open('{');
    json.Key("name"), json.String(c.Name);
    json.Key("class"), json.String(c.Class);
    json.Key("text"), json.String(c.Text);
    json.Key("hint"), json.String(c.Hint);
    json.Key("enabled"), json.Bool(c.Enabled);
    json.Key("visible"), json.Bool(c.Visible);
    // The comma operator joins key and value into one statement, so the condition covers both. An
    // optional without a value leaves its key out instead of writing null.
    if (c.Checked) json.Key("checked"), json.Bool(*c.Checked);
    if (c.Value) json.Key("value"), json.String(*c.Value);
    if (c.Items) json.Key("items"), WriteStrings(json, *c.Items);
    if (c.Bounds) {
        json.Key("rect");
        json.Open('[');
        // Readers of the log get the rectangle by position: left, top, width, height.
        for (int v : {c.Bounds->Left, c.Bounds->Top, c.Bounds->Width, c.Bounds->Height}) json.Number(v);
        json.Close(']');
    }
    if (c.Client) {
        json.Key("client");
        json.Open('[');
        // Only the size is written; the left and top of the client rectangle are left out.
        json.Number(c.Client->Width);
        json.Number(c.Client->Height);
        json.Close(']');
    }
    json.Close('}');
}

void WriteRow(JsonText& json, const DumpTreeRow& r) {
    json.Open('{');
    json.Key("level"), json.Number(r.Level);
    json.Key("texts"), WriteStrings(json, r.Texts);
    json.Key("color"), json.Colour(r.FontColor);
    json.Key("bold"), json.Bool(r.Bold);
    // The font colour is written for each row, the background only when the row has its own.
    if (r.Background) json.Key("background"), json.Colour(*r.Background);
    json.Key("stateImage"), json.Number(r.StateImage);
    json.Key("expanded"), json.Bool(r.Expanded);
    json.Key("selected"), json.Bool(r.Selected);
    json.Key("focused"), json.Bool(r.Focused);
    json.Close('}');
}

void WriteTree(JsonText& json, const DumpTree& t) {
    json.Open('{');
    json.Key("name"), json.String(t.Name);
    json.Key("columns"), WriteStrings(json, t.Columns);
    json.Key("rows");
    json.Open('[');
    for (const DumpTreeRow& r : t.Rows) WriteRow(json, r);
    json.Close(']');
    json.Close('}');
}

// The key and the brackets are written even for an empty list, so a reader finds "trees":[] rather
// than no key. The write function must add exactly one value per item, since the commas depend on
// it.
template <typename Item, typename Write>
void WriteList(JsonText& json, const char* key, const std::vector<Item>& items, Write write) {
    json.Key(key);
    json.Open('[');
    for (const Item& item : items) write(json, item);
    json.Close(']');
}

} // namespace

std::string ScenarioDump::ToJson() const {
    JsonText json;
    json.Open('{');
    json.Key("windows"), WriteStrings(json, Windows);
    WriteList(json, "components", Components, WriteComponent);
    WriteList(json, "trees", Trees, WriteTree);
    WriteList(json, "memos", Memos, [](JsonText& j, const DumpMemo& m) {
        j.Open('{');
        j.Key("name"), j.String(m.Name);
        j.Key("text"), j.String(m.Text);
        // The pair is written as a list of start and length.
        if (m.Selection) {
            j.Key("selection");
            j.Open('[');
            j.Number(m.Selection->first);
            j.Number(m.Selection->second);
            j.Close(']');
        }
        j.Close('}');
    });
    WriteList(json, "charts", Charts, [](JsonText& j, const DumpChart& c) {
        j.Open('{');
        j.Key("name"), j.String(c.Name);
        // The points go through the same helper, nested in the chart's object; the inner function
        // gets the same writer under another name.
        WriteList(j, "points", c.Points, [](JsonText& p, const DumpChartPoint& point) {
            p.Open('{');
            p.Key("mark"), p.String(point.Mark);
            p.Key("label"), p.String(point.Label);
            p.Close('}');
        });
        j.Key("pointsPerPage"), j.Number(c.PointsPerPage);
        j.Key("page"), j.Number(c.Page);
        j.Key("pageText"), j.String(c.PageText);
        j.Key("labelsDrawn"), WriteStrings(j, c.LabelsDrawn);
        j.Close('}');
    });
    json.Key("progress");
    // Written even when no progress window was shown, with the record's starting values.
    json.Open('{');
    json.Key("windows"), json.Number(Progress.Windows);
    json.Key("lines"), WriteStrings(json, Progress.Lines);
    json.Key("bar"), json.Number(Progress.Bar);
    json.Close('}');
    json.Key("clipboard"), json.String(Clipboard);
    WriteList(json, "messages", Messages, [](JsonText& j, const DumpMessage& m) {
        j.Open('{');
        j.Key("kind"), j.String(m.Kind);
        j.Key("caption"), j.String(m.Caption);
        j.Key("text"), j.String(m.Text);
        j.Close('}');
    });
    json.Close('}');
    return json.Take();
}

// Builds a log line of its own with a fresh writer, so nothing carries over from a dump. The
// "dialog" key holds the kind of box.
std::string ScenarioDump::DialogJson(const DumpMessage& message, bool answered) {
    JsonText json;
    json.Open('{');
    json.Key("dialog"), json.String(message.Kind);
    json.Key("caption"), json.String(message.Caption);
    json.Key("text"), json.String(message.Text);
    json.Key("answered"), json.Bool(answered);
    json.Close('}');
    return json.Take();
}

std::string ScenarioDump::ClosedJson(bool closed) {
    JsonText json;
    json.Open('{');
    json.Key("closed"), json.Bool(closed);
    json.Close('}');
    return json.Take();
}

std::string ScenarioDump::ErrorJson(cl::ustring_view text) {
    JsonText json;
    json.Open('{');
    json.Key("error"), json.String(text);
    json.Close('}');
    return json.Take();
}

} // namespace scenario
