#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/ContentHash.h"

namespace engine {

namespace {

std::optional<std::string> BytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return std::nullopt;
  return bytes;
}

}  // namespace

bool Font::StartFontEngine(std::string& error) {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  error = std::string("the font engine did not start: ") + TTF_GetError();
  return false;
}

std::shared_ptr<Font> Font::LoadAsset(const std::filesystem::path& file, const std::string& name, std::string& error) {
  if (!StartFontEngine(error)) return nullptr;
  std::optional<std::string> bytes = BytesOf(file);
  if (!bytes) {
    error = "cannot read the font file";
    return nullptr;
  }
  const uint64_t hash = ContentHash::Of(bytes->data(), bytes->size());
  std::shared_ptr<Font> font(new Font(name, std::move(*bytes), hash));
  // Open one face now, so a file that is not a font is reported where it is loaded.
  TTF_Font* probe = font->OpenFace(12);
  if (!probe) {
    error = std::string("not a TrueType font: ") + TTF_GetError();
    return nullptr;
  }
  font->faces_[{12, 0}] = probe;
  return font;
}

std::shared_ptr<const Font> Font::Default() {
  std::string error;
  if (auto shipped = Resources::TryLoad<Font>(kDefaultResource, error)) return shipped;
  static std::shared_ptr<const Font> system;
  static bool tried = false;
  if (!tried) {
    tried = true;
    system = LoadAsset(kDefaultSystemFile, "Comfortaa-Bold", error);
    if (!system) Debug::LogError(std::string("default font ") + kDefaultSystemFile + ": " + error);
  }
  return system;
}

Font::~Font() {
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int pixelSize, int outline) const {
  const auto key = std::make_pair(pixelSize, outline);
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;
  TTF_Font* face = OpenFace(pixelSize);
  // A face that does not open is remembered as missing, so its error is written once.
  if (face)
    TTF_SetFontOutline(face, outline);
  else
    Debug::LogError("font " + name_ + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  faces_[key] = face;
  return face;
}

// From the bytes in memory: the font engine reads a face's glyphs as it draws them, which from
// a file costs a seek and a read each (a label drew in about half again the time).
TTF_Font* Font::OpenFace(int pixelSize) const {
  SDL_RWops* bytes = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  return bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
}

}  // namespace engine
