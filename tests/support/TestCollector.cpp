/*
 * Runs a small HTTP server on the loopback interface that records what is posted to it. Start()
 * opens the socket and launches a thread; Serve() accepts one connection at a time, and Take()
 * reads, records and answers a single request before the connection is closed. The test's thread
 * reads the records through Requests() and Delivered(), with a mutex guarding the list and atomics
 * carrying the status and the stop flag.
 */
#include "support/TestCollector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr int kPollMillis = 20;

// Matches the name in any letter case and trims the value: for "content-type: text/plain\r" the
// colon sits at index 12, the length of the name, and "text/plain" is returned. An absent header
// gives an empty string.
std::string Header(const std::string& head, const std::string& name) {
  std::istringstream lines(head);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() <= name.size() || line[name.size()] != ':') continue;
    bool same = true;
    for (size_t i = 0; i < name.size(); ++i) same = same && std::tolower(line[i]) == std::tolower(name[i]);
    if (!same) continue;
    std::string value = line.substr(name.size() + 1);
    value.erase(0, value.find_first_not_of(' '));
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    return value;
  }
  return "";
}

// Reads the request head and as much body as it announces; empty when the peer went away.
std::string ReadRequest(int connection, std::string& head) {
  std::string data;
  char buffer[4096];
  size_t end = std::string::npos;
  size_t wanted = 0;
  for (;;) {
    // Searches all data so far, so a blank line split between two reads is still found.
    if (end == std::string::npos && (end = data.find("\r\n\r\n")) != std::string::npos) {
      head = data.substr(0, end);
      const std::string length = Header(head, "Content-Length");
      // Counted from the start of the data: a head of 100 bytes and a Content-Length of 20 give
      // 124, and the body starts at 104.
      wanted = end + 4 + (length.empty() ? 0 : std::stoul(length));
    }
    if (end != std::string::npos && data.size() >= wanted) return data.substr(end + 4, wanted - end - 4);
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return "";
    data.append(buffer, static_cast<size_t>(got));
  }
}

void Send(int connection, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    // May take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished peer into an
    // error instead of a SIGPIPE that would end the test process.
    const ssize_t wrote = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

}  // namespace

TestCollector::TestCollector() { Start(); }

TestCollector::~TestCollector() { Stop(); }

std::string TestCollector::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

void TestCollector::Start() {
  if (serving_) return;
  Listen();
  // Set before the thread starts, or Serve() could see false and return at once.
  serving_ = true;
  thread_ = std::thread([this] { Serve(); });
}

void TestCollector::Stop() {
  if (!serving_) return;
  serving_ = false;
  // Joined before the socket is closed, so the thread never polls a closed descriptor.
  thread_.join();
  ::close(listener_);
  listener_ = -1;
}

void TestCollector::Listen() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Zero on the first start, so the system picks a free port; it is kept below, and a restart
  // binds the same one.
  address.sin_port = htons(static_cast<uint16_t>(port_));
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
    throw std::runtime_error("the test collector cannot listen");
  socklen_t size = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
}

void TestCollector::Serve() {
  while (serving_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The timeout lets the loop notice Stop() even when nobody connects.
    if (::poll(&waiting, 1, kPollMillis) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Take(connection);
    ::close(connection);
  }
}

void TestCollector::Take(int connection) {
  std::string head;
  Request request;
  request.body = ReadRequest(connection, head);
  if (head.empty()) return;
  request.method = head.substr(0, head.find(' '));
  request.contentType = Header(head, "Content-Type");
  request.status = request.method == "OPTIONS" ? 204 : status_.load();
  {
    // Recorded before the answer goes out, so a sender that has its answer can already find the
    // request here.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  Send(connection, "HTTP/1.1 " + std::to_string(request.status) +
                       " Answer\r\nContent-Length: 0\r\nConnection: close\r\n"
                       "Access-Control-Allow-Origin: *\r\nAccess-Control-Allow-Methods: POST\r\n"
                       "Access-Control-Allow-Headers: Content-Type\r\n\r\n");
}

std::vector<TestCollector::Request> TestCollector::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::vector<nlohmann::json> TestCollector::Delivered() const {
  std::vector<nlohmann::json> events;
  for (const Request& request : Requests()) {
    // Uses the status given at the time, so a later Answer() changes nothing here. Each line of a
    // body is parsed as one JSON event.
    if (request.method != "POST" || request.status < 200 || request.status >= 300) continue;
    std::istringstream lines(request.body);
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
  }
  return events;
}

}  // namespace testing_support
