// Renders the moments of a shot list (written by build_content.py --shots) with the engine's own
// renderer, so authored levels can be looked at without playing them: each shot poses a level's
// skeleton in one animation at one time, under the camera the story would have there, and the
// shots are gathered into contact sheets.
//
//   content_preview ASSETS SHOTS.json OUT_DIR [PER_SHEET]
//
// The shot is shaded where the game's widgets cover the world: the item shelf (darker while
// items are offered), the banner strip under it and the top strip of the progress bar.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

constexpr int kWidth = 270, kHeight = 480;  // a quarter of the 1080 x 1920 portrait screen
// The Gameplay screen's widgets over the world: the banner strip (bottom 12%), the item shelf
// above it (up to 27%) and the progress bar with the corner buttons (top 9%).
constexpr float kBanner = 0.12f, kBar = 0.266f, kTopBand = 0.09f;

struct Shot {
  int level = 0;
  std::string label, clip, skin;
  float time = 0, x = 0, y = 0, size = 8;
  bool bar = false;
};

std::vector<Shot> ReadShots(const std::string& file) {
  std::ifstream in(file);
  const nlohmann::json list = nlohmann::json::parse(in);
  std::vector<Shot> shots;
  for (const auto& entry : list) {
    Shot shot;
    shot.level = entry["level"];
    shot.label = entry["path"].get<std::string>() + ": " + entry["name"].get<std::string>();
    shot.clip = entry["clip"];
    shot.time = entry["time"];
    shot.x = entry["camera"][0];
    shot.y = entry["camera"][1];
    shot.size = entry["size"];
    shot.skin = entry["skin"].is_string() ? entry["skin"].get<std::string>() : "";
    shot.bar = entry["bar"];
    shots.push_back(shot);
  }
  return shots;
}

// The shelf is drawn darker while items are offered on it.
void Shade(engine::Renderer& renderer, bool bar) {
  renderer.FillRect({0, 0, float(kWidth), kHeight * kTopBand}, {0, 0, 0, 0.25f});
  renderer.FillRect({0, kHeight * (1 - kBar), float(kWidth), kHeight * (kBar - kBanner)},
                    {0.1f, 0.1f, 0.2f, bar ? 0.55f : 0.35f});
  renderer.FillRect({0, kHeight * (1 - kBanner), float(kWidth), kHeight * kBanner}, {0, 0, 0, 0.15f});
}

bool Render(const Shot& shot, engine::SkeletonAnimation& skeleton, engine::Camera& camera, engine::Renderer& renderer,
            const std::string& file) {
  auto data = engine::Resources::Load<engine::SkeletonData>("Skeletons/Level" + std::to_string(shot.level));
  if (!data) return false;
  skeleton.Initialize(data);
  if (!shot.skin.empty()) {
    skeleton.Skeleton()->SetSkin(shot.skin);
    skeleton.Skeleton()->SetSlotsToSetupPose();
  }
  if (!skeleton.AnimationState()->SetAnimation(0, shot.clip, false)) return false;
  skeleton.AnimationState()->Update(shot.time);
  skeleton.AnimationState()->Apply(*skeleton.Skeleton());
  skeleton.Skeleton()->UpdateWorldTransform();
  camera.orthographicSize = shot.size;
  camera.transform()->localPosition = {shot.x, shot.y, -10};
  engine::Graphics::RenderFrame();
  Shade(renderer, shot.bar);
  return renderer.SaveScreenshot(file);
}

// Lays the pictures out in rows of five on one sheet.
bool Sheet(const std::vector<std::string>& pictures, const std::string& file) {
  const int columns = 5, rows = (static_cast<int>(pictures.size()) + columns - 1) / columns, gap = 6;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (kWidth + gap), rows * (kHeight + gap), 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
  for (size_t i = 0; i < pictures.size(); ++i) {
    SDL_Surface* picture = IMG_Load(pictures[i].c_str());
    if (!picture) continue;
    SDL_Rect at{static_cast<int>(i % columns) * (kWidth + gap), static_cast<int>(i / columns) * (kHeight + gap), kWidth,
                kHeight};
    SDL_BlitSurface(picture, nullptr, sheet, &at);
    SDL_FreeSurface(picture);
  }
  const bool saved = IMG_SavePNG(sheet, file.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: content_preview ASSETS SHOTS.json OUT_DIR [PER_SHEET]\n");
    return 2;
  }
  const std::filesystem::path out = argv[3];
  const size_t perSheet = argc > 4 ? std::stoul(argv[4]) : 15;
  std::filesystem::create_directories(out);
  engine::Resources::SetRoot(argv[1]);
  engine::Renderer* renderer = engine::Graphics::StartHeadless(kWidth, kHeight);
  if (!renderer) return 1;
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  auto* skeleton = engine::GameObject::Create("Situation")->AddComponent<engine::SkeletonAnimation>();
  std::map<std::string, std::vector<std::string>> sheets;  // by level and path
  int index = 0;
  for (const Shot& shot : ReadShots(argv[2])) {
    char name[64];
    std::snprintf(name, sizeof name, "L%02d_%04d.png", shot.level, index++);
    const std::string file = (out / name).string();
    if (!Render(shot, *skeleton, *camera, *renderer, file)) continue;
    const std::string key = "L" + std::to_string(shot.level) + "_" + shot.label.substr(0, shot.label.find(':'));
    sheets[key].push_back(file);
    std::printf("%s  %s  (%s at %.2f s)\n", name, shot.label.c_str(), shot.clip.c_str(), shot.time);
  }
  for (auto& [key, files] : sheets) {
    std::string safe = key;
    for (char& c : safe)
      if (c == ' ') c = '_';
    for (size_t start = 0; start < files.size(); start += perSheet) {
      std::vector<std::string> part(files.begin() + start, files.begin() + std::min(files.size(), start + perSheet));
      const std::string sheet = (out / (safe + "_" + std::to_string(start / perSheet) + ".png")).string();
      if (Sheet(part, sheet)) std::printf("sheet %s\n", sheet.c_str());
    }
  }
  engine::Graphics::Stop();
  return 0;
}
