/*
 * Parses the size while the script is read, so a malformed one is refused before the line runs,
 * and applies it when its turn comes. The renderer is resized first and the engine's screen size
 * synced after it.
 */
#include "main/SizeCommand.h"

#include "engine/app/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "main/Options.h"

namespace game {

namespace {

StepResult Resize(const FrameSize& size) {
  engine::Renderer* renderer = engine::Graphics::renderer();
  if (!renderer || !renderer->isHeadless()) return StepResult::Fail("size works on a headless run only");
  renderer->SetSize(size.width, size.height);
  engine::Graphics::SyncScreenSize();
  // Comparing the screen with the request turns a size that did not take effect into a failed
  // line.
  if (engine::Screen::width != size.width || engine::Screen::height != size.height)
    return StepResult::Fail("the frame could not take that size");
  return StepResult::NextAfterFrame();
}

}  // namespace

void SizeCommand::Register(ScriptVocabulary& vocabulary) {
  vocabulary.AddCommand("size", [](const ScriptArgs& args, const ScriptVocabulary&) {
    const auto size = args.size() == 1 ? FrameSize::Read(args.text(0)) : std::nullopt;
    if (!size) return Parsed<Step>::Error("expected size " + FrameSize::Form());
    return Parsed<Step>::Ok([size = *size](ScriptSession&) { return Resize(size); });
  });
}

}  // namespace game
