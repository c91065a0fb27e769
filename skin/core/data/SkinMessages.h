// The window messages with which a skin data component tells every form that
// its skin, UI strings or frame options changed. wParam is the component,
// lParam kSkinMessageLParam.
#pragma once

namespace skincore {

constexpr int WM_BEFORECHANGESKINDATA = 1225;
constexpr int WM_CHANGESKINDATA = 1226;
constexpr int WM_AFTERCHANGESKINDATA = 1227;
constexpr int WM_CHANGERESOURCESTRDATA = 1274;
constexpr int WM_CHANGESKINNABLEFORM = 1294;
// The tray icon restored the main form: its layered border comes to the front.
constexpr int WM_SHOWLAYEREDBORDER = 1426;
constexpr int WM_CHANGELAYEREDBORDERS = 1427;
constexpr int WM_CHANGEAEROBLUR = 1428;

constexpr int kSkinMessageLParam = 1000;

} // namespace skincore
