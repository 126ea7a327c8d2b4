#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// An analytics collector on 127.0.0.1 for tests, on a thread of its own: it takes each HTTP
// request, answers it with the status it is set to (200 unless told otherwise), and keeps what
// came. Stop() closes its port, so a sender finds nobody there; Start() opens the same port
// again. It answers a browser's preflight (OPTIONS) with the CORS headers a page needs.
class TestCollector {
 public:
  struct Request {
    std::string method;
    std::string contentType;
    std::string body;
    int status;
  };

  TestCollector();
  ~TestCollector();
  TestCollector(const TestCollector&) = delete;
  TestCollector& operator=(const TestCollector&) = delete;

  std::string Url() const;
  void Answer(int status) { status_ = status; }
  void Stop();
  void Start();

  std::vector<Request> Requests() const;
  // The POSTs answered 2xx: the events the sender may take as delivered, in order.
  std::vector<nlohmann::json> Delivered() const;

 private:
  void Listen();
  void Serve();
  void Take(int connection);

  int port_ = 0;
  int listener_ = -1;
  std::atomic<int> status_{200};
  std::atomic<bool> serving_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

}  // namespace testing_support
