#pragma once

#include "tools/baker/src/Image.h"

namespace baker {

struct BitmapFont {
    std::string description;  ///< the text of the .fnt file
    Image page;
};

/// White letters in a thick ink outline, so that a label can be tinted. All digits are equally wide, so that a running
/// counter stands still. `face` holds the bytes of a TrueType or OpenType file.
BitmapFont makeBitmapFont(const std::string& face, int lineHeight, const std::string& pageName);

}  // namespace baker
