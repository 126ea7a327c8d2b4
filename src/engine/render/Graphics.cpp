#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/FramePhases.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenFrame.h"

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
  Stop();
  if (!renderer) return;
  state().renderer = std::move(renderer);
  state().hook = FramePhases::Add(FramePhase::Render, [] { RenderStep(); });
  SyncScreenSize();
}

void Graphics::Stop() {
  if (state().hook) FramePhases::Remove(state().hook);
  state().hook = 0;
  state().renderer.reset();
}

Renderer* Graphics::renderer() { return state().renderer.get(); }

void Graphics::SyncScreenSize() {
  if (!renderer()) return;
  Screen::width = renderer()->width();
  Screen::height = renderer()->height();
}

void Graphics::RenderStep() {
  Renderer* target = renderer();
  if (!target || (target->isHeadless() && !target->screenshotRequested())) return;
  SyncScreenSize();
  target->BeginFrame();
  RenderFrame();
  if (!target->FinishFrame(target->screenshotRequested())) return;
  target->SaveRequestedScreenshots();
  target->Present();
}

void Graphics::RenderFrame() {
  Renderer* target = renderer();
  if (!target) return;
  Camera* camera = Camera::main();
  // Beside a portrait frame in a wide window the border is the camera's own backdrop colour.
  target->Clear(camera ? camera->backgroundColor : Color::Black());
  const bool bordered = ScreenFrame::HasBorder(Screen::width, Screen::height);
  if (bordered) target->SetClip(ScreenFrame::Current());
  if (camera) DrawWorld(*target, *camera);
  // A layer may add or remove layers while drawing; the frame draws the ones it started with.
  const std::vector<Layer> layers = state().layers;
  for (const Layer& layer : layers) layer.draw(*target);
  if (bordered) target->SetClip(std::nullopt);
}

void Graphics::DrawWorld(Renderer& target, const Camera& camera) {
  RenderContext context(target, camera);
  for (Renderable* renderable : Renderable::InDrawingOrder()) renderable->Render(context);
}

int Graphics::AddLayer(int order, LayerDraw draw) {
  std::vector<Layer>& layers = state().layers;
  const int id = state().nextLayerId++;
  auto after = std::upper_bound(layers.begin(), layers.end(), order,
                                [](int value, const Layer& layer) { return value < layer.order; });
  layers.insert(after, {id, order, std::move(draw)});
  return id;
}

void Graphics::RemoveLayer(int id) {
  std::erase_if(state().layers, [id](const Layer& layer) { return layer.id == id; });
}

}  // namespace engine
