/*
 * Keeps one layout for the whole run, made on first use, which owns the message box and the shop
 * and reads the avatar set from the UI config once.
 */
#include "Pending/CommonLayout.h"

#include "AppFrame/config/UIConfig.h"
#include "Pending/WMsgBox.h"
#include "Pending/WShop.h"
#include "Platform/core/Log.h"

CommonLayout* CommonLayout::singleton() {
  static CommonLayout* layout = new CommonLayout();
  return layout;
}

CommonLayout::CommonLayout() : m_pMsgBox(new WMsgBox()), m_pShop(new WShop()) {
  // The Ref members hold references of their own, so the ones that came with new are given up
  // here.
  m_pMsgBox->release();
  m_pShop->release();
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* face = config != nullptr ? config->dictionary("face") : nullptr;
  // Without a config or its "face" section the path stays empty and the count 0.
  if (face != nullptr) {
    m_sFacePath = face->string("path");
    m_nFaceCount = static_cast<int>(face->integer("count"));
  }
}

void CommonLayout::showWaiting(const char* text, bool) {
  waitingVisible = true;
  waitingText = text != nullptr ? text : "";
}

// The text is left in place, so only the flag tells whether the box is up.
void CommonLayout::hideWaiting() { waitingVisible = false; }

void CommonLayout::updateGoldShow() { ++goldShows; }

void CommonLayout::updateLoveShow() { ++loveShows; }

void CommonLayout::onGameResume() {
  platform::Log::write("CommonLayout::onGameResume---------");
  m_pShop->doQuickPayFinish();
}
