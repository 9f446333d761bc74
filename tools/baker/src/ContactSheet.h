#pragma once

#include "tools/baker/src/Drawing.h"

namespace baker {

/// The drawings in rows on a mid-tone background, each over its name and size, shrunk to at most `cellSize` pixels.
Image contactSheet(const std::vector<Drawing>& drawings, double cellSize);

}  // namespace baker
