#pragma once

#include <string>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace engine {

class Font;

// How a label's pixels are made. Two labels with equal styles and texts look the same, so a
// label keeps its pixels while its style and text stay equal.
struct LabelStyle {
  int pixelSize = 14;
  int wrapWidth = 0;       // pixels; 0 breaks lines only at line breaks
  int lineAlignment = 0;   // 0 left, 1 centre, 2 right, for each line of a wrapped text
  Color color;             // its alpha is applied when drawing, not baked into the pixels
  int outline = 0;         // pixels around each glyph, 0 for none
  Color outlineColor;

  bool operator==(const LabelStyle&) const = default;
};

class TextRasterizer {
 public:
  // The text as ARGB8888 pixels (the caller frees them), or null with an error line.
  static SDL_Surface* Render(const Font& font, const std::string& text, const LabelStyle& style);

 private:
  static SDL_Surface* RenderLines(const Font& font, const std::string& text, const LabelStyle& style, int outline,
                                  Color color);
};

}  // namespace engine
