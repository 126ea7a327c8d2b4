/*
 * Sends one POST at a time through a curl multi handle that lives as long as the client, with a
 * new easy handle and header list for each request. Post sets the request up, and repeated Poll
 * calls carry it on until curl reports its end; Poll then frees the handles and returns the
 * answer. The easy pointer doubles as the busy flag, so another Post is refused until then.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

namespace engine {

namespace {

// The answer's body is not read: the status says all a sender needs.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

long Millis(double seconds) { return static_cast<long>(seconds * 1000); }

// libcurl's global set-up, once per process before the first handle.
void InitialiseCurl() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

}  // namespace

struct HttpClient::Transfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;

  // The easy handle leaves the multi before its clean-up, and the header list goes last because
  // curl uses the caller's list without copying it. Clearing `easy` makes the client free again
  // and a second call a no-op.
  void Finish() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    easy = nullptr;
    headers = nullptr;
  }
};

HttpClient::HttpClient() : transfer_(std::make_unique<Transfer>()) {
  InitialiseCurl();
  transfer_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // A request still in flight is detached and dropped before the multi handle it belongs to goes.
  transfer_->Finish();
  curl_multi_cleanup(transfer_->multi);
}

bool HttpClient::Post(const std::string& url, const std::string& contentType, const std::string& body) {
  if (busy() || !transfer_->multi) return false;
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  transfer_->easy = easy;
  transfer_->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  // Copies the body during this call, so the size must be set before it; the caller's string may
  // go once Post returns.
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
  // No signals: a name lookup's timeout must not interrupt the game.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(kConnectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(kTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "storypick");
  curl_multi_add_handle(transfer_->multi, easy);
  return true;
}

bool HttpClient::busy() const { return transfer_->easy != nullptr; }

std::optional<HttpAnswer> HttpClient::Poll() {
  if (!busy()) return std::nullopt;
  int running = 0;
  curl_multi_perform(transfer_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &left)) {
    if (message->msg != CURLMSG_DONE || message->easy_handle != transfer_->easy) continue;
    HttpAnswer answer;
    // CURLE_OK means the server answered, even with 404 or 500; judging the status is left to
    // HttpAnswer::ok.
    if (message->data.result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
      answer.status = static_cast<int>(status);
    } else {
      // curl's own words for the kind of failure; its error buffer could name the address.
      answer.failure = curl_easy_strerror(message->data.result);
    }
    // Removing the handle invalidates `message`, so everything needed from it is already in
    // `answer`.
    transfer_->Finish();
    return answer;
  }
  return std::nullopt;
}

bool HttpClient::Wait(double seconds) {
  // Returns early on network activity; the answer itself still has to be collected with Poll.
  if (busy()) curl_multi_poll(transfer_->multi, nullptr, 0, static_cast<int>(Millis(seconds)), nullptr);
  return true;
}

}  // namespace engine
