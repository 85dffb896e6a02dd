/*
 * Gives the casino windows free functions that keep no state of their own. Layout helpers read
 * from the shared dictionary and build controls that are added to a parent at once. The slot
 * helpers turn layout keys into reel geometry, cut the title sheet and send the requests. The gold
 * helpers work directly on the own player's record, and offerTopUp picks between the quick-pay box
 * and the plain message box.
 */
#include "Lobby/casino/CasinoParts.h"

#include <algorithm>
#include <climits>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Platform/core/Log.h"
#include "Platform/render/TextureCache.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace casino {

namespace {

constexpr int kTitleSide = 3;
// Types count from 1, so the title arrays have kWinTypes - 1 places and type t lies at index t -
// 1.
constexpr int kHighestWinType = SlotHand::kWinTypes - 1;
constexpr float kFenPerYuan = 100.0f;
constexpr const char* kOfferFormat = "现在充<C=$00FCFF>%d元</>马上获得<C=$00FCFF>%s</>，能不能押中马上就能见分晓啦！";

}  // namespace

platform::Dictionary* boxes() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
}

void readBoxSection(VControl* window, const char* section, const char* className) {
  // The window is read even when the section is missing; the check afterwards only adds the log
  // line.
  window->readFromPlist(boxes(), section);
  if (boxes() == nullptr || boxes()->dictionary(section) == nullptr) {
    platform::Log::write("%s: the layout has no \"%s\" section", className, section);
  }
}

VImage* addImage(VControl* parent, int depth) {
  VImage* image = VImage::create();
  parent->addChild(image, depth);
  return image;
}

VButton* addButton(VControl* parent, VButton* button) {
  parent->addChild(button);
  return button;
}

VLabelTTF* addLabel(VControl* parent) {
  VLabelTTF* label = VLabelTTF::create();
  parent->addChild(label);
  return label;
}

// A format that does not fit one int gives an empty key instead of a broken one.
std::string indexedKey(const char* format, int index) { return checkedFormatOf(format, index).value_or(""); }

SlotReels::Layout readReelLayout(platform::Dictionary* section, Point back) {
  SlotReels::Layout layout;
  // The section must not be null. Missing points count as (0, 0), so they fall on the origin of
  // the back window.
  Point start = section->point("ccpCardStart").value_or(Point{});
  Point roll = section->point("ccpRoll").value_or(Point{});
  // Moves the points from back-window coordinates to those of its parent: a start of (10, 20) with
  // the back at (100, 50) becomes (110, 70).
  layout.cardStart = Point{start.x + back.x, start.y + back.y};
  layout.rollOrigin = Point{roll.x + back.x, roll.y + back.y};
  layout.rollSize = section->size("sizeRoll").value_or(platform::Size{});
  layout.horzInterval = static_cast<int>(section->integer("horzCardInterval"));
  layout.vertInterval = static_cast<int>(section->integer("vertCardInterval"));
  layout.speed = static_cast<int>(section->integer("speed"));
  // A throwaway SlotReels tests interval and speed together. A failed test is only logged; the
  // layout is still returned.
  SlotReels check;
  check.setLayout(layout);
  if (!check.layoutCanStop()) {
    platform::Log::write("slot game: the reel layout cannot stop a reel (interval %d, speed %d)", layout.vertInterval,
                         layout.speed);
  }
  return layout;
}

void cutWinTypeSheet(const std::string& file, Ref<platform::Sprite> (&titles)[SlotHand::kWinTypes - 1]) {
  // Cleared first, so every early return below leaves no titles from an earlier sheet.
  for (auto& title : titles) {
    title.reset();
  }
  if (file.empty()) {
    return;
  }
  platform::Texture* texture = platform::TextureCache::shared().addImage(file);
  if (texture == nullptr) {
    return;
  }
  // Whole pixels per piece: a sheet 302 wide gives pieces of 100 and leaves the last 2 columns
  // unused. A side under 3 gives 0 and is refused below.
  int width = static_cast<int>(texture->size().width) / kTitleSide;
  int height = static_cast<int>(texture->size().height) / kTitleSide;
  if (width <= 0 || height <= 0) {
    platform::Log::write("slot game: the win-type sheet %s is too small to cut", file.c_str());
    return;
  }
  for (int row = 0; row < kTitleSide; ++row) {
    for (int column = 0; column < kTitleSide; ++column) {
      // The sheet runs from the highest type down: row 1, column 2 is 9 - 3 - 2 = 4, stored at
      // index 3.
      int type = kHighestWinType - kTitleSide * row - column;
      platform::Rect piece{{static_cast<float>(column * width), static_cast<float>(row * height)},
                           {static_cast<float>(width), static_cast<float>(height)}};
      titles[type - 1] = platform::Sprite::createWithTexture(texture, piece);
    }
  }
}

platform::Sprite* winTypeTitle(Ref<platform::Sprite> (&titles)[SlotHand::kWinTypes - 1], int winType) {
  // Guards the index below: type 0 would otherwise read index -1.
  if (winType < 1 || winType > kHighestWinType) {
    return nullptr;
  }
  return titles[winType - 1].get();
}

void sendTigerOpening(int place) {
  // The set-up request goes out before the query, which carries a bet of 0 because it only asks.
  Packets::CSTigerInitCall init;
  NetManager::SendPacket(&init);
  Packets::CSTigerCall query;
  query.m_nMode = Packets::CSTigerCall::kModeQuery;
  query.m_nPlace = place;
  query.m_nBet = 0;
  NetManager::SendPacket(&query);
}

void sendTigerSpin(int place, int bet) {
  Packets::CSTigerCall spin;
  spin.m_nMode = Packets::CSTigerCall::kModeSpin;
  spin.m_nPlace = place;
  spin.m_nBet = bet;
  NetManager::SendPacket(&spin);
}

void playSound(const char* name) {
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr) {
    scene->playEffect(name);
  }
}

int myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

void addMyGold(long long amount) {
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself == nullptr) {
    return;
  }
  // Added in 64 bits and then clamped: 2147483000 plus 1000 would overflow an int, but ends at
  // 2147483647. A negative amount lowers the gold.
  long long gold = static_cast<long long>(myself->m_User.m_nGold) + amount;
  myself->m_User.m_nGold = static_cast<std::int32_t>(std::clamp<long long>(gold, INT_MIN, INT_MAX));
  CommonLayout* layout = CommonLayout::singleton();
  // The gold is already changed here; without a layout only the labels go without a refresh.
  if (layout != nullptr) {
    layout->updateGoldShow();
  }
}

void offerTopUp(int point, int amount, const std::string& title, const std::string& message) {
  PAYSHOPITEM* goods = nullptr;
  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
  // The order of the tests matters: goods are looked up only when quick pay is on and its box
  // exists, and goods is used only after the lookup succeeds.
  if (UIConfig::useQuickPay && box != nullptr && QuickPayment::singleton()->selQuickPayGoods(point, amount, &goods)) {
    // The fraction is dropped, so 650 fen is offered as 6 yuan.
    int yuan = static_cast<int>(static_cast<float>(goods->m_nPrice) / kFenPerYuan);
    std::string offer = checkedFormatOf(kOfferFormat, yuan, goods->m_sName).value_or("");
    box->showOffer(title, offer, goods->m_sPic);
    return;
  }
  CommonLayout* layout = CommonLayout::singleton();
  if (layout == nullptr || !layout->m_pMsgBox) {
    platform::Log::write("casino: no message box for \"%s\"", message.c_str());
    return;
  }
  // The callback belongs to the layout and not to the calling window, so the answer does not
  // depend on that window still being there.
  layout->m_pMsgBox->showMsg(message.c_str(), true, false, layout, &CommonLayout::doChoosePay);
}

}  // namespace casino
