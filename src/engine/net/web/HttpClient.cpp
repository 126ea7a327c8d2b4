#include "engine/net/HttpClient.h"

#include <emscripten.h>

#include <vector>

namespace {

// Requests live in the page, by number: the game asks each frame whether its one has ended.
// A body small enough for keepalive goes on even when the page is closed under it. A request
// to another site needs that site's consent (CORS): the collector must answer the preflight.
EM_JS(int, StartFetch, (const char* url, const char* type, const char* body, int timeoutMillis), {
  var fetches = Module.storypickFetches = Module.storypickFetches || {next : 1, all : {}};
  var id = fetches.next++;
  var entry = fetches.all[id] = {status : -1, failure : ""};
  var text = UTF8ToString(body);
  var controller = new AbortController();
  var timer = setTimeout(function() { controller.abort(); }, timeoutMillis);
  fetch(UTF8ToString(url), {
    method : "POST",
    headers : {"Content-Type" : UTF8ToString(type)},
    body : text,
    keepalive : lengthBytesUTF8(text) <= 60000,
    credentials : "omit",
    cache : "no-store",
    signal : controller.signal
  })
      .then(function(response) { entry.status = response.status; })
      .catch(function(error) {
        entry.status = 0;
        entry.failure = controller.signal.aborted ? "timed out" : String((error && error.message) || "no answer");
      })
      .finally(function() { clearTimeout(timer); });
  return id;
});

EM_JS(int, FetchStatus, (int id), { return Module.storypickFetches.all[id].status; });

EM_JS(int, FetchFailureLength, (int id), { return lengthBytesUTF8(Module.storypickFetches.all[id].failure) + 1; });

EM_JS(void, TakeFetchFailure, (int id, char* buffer, int size), {
  stringToUTF8(Module.storypickFetches.all[id].failure, buffer, size);
  delete Module.storypickFetches.all[id];
});

constexpr int kPending = -1;

}  // namespace

namespace engine {

struct HttpClient::Transfer {
  int id = 0;  // the page's number of the request in flight, 0 for none
};

HttpClient::HttpClient() : transfer_(std::make_unique<Transfer>()) {}

HttpClient::~HttpClient() = default;

bool HttpClient::Post(const std::string& url, const std::string& contentType, const std::string& body) {
  if (busy()) return false;
  transfer_->id = StartFetch(url.c_str(), contentType.c_str(), body.c_str(), static_cast<int>(kTimeoutSeconds * 1000));
  return true;
}

bool HttpClient::busy() const { return transfer_->id != 0; }

std::optional<HttpAnswer> HttpClient::Poll() {
  if (!busy()) return std::nullopt;
  const int status = FetchStatus(transfer_->id);
  if (status == kPending) return std::nullopt;
  HttpAnswer answer;
  answer.status = status;
  std::vector<char> failure(static_cast<size_t>(FetchFailureLength(transfer_->id)));
  TakeFetchFailure(transfer_->id, failure.data(), static_cast<int>(failure.size()));
  answer.failure = failure.data();
  transfer_->id = 0;
  return answer;
}

bool HttpClient::Wait(double) { return false; }

}  // namespace engine
