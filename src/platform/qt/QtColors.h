// TColor to Qt colours; system colours come from the application's current palette.
#pragma once

#include "platform/Colors.h"

#include <QRgb>

QRgb rgbOf(kv::TColor color);
