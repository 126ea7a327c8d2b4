#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A TrueType font, loaded from Fonts/<name>.ttf through Resources and kept in memory. Faces of
// each pixel size (and outline width) are opened when first asked for and kept while the font
// lives.
class Font {
 public:
  static constexpr std::string_view extensions[] = {".ttf"};
  static constexpr const char* kDefaultResource = "Fonts/Comfortaa-Bold";
  // Where the font package puts the default font, for a build whose assets carry no copy.
  static constexpr const char* kDefaultSystemFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

  static std::shared_ptr<Font> LoadAsset(const std::filesystem::path& file, const std::string& name, std::string& error);
  // The game's font: the assets' copy when there is one, else the system's; null (with one
  // error line) when neither opens.
  static std::shared_ptr<const Font> Default();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  // Names the font file's bytes: equal for two fonts that draw the same glyphs, so drawn
  // labels can be kept by what they show (PictureCache).
  uint64_t contentHash() const { return contentHash_; }
  // The face at that size in pixels, drawing glyph outlines `outline` pixels wide when above 0;
  // null with an error line when it cannot be opened.
  TTF_Font* Face(int pixelSize, int outline = 0) const;

 private:
  Font(std::string name, std::string bytes, uint64_t contentHash)
      : name_(std::move(name)), bytes_(std::move(bytes)), contentHash_(contentHash) {}
  static bool StartFontEngine(std::string& error);
  TTF_Font* OpenFace(int pixelSize) const;

  std::string name_;
  std::string bytes_;  // the font file's, which its faces read until they close
  uint64_t contentHash_;
  mutable std::map<std::pair<int, int>, TTF_Font*> faces_;
};

}  // namespace engine
