// The system's own drag image: the picture that follows the mouse over every
// window that takes part in drag and drop, handed to the system's drag-image
// helper for one data object.
#pragma once

#include "classlib/image/Color.h"

#include <windows.h>
#include <objidl.h>

// Hands a copy of bitmap (32 bits per pixel) to the system for the drag of
// dataObject, held at its centre; pixels of colorKey stay transparent. False
// when the system has no drag-image helper or refuses the picture.
bool ShowSystemDragImage(HBITMAP bitmap, SIZE size, cl::TColor colorKey, IDataObject* dataObject);
