// The skinned form's frame and skin change: the frame of a 1016 x 704 form
// from the program's first skin painted into a memory device context, the
// three skin-change messages on a form holding 200 skinned buttons, and a
// frame again with a title of tens of thousands of characters, a
// layered border around the 1016 x 704 form rebuilt for a new size (its four
// strip pictures cut from a made-up layer frame and pushed to their windows),
// also as a full border carrying the form's caption band; the median of
// several runs.
//   wine skin_forms_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Bmp.h"
#include "classlib/image/PixelBuffer.h"
#include "classlib/io/MemoryStream.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsCompressedStoredSkin.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace skincore;

namespace {

constexpr int kPaintsPerRun = 200;
constexpr int kChangesPerRun = 5;
constexpr int kFormButtons = 200;
constexpr int kBorderSizesPerRun = 50;

cl::TForm& SkinnedForm(cl::TApplication& app, TbsSkinData& skin, int width, int height) {
    auto& form = *new cl::TForm(&app); // owned by the application
    form.SetBounds(0, 0, width, height);
    auto* component = new skinforms::TbsBusinessSkinForm(&form);
    component->SetSkinData(&skin);
    form.HandleNeeded();
    return form;
}

void AddButtons(cl::TForm& form, TbsSkinData& skin) {
    for (int i = 0; i < kFormButtons; ++i) {
        auto* button = new skincontrols::TbsSkinButton(&form);
        button->SetParent(&form);
        button->SetCaption(u"Button");
        button->SetBounds(4 + (i % 10) * 104, 4 + (i / 10) * 29, 100, 25);
        button->SetSkinData(&skin);
        button->HandleNeeded();
    }
}

void SendChange(HWND window, TbsSkinData& skin) {
    for (int message : {WM_BEFORECHANGESKINDATA, WM_CHANGESKINDATA, WM_AFTERCHANGESKINDATA})
        SendMessageW(window, message, reinterpret_cast<WPARAM>(&skin), kSkinMessageLParam);
}

int AddBenchPicture(TbsSkinData& skin, int width, int height, std::uint32_t argb) {
    cl::MemoryStream stream;
    cl::Bmp(cl::PixelBuffer(width, height, argb)).SaveToStream(stream);
    stream.SetPosition(0);
    auto picture = std::make_unique<TbsSkinPicture>();
    picture->LoadFromStream(stream);
    return skin.FActivePictures.Add(std::move(picture));
}

// A 120 x 80 layer frame with a 20-pixel band on every side, at alpha 192.
void AddBenchLayerFrame(TbsSkinData& skin) {
    auto& frame = *skin.LayerFrame;
    frame.PictureIndex = AddBenchPicture(skin, 120, 80, 0xFF604020u);
    frame.MaskPictureIndex = AddBenchPicture(skin, 120, 80, 0xFFC0C0C0u);
    frame.Cut.LTPoint = {30, 20};
    frame.Cut.RTPoint = {90, 20};
    frame.Cut.LBPoint = {30, 60};
    frame.Cut.RBPoint = {90, 60};
    frame.Cut.ClRect = {20, 20, 100, 60};
    frame.AlphaBlendValue = 230;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    TbsSkinData skin;
    if (!LoadProgramSkin(0, skin)) return 2;

    cl::TForm& big = SkinnedForm(app, skin, 1016, 704);
    cl::TForm& crowded = SkinnedForm(app, skin, 1100, 640);
    AddButtons(crowded, skin);

    const cl::UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const cl::UniqueBitmap bitmap{CreateBitmap(1016, 704, 1, 32, nullptr)};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    std::printf("skinned form, median of %d runs\n", runs);
    std::printf("1016x704 frame from the skin: %.1f us per paint\n",
                bench::MedianPerOperation<std::micro>(runs, kPaintsPerRun, [&] {
                    for (int i = 0; i < kPaintsPerRun; ++i)
                        SendMessageW(big.Handle(), skincore::WM_PAINTSKINTODC, reinterpret_cast<WPARAM>(dc.Get()), 0);
                }));
    std::printf("skin change, %d skinned buttons: %.1f us per change\n", kFormButtons,
                bench::MedianPerOperation<std::micro>(runs, kChangesPerRun, [&] {
                    for (int i = 0; i < kChangesPerRun; ++i) SendChange(crowded.Handle(), skin);
                }));
    // A title far wider than the caption is cut with "..." on every paint.
    for (const int length : {10000, 30000}) {
        big.SetCaption(std::u16string(static_cast<std::size_t>(length), u'W'));
        std::printf("1016x704 frame, a %d-character title: %.1f us per paint\n", length,
                    bench::MedianPerOperation<std::micro>(runs, 1, [&] {
                        SendMessageW(big.Handle(), skincore::WM_PAINTSKINTODC, reinterpret_cast<WPARAM>(dc.Get()), 0);
                    }));
    }
    big.SetCaption(u"");
    SelectObject(dc.Get(), old);

    AddBenchLayerFrame(skin);
    skinforms::TbsFormLayerBorder border(nullptr);
    border.InitFrame(&skin, &big);
    big.Show();
    border.ShowWithForm();
    int grow = 0;
    std::printf("layered border around 1016x704, new size: %.1f us per rebuild\n",
                bench::MedianPerOperation<std::micro>(runs, kBorderSizesPerRun, [&] {
                    for (int i = 0; i < kBorderSizesPerRun; ++i) {
                        grow = 1 - grow;
                        border.SetBoundsWithForm3(cl::Bounds(0, 0, 1016 + grow, 704 + grow));
                    }
                }));
    border.Hide();

    // The same frame as a full border of the skinned form: the form's caption
    // band (title and buttons) is drawn into the top strip at every rebuild.
    skin.LayerFrame->FullBorder = true;
    skin.LayerFrame->CaptionRect = {20, 0, 100, 20};
    skin.SetShowLayeredBorders(true);
    skinforms::TbsBusinessSkinForm* component = skinforms::GetSkinFormComponent(&big);
    component->SetSkinData(&skin);
    skinforms::TbsFormLayerBorder& full = component->LayerBorder();
    if (!full.Visible()) full.ShowWithForm();
    std::printf("full layered border around 1016x704 with its caption band, new size: %.1f us per rebuild\n",
                bench::MedianPerOperation<std::micro>(runs, kBorderSizesPerRun, [&] {
                    for (int i = 0; i < kBorderSizesPerRun; ++i) {
                        grow = 1 - grow;
                        full.SetBoundsWithForm3(cl::Bounds(0, 0, 1016 + grow, 704 + grow));
                    }
                }));
    full.Hide();
    return 0;
}
