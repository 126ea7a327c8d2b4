/*
 * Adds the `screenshot` script word: its one argument is checked when the script is parsed, and
 * the step, at its turn, renders a fresh frame and saves it. A missing renderer or a failed save
 * fails the step with a reason.
 */
#include "main/ScreenshotCommand.h"

#include <SDL.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

StepResult WriteScreenshot(const std::string& file) {
  engine::Renderer* renderer = engine::Graphics::renderer();
  if (!renderer) return StepResult::Fail("nothing is being drawn (no renderer)");
  // Drawn afresh rather than taken from the last frame: headless runs draw no frame unasked.
  engine::Graphics::RenderFrame();
  if (!renderer->SaveScreenshot(file)) return StepResult::Fail(std::string("cannot write ") + file + ": " + SDL_GetError());
  return StepResult::Next();
}

}  // namespace

void ScreenshotCommand::Register(ScriptVocabulary& vocabulary) {
  vocabulary.AddCommand("screenshot", [](const ScriptArgs& args, const ScriptVocabulary&) {
    if (args.size() != 1) return Parsed<Step>::Error("expected screenshot FILE");
    // The step keeps its own copy of the file name.
    return Parsed<Step>::Ok([file = args.text(0)](ScriptSession&) { return WriteScreenshot(file); });
  });
}

}  // namespace game
