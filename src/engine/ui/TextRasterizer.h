#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/SurfacePtr.h"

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
  // Goes up whenever the same text and style come out as other pixels: labels kept by an older
  // version are then drawn afresh.
  static constexpr uint32_t kVersion = 1;

  // The text as ARGB8888 pixels, or null with an error line. Drawn once, then read back from
  // the picture cache while the font, the text, the style and the font engine stay the same.
  static SurfacePtr Render(const Font& font, const std::string& text, const LabelStyle& style);
  // What the label's pixels are kept under.
  static uint64_t KeyOf(const Font& font, const std::string& text, const LabelStyle& style);

 private:
  static SurfacePtr Draw(const Font& font, const std::string& text, const LabelStyle& style);
  static SDL_Surface* RenderLines(const Font& font, const std::string& text, const LabelStyle& style, int outline,
                                  Color color);
};

}  // namespace engine
