#pragma once
// A small HTTP server of the tests' own on 127.0.0.1 and a free port, on a
// thread of its own: every connection gets the response set last (raw bytes,
// sent as they are) and is closed; the head of every request is kept.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  ~LoopbackHttpServer();

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string Url(const std::string& path) const;
  void Respond(const std::string& response);
  // The request heads received so far (request line and headers).
  std::vector<std::string> Requests() const;

  // A 200 response announcing its body's length (or announced bytes).
  static std::string Ok(const std::string& body);
  static std::string Ok(const std::string& body, long long announced);

 private:
  void Serve();
  // A socket, kept as a number so that this header needs no Winsock header.
  using Socket = std::uintptr_t;
  void Answer(Socket client);

  Socket listener_ = ~Socket{0};
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::string response_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
