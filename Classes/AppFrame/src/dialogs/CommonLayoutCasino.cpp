// Casino mini-games: the container window, the poker slot and blackjack.
#include "AppFrame/dialogs/CommonLayout.h"

#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/casino/WTiger.h"
#include "Platform/core/Log.h"

// The mini-game container is made once at init, while each game is made the first time it is shown
// and becomes the container's child. Scenes therefore list the container alone, and the games come
// with it.
bool CommonLayout::initCasinoWindows() {
  m_pMiniGameWnd = WMiniGameWnd::create();
  return static_cast<bool>(m_pMiniGameWnd);
}

void CommonLayout::listCasinoWindows(std::vector<VControl*>& windows) const {
  if (m_pMiniGameWnd) {
    windows.push_back(m_pMiniGameWnd.get());
  }
}

void CommonLayout::showTiger() {
  if (!m_pTiger) {
    m_pTiger = WTiger::create();
    if (!m_pTiger || !m_pMiniGameWnd) {
      platform::Log::write("CommonLayout::showTiger: the slot game window cannot be made");
      return;
    }
    // The qualified call runs VControl's own setVisible and bypasses an override in the game's
    // class. The game thus enters the container hidden, and the show() after this block is what
    // opens it.
    m_pTiger->VControl::setVisible(false);
    m_pMiniGameWnd->addChild(m_pTiger.get());
  }
  m_pTiger->show();
}

void CommonLayout::showBlackJack() {
  if (!m_pBlackJack) {
    m_pBlackJack = WBlackJack::create();
    if (!m_pBlackJack || !m_pMiniGameWnd) {
      platform::Log::write("CommonLayout::showBlackJack: the blackjack window cannot be made");
      return;
    }
    m_pBlackJack->VControl::setVisible(false);
    m_pMiniGameWnd->addChild(m_pBlackJack.get());
  }
  m_pBlackJack->show();
}

void CommonLayout::hideMiniGameWindows() {
  if (m_pTiger) {
    m_pTiger->setVisible(false);
  }
  if (m_pBlackJack) {
    m_pBlackJack->setVisible(false);
  }
}
