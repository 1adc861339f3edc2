#pragma once

#include <string>

#include "engine/render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The open SDL_ttf fonts, by file, size and style, shared by layout and drawing.
class TextFonts {
public:
    // Null when no font file exists at all (reported once) or SDL_ttf cannot start.
    static TTF_Font* Get(const std::string& font, FontStyle style, int size);
};

}  // namespace Engine
