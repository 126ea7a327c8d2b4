#include <gtest/gtest.h>

#include <SDL.h>

#include "UiFixture.h"
#include "engine/app/Window.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using Kind = PointerInput::Kind;

namespace {

class UiEventsTest : public testing_support::UiFixture {};

TEST_F(UiEventsTest, ClickReachesOnlyTheTopmostButton) {
  GameObject* canvas = MakeCanvas();
  int below = 0, above = 0;
  MakeButton("Below", canvas, {0, 0}, {200, 200}, &below);
  MakeButton("Above", canvas, {100, 0}, {200, 200}, &above);  // a later sibling, drawn on top

  TapAt(FromCenter(50, 0));  // where both overlap
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  TapAt(FromCenter(-50, 0));  // only the first is there
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
  TapAt(FromCenter(400, 400));  // nothing there
  EXPECT_EQ(below + above, 2);
}

TEST_F(UiEventsTest, InactiveCoveredAndNonInteractableButtonsNeverGetTheClick) {
  GameObject* canvas = MakeCanvas();
  int hidden = 0, covered = 0, locked = 0, open = 0;
  MakeButton("Hidden", canvas, {-300, 0}, {100, 100}, &hidden)->gameObject()->SetActive(false);
  MakeButton("Covered", canvas, {0, 0}, {100, 100}, &covered);
  MakeBox("Cover", canvas, {0, 0}, {300, 300});  // an image that takes hits, with no button
  MakeButton("Open", canvas, {300, 0}, {100, 100}, &open);
  Button* lockedButton = MakeButton("Locked", canvas, {300, 0}, {100, 100}, &locked);
  lockedButton->interactable = false;  // on top of Open: it swallows the press
  int refused = 0;
  lockedButton->onClickRefused.AddListener([&refused] { ++refused; });

  TapAt(FromCenter(-300, 0));
  TapAt(FromCenter(0, 0));
  TapAt(FromCenter(300, 0));
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(covered, 0);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(open, 0) << "a button that cannot be pressed still hides what is under it";
  EXPECT_EQ(refused, 1) << "and answers the tap it refuses";

  lockedButton->interactable = true;
  TapAt(FromCenter(300, 0));
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(refused, 1);
  GameObject::Find("Cover")->GetComponent<Image>()->raycastTarget = false;
  TapAt(FromCenter(0, 0));
  EXPECT_EQ(covered, 1) << "a graphic that takes no hits lets the press through";
}

TEST_F(UiEventsTest, PressOnAChildGoesUpToTheNearestButton) {
  GameObject* canvas = MakeCanvas();
  int outer = 0, inner = 0;
  Button* outerButton = MakeButton("Outer", canvas, {0, 0}, {400, 400}, &outer);
  GameObject* holder = MakeBox("Holder", outerButton->gameObject(), {0, 0}, {300, 300});
  Button* innerButton = MakeButton("Inner", holder, {100, 0}, {50, 50}, &inner);
  MakeBox("Icon", innerButton->gameObject(), {0, 0}, {20, 20});

  TapAt(FromCenter(100, 0));  // on the inner button's icon
  TapAt(FromCenter(-100, 0));  // on the holder image
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 1);
  const auto preview = EventSystem::PreviewTapOn(*innerButton->gameObject());
  EXPECT_EQ(preview.hit, GameObject::Find("Icon"));
  EXPECT_EQ(preview.receiver, innerButton->gameObject());
}

TEST_F(UiEventsTest, HigherCanvasesAreOnTopWhateverTheirSiblingOrder) {
  int front = 0, back = 0, later = 0;
  GameObject* frontCanvas = MakeCanvas("Front", 5);
  MakeButton("FrontButton", frontCanvas, {0, 0}, {100, 100}, &front);
  GameObject* backCanvas = MakeCanvas("Back", 0);
  MakeButton("BackButton", backCanvas, {0, 0}, {100, 100}, &back);
  TapAt(FromCenter(0, 0));
  EXPECT_EQ(front, 1);

  backCanvas->GetComponent<Canvas>()->SetSortingOrder(9);
  TapAt(FromCenter(0, 0));
  EXPECT_EQ(back, 1);

  GameObject* laterCanvas = MakeCanvas("Later", 9);  // same order, shown after: on top
  MakeButton("LaterButton", laterCanvas, {0, 0}, {100, 100}, &later);
  TapAt(FromCenter(0, 0));
  EXPECT_EQ(later, 1);
  laterCanvas->SetActive(false);
  TapAt(FromCenter(0, 0));
  EXPECT_EQ(back, 2);
  EXPECT_EQ(front, 1);
}

TEST_F(UiEventsTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
  GameObject* canvas = MakeCanvas();
  int left = 0, right = 0;
  Button* leftButton = MakeButton("Left", canvas, {-200, 0}, {100, 100}, &left);
  MakeButton("Right", canvas, {200, 0}, {100, 100}, &right);

  Queue(Kind::Press, FromCenter(-200, 0));
  Frame();
  EXPECT_TRUE(leftButton->isPressed());
  EXPECT_EQ(leftButton->currentTint(), leftButton->pressedColor);
  Queue(Kind::Move, FromCenter(200, 0));
  Queue(Kind::Release, FromCenter(200, 0));
  Frame();
  EXPECT_FALSE(leftButton->isPressed());
  EXPECT_EQ(left + right, 0);

  Queue(Kind::Press, FromCenter(-210, 10));
  Queue(Kind::Release, FromCenter(-190, -10));
  Frame();
  EXPECT_EQ(left, 1);
}

// The canvas fits the 1080 x 1920 reference inside any screen and grows the other way, so
// pinned content keeps its place relative to its anchor. Hits must land where it is drawn.
TEST_F(UiEventsTest, HitsLandWhereTheCanvasPutsThingsOnAnyScreen) {
  struct Case {
    int width, height;
    Vector2 anchor;  // anchor point and pivot of a 100 x 60 button
    Vector2 offset;  // its anchoredPosition
    Vector2 pivot;   // where its pivot lands, in screen points
  };
  const Case cases[] = {
      {1080, 1920, {0.5f, 0.5f}, {0, 0}, {540, 960}},
      {540, 960, {0.5f, 0.5f}, {100, -200}, {320, 380}},     // half scale
      {540, 1200, {0, 1}, {20, -30}, {10, 1185}},            // taller: scale 0.5, pinned top-left
      {540, 1200, {1, 0}, {-20, 30}, {530, 15}},             // pinned bottom-right
      {1080, 1080, {0.5f, 0.5f}, {0, 960}, {540, 1080}},     // wider: scale 0.5625, top of the reference
      {1536, 2048, {0, 0.5f}, {0, 0}, {0, 1024}},            // a 3:4 tablet: the left edge moves out
      {2160, 1920, {0, 0.5f}, {0, 0}, {360, 960}},           // landscape: the left edge of the 3:4 frame in its middle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Instance().Reset();
    Screen::width = c.width;
    Screen::height = c.height;
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Pinned", canvas, c.offset, {100, 60}, &clicks);
    RectTransform* rect = RectOf(button->gameObject());
    rect->anchorMin = rect->anchorMax = rect->pivot = c.anchor;
    // The pivot sits on the anchor; the centre is half the scaled size away from it.
    const float scale = Canvas::scaleFactor();
    const Vector2 toCenter{(0.5f - c.anchor.x) * 100 * scale, (0.5f - c.anchor.y) * 60 * scale};
    const Vector2 expected = c.pivot + toCenter;
    const Vector2 center = *rect->ScreenCenter();
    EXPECT_NEAR(center.x, expected.x, 0.01f);
    EXPECT_NEAR(center.y, expected.y, 0.01f);

    const float insideX = 45 * scale, outsideX = 55 * scale;
    TapAt(center + Vector2{insideX, 0});
    TapAt(center - Vector2{insideX, 0});
    EXPECT_EQ(clicks, 2);
    TapAt(center + Vector2{outsideX, 0});
    TapAt(center + Vector2{0, 35 * scale});
    EXPECT_EQ(clicks, 2);
  }
}

TEST_F(UiEventsTest, TapsFollowALayoutAsChildrenAreShownAndHidden) {
  GameObject* canvas = MakeCanvas();
  GameObject* row = MakeBox("Row", canvas, {0, 0}, {600, 100});
  row->GetComponent<Image>()->raycastTarget = false;
  row->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
  int first = 0, second = 0;
  Button* firstButton = MakeButton("First", row, {0, 0}, {100, 100}, &first);
  MakeButton("Second", row, {0, 0}, {100, 100}, &second);

  TapAt(FromCenter(-250, 0));  // the row's first place
  TapAt(FromCenter(-130, 0));  // its second place
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  firstButton->gameObject()->SetActive(false);
  TapAt(FromCenter(-250, 0));
  EXPECT_EQ(second, 2) << "the second button moves up into the first place at once";
}

TEST_F(UiEventsTest, AToggleFlipsWhenTappedWhileInteractable) {
  GameObject* canvas = MakeCanvas();
  auto* toggle = MakeBox("Switch", canvas, {0, 0}, {100, 50})->AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
  TapAt(FromCenter(0, 0));
  TapAt(FromCenter(0, 0));
  toggle->interactable = false;
  TapAt(FromCenter(0, 0));
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(UiEventsTest, MaskedButtonsTakeTapsOnlyWhereTheyShow) {
  GameObject* canvas = MakeCanvas();
  GameObject* window = MakeBox("Window", canvas, {0, 0}, {200, 200});
  window->GetComponent<Image>()->raycastTarget = false;
  window->AddComponent<Mask>()->shape = Mask::Shape::Ellipse;
  int clicks = 0;
  MakeButton("Wide", window, {0, 0}, {600, 600}, &clicks);
  TapAt(FromCenter(0, 0));
  TapAt(FromCenter(90, 90));   // inside the mask's rectangle, outside its ellipse
  TapAt(FromCenter(250, 0));   // on the button, outside the mask
  EXPECT_EQ(clicks, 1);
}

// A draggable tile: follows the pointer and remembers what happened to it.
struct Tile : Component, IDragHandler {
  int begun = 0, moves = 0, ended = 0;
  void OnBeginDrag(PointerEventData&) override { ++begun; }
  void OnDrag(PointerEventData& data) override {
    ++moves;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    rect->anchoredPosition = rect->anchoredPosition + data.delta * (1 / Canvas::scaleFactor());
  }
  void OnEndDrag(PointerEventData&) override { ++ended; }
};

// A drop target that records what it received.
struct Slot : Component, IDropHandler {
  std::vector<GameObject*> received;
  int drops = 0;
  void OnDrop(PointerEventData& data) override {
    ++drops;
    received.push_back(data.pointerDrag.get());
  }
};

TEST_F(UiEventsTest, DraggingATileOntoTheSlotDropsItThereInsteadOfClicking) {
  GameObject* canvas = MakeCanvas();
  auto* slot = MakeBox("Slot", canvas, {300, 0}, {200, 200})->AddComponent<Slot>();
  int clicks = 0;
  Button* button = MakeButton("TileButton", canvas, {-300, 0}, {100, 100}, &clicks);
  auto* tile = button->gameObject()->AddComponent<Tile>();

  Queue(Kind::Press, FromCenter(-300, 0));
  Queue(Kind::Move, FromCenter(-295, 0));  // not yet a drag
  Frame();
  EXPECT_EQ(tile->begun, 0);
  Queue(Kind::Move, FromCenter(0, 0));
  Queue(Kind::Move, FromCenter(300, 0));  // the tile now covers the slot's centre
  Queue(Kind::Release, FromCenter(300, 0));
  Frame();
  EXPECT_EQ(tile->begun, 1);
  EXPECT_EQ(tile->moves, 2);
  EXPECT_EQ(tile->ended, 1);
  EXPECT_EQ(slot->received, std::vector<GameObject*>{tile->gameObject()});
  EXPECT_EQ(clicks, 0);

  // A press that hardly moves is a click, and drops nothing.
  Queue(Kind::Press, FromCenter(300, 0));
  Queue(Kind::Move, FromCenter(305, 0));
  Queue(Kind::Release, FromCenter(305, 0));
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(slot->drops, 1);
}

TEST_F(UiEventsTest, ADropReachesTheHandlerUnderThePointerWithOrWithoutAnObject) {
  GameObject* canvas = MakeCanvas();
  auto* slot = MakeBox("Slot", canvas, {0, 0}, {200, 200})->AddComponent<Slot>();
  MakeBox("Label", slot->gameObject(), {0, 0}, {50, 50});  // drops on it go up to the slot
  GameObject* dress = MakeBox("Dress", canvas, {0, 0}, {100, 100});  // lies over the slot
  EventSystem& events = EventSystem::Instance();

  events.QueueDrop(FromCenter(0, 0), dress);     // the dragged object never catches its own drop
  events.QueueDrop(FromCenter(80, 0), nullptr);  // on the slot, beside the dress
  events.QueueDrop(FromCenter(0, 0), nullptr);   // on the dress, which takes hits and drops nothing
  events.QueueDrop(FromCenter(400, 0), dress);   // beside the slot
  Frame();
  EXPECT_EQ(slot->received, (std::vector<GameObject*>{dress, nullptr}));
}

TEST_F(UiEventsTest, FingersAndTheLeftMouseButtonBecomePointerInput) {
  Screen::width = 540;
  Screen::height = 960;
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;  // from the top
  auto input = PointerInput::FromSdl(finger);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->kind, Kind::Press);
  EXPECT_EQ(input->pointerId, 3);
  EXPECT_EQ(input->position, (Vector2{135, 240}));

  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONUP;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 100;
  mouse.button.y = 60;
  input = PointerInput::FromSdl(mouse);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->kind, Kind::Release);
  EXPECT_EQ(input->pointerId, PointerEventData::kMouse);
  EXPECT_EQ(input->position, (Vector2{100, 900}));

  mouse.button.which = SDL_TOUCH_MOUSEID;  // made up from a touch: the finger already counts
  EXPECT_FALSE(PointerInput::FromSdl(mouse));
  mouse.button.which = 0;
  mouse.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(PointerInput::FromSdl(mouse));
  SDL_Event hover{};
  hover.type = SDL_MOUSEMOTION;  // no button held
  EXPECT_FALSE(PointerInput::FromSdl(hover));
}

TEST_F(UiEventsTest, ClicksInTheWindowReachButtons) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  std::unique_ptr<Window> window = Window::Open("test", error);
  ASSERT_TRUE(window) << error;
  Screen::width = Window::kWidth;  // drawn at the window's size: half the reference
  Screen::height = Window::kHeight;
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("ButtonPlay", canvas, {0, -600}, {300, 120}, &clicks);  // centred 300 points below the middle

  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window->sdlWindow());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 270 + 60;
    event.button.y = 480 + 300;
    SDL_PushEvent(&event);
  }
  window->Frame();
  EXPECT_EQ(clicks, 0) << "a window's first frame is shown before its events are read";
  window->Frame();
  EXPECT_EQ(clicks, 1) << "and they wait for the next one";
}

}  // namespace
