#include "main/web/PageRun.h"

#include <emscripten.h>

#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "main/ObjectRects.h"
#include "main/PageQuery.h"

// The page asks a live run for its state through this; the run is the page's handle on it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* storypick_state(game::PageRun* run) { return run->StateText(); }

namespace game {

namespace {

EM_JS(int, QueryLength, (), { return lengthBytesUTF8(location.search) + 1; });
EM_JS(void, CopyQuery, (char* buffer, int size), { stringToUTF8(location.search, buffer, size); });

std::string PageAddressQuery() {
  std::vector<char> buffer(static_cast<size_t>(QueryLength()));
  CopyQuery(buffer.data(), static_cast<int>(buffer.size()));
  return buffer.data();
}

// window.storypick, for whoever drives the page. The rectangles come in pixels of the canvas's
// drawing, which the page shows at its CSS size wherever the canvas sits. The last state is
// taken as the run ends, while the canvas still has its size.
EM_JS(void, OpenPageApi, (), {
  var run = Module.storypickRun = {handle : 0, lastState : null};
  run.take = function() {
    var state = JSON.parse(UTF8ToString(_storypick_state(run.handle)));
    var canvas = Module.canvas;
    var box = canvas.getBoundingClientRect();
    var across = box.width / canvas.width;
    var down = box.height / canvas.height;
    for (var name in state.rects) {
      var r = state.rects[name];
      state.rects[name] = [ box.left + r[0] * across, box.top + r[1] * down, r[2] * across, r[3] * down ];
    }
    return state;
  };
  var api = window.storypick = window.storypick || {};
  api.result = {done : false, ok : true, line : 0, message : ""};
  api.state = function() {
    if (run.handle) return run.take();
    return run.lastState ? JSON.parse(run.lastState) : null;
  };
});

EM_JS(void, ShowStarted, (void* run), { Module.storypickRun.handle = run; });

// The result, with the last state when the run had started.
EM_JS(void, ShowEnded, (const char* result), {
  var run = Module.storypickRun;
  if (run.handle) run.lastState = JSON.stringify(run.take());
  run.handle = 0;
  var text = UTF8ToString(result);
  window.storypick.result = JSON.parse(text);
  if (window.storypick.result.ok)
    console.log("storypick: result " + text);
  else
    console.error("storypick: result " + text);
});

// The saved data first: the game reads its preferences as it starts, and they must be the ones
// the browser kept. A page the browser keeps no storage for plays from an empty folder, and
// what it saves lasts until the page is closed. A script is a file of the site, fetched from
// it, and written where the program then reads it (the same path, from the root of the page's
// file system); one that cannot be fetched is not written, and the program says it cannot read it.
EM_JS(void, LoadThenStart, (void* run, void* start, const char* dataDir, const char* script), {
  var folder = UTF8ToString(dataDir);
  var path = script ? UTF8ToString(script) : "";
  var saved = new Promise(function(resolve) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
      if (error) console.error("storypick: the browser keeps no saved data for this page (" + error + "); progress lasts until the page is closed");
      resolve();
    });
  });
  var fetched = !path ? Promise.resolve() : fetch(path, {mode : "same-origin"})
    .then(function(response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      return response.text();
    })
    .then(function(text) {
      var slash = path.lastIndexOf("/");
      if (slash > 0) FS.mkdirTree(path.substring(0, slash));
      FS.writeFile(path, text);
    })
    .catch(function(error) { console.error("storypick: cannot fetch the script " + path + " from the site: " + error.message); });
  Promise.all([ saved, fetched ]).then(function() { dynCall("vi", start, [run]); });
});

std::string ResultJson(const RunResult& result) {
  return nlohmann::json{{"done", result.done}, {"ok", result.ok}, {"line", result.line}, {"message", result.message}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::unique_ptr<PageRun> PageRun::FromAddress() {
  OpenPageApi();
  std::string error;
  auto options = Options::Parse(PageQuery::Arguments(PageAddressQuery()), error);
  if (!options) {
    std::cerr << "storypick: " << error << std::endl;
    ShowEnded(ResultJson({true, false, 0, error}).c_str());
    return nullptr;
  }
  options->dataDir = kDataDir;
  return std::unique_ptr<PageRun>(new PageRun(*options));
}

PageRun::PageRun(Options options) : options_(std::move(options)), program_(std::make_unique<Program>(options_)) {}

PageRun::~PageRun() = default;

void PageRun::Load(void (*start)(PageRun* run)) {
  LoadThenStart(this, reinterpret_cast<void*>(start), kDataDir, options_.script ? options_.script->c_str() : nullptr);
}

bool PageRun::Start() {
  if (!program_->Start()) {
    ShowEnded(ResultJson(program_->result()).c_str());
    return false;
  }
  ShowStarted(this);
  return true;
}

bool PageRun::Frame() {
  if (program_->Frame()) return true;
  ShowEnded(ResultJson(program_->result()).c_str());
  return false;
}

const char* PageRun::StateText() {
  nlohmann::json state = program_->snapshot().Take();
  state["rects"] = ObjectRects::Of(state["active"]);
  state_ = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return state_.c_str();
}

}  // namespace game
