/*
 * Lets scripts tap buttons, drop objects and read labels through the UI's own event system. A tap
 * or drop first works out a point and checks what would receive it there, and only then queues the
 * input and waits a frame for it. Names are looked up when a line runs, so a script can mention
 * objects that do not exist yet when it is parsed. The same file tells the snapshot which objects
 * to list.
 */
#include "main/UiScriptWords.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "main/StateSnapshot.h"

namespace game {

namespace {

using engine::EventSystem;
using engine::GameObject;

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

// Where a tap on the object's button would land, or why it would not reach the button.
struct Aim {
  // Not explicit, so that the functions below can return just a reason in braces. The point then
  // stays at its default and must not be used: callers test `why` first.
  Aim(std::string why_, engine::Vector2 point_ = {}) : why(std::move(why_)), point(point_) {}
  std::string why;  // empty when it would reach it
  engine::Vector2 point;
};

// Shared by `tap` and `tappable`, so the condition fails for the same reason the command would.
// The checks run from the object itself outwards to what lies over it, and the first that fails
// gives the message.
Aim AimAtButton(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  if (!object) return {"no active object " + Quoted(name)};
  const auto* button = object->GetComponent<engine::Selectable>();
  if (!button) return {Quoted(name) + " has no button"};
  if (!button->interactable) return {Quoted(name) + " is not interactable"};
  const EventSystem::TapPreview preview = EventSystem::PreviewTapOn(*object);
  if (!preview.onCanvas) return {Quoted(name) + " is not on a canvas"};
  // Finding the button is not enough: the object that would receive the tap must be this very one.
  // With a popup lying over ButtonMap, the popup's object is the hit and the line fails, naming
  // it.
  if (preview.receiver == object) return {"", preview.point};
  if (!preview.hit) return {"nothing at the centre of " + Quoted(name) + " takes a tap"};
  return {Quoted(preview.hit->name()) + " covers " + Quoted(name)};
}

// Where letting `dragged` go would reach the active drop target, or why it would not.
Aim AimAtDropTarget(const GameObject& dragged) {
  // Only the one handler this returns is tried, so with several active drop targets the script
  // cannot choose among them.
  auto* handler = engine::FindObjectOfType<engine::IDropHandler>();
  // The interface is not itself a component, so the cast crosses over to the Component side of the
  // same object to reach its game object.
  GameObject* target = handler ? dynamic_cast<engine::Component*>(handler)->gameObject() : nullptr;
  if (!target) return {"no drop target is active"};
  // Layouts are brought up to date before the centre is read, as both the check and the drop use
  // that point.
  engine::Canvas::UpdateLayouts();
  const auto* rect = dynamic_cast<const engine::RectTransform*>(target->transform());
  const auto center = rect ? rect->ScreenCenter() : std::nullopt;
  if (!center) return {"the drop target " + Quoted(target->name()) + " is not on a canvas"};
  GameObject* hit = EventSystem::RaycastTopmost(*center, &dragged);
  engine::Component* reached = EventSystem::FindHandler<engine::IDropHandler>(hit);
  // The topmost object need not be the target itself; what counts is that the handler found from
  // it belongs to the target.
  if (reached && reached->gameObject() == target) return {"", *center};
  if (!hit) return {"nothing at the centre of the drop target " + Quoted(target->name()) + " takes a drop"};
  return {Quoted(hit->name()) + " covers the drop target " + Quoted(target->name())};
}

Parsed<Step> ParseTap(const ScriptArgs& args, const ScriptVocabulary&) {
  if (args.size() != 1) return Parsed<Step>::Error("expected tap NAME");
  return Parsed<Step>::Ok([name = args.text(0)](ScriptSession&) {
    // Aimed anew at each run, because the button may have moved, been covered or been disabled
    // since the script was parsed.
    const Aim aim = AimAtButton(name);
    if (!aim.why.empty()) return StepResult::Fail(aim.why);
    EventSystem::Instance().QueueTap(aim.point);
    // The tap is queued, not delivered, so the next line has to wait a frame to see what it did.
    return StepResult::NextAfterFrame();
  });
}

Parsed<Step> ParseDrop(const ScriptArgs& args, const ScriptVocabulary&) {
  if (args.size() != 1) return Parsed<Step>::Error("expected drop NAME");
  return Parsed<Step>::Ok([name = args.text(0)](ScriptSession&) {
    GameObject* dragged = GameObject::Find(name);
    if (!dragged) return StepResult::Fail("no active object " + Quoted(name));
    // The object being dropped takes part in the aim, so it is looked up first and a missing one
    // fails before any target is sought.
    const Aim aim = AimAtDropTarget(*dragged);
    if (!aim.why.empty()) return StepResult::Fail(aim.why);
    EventSystem::Instance().QueueDrop(aim.point, dragged);
    return StepResult::NextAfterFrame();
  });
}

Parsed<Condition> ParseTappable(const ScriptArgs& args) {
  if (args.size() != 1) return Parsed<Condition>::Error("expected tappable NAME");
  // Queues nothing and plays no frame, so asking does not press the button.
  return Parsed<Condition>::Ok([name = args.text(0)](ScriptSession&) {
    const Aim aim = AimAtButton(name);
    return aim.why.empty() ? Check::Holds() : Check::Fails(aim.why);
  });
}

Parsed<Condition> ParseText(const ScriptArgs& args) {
  if (args.size() < 2) return Parsed<Condition>::Error("expected text NAME VALUE");
  // Everything after NAME forms the value, so a label of several words can be given.
  return Parsed<Condition>::Ok([name = args.text(0), value = args.From(1).Text()](ScriptSession&) {
    GameObject* object = GameObject::Find(name);
    if (!object) return Check::Fails("no active object " + Quoted(name));
    // The label may sit on a child of the named object, as a button's caption often does.
    const auto* label = object->GetComponentInChildren<engine::Text>();
    if (!label) return Check::Fails(Quoted(name) + " has no text label");
    // The whole text must match, including case; a label that merely contains the value fails, and
    // the message shows what it reads.
    if (label->text == value) return Check::Holds();
    return Check::Fails(Quoted(name) + " reads \"" + label->text + "\"");
  });
}

}  // namespace

void UiScriptWords::Register(ScriptVocabulary& vocabulary) {
  vocabulary.AddCommand("tap", ParseTap);
  vocabulary.AddCommand("drop", ParseDrop);
  vocabulary.AddCondition("tappable", ParseTappable);
  vocabulary.AddCondition("text", ParseText);
}

void UiScriptWords::ListIn(StateSnapshot& snapshot) {
  snapshot.AddListedKind([](const GameObject& object) {
    // Looks at the object's own components only, so a button and a caption on its child are listed
    // as two names.
    return object.GetComponent<engine::Button>() != nullptr || object.GetComponent<engine::Text>() != nullptr;
  });
}

}  // namespace game
