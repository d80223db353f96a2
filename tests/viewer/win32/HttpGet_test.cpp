// HTTP GET through WinINet against a loopback server of the test's own.
#include "viewer/win32/HttpGet.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/win32/LoopbackHttpServer.h"
#include "viewer/MakerAddresses.h"

namespace {

// Wait limit, in milliseconds, passed to every request.
constexpr std::uint32_t kTimeOutMs = 5000;

// Takes Size() bytes, so embedded zeros stay in the text.
std::string Bytes(const RefBuffer& buffer) { return std::string(buffer.Text(), buffer.Size()); }

class HttpGetTest : public ::testing::Test {
 protected:
  // Asks the test server directly: an empty proxy host and port 0.
  bool Get(RefBuffer& out, std::string* error) {
    return HttpGet(server.Url("/downloads/update.inf").c_str(), out, kTimeOutMs, "", 0, error);
  }

  LoopbackHttpServer server;
};

TEST_F(HttpGetTest, TakesExactlyTheAnnouncedBytes) {
  struct Case {
    std::string response;
    std::string body;
  };
  const Case cases[] = {
      {LoopbackHttpServer::Ok("[Soft1]\r\nBuild=114\r\n"), "[Soft1]\r\nBuild=114\r\n"},
      // More than announced: the rest is never read.
      {LoopbackHttpServer::Ok("abcdefgh", 4), "abcd"},
      // Less than announced: zeros fill the end.
      {LoopbackHttpServer::Ok("ab", 6), std::string("ab\0\0\0\0", 6)},
      {LoopbackHttpServer::Ok(std::string(kHttpGetLargestBody, 'x')), std::string(kHttpGetLargestBody, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 32));
    server.Respond(c.response);
    // An eight-byte buffer that a second RefBuffer shares.
    RefBuffer out(8);
    RefBuffer earlier = out;  // another holder of the old block keeps it
    std::string error = "untouched";
    ASSERT_TRUE(Get(out, &error));
    // A successful call leaves the error text as it was.
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(Bytes(out), c.body);
    // One byte past the body is a NUL.
    EXPECT_EQ(out.Data()[out.Size()], 0);  // a NUL behind the body
    // The shared block still holds eight zeros, so the body went into a block of out's own.
    EXPECT_EQ(Bytes(earlier), std::string(8, '\0'));
  }
  std::string request = server.Requests().front();
  EXPECT_EQ(request.rfind("GET /downloads/update.inf HTTP/1.1\r\n", 0), 0u) << request;
  // Appending "\r\n" lets the header match even when it is the last line.
  EXPECT_NE((request + "\r\n").find("\r\nUser-Agent: qorLib\r\n"), std::string::npos) << request;
}

TEST_F(HttpGetTest, RefusesWhatIsNotAWholeAnnouncedBody) {
  struct Case {
    std::string response;
    std::string error;  // the error text, or its start when it ends in ':'
  };
  // Refused: a non-200 status (its code follows the colon), a chunked reply without
  // Content-Length, a zero length, and lengths over kHttpGetLargestBody. The first of these is
  // 1048577, one more than the largest accepted; 5000000000 is reported in full.
  const Case cases[] = {
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nno!",
       "HttpQueryInfo(HTTP_QUERY_STATUS_CODE):404"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       "HttpQueryInfo(HTTP_QUERY_CONTENT_LENGTH):"},
      {LoopbackHttpServer::Ok("", 0), "HttpQueryInfo(HTTP_QUERY_CONTENT_LENGTH):0"},
      {LoopbackHttpServer::Ok("x", kHttpGetLargestBody + 1), "HttpQueryInfo(HTTP_QUERY_CONTENT_LENGTH):1048577"},
      {LoopbackHttpServer::Ok("x", 5000000000LL), "HttpQueryInfo(HTTP_QUERY_CONTENT_LENGTH):5000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.response);
    server.Respond(c.response);
    RefBuffer out;
    std::string error;
    EXPECT_FALSE(Get(out, &error));
    // A case ending in ':' checks only the start, because what follows is not fixed.
    if (c.error.back() == ':') {
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    } else {
      EXPECT_EQ(error, c.error);
    }
  }
}

TEST_F(HttpGetTest, EveryCallAsksTheServerAgain) {
  RefBuffer out;
  server.Respond(LoopbackHttpServer::Ok("first"));
  ASSERT_TRUE(Get(out, nullptr));
  server.Respond(LoopbackHttpServer::Ok("second"));
  ASSERT_TRUE(Get(out, nullptr));
  EXPECT_EQ(Bytes(out), "second");
  // Each call reached the server; no answer was reused.
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(HttpGetTest, AProxyGetsTheWholeAddress) {
  // The address names the placeholder host; only the proxy is ever contacted.
  server.Respond(LoopbackHttpServer::Ok("via proxy"));
  RefBuffer out;
  ASSERT_TRUE(HttpGet(kUpdateInfoUrl, out, kTimeOutMs, "127.0.0.1", server.Port(), nullptr));
  EXPECT_EQ(Bytes(out), "via proxy");
  ASSERT_EQ(server.Requests().size(), 1u);
  // An absolute address (the port may be spelled out).
  const std::string request = server.Requests()[0];
  const std::string line = request.substr(0, request.find("\r\n"));
  // Through a proxy, the request line carries the absolute address, starting with the host.
  EXPECT_EQ(line.rfind(std::string("GET http://") + kMakerHost, 0), 0u) << request;
  EXPECT_NE(line.find("/downloads/update.inf HTTP/1.1"), std::string::npos) << request;
}

TEST_F(HttpGetTest, NoServerIsAFailedRequest) {
  int port = 0;
  {
    LoopbackHttpServer gone;
    // Once the server is destroyed, its port has no listener.
    port = gone.Port();
  }
  RefBuffer out;
  std::string error;
  EXPECT_FALSE(HttpGet(("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), out, kTimeOutMs, "", 0, &error));
  // The failure is reported from opening the address.
  EXPECT_EQ(error.rfind("InternetOpenUrl:", 0), 0u) << error;
}

}  // namespace
