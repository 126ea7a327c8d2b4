#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// How a request ended: the HTTP status the server answered, or 0 with the reason it got no
// answer (no connection, a timeout). The reason never holds the address or the body.
struct HttpAnswer {
  int status = 0;
  std::string failure;

  bool ok() const { return status >= 200 && status < 300; }
};

// One HTTP POST at a time, advanced a little each frame and never waited for: the frame loop
// must not stop for the network. Natively it is libcurl's multi interface, in the browser the
// page's fetch. A request that has no answer within kTimeoutSeconds fails as timed out.
class HttpClient {
 public:
  static constexpr double kConnectSeconds = 5;
  static constexpr double kTimeoutSeconds = 10;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts sending; false when a request is already in flight.
  bool Post(const std::string& url, const std::string& contentType, const std::string& body);
  bool busy() const;
  // Moves the request on without waiting; its answer once, in the call that sees it end.
  std::optional<HttpAnswer> Poll();
  // Waits up to `seconds` for the request in flight to move on (at the end of a run, when no
  // frame is waiting); false where the platform cannot wait: the browser carries a request on
  // by itself, even past the page's end.
  bool Wait(double seconds);

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
