#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

class Font;
class Renderer;
class Texture;

// A text label drawn in its object's rectangle. The label's pixels are made once and kept while
// its text and look stay the same, so an unchanged label costs one textured quad per frame;
// changing the text, the size, the colour (not its alpha) or the outline makes them again.
//
// Drawn by another renderer than the last, the label makes its texture again for that one.
class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  Text();
  ~Text() override;

  std::string text;
  int fontSize = 14;  // in canvas units, like every other UI length
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  std::shared_ptr<const Font> font;  // null: Font::Default()
  int outlineWidth = 0;              // canvas units around each glyph, 0 for none
  Color outlineColor = Color::Black();

  void Render(UiDrawContext& context, const RectPlacement& placement) override;

  // How many times this label's pixels have been made (tests and benchmarks watch it).
  int textureBuilds() const { return textureBuilds_; }

 private:
  LabelStyle StyleFor(const RectPlacement& placement, float pixelsPerUnit) const;
  // Makes the label's texture again unless the one it has shows this text in this style.
  const Texture* TextureFor(Renderer& renderer, const LabelStyle& style);

  std::unique_ptr<Texture> texture_;
  const Renderer* textureRenderer_ = nullptr;
  std::string builtText_;
  LabelStyle builtStyle_;
  int textureBuilds_ = 0;
};

}  // namespace engine
