/*
 * Builds one level button in its locked state, with an empty number label for its user to fill.
 * Register makes the builder available under kName, the name MapScene hands to its manager.
 */
#include "game/scenes/LevelButtonTemplate.h"

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/UiParts.h"
#include "game/shell/Map.h"
#include "game/shell/TapSound.h"

namespace game {

void LevelButtonTemplate::Register() { engine::Templates::Register(kName, &LevelButtonTemplate::Build); }

engine::GameObject* LevelButtonTemplate::Build(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(kName, parent);
  UiParts::RectOf(root)->sizeDelta = {kCell, kCell};
  root->AddComponent<Map>()->unlock = false;
  auto* button = root->AddComponent<engine::Button>();
  root->AddComponent<TapSound>();

  engine::GameObject* badge = UiParts::Place("Icon", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  // The root gets no image here, so the badge has to take the taps for the button above it.
  engine::Image* icon = MenuParts::Picture(badge, "LevelLocked", true);
  // A locked badge already looks locked; the button's dimmed tint would only blur it.
  button->targetGraphic = icon;
  button->disabledColor = engine::Color::White();
  engine::GameObject* number = UiParts::Fill("TextLevel", badge);
  MenuParts::OutlinedLabel(number, "", 84)->outlineWidth = 4;
  // Fill stretches the label over the badge; this then lifts it by 6 without changing its size.
  UiParts::RectOf(number)->anchoredPosition = {0, 6};
  return root;
}

}  // namespace game
