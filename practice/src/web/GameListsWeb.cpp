/*
 * Builds the XML lists, the card pictures and a small page, and answers signed reward requests.
 * install() has to run first: it sets the service pointer, secrets and accounts the handlers use,
 * fills both lists with defaults and registers the routes. The list handlers read casino_ and
 * games_ at request time, so edits through the accessors show in the next reply. gift() checks the
 * signature, then the fields, then the account and game, and finally lets the primary key of
 * download_gifts decide whether the reward is new.
 */
#include "GameListsWeb.h"

#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

// Pixels, not points: at two pixels a point the card covers 208 x 280 points.
constexpr int kCardWidth = 416;
constexpr int kCardHeight = 560;
constexpr std::int64_t kGiftKind = 1;
constexpr std::int64_t kPlatform = 2;
constexpr std::size_t kGiftFields = 7;

// Only the text is escaped; the name goes in as given, so it must already be a valid XML tag.
std::string element(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + xmlEscaped(text) + "</" + name + ">";
}

// Keeps empty parts, so n separators give n + 1 parts: "1||2" gives "1", "" and "2", and an empty
// text gives one empty part. gift() can therefore count its fields even when some are blank.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

void GameListsWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS download_gifts ("
      " account_id INTEGER NOT NULL, game_id INTEGER NOT NULL, PRIMARY KEY (account_id, game_id))");
  // Replaces whatever casino() held, so changes to the list have to come after install(). The same
  // goes for games_ below.
  casino_ = {
      {10, "欢乐21点", 1, "1", 1, "blackjack.png", {0xa565b8, 0x5b2f78, CardEmblem::kDiamond}},
      {20, "扑克老虎机", 1, "0", 2, "tiger.png", {0xe5604a, 0xa32a20, CardEmblem::kCoin}},
      {30, "娱乐房", 2, "0", 0, "room.png", {0x3fb583, 0x176a47, CardEmblem::kTiles}},
      {40, "周末争霸赛", 0, "100", 0, "match.png", {0x4f8fd6, 0x22497f, CardEmblem::kCup}},
      {50, "活动专区", 3, "", 0, "page.png", {0xffe9a6, 0xdfa238, CardEmblem::kStar}},
  };
  games_ = {
      {11, "欢乐斗地主", "download/ddz.apk", "com.mozhuwan.ddz", "ddz.png", "15M", "经典斗地主，天天有比赛", 2000},
      {4, "墨竹湾麻将", "download/mahjong.apk", "com.mozhuwan.mahjong", "mj.png", "20M", "", 0},
      {12, "象棋大师", "download/xq.apk", "com.mozhuwan.xiangqi", "xq.png", "", "楚河汉界，高手过招", 1000},
      {13, "捕鱼达人", "", "com.mozhuwan.buyu", "by.png", "30M", "即将上线，敬请期待", 300},
      {14, "围棋天地", "download/wq.apk", "com.mozhuwan.weiqi", "wq.png", "8M", "黑白之间，方寸天地", 500},
  };
  WebServer& web = service.web();
  // The handlers keep a pointer to this object, so it must live as long as the server may call
  // them.
  web.get(kCasinoListPath, [this](const WebRequest&) { return casinoList(); });
  for (const CasinoEntry& entry : casino_) {
    // The handler gets its own copy of the look. A later change through casino() alters the XML
    // but not the picture, and an entry added later has no picture route.
    CardLook look = entry.look;
    web.get(kCasinoPicturePath + entry.picture, [look](const WebRequest&) {
      return WebReply{200, cardPicture(kCardWidth, kCardHeight, look), "image/png"};
    });
  }
  web.get(kCasinoPagePath, [](const WebRequest&) {
    return WebReply{200, "<html><body><h1>活动专区</h1><p>练习服务的活动页面。</p></body></html>",
                    "text/html; charset=utf-8"};
  });
  web.get(kGameListPath, [this](const WebRequest&) { return gameList(); });
  web.get(kGameDetailsPath, [this](const WebRequest&) { return gameDetails(); });
  web.get(kGiftPath, [this](const WebRequest& request) { return gift(request); });
}

WebReply GameListsWeb::casinoList() {
  ++casinoRequests_;
  std::string base = service_->web().baseUrl();
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><casinolist>";
  for (const CasinoEntry& entry : casino_) {
    // A web page entry ignores its own detail and links to the service's page. The base is joined
    // directly to relative paths, so the leading "/" of the route is dropped.
    std::string detail = entry.classid == 3 ? base + std::string(kCasinoPagePath).substr(1) : entry.detail;
    body += "<pos>" + element("posid", std::to_string(entry.posid)) + element("sname", entry.name) +
            element("classid", std::to_string(entry.classid)) + element("detail", detail) +
            element("status", std::to_string(entry.status)) +
            element("pic", base + std::string(kCasinoPicturePath).substr(1) + entry.picture) + "</pos>";
  }
  return WebReply{200, body + "</casinolist>", "text/xml; charset=utf-8"};
}

WebReply GameListsWeb::gameList() {
  ++gameListRequests_;
  std::string base = service_->web().baseUrl();
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gamelist>";
  for (const OtherGame& game : games_) {
    // An unreleased game gets an empty downurl instead of the bare base address. Here pic is the
    // file name alone, unlike the full address in casinoList().
    body += "<game id=\"" + std::to_string(game.id) + "\">" + element("name", game.name) +
            element("downurl", game.download.empty() ? "" : base + game.download) + element("package", game.package) +
            element("pic", game.picture) + element("size", game.size) + "</game>";
  }
  return WebReply{200, body + "</gamelist>", "text/xml; charset=utf-8"};
}

WebReply GameListsWeb::gameDetails() const {
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gameconfig>";
  for (const OtherGame& game : games_) {
    body += "<game>" + element("gameid", std::to_string(game.id)) + element("gname", game.name) +
            element("icon", game.picture) + element("intro", game.intro) + element("downnum", "1000") +
            element("downman", "墨竹湾") + element("gold", std::to_string(game.gold)) + "</game>";
  }
  return WebReply{200, body + "</gameconfig>", "text/xml; charset=utf-8"};
}

// The fields: kind, character id, platform, game id, device, source, nonce;
// signed as they are, joined by "|", followed by "|" and the secret.
WebReply GameListsWeb::gift(const WebRequest& request) {
  std::string fields = request.param("fields");
  // Checked over the text as received, before it is split, so a refused request reaches neither
  // the lists nor the store.
  if (!signatureMatches(fields + "|", secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::vector<std::string> parts = split(fields, '|');
  // "1|25|2|11|d|s|n" passes with seven parts: account 25 asks for game 11. Device, source and
  // nonce are not read further, but they must be present and are covered by the signature.
  if (parts.size() != kGiftFields || parts[0] != std::to_string(kGiftKind) || parts[2] != std::to_string(kPlatform)) {
    return failureReply("请求参数错误。");
  }
  std::int64_t account = std::atoll(parts[1].c_str());
  int gameId = std::atoi(parts[3].c_str());
  const OtherGame* game = nullptr;
  // The search runs to the end, so if two games share an id the later one counts.
  for (const OtherGame& candidate : games_) {
    if (candidate.id == gameId) {
      game = &candidate;
    }
  }
  // A game without gold has no reward: with the defaults, game 4 is refused here while game 11
  // goes on with 2000.
  if (!accounts_->byId(account) || game == nullptr || game->gold <= 0) {
    return failureReply("该游戏暂无下载奖励。");
  }
  Statement remember =
      service_->store().prepare("INSERT OR IGNORE INTO download_gifts (account_id, game_id) VALUES (?, ?)");
  remember.bind(1, account).bind(2, gameId);
  // Prepared now but evaluated at step(), after the insert has run. SQLite's changes() gives 1 for
  // a new row and 0 for an ignored duplicate, so no other write may come between the two on this
  // connection.
  Statement changed = service_->store().prepare("SELECT changes()");
  if (!remember.run() || !changed.step() || changed.integer(0) != 1) {
    return successReply("您已经领取过【" + game->name + "】的下载奖励。");
  }
  // The reply promises the gold; this method records the claim and leaves the account's balance as
  // it is.
  return successReply("安装【" + game->name + "】并登录后，即可获得" + std::to_string(game->gold) + "手气下载奖励！");
}

}  // namespace practice
