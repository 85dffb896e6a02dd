/*
 * Makes seat players that carry one reference beyond the autorelease pool, for the caller to
 * release.
 */
#include "Pending/GamePlayer.h"

GamePlayer* GamePlayer::create(CLIENTUSER* user) {
  auto* player = new GamePlayer();
  if (!player->init()) {
    delete player;
    return nullptr;
  }
  if (user != nullptr) {
    player->setUserData(*user);
  }
  player->autorelease();
  player->retain();
  return player;
}
