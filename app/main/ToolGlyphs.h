// The pictures of the main window's tool buttons, drawn in code at 16 x 16 on
// a white background that the image list masks out: simple shapes in the
// navy, blue and grey of the program's skins, readable on all four of them.
#pragma once

namespace cl {
class TImage;
class TImageList;
} // namespace cl
namespace nx {
class TNxButton;
}

namespace zyr {

class TZyrApp_Form;

// The first nine are the pictures of the nine grouping actions, in the order
// of their image indexes; the tool buttons' pictures follow.
enum class ToolGlyph {
    SingleChoice,
    ScaleQuestion,
    MeanQuestion,
    MultipleChoice,
    MultiDichLabels,
    MultiDichValues,
    MultiCodeLabels,
    MultiCodeValues,
    TextQuestion,
    NewProject,
    OpenProject,
    SaveProject,
    OpenData,
    ExportDat,
    ExportXls,
    ExportTxt,
    StringVars,
    Ungroup,
    Scan,
    Collapse,
    Expand,
    Output,
    Frequencies,
    SaveText,
    CopyText,
    SwapValues, // the scale dialog's switch of its two limits
    Count
};

class ToolGlyphs {
public:
    static constexpr int kSize = 16;

    // Adds every glyph, in the order of ToolGlyph.
    static void AddTo(cl::TImageList& images);
    // Adds the one glyph, masked like the others.
    static void Add(cl::TImageList& images, ToolGlyph glyph);
    // Puts the glyphs on the window's tool buttons in place of their text.
    static void Apply(TZyrApp_Form& form, cl::TImageList& images);
    // Puts one glyph on a glyph button of another window in place of its text,
    // so that the same command looks the same wherever it sits.
    static void PutOn(nx::TNxButton& button, ToolGlyph glyph);
    // The glyph as an image's picture, in the middle of the image.
    static void PutOn(cl::TImage& image, ToolGlyph glyph);

private:
    static void PutOn(nx::TNxButton& button, cl::TImageList& images, ToolGlyph glyph);
};

} // namespace zyr
