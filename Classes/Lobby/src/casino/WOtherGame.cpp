// The more-games window: its build and the grid of games.
#include "Lobby/casino/WOtherGame.h"

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "Lobby/casino/WebAddress.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kLabelFont = "sans";
constexpr int kLabelFontSize = 18;
constexpr const char* kDefaultIcon = "default.png";
constexpr const char* kRecommendIcon = "recommend.png";
constexpr const char* kRewardFormat = "下载奖励%d手气";

VLabelTTF* addLabel(VControl* parent, platform::Dictionary* section, const char* key, const std::string& text) {
  VLabelTTF* label = VLabelTTF::create("", kLabelFont, kLabelFontSize);
  label->readFromPlist(section, key);
  label->setCaption(text, true);
  label->setCanTouch(false);
  parent->addChild(label);
  return label;
}

}  // namespace

WOtherGame* WOtherGame::create() { return platform::createAutoreleased<WOtherGame>(); }

WOtherGame::WOtherGame() { VControl::setVisible(false); }

WOtherGame::~WOtherGame() = default;

bool WOtherGame::init() {
  m_pWBack = VWindow::create();
  m_pWBack->setFitScreen(true);
  addChild(m_pWBack.get());
  m_pImgTitle = VImage::create();
  m_pBtnClose = VButton::create(this, &WOtherGame::onBtnCloseClick);
  m_pLeft = VImage::create();
  m_pRight = VImage::create();
  m_pDown = VImage::create();
  m_pTitleBar = VWindow::create();
  m_pContent = VWindow::create();
  m_pList = VListView::create();
  for (VControl* control : {static_cast<VControl*>(m_pLeft.get()), static_cast<VControl*>(m_pRight.get()),
                            static_cast<VControl*>(m_pDown.get()), static_cast<VControl*>(m_pImgTitle.get()),
                            static_cast<VControl*>(m_pList.get()), static_cast<VControl*>(m_pBtnClose.get())}) {
    m_pWBack->addChild(control);
  }
  return VWindow::init();
}

void WOtherGame::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pWBack->readFromPlist(section, "wBack");
  // The back window's controls are keys of the section itself.
  platform::Dictionary* inner = section;
  m_pImgTitle->readFromPlist(inner, "imgTitle");
  m_pBtnClose->readFromPlist(inner, "btnClose");
  m_pLeft->readFromPlist(inner, "left");
  m_pRight->readFromPlist(inner, "right");
  m_pDown->readFromPlist(inner, "down");
  if (inner->contains("titlebar")) {
    m_pTitleBar->readFromPlist(inner, "titlebar");
    if (m_pTitleBar->getParent() == nullptr) {
      m_pWBack->addChild(m_pTitleBar.get(), -1);
    }
  }
  if (inner->contains("content")) {
    m_pContent->readFromPlist(inner, "content");
    if (m_pContent->getParent() == nullptr) {
      m_pWBack->addChild(m_pContent.get(), -1);
    }
  }
  m_pList->readFromPlist(inner, "list");
  m_sGameConfigUrl = section->string("gameConfigUrl");
  m_sLoadGiftUrl = section->string("loadGiftUrl");
  platform::Dictionary* icon = section->dictionary("icon");
  if (icon != nullptr) {
    m_iconSize = icon->size("size").value_or(platform::Size{});
    m_iconPos = icon->point("pos").value_or(platform::Point{});
  }
}

void WOtherGame::registeControls(VUIManager* layer) {
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("closegame", m_pBtnClose.get());
  layer->RegisterControl("gamelist", m_pList.get());
}

void WOtherGame::onBtnCloseClick(VControl*, platform::Point) { setVisible(false); }

void WOtherGame::setVisible(bool visible) {
  if (visible == isVisible()) {
    return;
  }
  VWindow::setVisible(visible);
  WGiftBagCentre* centre = WGiftBagCentre::shared();
  if (visible && !m_bNeedShow && centre != nullptr && centre->m_nRecommendGame >= 0) {
    addRecommendGame(centre->m_nRecommendGame);
  }
}

void WOtherGame::visit() {
  if (isVisible()) {
    if (!m_bLoaded) {
      loadGames();
    }
    GameScene* scene = SceneManager::singleton()->scene();
    bool firstFrameBack = scene != nullptr && scene->pauseCount() == 1;
    if ((m_bNeedShow && !m_vConfigs.empty()) || firstFrameBack) {
      showGames();
    }
  }
  VWindow::visit();
}

const OTHERGAMECONFIG* WOtherGame::detailsOf(int id) const {
  const OTHERGAMECONFIG* found = nullptr;
  for (const auto& config : m_vConfigs) {
    if (config->gameId == id) {
      found = config.get();
    }
  }
  return found;
}

std::string WOtherGame::iconFile(const std::string& pic) const {
  // A picture name from the service is a file name in the icon folder,
  // never a path of its own.
  if (!isBareFileName(pic)) {
    return m_sIconPath + kDefaultIcon;
  }
  return m_sIconPath + pic;
}

void WOtherGame::showGames() {
  m_bNeedShow = false;
  m_pList->clean();
  platform::Dictionary* section = getSectionByKey(UIConfig::sharedDict(), "hall");
  platform::Dictionary* own = getSectionByKey(section, kSection);
  platform::Dictionary* rowTemplate = getSectionByKey(own, "list");
  int columns = m_pList->getColumnCount();
  if (rowTemplate == nullptr || columns <= 0) {
    platform::Log::write("WOtherGame: the list has no row template or no columns");
    return;
  }
  VListItem* row = nullptr;
  std::vector<VControl*> navigation;
  for (std::size_t n = 0; n < m_vGames.size(); ++n) {
    OTHERGAMEINFO& game = *m_vGames[n];
    if (!game.installed && isPackageName(game.package) && platform::Host::current().checkApp(game.package) != 0) {
      game.installed = true;
    }
    int index = static_cast<int>(n);
    if (index % columns == 0) {
      if (!navigation.empty()) {
        m_pList->addNavigateItem(navigation);
        navigation.clear();
      }
      row = VListItem::create();
      row->setContentSize(platform::Size{m_pList->getContentSize().width, m_pList->getItemHeight()});
      m_pList->addChild(row, 0, index / columns);
    }
    VButton* button = addGameCell(row, rowTemplate, index, game);
    if (button != nullptr) {
      navigation.push_back(button);
    }
  }
  if (!navigation.empty()) {
    m_pList->addNavigateItem(navigation);
  }
  m_pList->resize();
}

VButton* WOtherGame::addGameCell(VListItem* row, platform::Dictionary* rowTemplate, int index,
                                 const OTHERGAMEINFO& game) {
  const OTHERGAMECONFIG* details = detailsOf(game.id);
  VWindow* cell = VWindow::create();
  cell->readFromPlist(rowTemplate, "wBar");
  platform::Dictionary* barSection = getSectionByKey(rowTemplate, "wBar");
  platform::Dictionary* inBar = barSection != nullptr ? barSection : rowTemplate;
  row->addSubitem(cell, index);
  VButton* holder = VButton::create();
  holder->setContentSize(m_iconSize);
  holder->setPosition(m_iconPos);
  cell->addChild(holder, index);
  VImage* icon = VImage::create();
  icon->readFromPlist(inBar, "icon");
  icon->setPosition(m_iconPos);
  if (!icon->loadImage(iconFile(game.pic).c_str())) {
    icon->loadImage((m_sIconPath + kDefaultIcon).c_str());
  }
  icon->setCanTouch(false);
  icon->setGrayScale(!(game.installed && !game.downUrl.empty()));
  cell->addChild(icon);
  VImage* recommend = VImage::create();
  recommend->readFromPlist(inBar, "recommend");
  recommend->loadImage((m_sIconPath + kRecommendIcon).c_str());
  recommend->setCanTouch(false);
  recommend->setVisible(false);
  recommend->setTag(game.id);
  cell->addChild(recommend);
  addLabel(cell, inBar, "name", game.name);
  if (details != nullptr) {
    VRichText* desc = VRichText::create();
    desc->readFromPlist(inBar, "desc");
    desc->setClipped(false);
    desc->setCaption(details->intro);
    cell->addChild(desc);
  }
  addLabel(cell, inBar, "lbPackegeSize", game.size);
  VButton* button = VButton::create(this, &WOtherGame::onBtnGameClicked);
  button->readFromPlist(inBar, game.installed ? "btnOpen" : "btnDownload");
  button->setTag(index);
  cell->addChild(button);
  if (!game.installed && details != nullptr) {
    std::string reward = kRewardFormat;
    reward.replace(reward.find("%d"), 2, std::to_string(details->gold));
    addLabel(cell, inBar, "lbDownloadHint", reward);
  }
  return button;
}

void WOtherGame::addRecommendGame(int id) {
  for (const auto& row : m_pList->getChildren()) {
    for (const auto& cell : row->getChildren()) {
      for (const auto& control : cell->getChildren()) {
        if (control->getTag() == id) {
          control->setVisible(true);
        }
      }
    }
  }
}
