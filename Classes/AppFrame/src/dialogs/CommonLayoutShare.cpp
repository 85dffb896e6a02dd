// Sharing, the welfare code, activities, notices and the treasure box.
#include "AppFrame/dialogs/CommonLayout.h"
#include "GAME/table/SceneGame.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/share/WShareActivity.h"
#include "ShopRewards/share/WShareNotice.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "ShopRewards/share/WTreasureBoxPlay.h"

namespace {

constexpr int kTreasureBoxDepth = 99;

}  // namespace

bool CommonLayout::initShareWindows() {
  m_pTreasureBox = WTreasureBox::create();
  m_pActivity = WActivity::create();
  m_pNotice = WNotice::create();
  m_pShareNotice = WShareNotice::create();
  m_pShareActivity = WShareActivity::create();
  return m_pTreasureBox && m_pActivity && m_pNotice && m_pShareNotice && m_pShareActivity;
}

void CommonLayout::listShareWindows(std::vector<VControl*>& windows) const {
  windows.push_back(m_pTreasureBox.get());
  windows.push_back(m_pActivity.get());
  windows.push_back(m_pNotice.get());
  windows.push_back(m_pShareNotice.get());
  windows.push_back(m_pShareActivity.get());
  windows.push_back(Share::singleton()->chooser());
}

void CommonLayout::requestActivitiesAtLogin() {
  if (m_pActivity && m_pActivity->hasActivities() == 0) {
    m_pActivity->httpRequest(WActivity::kListKind, false);
  }
}

void CommonLayout::showTreasureBoxPlay(int style) {
  if (!m_pTreasureBoxPlay) {
    // Made only together with its place at the table, so that a call
    // before the table exists leaves nothing half made.
    SceneGame* table = SceneGame::singleton();
    if (table == nullptr) {
      return;
    }
    m_pTreasureBoxPlay = WTreasureBoxPlay::create(style);
    if (!m_pTreasureBoxPlay) {
      return;
    }
    table->addTreasureBox(m_pTreasureBoxPlay.get(), kTreasureBoxDepth);
  }
  m_pTreasureBoxPlay->setVisible(true);
  m_pTreasureBoxPlay->showPlayCount();
}
