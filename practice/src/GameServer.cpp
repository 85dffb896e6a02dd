#include "GameServer.h"

#include <asio.hpp>
#include <cstdio>
#include <deque>

namespace practice {

using asio::ip::tcp;

// Pending reads and writes hold a shared pointer to the connection, so it stays alive after
// leaving sessions_ until their callbacks are done.
class GameServer::Connection : public GameSession, public std::enable_shared_from_this<Connection> {
 public:
  Connection(GameServer& server, tcp::socket socket, SessionId id)
      : server_(server), socket_(std::move(socket)), id_(id) {}

  SessionId id() const override { return id_; }
  std::string dialledAddress() const override {
    // With an error code, asking a closed socket gives an empty address (or port 0 below) instead
    // of an exception.
    asio::error_code error;
    auto local = socket_.local_endpoint(error);
    return error ? std::string() : local.address().to_string();
  }
  std::uint16_t dialledPort() const override {
    asio::error_code error;
    auto local = socket_.local_endpoint(error);
    return error ? 0 : local.port();
  }
  bool open() const override { return open_; }

  void send(std::uint16_t messageId, const WireWriter& body) override {
    if (!open_) {
      return;
    }
    if (server_.sendObserver_) {
      server_.sendObserver_(id_, messageId, body);
    }
    // Taken before the push: a queue that already holds a frame has a write under way, whose
    // callback will send this one too. Starting a second write would mix the bytes of two frames.
    bool idle = outgoing_.empty();
    // The key moves on by one per frame, 0x5A for the first and 0x5B for the second, and wraps
    // from 255 to 0.
    outgoing_.push_back(frame(messageId, body.data(), key_++));
    if (idle) {
      writeNext();
    }
  }

  void close() override {
    if (!open_) {
      return;
    }
    // Cleared before anything else, so a disconnect handler that calls close() or send() on this
    // session returns at once.
    open_ = false;
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    server_.closed(id_);
  }

  void start() { readMore(); }

 private:
  void readMore() {
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(readBuffer_),
                            [self](const asio::error_code& error, std::size_t count) { self->received(error, count); });
  }

  void received(const asio::error_code& error, std::size_t count) {
    if (error || !open_) {
      close();
      return;
    }
    cutter_.append(readBuffer_.data(), count);
    ReceivedFrame frame;
    // One read may hold several frames or part of one. A handler may close the session, so open_
    // is checked again before the next frame is taken.
    while (open_ && cutter_.next(frame)) {
      server_.dispatch(*this, frame);
    }
    if (cutter_.broken()) {
      std::fprintf(stderr, "%s: session %llu sent a broken frame; closing\n", server_.name().c_str(),
                   static_cast<unsigned long long>(id_));
      close();
      return;
    }
    if (open_) {
      readMore();
    }
  }

  // The buffer only points at the front frame, so that frame stays in the queue until its write
  // completes. Pushing more frames onto a deque does not move it.
  void writeNext() {
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(outgoing_.front()), [self](const asio::error_code& error, std::size_t) {
      if (error) {
        self->close();
        return;
      }
      self->outgoing_.pop_front();
      if (!self->outgoing_.empty()) {
        self->writeNext();
      }
    });
  }

  GameServer& server_;
  tcp::socket socket_;
  SessionId id_;
  bool open_ = true;
  std::uint8_t key_ = 0x5A;
  std::array<std::uint8_t, 16384> readBuffer_{};
  FrameCutter cutter_;
  std::deque<std::vector<std::uint8_t>> outgoing_;
};

class GameServer::Acceptor {
 public:
  Acceptor(GameServer& server, asio::io_context& io, std::uint16_t port) : server_(server), acceptor_(io) {
    asio::error_code error;
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(endpoint.protocol(), error);
    if (!error) {
      acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
      acceptor_.bind(endpoint, error);
    }
    if (!error) {
      acceptor_.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
      std::fprintf(stderr, "%s: cannot listen on 127.0.0.1:%u: %s\n", server.name().c_str(), port,
                   error.message().c_str());
      // Closing makes is_open() false, which is how listening() reports the failure to the owner.
      acceptor_.close(error);
      return;
    }
    acceptMore();
  }

  bool listening() const { return acceptor_.is_open(); }
  // Asks the socket rather than the constructor's argument, so a server opened on port 0 reports
  // the port the system chose.
  std::uint16_t port() const {
    asio::error_code error;
    auto local = acceptor_.local_endpoint(error);
    return error ? 0 : local.port();
  }
  void stop() {
    asio::error_code ignored;
    acceptor_.close(ignored);
  }

 private:
  void acceptMore() {
    acceptor_.async_accept([this](const asio::error_code& error, tcp::socket socket) {
      if (error) {
        return;  // stopped
      }
      asio::error_code ignored;
      // Sends small frames at once instead of holding them back to be merged with later ones.
      socket.set_option(tcp::no_delay(true), ignored);
      server_.accepted(std::move(socket));
      acceptMore();
    });
  }

  GameServer& server_;
  tcp::acceptor acceptor_;
};

// name_ is set before the acceptor is built, because the acceptor prints it when listening fails.
GameServer::GameServer(asio::io_context& io, std::string name, std::uint16_t port)
    : name_(std::move(name)), acceptor_(std::make_unique<Acceptor>(*this, io, port)) {}

GameServer::~GameServer() { stop(); }

bool GameServer::listening() const { return acceptor_->listening(); }

std::uint16_t GameServer::port() const { return acceptor_->port(); }

// A second registration for the same id replaces the first; use handlerOf() beforehand to keep the
// earlier one.
void GameServer::on(std::uint16_t messageId, Handler handler) { handlers_[messageId] = std::move(handler); }

GameServer::Handler GameServer::handlerOf(std::uint16_t messageId) const {
  auto found = handlers_.find(messageId);
  return found == handlers_.end() ? Handler{} : found->second;
}

GameSession* GameServer::session(SessionId id) {
  auto found = sessions_.find(id);
  return found == sessions_.end() ? nullptr : found->second.get();
}

void GameServer::forEachSession(const std::function<void(GameSession&)>& visit) {
  // A visit may close sessions, which erases them from sessions_. The copy keeps the iteration
  // valid, and open() skips those closed on the way.
  auto copy = sessions_;
  for (auto& [id, connection] : copy) {
    if (connection->open()) {
      visit(*connection);
    }
  }
}

void GameServer::stop() {
  acceptor_->stop();
  // close() erases from sessions_ through closed(), so the loop walks a copy. A repeated stop()
  // finds no sessions left.
  auto copy = sessions_;
  for (auto& [id, connection] : copy) {
    connection->close();
  }
}

void GameServer::accepted(asio::ip::tcp::socket socket) {
  SessionId id = nextId_++;
  auto connection = std::make_shared<Connection>(*this, std::move(socket), id);
  // Stored before the connect handler runs, so session(id) already finds the client. Reading
  // starts after that handler, so whatever it sets up is in place before the first frame is
  // dispatched.
  sessions_[id] = connection;
  if (connected_) {
    connected_(*connection);
  }
  connection->start();
}

void GameServer::dispatch(GameSession& session, const ReceivedFrame& frame) {
  auto found = handlers_.find(frame.id);
  if (found == handlers_.end()) {
    // An unknown id is logged and its frame dropped; the session stays open.
    std::fprintf(stderr, "%s: no handler for message %u\n", name_.c_str(), frame.id);
    return;
  }
  found->second(session, frame);
}

void GameServer::closed(SessionId id) {
  auto found = sessions_.find(id);
  if (found == sessions_.end()) {
    return;
  }
  std::shared_ptr<Connection> keep = found->second;
  // Erased before the handlers run: session(id) gives null by then, while keep holds the object
  // they are passed.
  sessions_.erase(found);
  for (const SessionHandler& handler : disconnected_) {
    handler(*keep);
  }
}

}  // namespace practice
