#include "PracticeService.h"
#include "casino/CasinoGames.h"
#include "goods/GoodsService.h"
#include "login/GameLogin.h"
#include "match/MatchService.h"
#include "rewards/RewardsService.h"
#include "rooms/RoomService.h"
#include "share/ShareService.h"
#include "shop/ShopWeb.h"
#include "tablenet/TableService.h"
#include "web/AccountWeb.h"
#include "web/GameListsWeb.h"
#include "web/LaunchWeb.h"
#include "web/LeaderboardWeb.h"
#include "web/PlatformLoginWeb.h"
#include "web/ProfileWeb.h"
#include "web/ShareAwardWeb.h"

namespace practice {

// Each feature of the service adds its module here.
std::vector<std::unique_ptr<ServiceModule>> PracticeService::makeModules() {
  std::vector<std::unique_ptr<ServiceModule>> modules;
  modules.push_back(std::make_unique<GameLogin>());
  modules.push_back(std::make_unique<TableService>());
  // After the login and the tables, which the rooms hand players to.
  modules.push_back(std::make_unique<RoomService>());
  // After the rooms, whose queue it passes on outside the match.
  modules.push_back(std::make_unique<MatchService>());
  modules.push_back(std::make_unique<LaunchWeb>());
  modules.push_back(std::make_unique<AccountWeb>());
  modules.push_back(std::make_unique<PlatformLoginWeb>());
  modules.push_back(std::make_unique<ShareAwardWeb>());
  modules.push_back(std::make_unique<ShareService>());
  modules.push_back(std::make_unique<ShopWeb>());
  modules.push_back(std::make_unique<GoodsService>());
  modules.push_back(std::make_unique<LeaderboardWeb>());
  modules.push_back(std::make_unique<GameListsWeb>());
  modules.push_back(std::make_unique<CasinoGames>());
  modules.push_back(std::make_unique<ProfileWeb>());
  // After the goods, whose bag it fills, and the rooms, whose quick start it
  // passes on.
  modules.push_back(std::make_unique<RewardsService>());
  return modules;
}

}  // namespace practice
