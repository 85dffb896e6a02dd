/*
 * Runs a leaderboard against an in-process HTTP service whose replies come from a table of canned
 * bodies, so a test decides what a list request returns. A request's op, with "+me" added when the
 * query carries chrid, is the key into that table, and askedOps() reports requests in the same
 * form. SetUp points the deployment at the loopback address before it creates the board, and
 * settle() pumps the HTTP client until the service has seen enough requests.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "Platform/support/LoopbackServer.h"

namespace leaderboardtest {

// The decoded query of a request target.
inline std::map<std::string, std::string> queryOf(const std::string& target) {
  std::map<std::string, std::string> query;
  std::size_t start = target.find('?');
  while (start != std::string::npos) {
    std::size_t end = target.find('&', start + 1);
    std::string pair = target.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    std::size_t equals = pair.find('=');
    // For a part without '=', find() gives npos and substr(0, npos) is the whole part, so "a=1&b"
    // yields a → "1" and b → "". A repeated name keeps its last value.
    query[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
    start = end;
  }
  return query;
}

// A leaderboard of its own against a loopback service that answers each
// request with the body its handler gives; me logged in with id 77.
class LeaderboardTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    platform::Deployment::shared().set("webBase", server.url("/"));
    platform::Deployment::shared().set("signingSecret", "test-secret-0001");
    UIConfig::discardLoadedLists();
    CLIENTUSER me = apptest::userRecord(77, "青竹", 0);
    myself = manager->newPlayer(&me);
    manager->m_nChrDBID = kMyId;
    board = platform::Ref<WLeaderboard>(WLeaderboard::create());
  }
  void TearDown() override {
    platform::HttpClient::shared().cancelAll();
    CommonLayout::singleton()->hideWaiting();
    PlayerTest::TearDown();
  }
  // Lets the requests in flight reach the service and their answers come back.
  std::vector<platform::testing::LoopbackServer::Request> settle(std::size_t wanted) {
    // Reaching the wanted count is not enough: the loop goes on while answers are pending. The cap
    // of 200 rounds turns a request that never comes into a failed expectation instead of a hang.
    for (int round = 0; round < 200 && (server.requests().size() < wanted || pending()); ++round) {
      platform::HttpClient::shared().waitForActivity(20);
      platform::HttpClient::shared().poll();
    }
    return server.requests();
  }
  static bool pending() { return platform::HttpClient::shared().pendingCount() > 0; }
  // The ops asked for, each with "+me" when it asked for my own entry.
  std::vector<std::string> askedOps() {
    std::vector<std::string> ops;
    for (const auto& request : server.requests()) {
      auto query = queryOf(request.target);
      ops.push_back(query["op"] + (query.count("chrid") != 0 ? "+me" : ""));
    }
    return ops;
  }

  static constexpr int kMyId = 5150;
  std::map<std::string, std::string> answers = {
      {"tdgold", "1,0,东风,9000000,2,1|2,0,雀神,800000,-1,0|3,0,清一色,60000,0,1|4,0,门清,5000,1,0"},
      {"tdgold+me", "0,5150,青竹,20000,0,0"},
      {"wkgold", "1,0,东风,9000000,0,1|7,0,七对,50000,0,0|51,0,五一,100,0,1"},
      {"wkgold+me", "9,5150,青竹,20000,0,0,1"},
      {"wingold", "1,0,东风,90000,0,1"},
      {"wingold+me", "3,5150,青竹,2000,0,0,0"},
  };
  // Declared after answers because the handler reads that table: members are destroyed in reverse
  // order, so the server goes first. A key without an entry gets "-1|no".
  platform::testing::LoopbackServer server{[this](const platform::testing::LoopbackServer::Request& request) {
    auto query = queryOf(request.target);
    std::string key = query["op"] + (query.count("chrid") != 0 ? "+me" : "");
    auto found = answers.find(key);
    platform::testing::LoopbackServer::Reply reply;
    reply.body = found != answers.end() ? found->second : "-1|no";
    return reply;
  }};
  Player* myself = nullptr;
  platform::Ref<WLeaderboard> board;
};

}  // namespace leaderboardtest
