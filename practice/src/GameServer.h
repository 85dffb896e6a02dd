#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Wire.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace practice {

class GameServer;

using SessionId = std::uint64_t;

// One client connected to a game server.
class GameSession {
 public:
  virtual ~GameSession() = default;
  virtual SessionId id() const = 0;
  // The address and port the client dialled (this side of the connection).
  virtual std::string dialledAddress() const = 0;
  virtual std::uint16_t dialledPort() const = 0;
  virtual void send(std::uint16_t messageId, const WireWriter& body) = 0;
  virtual void close() = 0;
  virtual bool open() const = 0;

  // Whatever the service keeps about this client (account, seat...).
  std::any state;
};

// A TCP game server on loopback: cuts frames, hands each to the handler of
// its id, and frames what the service sends. Runs on the service's
// io_context, so every handler runs on the service's thread.
class GameServer {
 public:
  using Handler = std::function<void(GameSession&, const ReceivedFrame&)>;
  using SessionHandler = std::function<void(GameSession&)>;

  // Port 0 takes a free port; port() tells which.
  GameServer(asio::io_context& io, std::string name, std::uint16_t port);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  bool listening() const;
  std::uint16_t port() const;
  const std::string& name() const { return name_; }

  void on(std::uint16_t messageId, Handler handler);
  // The handler of an id, empty when none; a module that takes an id over
  // from another can pass on what it does not handle.
  Handler handlerOf(std::uint16_t messageId) const;
  void onConnect(SessionHandler handler) { connected_ = std::move(handler); }
  // Every module that keeps something per session hears of its end.
  void onDisconnect(SessionHandler handler) { disconnected_.push_back(std::move(handler)); }
  // Hears every message the server sends, before it is framed (a tool that
  // records what a client was sent).
  using SendObserver = std::function<void(SessionId, std::uint16_t messageId, const WireWriter& body)>;
  void observeSends(SendObserver observer) { sendObserver_ = std::move(observer); }

  GameSession* session(SessionId id);
  void forEachSession(const std::function<void(GameSession&)>& visit);
  void stop();

 private:
  class Connection;
  class Acceptor;
  friend class Connection;

  void accepted(asio::ip::tcp::socket socket);
  void dispatch(GameSession& session, const ReceivedFrame& frame);
  void closed(SessionId id);

  std::string name_;
  std::unique_ptr<Acceptor> acceptor_;
  std::map<std::uint16_t, Handler> handlers_;
  std::map<SessionId, std::shared_ptr<Connection>> sessions_;
  SessionHandler connected_;
  std::vector<SessionHandler> disconnected_;
  SendObserver sendObserver_;
  SessionId nextId_ = 1;
};

}  // namespace practice
