#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <fstream>
#include <iterator>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/ContentHash.h"

namespace engine {

namespace {

uint64_t HashOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ContentHash::Of(bytes.data(), bytes.size());
}

}  // namespace

bool Font::StartFontEngine(std::string& error) {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  error = std::string("the font engine did not start: ") + TTF_GetError();
  return false;
}

std::shared_ptr<Font> Font::LoadAsset(const std::filesystem::path& file, const std::string& name, std::string& error) {
  if (!StartFontEngine(error)) return nullptr;
  // Open one face now, so a file that is not a font is reported where it is loaded.
  TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 12);
  if (!probe) {
    error = std::string("not a TrueType font: ") + TTF_GetError();
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font(file, name, HashOfFile(file)));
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
  TTF_Font* face = TTF_OpenFont(file_.string().c_str(), pixelSize);
  // A face that does not open is remembered as missing, so its error is written once.
  if (face)
    TTF_SetFontOutline(face, outline);
  else
    Debug::LogError("font " + name_ + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  faces_[key] = face;
  return face;
}

}  // namespace engine
