/*
 * Keeps the renderer, the layers and the flags for due work in one static State, and drives frames
 * from two registrations: a render-phase hook and a scene-load subscription. Install makes both
 * and Stop removes them. SceneLoaded and SyncScreenSize mark picture naming as due instead of
 * doing it; StartReadying or the next drawing RenderStep carries it out. ReadyLoadedScene does
 * nothing until StartReadying has set a deadline.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/FramePhases.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureUser.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenFrame.h"
#include "engine/time/Time.h"

namespace engine {

Graphics::State& Graphics::state() {
  static State state;
  return state;
}

Renderer* Graphics::StartHeadless(int width, int height) {
  Install(Renderer::CreateHeadless(width, height));
  return renderer();
}

Renderer* Graphics::StartWindowed(SDL_Window* window, RendererPreference preference) {
  Install(Renderer::CreateForWindow(window, preference));
  return renderer();
}

void Graphics::Install(std::unique_ptr<Renderer> renderer) {
  // Runs before the null check, so a null renderer still ends the old one. The old hook and
  // subscription must also go before their ids are overwritten below.
  Stop();
  if (!renderer) return;
  State& s = state();
  s.renderer = std::move(renderer);
  s.hook = FramePhases::Add(FramePhase::Render, [] { RenderStep(); });
  s.sceneLoads = SceneManager::sceneLoaded().Subscribe([](const Scene&) { SceneLoaded(); });
  SyncScreenSize();
}

void Graphics::Stop() {
  State& s = state();
  // An id of 0 means not registered, so Stop may run twice or before any start.
  if (s.hook) FramePhases::Remove(s.hook);
  if (s.sceneLoads) SceneManager::sceneLoaded().Unsubscribe(s.sceneLoads);
  s.hook = 0;
  s.sceneLoads = 0;
  s.screenWidth = s.screenHeight = 0;
  s.scenePicturesDue = false;
  s.readyingDue = false;
  s.readyingUntil.reset();
  s.shownFrame = false;
  s.renderer.reset();
}

Renderer* Graphics::renderer() { return state().renderer.get(); }

void Graphics::SyncScreenSize() {
  State& s = state();
  if (!s.renderer) return;
  Screen::width = s.renderer->width();
  Screen::height = s.renderer->height();
  // A recorded width of 0 means no size has been seen since Stop: going from 0 to 800 marks
  // nothing, from 800 to 1024 makes naming due.
  if (s.screenWidth && (Screen::width != s.screenWidth || Screen::height != s.screenHeight)) s.scenePicturesDue = true;
  s.screenWidth = Screen::width;
  s.screenHeight = Screen::height;
}

void Graphics::ExpectScenePictures() {
  Renderer* target = renderer();
  if (!target) return;
  state().scenePicturesDue = false;
  // Both scenes must name their pictures between this call and DropUnusedPictures; a scene left
  // out would lose its textures.
  target->StartSceneUse();
  const Camera* camera = Camera::main();
  for (const Scene* scene : {&SceneManager::PersistentScene(), &SceneManager::GetActiveScene()})
    for (size_t i = 0; i < scene->rootCount(); ++i) ExpectPictures(*target, camera, *scene->root(i));
  target->DropUnusedPictures();
}

void Graphics::SceneLoaded() {
  State& s = state();
  s.scenePicturesDue = true;
  // The renderer is not null here: the subscription is made after it is set and dropped in Stop
  // before it is freed.
  s.readyingDue = s.renderer->prepares() && s.shownFrame && !CoveringLayer(s.layers);
  s.readyingUntil.reset();
}

// Named after the scene's first Starts, which put its camera and panels where they begin; named
// again when that frame is drawn, after its first Updates.
bool Graphics::StartReadying() {
  State& s = state();
  if (!s.readyingDue) return false;
  // Taken once per load, so later calls return false until another scene loads.
  s.readyingDue = false;
  ExpectScenePictures();
  // Must follow ExpectScenePictures, which clears this flag.
  s.scenePicturesDue = true;
  if (!s.renderer->preparer().texturesPending()) return false;
  s.renderer->preparer().LargestFirst();
  s.readyingUntil = Time::realtimeSinceStartup + kReadyingLimitSeconds;
  return true;
}

bool Graphics::ReadyLoadedScene() {
  State& s = state();
  if (!s.readyingUntil) return false;
  s.renderer->PrepareQueued(kReadyingSeconds);
  // Checked after preparing, so the call that makes the last texture also ends the hold. With the
  // 1 second limit, a hold begun at 12.0 ends at 13.0, or a clock tolerance sooner.
  if (!s.renderer->preparer().texturesPending() || Time::realtimeSinceStartup >= *s.readyingUntil - kClockTolerance)
    s.readyingUntil.reset();
  return s.readyingUntil.has_value();
}

void Graphics::ExpectPictures(Renderer& target, const Camera* camera, const GameObject& object) {
  for (const auto& component : object.components())
    if (const auto* user = dynamic_cast<const PictureUser*>(component.get())) user->ExpectPictures(target, camera);
  for (size_t i = 0; i < object.childCount(); ++i) ExpectPictures(target, camera, *object.child(i));
}

void Graphics::RenderStep() {
  Renderer* target = renderer();
  // Returning here leaves scenePicturesDue set, so the naming waits for a step that does draw.
  if (!target || (target->isHeadless() && !target->prepares() && !target->screenshotRequested())) return;
  // Comes before the flag is read because a new size sets it, and the pictures are then named in
  // this same step.
  SyncScreenSize();
  if (state().scenePicturesDue) ExpectScenePictures();
  target->BeginFrame();
  RenderFrame();
  // When this is false nothing is saved, presented or announced, and shownFrame stays as it was.
  if (target->FinishFrame(target->screenshotRequested())) {
    target->SaveRequestedScreenshots();
    target->Present();
    state().shownFrame = true;
    state().presented.Invoke();
  }
  // A screen that stands still still gets the pictures of what comes next made.
  if (target->prepares()) target->PrepareQueued(kPrepareSeconds);
  target->LetGoIdlePictures();
}

void Graphics::RenderFrame() {
  Renderer* target = renderer();
  if (!target) return;
  Camera* camera = Camera::main();
  // Beside a portrait frame in a wide window the border is the camera's own backdrop colour.
  target->Clear(camera ? camera->backgroundColor : Color::Black());
  const bool bordered = ScreenFrame::HasBorder(Screen::width, Screen::height);
  // Set after the clear, so the background colour reaches the border too; the clip is lifted again
  // once the layers are drawn.
  if (bordered) target->SetClip(ScreenFrame::Current());
  // A layer may add or remove layers while drawing; the frame draws the ones it started with.
  const std::vector<Layer> layers = state().layers;
  const std::optional<size_t> cover = CoveringLayer(layers);
  if (camera && !cover) DrawWorld(*target, *camera);
  // With five layers and a cover at index 3, layers 3 and 4 draw; without a cover, drawing starts
  // at 0.
  for (size_t i = cover.value_or(0); i < layers.size(); ++i) layers[i].draw(*target);
  if (bordered) target->SetClip(std::nullopt);
}

void Graphics::DrawWorld(Renderer& target, const Camera& camera) {
  RenderContext context(target, camera);
  for (Renderable* renderable : Renderable::InDrawingOrder()) renderable->Render(context);
}

std::optional<size_t> Graphics::CoveringLayer(const std::vector<Layer>& layers) {
  for (size_t i = layers.size(); i-- > 0;)
    if (layers[i].covers && layers[i].covers()) return i;
  return std::nullopt;
}

int Graphics::AddLayer(int order, LayerDraw draw, LayerCovers covers) {
  std::vector<Layer>& layers = state().layers;
  const int id = state().nextLayerId++;
  // upper_bound lands after equal orders: adding 100 to 100, 100, 1000 inserts at index 2.
  auto after = std::upper_bound(layers.begin(), layers.end(), order,
                                [](int value, const Layer& layer) { return value < layer.order; });
  layers.insert(after, {id, order, std::move(draw), std::move(covers)});
  return id;
}

void Graphics::RemoveLayer(int id) {
  std::erase_if(state().layers, [id](const Layer& layer) { return layer.id == id; });
}

}  // namespace engine
