// The text tree's content exports: delimited text (8-bit and UTF-16), HTML
// and RTF tables, the custom export that only fires events, and the clipboard
// blocks made of them. Texts, fonts and colours come from the same events as
// painting, so an export looks like the tree.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/shared/TClipboardFormatList.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/text/TVStringTree.h"
#include "treeview/text/VStringTreeFontHook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace tv {

namespace {

// Turns the nodes of a chosen source set into delimited text, HTML, RTF or bare events, and wraps
// the results in global memory blocks for the clipboard. An export opens an ExportPass, then walks
// TextRenderFirst and TextRenderNext and writes a row per node let through. Its events go through
// the pass; an empty optional means a handler ended the export, which the public functions turn
// into an empty text and the clipboard into no block. Delimited text is built in UTF-16 and
// converted last, and RTF collects its font and colour tables while the body grows.
std::string Format(const char* format, auto... values) {
    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, format, values...);
    // snprintf returns the length the full text would have had, or a negative value on failure.
    // The clamp keeps the result within 0 to 255, so longer output is cut and a failure gives an
    // empty string.
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, int(sizeof buffer) - 1)));
}

std::string Number(long long value) {
    return std::to_string(value);
}

// A surrogate that is not half of a pair stands for no character: it is
// left out, as the other exports leave it out, rather than written as a
// replacement character.
cl::ustring WithoutLoneSurrogates(const cl::ustring& text) {
    const auto high = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto low = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    cl::ustring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A high half followed by a low half is copied as a pair, and the extra step over the low
        // half keeps it from being judged alone on the next round. D83D DE00 stays whole, while
        // D83D followed by 'a' leaves just the 'a'.
        if (high(c) && i + 1 < text.size() && low(text[i + 1])) {
            result += c;
            result += text[++i];
        } else if (!high(c) && !low(c)) {
            result += c;
        }
    }
    return result;
}

// Cell texts go into markup: the characters that would end an element or
// an attribute are written as references.
std::string HtmlText(const cl::ustring& text) {
    // Encoding comes before escaping. The bytes of a multi-byte UTF-8 character are all 0x80 or
    // above, so the comparisons below cannot hit the middle of one.
    const std::string utf8 = cl::Utf8Encode(WithoutLoneSurrogates(text));
    std::string result;
    result.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&#39;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string HtmlColor(cl::TColor color) {
    // ColorToRGB resolves system colours first. The value carries red in its lowest byte, the
    // reverse of HTML's order, so the bytes are taken from the bottom up: 0x00FF8000 becomes
    // #0080FF.
    const std::uint32_t rgb = static_cast<std::uint32_t>(cl::ColorToRGB(color));
    return Format("#%.2X%.2X%.2X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::string FontStyle(const std::string& name, const cl::TFont& font) {
    std::string result = name.empty() ? std::string(" style=\"{font:") : "." + name + "{font:";
    if (font.Style().Contains(cl::fsUnderline)) result += " underline";
    if (font.Style().Contains(cl::fsItalic)) result += " italic";
    if (font.Style().Contains(cl::fsBold)) result += " bold";
    const std::string fontName = cl::Utf8Encode(font.Name());
    // A negative size means the font is given by its height, which is written in pixels; other
    // sizes are points.
    if (font.Size() < 0)
        result += Format(" %dpx \"%s\";", font.Height(), fontName.c_str());
    else
        result += Format(" %dpt \"%s\";", font.Size(), fontName.c_str());
    result += "color:" + HtmlColor(font.Color()) + ";}";
    if (name.empty()) result += '"';
    return result;
}

// The header keeps its font as a plain record. It is copied into a real font so that the HTML and
// RTF code can treat header and cell fonts alike.
void AssignHeaderFont(cl::TFont& target, const TVTHeaderFont& source) {
    target.SetName(source.Name);
    target.SetHeight(source.Height);
    target.SetColor(source.Color);
    target.SetStyle(source.Style);
}

// Right and left swap for a right-to-left column.
TAlignment Mirrored(TAlignment alignment, bool rightToLeft) {
    if (!rightToLeft) return alignment;
    if (alignment == taLeftJustify) return taRightJustify;
    if (alignment == taRightJustify) return taLeftJustify;
    return alignment;
}

std::string HtmlAlignment(TAlignment alignment, bool rightToLeft) {
    // The direction is written as well as the mirrored alignment: a left-aligned column read from
    // right to left gives dir="rtl" with align=right.
    std::string result = rightToLeft ? " dir=\"rtl\"" : "";
    switch (Mirrored(alignment, rightToLeft)) {
    case taRightJustify:
        return result + " align=right";
    case taCenter:
        return result + " align=center";
    default:
        return result + " align=left";
    }
}

// Left yields no control word, as it is the alignment a paragraph has after \pard.
std::string RtfAlignment(TAlignment alignment, bool rightToLeft) {
    switch (Mirrored(alignment, rightToLeft)) {
    case taRightJustify:
        return "\\qr";
    case taCenter:
        return "\\qc";
    default:
        return {};
    }
}

// Twips of a pixel width on the screen, halves to the even neighbour.
long Twips(int pixels) {
    const cl::ClientDC screen;
    const int pixelsPerInch = ::GetDeviceCaps(screen.Handle(), LOGPIXELSY);
    return std::lrint(static_cast<double>(pixels) * 1440.0 / pixelsPerInch);
}

// The font and colour tables of an RTF document and the formatting in force.
class RtfWriter {
public:
    void TextPlusFont(std::string& out, const cl::ustring& text, const cl::TFont& font) {
        // An empty text writes nothing, not even a font switch, so the remembered state still
        // matches what the document contains.
        if (text.empty()) return;
        const cl::TFontStyles style = font.Style();
        // Styles are switched on before the text and off after it, so they need no remembering
        // between calls. Font, colour and size do stay in force and are written when they change.
        if (style.Contains(cl::fsUnderline)) out += "\\ul";
        if (style.Contains(cl::fsItalic)) out += "\\i";
        if (style.Contains(cl::fsBold)) out += "\\b";
        SwitchToFont(out, font.Name());
        SelectColor(out, font.Color());
        if (font.Size() != size_) {
            size_ = font.Size();
            // RTF counts font sizes in half points: 10 points is written as \fs20.
            out += "\\fs" + Number(2LL * size_);
        }
        // Ends the last control word; a reader takes this space as a delimiter and does not show
        // it.
        out += ' ';
        for (const char16_t c : text) {
            if (c == u'\n')
                out += "{\\par}";
            else if (c != u'\r')
                out += "\\u" + Number(static_cast<std::int16_t>(c)) + "\\'3f";
        }
        if (style.Contains(cl::fsUnderline)) out += "\\ul0";
        if (style.Contains(cl::fsItalic)) out += "\\i0";
        if (style.Contains(cl::fsBold)) out += "\\b0";
    }

    // Call it once the body is complete: the tables hold just the fonts and colours that
    // TextPlusFont has met by then, and the body refers to them by position.
    std::string Document(const std::string& body) const {
        std::string result = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl";
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            result +=
                "{\\f" + Number(static_cast<long long>(i)) + " " + cl::CodePage::System().FromUnicode(fonts_[i]) + ";}";
        // The lone semicolon is entry 0, the reader's default colour, so the collected colours
        // start at 1.
        result += "}{\\colortbl;";
        for (const cl::TColor color : colors_) {
            const std::uint32_t rgb = static_cast<std::uint32_t>(cl::ColorToRGB(color));
            result += "\\red" + Number(rgb & 0xFF) + "\\green" + Number((rgb >> 8) & 0xFF) + "\\blue" +
                      Number((rgb >> 16) & 0xFF) + ";";
        }
        result += "}";
        result += body;
        result += "}";
        return result;
    }

private:
    static bool SameName(const cl::ustring& a, const cl::ustring& b) {
        // Font names differing in case alone share an entry, so "Tahoma" and "TAHOMA" do not fill
        // the table twice. The invariant locale keeps the result independent of the user's
        // language.
        return a.size() == b.size() &&
               ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, reinterpret_cast<LPCWSTR>(a.data()),
                                static_cast<int>(a.size()), reinterpret_cast<LPCWSTR>(b.data()),
                                static_cast<int>(b.size())) == CSTR_EQUAL;
    }

    void SwitchToFont(std::string& out, const cl::ustring& name) {
        const auto found =
            std::find_if(fonts_.begin(), fonts_.end(), [&](const cl::ustring& known) { return SameName(known, name); });
        // Taken before the name is added, because push_back may invalidate the iterator. For an
        // unknown name the distance equals the table's size, which is the position the new entry
        // gets.
        const int index = static_cast<int>(found - fonts_.begin());
        if (found == fonts_.end()) fonts_.push_back(name);
        if (index == font_) return;
        font_ = index;
        out += "\\f" + Number(index);
    }

    void SelectColor(std::string& out, cl::TColor color) {
        const auto found = std::find(colors_.begin(), colors_.end(), color);
        const int index = static_cast<int>(found - colors_.begin());
        if (found == colors_.end()) colors_.push_back(color);
        if (index == color_) return;
        color_ = index;
        // One higher than the position in the list, because entry 0 of the written table is the
        // default colour.
        out += "\\cf" + Number(index + 1);
    }

    std::vector<cl::ustring> fonts_;
    std::vector<cl::TColor> colors_;
    // No table position is -1, so the first text written sets both font and colour explicitly.
    int font_ = -1;
    int color_ = -1;
    int size_ = -1;
};

// The block belongs to the caller. A null result stands for an empty input as well as for a failed
// allocation or lock, and a block that cannot be locked is freed here.
HGLOBAL GlobalCopy(const void* data, std::size_t size) {
    if (size == 0) return nullptr;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, size);
    if (block == nullptr) return nullptr;
    void* target = ::GlobalLock(block);
    if (target == nullptr) {
        ::GlobalFree(block);
        return nullptr;
    }
    std::memcpy(target, data, size);
    ::GlobalUnlock(block);
    return block;
}

HGLOBAL GlobalCopy(const std::string& text) {
    // The terminating zero is copied too, so an empty text still gives a block of one byte, unlike
    // an export that was ended.
    return GlobalCopy(text.c_str(), text.size() + 1);
}

HGLOBAL GlobalCopy(const std::optional<std::string>& text) {
    // An ended export has no text and gives no block, which RenderTreeData takes as nothing to
    // render.
    return text ? GlobalCopy(*text) : nullptr;
}

std::string LocaleListSeparator() {
    wchar_t buffer[8] = {};
    const int length = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 8);
    // The returned length includes the terminating zero: 0 is a failure and 1 an empty separator,
    // and both fall back to a comma.
    if (length <= 1) return ",";
    return cl::CodePage::System().FromUnicode(
        cl::ustring(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(length - 1)));
}

} // namespace

// An export under way: an operation of the tree, so that its handlers may
// not delete or move the nodes it walks, whose events stop once a handler
// took the tree away. What a handler hid or disabled stops acting, as after
// any call-out; a tree the program exports while it is not with the user
// (hidden, or on a form not shown) exports as ever.
class TCustomVStringTree::ExportPass {
public:
    // Whether the tree is with the user is recorded now, before any handler runs, because GoesOn
    // compares against this starting point.
    explicit ExportPass(TCustomVStringTree& tree)
        : tree_(tree), operation_(tree), alive_{&tree}, withUser_(!tree.TakenFromUser()) {}
    ExportPass(const ExportPass&) = delete;
    ExportPass& operator=(const ExportPass&) = delete;

    // Raises an event of the export; whether the export goes on after it.
    template <class Event, class... Args>
    bool Raise(const Event& event, Args&&... args) {
        // The order matters: GoesOn is asked after the call-out has reported that the tree
        // survived.
        return TreeCallOut(alive_, event, std::forward<Args>(args)...) && GoesOn();
    }

    // The same for an event whose handler answers.
    template <class Event, class... Args>
    bool Ask(typename Event::Result& answer, const Event& event, Args&&... args) {
        // The answer counts for the caller when this returns true; otherwise the export has to end
        // whatever the handler answered.
        return TreeCallOutAnswer(alive_, answer, event, std::forward<Args>(args)...) && GoesOn();
    }

    // The tree is there, not on its way out, and with the user if it was as
    // the export began.
    bool GoesOn() const { return alive_ && (withUser_ ? !tree_.TakenFromUser() : !tree_.Departing()); }

private:
    TCustomVStringTree& tree_;
    // Held for as long as the pass lives, so it has to be created before the first node is
    // fetched.
    const OperationScope operation_;
    const cl::Survival alive_;
    const bool withUser_;
};

bool TCustomVStringTree::CanExportNode(PVNode node) {
    // The check state must match exactly: any state other than the one named, such as a mixed one,
    // keeps a node out in both filtered modes.
    switch (TreeOptions().ExportMode()) {
    case emChecked:
        return node->CheckState == csCheckedNormal;
    case emUnchecked:
        return node->CheckState == csUncheckedNormal;
    default:
        return true;
    }
}

// Has to choose the same set as TextRenderNext for a given source, as the two form one walk. A
// source added to one switch needs its case in the other.
PVNode TCustomVStringTree::TextRenderFirst(TVSTTextSourceType source) {
    switch (source) {
    case tstInitialized:
        return GetFirstInitialized();
    case tstSelected:
        return GetFirstSelected();
    case tstCutCopySet:
        return GetFirstCutCopy();
    case tstVisible:
        // The arguments have to agree with those in TextRenderNext, so that the walk starts and
        // goes on under the same notion of visible.
        return GetFirstVisible(nullptr, true);
    default:
        return GetFirst();
    }
}

PVNode TCustomVStringTree::TextRenderNext(TVSTTextSourceType source, PVNode node) {
    switch (source) {
    case tstInitialized:
        return GetNextInitialized(node);
    case tstSelected:
        return GetNextSelected(node);
    case tstCutCopySet:
        return GetNextCutCopy(node);
    case tstVisible:
        return GetNextVisible(node, true);
    default:
        return GetNext(node);
    }
}

std::vector<TColumnIndex> TCustomVStringTree::ExportedColumns() const {
    // A tree without columns is exported as one column with the index NoColumn, so the column
    // loops of the HTML and RTF exports run once per node.
    if (!Header().UseColumns()) return {NoColumn};
    return Header().Columns().GetVisibleColumns();
}

// Walks the whole source once before the export proper, because the main column's span has to be
// known when the header and the first row are written. An empty source gives 0.
std::uint32_t TCustomVStringTree::MaxSourceLevel(TVSTTextSourceType source, bool filtered) {
    std::uint32_t maxLevel = 0;
    for (PVNode node = TextRenderFirst(source); node != nullptr; node = TextRenderNext(source, node))
        if (!filtered || CanExportNode(node)) maxLevel = std::max(maxLevel, GetNodeLevel(node));
    return maxLevel;
}

std::optional<cl::ustring> TCustomVStringTree::UnicodeLines(TVSTTextSourceType source, const cl::ustring& separator,
                                                            bool ansiRules) {
    ExportPass pass(*this);
    const std::vector<TColumnIndex> columns = ExportedColumns();
    const bool useColumns = Header().UseColumns();
    const TColumnIndex mainColumn = Header().MainColumn();
    // Measured over all nodes of the source, including those the export filter leaves out later,
    // so no written node lies deeper than the prefix is long.
    const std::uint32_t maxLevel = MaxSourceLevel(source, false);
    cl::ustring prefix;
    prefix.reserve(maxLevel * separator.size());
    for (std::uint32_t i = 0; i < maxLevel; ++i) prefix += separator;
    // Both exports double the quotes inside a quoted field; only the 8-bit
    // one quotes a field for a quote alone.
    auto appendField = [&](cl::ustring& out, const cl::ustring& text) {
        // With a comma as separator, the text a,"b" becomes "a,""b""" in both exports. The text
        // a"b is quoted by the 8-bit export and passes unchanged in the UTF-16 one.
        const bool hasQuote = text.find(u'"') != cl::ustring::npos;
        if (text.find(separator) == cl::ustring::npos && !(ansiRules && hasQuote)) {
            out += text;
            return;
        }
        out += u'"';
        for (const char16_t c : text) {
            if (c == u'"') out += u'"';
            out += c;
        }
        out += u'"';
    };

    cl::ustring out;
    if (useColumns) {
        TVTreeColumns& all = Header().Columns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out += all[columns[i]].Text();
            if (i + 1 == columns.size()) continue;
            // The main column takes up one field per level, so its title is padded to the same
            // width. With a deepest level of 2 and commas, the header reads Name,,,Size and a node
            // of level 1 reads ,a,,5, both with four fields.
            if (columns[i] == mainColumn) out += prefix;
            out += separator;
        }
        out += u"\r\n";
    }
    for (PVNode node = TextRenderFirst(source); node != nullptr; node = TextRenderNext(source, node)) {
        // The UTF-16 export takes this path without filter or node events, so it writes all nodes
        // of the source.
        if (ansiRules) {
            bool exported = false;
            if (!AskNodeExport(pass, etText, node, exported)) return std::nullopt;
            if (!exported) continue;
        }
        const std::size_t level = GetNodeLevel(node);
        if (!useColumns) {
            // The prefix is a run of separators, so cutting it at level times the separator's
            // length gives one separator per level.
            out.append(prefix, 0, level * separator.size());
            out += Text(node, NoColumn);
            out += u"\r\n";
            if (ansiRules && !pass.Raise(OnAfterNodeExport, *this, etText, node)) return std::nullopt;
            continue;
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const bool isMain = columns[i] == mainColumn;
            if (isMain) out.append(prefix, 0, level * separator.size());
            appendField(out, Text(node, columns[i]));
            // Fills up what the indentation left over, so that the columns after the main one
            // begin at the same field in rows of any level.
            if (isMain) out.append(prefix, 0, (maxLevel - level) * separator.size());
            if (i + 1 < columns.size()) out += separator;
        }
        if (ansiRules && !pass.Raise(OnAfterNodeExport, *this, etText, node)) return std::nullopt;
        out += u"\r\n";
    }
    return out;
}

std::optional<std::string> TCustomVStringTree::TextExport(TVSTTextSourceType source, const std::string& separator) {
    const cl::CodePage& codePage = cl::CodePage::System();
    // The separator is converted to UTF-16 so that lines are built in one encoding; the finished
    // text is converted back in a single step.
    const std::optional<cl::ustring> lines = UnicodeLines(source, codePage.ToUnicode(separator), true);
    if (!lines) return std::nullopt;
    return codePage.FromUnicode(*lines);
}

std::string TCustomVStringTree::ContentToText(TVSTTextSourceType source, const std::string& separator) {
    return TextExport(source, separator).value_or(std::string());
}

cl::ustring TCustomVStringTree::ContentToUnicode(TVSTTextSourceType source, const cl::ustring& separator) {
    // Lone separators and quotes follow the UTF-16 rules here, and no export event is raised.
    return UnicodeLines(source, separator, false).value_or(cl::ustring());
}

std::string TCustomVStringTree::ContentToHTML(TVSTTextSourceType source, const cl::ustring& caption) {
    return HtmlExport(source, caption).value_or(std::string());
}

std::optional<std::string> TCustomVStringTree::HtmlExport(TVSTTextSourceType source, const cl::ustring& caption) {
    // Opened before anything is read from the tree, so that the level count and the rows are taken
    // under the same operation.
    ExportPass pass(*this);
    cl::TCanvas& canvas = Canvas();
    const TVTPaintOptions paintOptions = TreeOptions().PaintOptions();
    const std::string cellPadding = Format("padding-left:%dpx;padding-right:%dpx;", Margin(), Margin());
    const std::string lineStyle = LineStyle() == lsSolid ? "solid;" : "dotted;";
    std::string out;
    out += "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    out += "<style type=\"text/css\">\r\n";
    out += FontStyle("default", Font()) + "\r\n";
    cl::TFont headerFont;
    AssignHeaderFont(headerFont, Header().Font());
    out += FontStyle("header", headerFont) + "\r\n";
    // The noborder class is for the indentation cells and normalborder for the text cells. The
    // horizontal line is set in both, so that it runs on under the indentation.
    if (paintOptions.Contains(toShowHorzGridLines))
        out += ".noborder{border-style:" + lineStyle + " border-bottom:1;border-left:0;border-right:0; border-top:0;";
    else
        out += ".noborder{border-style:none;";
    out += cellPadding + "}\r\n";
    out += ".normalborder {border-top:none; border-left:none; vertical-align:top;";
    out += paintOptions.Contains(toShowVertGridLines) ? "border-right:1 " + lineStyle : "border-right:none;";
    out += paintOptions.Contains(toShowHorzGridLines) ? "border-bottom:1 " + lineStyle : "border-bottom:none;";
    out += cellPadding + "}</style>\r\n";

    std::string attributes = " ";
    if (!caption.empty()) attributes += "caption=\"" + HtmlText(caption) + "\"";
    // One is added because the width counts from 0, and a bordered tree with width 0 still has to
    // show a frame.
    if (BorderStyle() != bsNone) attributes += Format(" border=\"%d\" frame=box", BorderWidth() + 1);
    out += "<table class=\"default\" bgcolor=" + HtmlColor(Color()) + attributes +
           " cellspacing=\"0\" cellpadding=" + Number(Margin()) + ">\r\n";

    const std::vector<TColumnIndex> columns = ExportedColumns();
    const bool useColumns = Header().UseColumns();
    const TColumnIndex mainColumn = Header().MainColumn();
    TVTreeColumns& all = Header().Columns();
    // Nodes the export mode leaves out do not widen the table. A handler's refusal is not known
    // yet, so the span may allow for a deeper level than the rows finally show.
    const std::uint32_t maxLevel = MaxSourceLevel(source, true);

    if (useColumns) {
        if (!pass.Raise(OnBeforeHeaderExport, *this, etHTML)) return std::nullopt;
        out += "<tr class=\"header\" style=\"" + cellPadding + "\">\r\n";
        for (const TColumnIndex index : columns) {
            TVTreeColumn& column = all[index];
            if (!pass.Raise(OnBeforeColumnExport, *this, etHTML, column)) return std::nullopt;
            out += "<th height=\"" + Number(Header().Height()) + "px\"";
            out += HtmlAlignment(column.CaptionAlignment(), column.BiDiMode() != bdLeftToRight);
            // The main column covers one table column per indentation level plus one for the text,
            // so a deepest level of 3 gives a span of 4.
            if (maxLevel > 0 && index == mainColumn) out += " colspan=\"" + Number(maxLevel + 1) + "\"";
            out += " bgcolor=" + HtmlColor(clBtnFace);
            out += " width=\"" + Number(column.Width()) + "px\">";
            if (!column.Text().empty()) out += HtmlText(column.Text());
            out += "</th>";
            if (!pass.Raise(OnAfterColumnExport, *this, etHTML, column)) return std::nullopt;
        }
        out += "</tr>\r\n";
        if (!pass.Raise(OnAfterHeaderExport, *this, etHTML)) return std::nullopt;
    }

    for (PVNode node = TextRenderFirst(source); node != nullptr; node = TextRenderNext(source, node)) {
        bool exported = false;
        // False ends the whole export, whereas a node that is merely not exported is skipped by
        // the next line.
        if (!AskNodeExport(pass, etHTML, node, exported)) return std::nullopt;
        if (!exported) continue;
        const std::uint32_t level = GetNodeLevel(node);
        const std::string rowHeight = Number(NodeHeight(node));
        out += " <tr class=\"default\">\r\n";
        for (const TColumnIndex index : columns) {
            // Without columns there is no column object, so colour, alignment and direction come
            // from the tree and the pointer must be tested before use.
            TVTreeColumn* column = useColumns ? &all[index] : nullptr;
            const bool parentColor = column == nullptr || column->Options().Contains(coParentColor);
            // Reset for every cell; otherwise a font set by the handler for one cell would carry
            // over into the next.
            canvas.Font().Assign(Font());
            {
                // The hook spans just the handler's call, so the assignment above does not count
                // as a change of font.
                FontChangeHook hook(*this, canvas);
                DoPaintText(node, canvas, index, ttNormal);
            }
            if (index == mainColumn) {
                // One empty cell per level stands for the indentation. With the parent's colour
                // the first cell alone carries the row height, which is enough for the row; with a
                // column colour each cell states width, height and colour itself.
                for (std::uint32_t i = 0; i < level; ++i) {
                    if (parentColor)
                        out += i == 0 ? " <td height=\"" + rowHeight + "px\">&nbsp;</td>" : " <td>&nbsp;</td>";
                    else
                        out += "<td class=\"noborder\" width=\"" + Number(Indent()) + "\" height=\"" + rowHeight +
                               "px\" bgcolor=" + HtmlColor(column->Color()) + ">&nbsp;</td>";
                }
            }
            // A style is written for the cell if the handler altered the font. Other cells take
            // the font from the default class, which keeps the markup short.
            if (FontChanged())
                out +=
                    " <td class=\"normalborder\" " + FontStyle({}, canvas.Font()) + " height=\"" + rowHeight + "px\"";
            else
                out += " <td class=\"normalborder\"  height=\"" + rowHeight + "px\"";
            const TAlignment alignment = column != nullptr ? column->Alignment() : Alignment();
            const bool rightToLeft =
                column != nullptr ? column->BiDiMode() != bdLeftToRight : BiDiMode() != cl::bdLeftToRight;
            out += HtmlAlignment(alignment, rightToLeft);
            // Completes the span announced in the header. With a deepest level of 3, a node of
            // level 1 has one indentation cell and a text cell spanning 3, four in all. A node at
            // the deepest level needs no span.
            if (index == mainColumn && maxLevel > 0 && level < maxLevel)
                out += " colspan=\"" + Number(maxLevel - level + 1) + "\"";
            if (useColumns && !parentColor) out += " bgcolor=" + HtmlColor(column->Color());
            out += ">";
            // The text is asked for after the paint handler has run, the order in which
            // GetTextInfo works too.
            const cl::ustring text = Text(node, index);
            if (!text.empty()) out += HtmlText(text);
            out += "</td>";
        }
        if (!pass.Raise(OnAfterNodeExport, *this, etHTML, node)) return std::nullopt;
        out += " </tr>\r\n";
    }
    out += "</table>";
    return out;
}

std::string TCustomVStringTree::ContentToRTF(TVSTTextSourceType source) {
    return RtfExport(source).value_or(std::string());
}

std::optional<std::string> TCustomVStringTree::RtfExport(TVSTTextSourceType source) {
    ExportPass pass(*this);
    cl::TCanvas& canvas = Canvas();
    // One writer serves header and rows, since the font and colour numbers in the body refer to
    // its tables.
    RtfWriter writer;
    const std::vector<TColumnIndex> columns = ExportedColumns();
    const bool useColumns = Header().UseColumns();
    const TColumnIndex mainColumn = Header().MainColumn();
    TVTreeColumns& all = Header().Columns();

    std::string body = "\\uc1\\trowd\\trgaph70";
    if (useColumns) {
        int right = 0;
        for (const TColumnIndex index : columns) {
            // \cellx takes the right edge of a cell and not its width. Adding up pixels and
            // converting the sum keeps rounding errors from piling up: at 96 pixels per inch,
            // widths of 100 and 50 give 1500 and 2250.
            right += all[index].Width();
            body += "\\cellx" + Number(Twips(right));
        }
    } else {
        // Without columns the single cell is as wide as the tree's client area.
        body += "\\cellx" + Number(Twips(ClientWidth()));
    }

    if (useColumns) {
        if (!pass.Raise(OnBeforeHeaderExport, *this, etRTF)) return std::nullopt;
        body += "\\pard\\intbl";
        cl::TFont headerFont;
        AssignHeaderFont(headerFont, Header().Font());
        for (const TColumnIndex index : columns) {
            TVTreeColumn& column = all[index];
            if (!pass.Raise(OnBeforeColumnExport, *this, etRTF, column)) return std::nullopt;
            body += RtfAlignment(column.CaptionAlignment(), column.BiDiMode() != bdLeftToRight);
            writer.TextPlusFont(body, column.Text(), headerFont);
            body += "\\cell";
            if (!pass.Raise(OnAfterColumnExport, *this, etRTF, column)) return std::nullopt;
        }
        body += "\\row";
        if (!pass.Raise(OnAfterHeaderExport, *this, etRTF)) return std::nullopt;
    }

    for (PVNode node = TextRenderFirst(source); node != nullptr; node = TextRenderNext(source, node)) {
        bool exported = false;
        if (!AskNodeExport(pass, etRTF, node, exported)) return std::nullopt;
        if (!exported) continue;
        const std::uint32_t level = GetNodeLevel(node);
        for (const TColumnIndex index : columns) {
            // Resets the paragraph for each cell, so that the alignment of the cell before does
            // not carry over.
            body += "\\pard\\intbl";
            if (useColumns)
                body += RtfAlignment(all[index].Alignment(), all[index].BiDiMode() != bdLeftToRight);
            else
                body += RtfAlignment(Alignment(), BiDiMode() != cl::bdLeftToRight);
            // No font hook is needed, unlike in the HTML export: the writer compares the canvas
            // font with the one in force and writes the difference.
            canvas.Font().Assign(Font());
            DoPaintText(node, canvas, index, ttNormal);
            if (index == mainColumn) {
                for (std::uint32_t i = 0; i < level; ++i) body += "\\tab";
                // The space closes the last \tab, whatever the cell's text starts with. A node at
                // the top level has no tab and gets no space.
                if (level > 0) body += ' ';
            }
            writer.TextPlusFont(body, Text(node, index), canvas.Font());
            // Written for an empty text as well, because the row needs as many cells as were
            // defined.
            body += "\\cell";
        }
        body += "\\row";
        if (!pass.Raise(OnAfterNodeExport, *this, etRTF, node)) return std::nullopt;
    }
    // Leaves the table with a plain paragraph before the document is closed.
    body += "\\pard\\par";
    // Has to come last, because the tables now hold all the fonts and colours the body mentions.
    return writer.Document(body);
}

void TCustomVStringTree::ContentToCustom(TVSTTextSourceType source) {
    ExportPass pass(*this);
    if (!pass.Raise(OnBeforeTreeExport, *this, etCustom)) return;
    // The header events also require a visible header here, which the HTML and RTF exports do not
    // ask for.
    if (Header().UseColumns() && Header().Options().Contains(hoVisible)) {
        if (!pass.Raise(OnBeforeHeaderExport, *this, etCustom)) return;
        for (const TColumnIndex index : ExportedColumns()) {
            TVTreeColumn& column = Header().Columns()[index];
            // The chain stops at the first event after which the export may not go on, so the
            // later handlers are not called for a tree that was taken away.
            if (!pass.Raise(OnBeforeColumnExport, *this, etCustom, column) ||
                !pass.Raise(OnColumnExport, *this, etCustom, column) ||
                !pass.Raise(OnAfterColumnExport, *this, etCustom, column))
                return;
        }
        if (!pass.Raise(OnAfterHeaderExport, *this, etCustom)) return;
    }
    for (PVNode node = TextRenderFirst(source); node != nullptr; node = TextRenderNext(source, node)) {
        // The export mode applies here too, and a node it leaves out raises no events.
        if (!CanExportNode(node)) continue;
        // The custom export asks, and exports the node whatever the answer.
        bool exported = true;
        if (!pass.Ask(exported, OnBeforeNodeExport, *this, etCustom, node) ||
            !pass.Raise(OnNodeExport, *this, etCustom, node) || !pass.Raise(OnAfterNodeExport, *this, etCustom, node))
            return;
    }
    // Watched as the export's other events are, so that its handler's
    // outright free of the tree is named as the caller's error.
    static_cast<void>(pass.Raise(OnAfterTreeExport, *this, etCustom));
}

bool TCustomVStringTree::AskNodeExport(ExportPass& pass, TVTExportType type, PVNode node, bool& exported) {
    // Two results are kept apart: the return value tells whether the export goes on, exported
    // whether this node is written. A node the export mode refuses is settled without asking the
    // handler.
    exported = CanExportNode(node);
    if (!exported) return true;
    return pass.Ask(exported, OnBeforeNodeExport, *this, type, node);
}

std::string TCustomVStringTree::HtmlClipboardEnvelope(const std::string& fragment) {
    static constexpr char Prologue[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
                                       "<html><head><META http-equiv=Content-Type content=\"text/html; "
                                       "charset=utf-8\"></head><body><!--StartFragment-->";
    static constexpr char Epilogue[] = "<!--EndFragment--></body></html>";
    // Every offset field has eight digits, so the header's length is known
    // before the offsets are.
    constexpr long long HeaderSize = 97;
    // The offsets count bytes from the start of the result, with sizeof less one leaving out the
    // terminating zero. The header is 97 bytes and the prologue 172, so a fragment of 10 bytes
    // starts at 269, ends at 279, and the whole ends at 311.
    const long long startFragment = HeaderSize + static_cast<long long>(sizeof Prologue - 1);
    const long long endFragment = startFragment + static_cast<long long>(fragment.size());
    const long long endHtml = endFragment + static_cast<long long>(sizeof Epilogue - 1);
    std::string result = "Version:1.0\r\n";
    // The precision of 8 pads with zeros and so keeps the header at HeaderSize. A changed label or
    // field width has to be followed by a new value there.
    result += Format("StartHTML:%.8lld\r\n", HeaderSize);
    result += Format("EndHTML:%.8lld\r\n", endHtml);
    result += Format("StartFragment:%.8lld\r\n", startFragment);
    result += Format("EndFragment:%.8lld\r\n", endFragment);
    // The end offset is also the total length, so the pieces are appended without another
    // allocation.
    result.reserve(static_cast<std::size_t>(endHtml) + 1);
    result += Prologue;
    result += fragment;
    result += Epilogue;
    return result;
}

HGLOBAL TCustomVStringTree::ContentToClipboard(UINT format, TVSTTextSourceType source) {
    // The tab separates fields here and the user's list separator does so for CSV; the rest of the
    // two exports is the same.
    if (format == CF_TEXT) return GlobalCopy(TextExport(source, "\t"));
    if (format == CF_UNICODETEXT) {
        const cl::ustring text = ContentToUnicode(source, u'\t');
        // The size is in bytes and includes the terminating zero character, so an empty text still
        // gives a block.
        return GlobalCopy(text.c_str(), (text.size() + 1) * sizeof(char16_t));
    }
    if (format == ClipboardFormatCsv) return GlobalCopy(TextExport(source, LocaleListSeparator()));
    if (format == ClipboardFormatRtf || format == ClipboardFormatRtfNoObjects) return GlobalCopy(RtfExport(source));
    if (format == ClipboardFormatHtml) {
        // Tested before wrapping, since an envelope around nothing would look like a successful
        // rendering.
        const std::optional<std::string> fragment = HtmlExport(source, {});
        return fragment ? GlobalCopy(HtmlClipboardEnvelope(*fragment)) : nullptr;
    }
    return nullptr;
}

HRESULT TCustomVStringTree::RenderTreeData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard) {
    const HRESULT base = TVTWindowTree::RenderTreeData(formatEtcIn, medium, forClipboard);
    // The base comes first, and a format it has rendered is not touched again. Its failure code is
    // kept for the case that no text format fits either.
    if (SUCCEEDED(base)) return base;
    HGLOBAL block = nullptr;
    try {
        block = ContentToClipboard(formatEtcIn.cfFormat, forClipboard ? tstCutCopySet : tstSelected);
    } catch (...) {
        // Exports run application handlers, which may throw. The caller expects a result code, so
        // an exception is turned into one here and the medium stays as it was.
        return E_FAIL;
    }
    if (block == nullptr) return base;
    // Clearing the medium leaves its release pointer null, which tells the receiver that the block
    // is its own to free.
    medium = STGMEDIUM{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    return S_OK;
}

void TCustomVStringTree::RegisterClipboardFormats() {
    // Called from Construct for each tree made; the formats are registered under the custom class,
    // so derived trees share one registration.
    RegisterTextTreeClipboardFormats(TreeClassOf<TCustomVStringTree>());
}

} // namespace tv
