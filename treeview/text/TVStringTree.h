// The text tree: every cell's text is asked from the application through
// OnGetText whenever it is needed (painting, measuring, export) and never kept
// by the tree; only the main column's measured width is cached, per node, in
// the tree's internal area of the node block. TVStringTree is the class the
// application places; it adds nothing but the full options class.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "treeview/options/TStringTreeOptions.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cl {
class TCanvas;
class TFont;
} // namespace cl

namespace tv {

class TVTreeColumn;

enum class TVSTTextType : std::uint8_t { ttNormal, ttStatic };
using enum TVSTTextType;
enum class TVSTTextSourceType : std::uint8_t { tstAll, tstInitialized, tstSelected, tstCutCopySet, tstVisible };
using enum TVSTTextSourceType;
enum class TVTExportType : std::uint8_t { etRTF, etHTML, etText, etExcel, etWord, etCustom };
using enum TVTExportType;

using TVTPaintText = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& targetCanvas, PVNode node,
                                           TColumnIndex column, TVSTTextType textType)>;
using TVSTGetTextEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column,
                                               TVSTTextType textType, cl::ustring& cellText)>;
using TVSTGetHintEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column,
                                               TVTTooltipLineBreakStyle& lineBreakStyle, cl::ustring& hintText)>;
using TVSTNewTextEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, const cl::ustring& newText)>;
using TVSTShortenStringEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& targetCanvas, PVNode node, TColumnIndex column,
                          const cl::ustring& s, int textSpace, cl::ustring& result, bool& done)>;
using TVTMeasureTextWidthEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& targetCanvas, PVNode node,
                                                       TColumnIndex column, const cl::ustring& text, int& width)>;
using TVTDrawTextEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& targetCanvas, PVNode node, TColumnIndex column,
                          const cl::ustring& text, const cl::TRect& cellRect, bool& defaultDraw)>;
using TVTTreeExportEvent = cl::EventHandler<void(TBaseVTree& sender, TVTExportType exportType)>;
using TVTColumnExportEvent = cl::EventHandler<void(TBaseVTree& sender, TVTExportType exportType, TVTreeColumn& column)>;
using TVTNodeExportEvent = cl::EventHandler<bool(TBaseVTree& sender, TVTExportType exportType, PVNode node)>;

class TCustomVStringTree : public TVTWindowTree {
public:
    TCustomVStringTree();
    ~TCustomVStringTree() override;

    void WndProc(cl::TMessage& message) override;

    // --- text ---
    const cl::ustring& DefaultText() const { return defaultText_; }
    void SetDefaultText(const cl::ustring& value);
    cl::ustring Text(PVNode node, TColumnIndex column);
    void SetText(PVNode node, TColumnIndex column, const cl::ustring& value);
    TCustomStringTreeOptions& TreeOptions() const;
    // The texts from the top level down to the node, each followed by the
    // delimiter.
    cl::ustring Path(PVNode node, TColumnIndex column, TVSTTextType textType, char16_t delimiter);
    // The height of a cell's text wrapped at the cell's width.
    virtual int ComputeNodeHeight(cl::TCanvas& canvas, PVNode node, TColumnIndex column, cl::ustring s = {});
    void GetTextInfo(PVNode node, TColumnIndex column, cl::TRect& r, cl::ustring& text) override;
    // The same with the font the cell is painted in (a paint-text handler's).
    virtual void GetTextInfo(PVNode node, TColumnIndex column, cl::TFont& font, cl::TRect& r, cl::ustring& text);
    cl::TRect InvalidateNode(PVNode node) override;
    void ReinitNode(PVNode node, bool recursive) override;
    int TextHeight() const { return textHeight_; }
    int EllipsisWidth() const { return ellipsisWidth_; }

    void PaintNodeContent(TVTPaintInfo& paintInfo) override;
    // A tooltip is drawn in the font the cell's paint-text handler gives.
    void ApplyTooltipFont(cl::TCanvas& canvas, PVNode node, TColumnIndex column) override;
    cl::ustring NodeHintText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle) override;
    // Without a hint handler a tooltip shows the cell's full text.
    cl::ustring NodeTooltipText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle) override;
    int NodeContentWidth(PVNode node, TColumnIndex column) override;
    int NodeContentWidth(PVNode node, TColumnIndex column, cl::TCanvas* canvas);
    void MainColumnSwitched() override;

    // --- content export ---
    // An export raises its events while the tree stays with the user: once
    // a handler of them took the tree away (freed or released it, its owner
    // or form; hid or disabled it or a container, where the tree was with
    // the user as the export began) it raises no more and ends there, with
    // an empty text, and the clipboard renders nothing.
    //
    // A global memory block with the text in a clipboard format, or nullptr
    // for a format the text tree does not render.
    HGLOBAL ContentToClipboard(UINT format, TVSTTextSourceType source);
    // An HTML table, UTF-8.
    std::string ContentToHTML(TVSTTextSourceType source, const cl::ustring& caption = {});
    // An RTF document with one table.
    std::string ContentToRTF(TVSTTextSourceType source);
    // Delimited text in the system's 8-bit code page.
    std::string ContentToText(TVSTTextSourceType source, const std::string& separator);
    std::string ContentToText(TVSTTextSourceType source, char separator) {
        return ContentToText(source, std::string(1, separator));
    }
    // Delimited UTF-16 text; neither the export filter nor the node events.
    cl::ustring ContentToUnicode(TVSTTextSourceType source, const cl::ustring& separator);
    cl::ustring ContentToUnicode(TVSTTextSourceType source, char16_t separator) {
        return ContentToUnicode(source, cl::ustring(1, separator));
    }
    // Fires the export events only.
    void ContentToCustom(TVSTTextSourceType source);
    // The platform's HTML clipboard format around a UTF-8 fragment.
    static std::string HtmlClipboardEnvelope(const std::string& fragment);
    // The tree's own formats first; then the text formats of the selection
    // (of the cut or copy set for the clipboard).
    HRESULT RenderTreeData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard) override;

    // --- events ---
    TVTPaintText OnPaintText{u"OnPaintText"};
    TVSTGetTextEvent OnGetText{u"OnGetText"};
    TVSTGetHintEvent OnGetHint{u"OnGetHint"};
    TVSTNewTextEvent OnNewText{u"OnNewText"};
    TVSTShortenStringEvent OnShortenString{u"OnShortenString"};
    TVTMeasureTextWidthEvent OnMeasureTextWidth{u"OnMeasureTextWidth"};
    TVTDrawTextEvent OnDrawText{u"OnDrawText"};
    TVTTreeExportEvent OnBeforeTreeExport{u"OnBeforeTreeExport"};
    TVTTreeExportEvent OnAfterTreeExport{u"OnAfterTreeExport"};
    TVTTreeExportEvent OnBeforeHeaderExport{u"OnBeforeHeaderExport"};
    TVTTreeExportEvent OnAfterHeaderExport{u"OnAfterHeaderExport"};
    TVTColumnExportEvent OnBeforeColumnExport{u"OnBeforeColumnExport"};
    TVTColumnExportEvent OnColumnExport{u"OnColumnExport"};
    TVTColumnExportEvent OnAfterColumnExport{u"OnAfterColumnExport"};
    TVTNodeExportEvent OnBeforeNodeExport{u"OnBeforeNodeExport"};
    TVTNodeExportEvent OnNodeExport{u"OnNodeExport"};
    TVTNodeExportEvent OnAfterNodeExport{u"OnAfterNodeExport"};

protected:
    explicit TCustomVStringTree(const Factories& factories);

    virtual int CalculateTextWidth(cl::TCanvas& canvas, PVNode node, const cl::ustring& text, TColumnIndex column);
    virtual void DoGetText(PVNode node, TColumnIndex column, TVSTTextType textType, cl::ustring& text);
    virtual void DoNewText(PVNode node, TColumnIndex column, const cl::ustring& text);
    virtual void DoPaintText(PVNode node, cl::TCanvas& canvas, TColumnIndex column, TVSTTextType textType);
    virtual cl::ustring DoShortenString(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::ustring& s,
                                        int width, int ellipsisWidth);
    virtual void DoDrawText(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::ustring& text,
                            const cl::TRect& cellRect, UINT drawFormat);
    virtual int DoMeasureTextWidth(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::ustring& text);
    virtual bool CanExportNode(PVNode node);

    // Without a handler a node matches when its text in the focused column
    // begins with the search text.
    int DoIncrementalSearch(PVNode node, const cl::ustring& text) override;
    // A string edit link unless OnCreateEditor gave one.
    TVTEditLinkPtr DoCreateEditor(PVNode node, TColumnIndex column) override;
    void AdjustCellPaintRect(TVTPaintInfo& paintInfo, TColumnIndex& nextColumn) override;
    bool DoGetCellIsEmpty(PVNode node, TColumnIndex column) override;
    bool ReadNodeChunk(cl::Stream& stream, int version, PVNode node, std::int32_t chunkType,
                       std::int32_t chunkSize) override;
    void WriteNodeChunks(cl::Stream& stream, PVNode node) override;

private:
    class FontChangeHook;

    void Construct();
    static void RegisterClipboardFormats();
    std::uint32_t* CachedWidth(PVNode node) const;
    void ClearAllCachedWidths();
    void FontSet();
    void PrepareTextCanvas(const TVTPaintInfo& paintInfo);
    bool SelectionColoured(const TVTPaintInfo& paintInfo, bool explorerThemed) const;
    void ApplyDisabledColor(cl::TCanvas& canvas, PVNode node);
    void DrawNormalText(TVTPaintInfo& paintInfo, cl::ustring text);
    void DrawStaticText(TVTPaintInfo& paintInfo, const cl::ustring& text);
    UINT ReadingFlags(TBiDiMode mode) const;
    PVNode TextRenderFirst(TVSTTextSourceType source);
    PVNode TextRenderNext(TVSTTextSourceType source, PVNode node);
    std::vector<TColumnIndex> ExportedColumns() const;
    std::uint32_t MaxSourceLevel(TVSTTextSourceType source, bool filtered);
    // An export under way, and the exports as it leaves them: none where a
    // handler took the tree away.
    class ExportPass;
    // Whether the node goes out (CanExportNode and the handler's answer);
    // false when the export ends at the handler.
    bool AskNodeExport(ExportPass& pass, TVTExportType type, PVNode node, bool& exported);
    std::optional<cl::ustring> UnicodeLines(TVSTTextSourceType source, const cl::ustring& separator, bool ansiRules);
    std::optional<std::string> TextExport(TVSTTextSourceType source, const std::string& separator);
    std::optional<std::string> HtmlExport(TVSTTextSourceType source, const cl::ustring& caption);
    std::optional<std::string> RtfExport(TVSTTextSourceType source);

    cl::ustring defaultText_ = u"Node";
    int textHeight_ = 0;
    int ellipsisWidth_ = 0;
    std::uint32_t internalDataOffset_ = 0;
};

class TVStringTree : public TCustomVStringTree {
public:
    TVStringTree();
    ~TVStringTree() override;
    TVStringTree(const TVStringTree&) = delete;
    TVStringTree& operator=(const TVStringTree&) = delete;

    TStringTreeOptions& TreeOptions() const;
};

} // namespace tv
