/*
 * Serves HTTP on loopback. The constructor binds to port 0 so that the system picks a free port,
 * reads the chosen port back and starts Serve on its own thread. Serve polls the listener every 50
 * ms and answers one connection at a time: Answer reads up to the blank line that ends the head,
 * keeps the head, sends the current response and half-closes. The mutex guards the response and
 * the request list, which the test thread and the server thread share.
 */
#include <winsock2.h>

#include "tests/support/win32/LoopbackHttpServer.h"

namespace {

// How long a connection may take to send its request.
constexpr DWORD kReceiveTimeoutMs = 5000;

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int length = sizeof address;
  // If bind, listen or getsockname fails, port_ stays 0 and the thread still starts.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener_, 8) == 0 &&
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port_ = ntohs(address.sin_port);
  }
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  // The join comes before the listener is closed, so Serve never waits on a closed socket. The
  // join can take up to one poll, or up to the receive timeout while a client is being answered.
  thread_.join();
  closesocket(listener_);
  WSACleanup();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Respond(const std::string& response) {
  std::lock_guard<std::mutex> lock(mutex_);
  response_ = response;
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::string LoopbackHttpServer::Ok(const std::string& body) { return Ok(body, static_cast<long long>(body.size())); }

std::string LoopbackHttpServer::Ok(const std::string& body, long long announced) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(announced) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackHttpServer::Serve() {
  while (!stopping_) {
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(listener_, &ready);
    timeval wait = {0, 50 * 1000};
    // Winsock ignores select's first argument. A timeout or an error goes back round to check
    // stopping_.
    if (select(0, &ready, nullptr, nullptr, &wait) <= 0) continue;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    Answer(client);
    closesocket(client);
  }
}

void LoopbackHttpServer::Answer(Socket client) {
  DWORD timeout = kReceiveTimeoutMs;
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
  std::string head;
  char chunk[1024];
  // A head that arrives split over several packets is gathered here. A client that closes, fails
  // or stays silent past the timeout gets no response, and its request is not kept.
  while (head.find("\r\n\r\n") == std::string::npos) {
    int received = recv(client, chunk, sizeof chunk, 0);
    if (received <= 0) return;
    head.append(chunk, static_cast<std::size_t>(received));
  }
  std::string response;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the head is kept, without the blank line; body bytes that were already read are
    // dropped.
    requests_.push_back(head.substr(0, head.find("\r\n\r\n")));
    // The response is copied under the lock, so the sending below does not hold it.
    response = response_;
  }
  for (std::size_t sent = 0; sent < response.size();) {
    int count = send(client, response.data() + sent, static_cast<int>(response.size() - sent), 0);
    if (count <= 0) break;
    sent += static_cast<std::size_t>(count);
  }
  // Shutting down sending gives the client end-of-stream; Serve closes the socket afterwards.
  shutdown(client, SD_SEND);
}
