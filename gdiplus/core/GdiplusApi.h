// The platform's GDI+ flat interface as the toolchain declares it, without the
// toolchain's own C++ classes: this layer is the object layer over the flat
// functions. The enumerations and the status codes are GDI+'s published ones.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <math.h>
#include <stddef.h>

// The toolchain's umbrella header would add its C++ classes; the pieces it
// assembles before them are included here in the same order and namespace.
#define __GDIPLUS_H

#ifndef _COM_interface
#define _COM_interface struct
#endif

typedef _COM_interface IDirectDrawSurface7 IDirectDrawSurface7;

namespace Gdiplus {

typedef float REAL;
typedef SHORT INT16;
typedef WORD UINT16;

// The toolchain's GDI+ headers must come in this order.
// clang-format off
#include <gdiplus/gdiplusenums.h>
#include <gdiplus/gdiplustypes.h>
#include <gdiplus/gdiplusgpstubs.h>
#include <gdiplus/gdiplusimaging.h>
#include <gdiplus/gdiplusinit.h>
#include <gdiplus/gdiplusmem.h>
#include <gdiplus/gdiplusmetaheader.h>
#include <gdiplus/gdipluspixelformats.h>
#include <gdiplus/gdipluscolor.h>
#include <gdiplus/gdipluscolormatrix.h>
#include <gdiplus/gdiplusflat.h>
#include <gdiplus/gdipluseffects.h>
#include <gdiplus/gdiplusimagecodec.h>
// clang-format on

} // namespace Gdiplus

namespace gp = Gdiplus;
namespace gpflat = Gdiplus::DllExports;

namespace gdip {

// The enumerations of the layer are GDI+'s own.
using Status = Gdiplus::Status;
using FillMode = Gdiplus::FillMode;
using Unit_ = Gdiplus::Unit;
using HatchStyle = Gdiplus::HatchStyle;
using DashStyle = Gdiplus::DashStyle;
using WrapMode = Gdiplus::WrapMode;
using LinearGradientMode = Gdiplus::LinearGradientMode;
using CombineMode = Gdiplus::CombineMode;
using MatrixOrder = Gdiplus::MatrixOrder;
using ColorMatrixFlags = Gdiplus::ColorMatrixFlags;
using ColorChannelFlags = Gdiplus::ColorChannelFlags;
using TextRenderingHint = Gdiplus::TextRenderingHint;
using StringAlignment = Gdiplus::StringAlignment;
using StringTrimming = Gdiplus::StringTrimming;
using HotkeyPrefix = Gdiplus::HotkeyPrefix;
using FlushIntention = Gdiplus::FlushIntention;
using RotateFlipType = Gdiplus::RotateFlipType;
using ColorAdjustType = Gdiplus::ColorAdjustType;
using CompositingQuality = Gdiplus::CompositingQuality;
using LineCap = Gdiplus::LineCap;
using PenType = Gdiplus::PenType;
using ColorMatrix = Gdiplus::ColorMatrix;
using ColorMap = Gdiplus::ColorMap;
using ColorPalette = Gdiplus::ColorPalette;
using EncoderParameters = Gdiplus::EncoderParameters;
using PixelFormat = Gdiplus::PixelFormat;

} // namespace gdip
