#pragma once

#include <ostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

}  // namespace engine

namespace testing_support {

// A fresh engine with a screen of the given size, the event system emptied, and helpers that
// build UI. Canvas units are pixels on a 1080 x 1920 screen.
class UiFixture : public EngineFixture {
 protected:
  UiFixture(int width = 1080, int height = 1920) : width_(width), height_(height) {}

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::width = width_;
    engine::Screen::height = height_;
    engine::EventSystem::Instance().Reset();
  }
  void TearDown() override {
    // Objects go before the renderer: label textures belong to it.
    EngineFixture::TearDown();
    engine::Graphics::Stop();
    engine::EventSystem::Instance().Reset();
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
  }

  // Draws headless at the screen's size.
  engine::Renderer* StartDrawing() {
    renderer = engine::Graphics::StartHeadless(width_, height_);
    return renderer;
  }

  static engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return object;
  }
  // A rectangle pinned to its parent's centre, offset by `position`, with an image.
  static engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                     engine::Vector2 size, engine::Color color = engine::Color::White()) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent->transform());
    auto* rect = RectOf(object);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    object->AddComponent<engine::Image>()->color = color;
    return object;
  }
  // A box with a button that counts its clicks.
  static engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                    engine::Vector2 size, int* clicks) {
    auto* button = MakeBox(name, parent, position, size)->AddComponent<engine::Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  static engine::RectTransform* RectOf(engine::GameObject* object) {
    return dynamic_cast<engine::RectTransform*>(object->transform());
  }

  // A screen point `offset` canvas units from the centre of a 1080 x 1920 screen.
  static engine::Vector2 FromCenter(float x, float y) { return {540 + x, 960 + y}; }

  void TapAt(engine::Vector2 screenPoint) {
    engine::EventSystem::Instance().QueueTap(screenPoint);
    Frame();
  }
  void Queue(engine::PointerInput::Kind kind, engine::Vector2 screenPoint, int64_t pointer = 7) {
    engine::EventSystem::Instance().Queue({kind, pointer, screenPoint, {}});
  }

  engine::Renderer* renderer = nullptr;

 private:
  int width_;
  int height_;
};

}  // namespace testing_support
