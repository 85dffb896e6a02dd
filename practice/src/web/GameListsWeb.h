#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "CardPicture.h"
#include "Secrets.h"

namespace practice {

// One entry of the casino list.
struct CasinoEntry {
  int posid = 0;
  std::string name;
  int classid = 0;      // 0 match, 1 mini-game, 2 room, 3 web page
  std::string detail;   // match id, mini-game number, room id; a page is the service's own
  int status = 0;       // 1 hot, 2 recommended
  std::string picture;  // file name under the picture path
  CardLook look;
};

// One of the service's other games.
struct OtherGame {
  int id = 0;
  std::string name;
  std::string download;  // path under the web base; empty: not released yet
  std::string package;
  std::string picture;
  std::string size;
  std::string intro;
  int gold = 0;
};

// The lists the lobby fetches: the casino list (with its card pictures and
// its page), the other games and their details, and the signed download
// reward, which promises its gold once per account and game.
class GameListsWeb : public ServiceModule {
 public:
  static constexpr const char* kCasinoListPath = "/casino/list";
  static constexpr const char* kCasinoPicturePath = "/casino/pic/";
  static constexpr const char* kCasinoPagePath = "/casino/page";
  static constexpr const char* kGameListPath = "/moregames/list";
  static constexpr const char* kGameDetailsPath = "/moregames/details";
  static constexpr const char* kGiftPath = "/moregames/gift";

  void install(PracticeService& service) override;

  // The lists, for tests and the driver to change; read at each request.
  std::vector<CasinoEntry>& casino() { return casino_; }
  std::vector<OtherGame>& games() { return games_; }
  // How many times each list was asked for.
  int casinoRequests() const { return casinoRequests_; }
  int gameListRequests() const { return gameListRequests_; }

 private:
  WebReply casinoList();
  WebReply gameList();
  WebReply gameDetails() const;
  WebReply gift(const WebRequest& request);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
  std::vector<CasinoEntry> casino_;
  std::vector<OtherGame> games_;
  int casinoRequests_ = 0;
  int gameListRequests_ = 0;
};

}  // namespace practice
