// Stand-ins until the match windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/MatchMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

// The parameters are unnamed here and in the handlers below, so no body can read the message or
// the player, and a null for either changes nothing. The result is the fixed EXECUTE_DONE whatever
// the message holds.
int SCMatchInfoHandle::Execute(SCMatchInfo*, Player*) {
  platform::Log::write("SCMatchInfo received; not handled yet");
  return EXECUTE_DONE;
}

int SCMatchPlayerListHandle::Execute(SCMatchPlayerList*, Player*) {
  platform::Log::write("SCMatchPlayerList received; not handled yet");
  return EXECUTE_DONE;
}

int SCDiplomaHandle::Execute(SCDiploma*, Player*) {
  platform::Log::write("SCDiploma received; not handled yet");
  return EXECUTE_DONE;
}

// No title is kept from this message. SceneHall::getTitleMatchInfo answers null for every match
// id, before and after it.
int SCTitleMatchListHandle::Execute(SCTitleMatchList*, Player*) {
  platform::Log::write("SCTitleMatchList received; not handled yet");
  return EXECUTE_DONE;
}

// The match id and state in SceneRoom are not written here, so SceneRoom::isMatchRunning gives the
// same answer after this message as before it.
int SCUpdateMatchInfoHandle::Execute(SCUpdateMatchInfo*, Player*) {
  platform::Log::write("SCUpdateMatchInfo received; not handled yet");
  return EXECUTE_DONE;
}

int SCMatchRuleInfoHandle::Execute(SCMatchRuleInfo*, Player*) {
  platform::Log::write("SCMatchRuleInfo received; not handled yet");
  return EXECUTE_DONE;
}

int SCMatchTableInfoHandle::Execute(SCMatchTableInfo*, Player*) {
  platform::Log::write("SCMatchTableInfo received; not handled yet");
  return EXECUTE_DONE;
}

int SCMatchPointHandle::Execute(SCMatchPoint*, Player*) {
  platform::Log::write("SCMatchPoint received; not handled yet");
  return EXECUTE_DONE;
}

int SCMatchRoomListHandle::Execute(SCMatchRoomList*, Player*) {
  platform::Log::write("SCMatchRoomList received; not handled yet");
  return EXECUTE_DONE;
}

int SCReliveMsgHandle::Execute(SCReliveMsg*, Player*) {
  platform::Log::write("SCReliveMsg received; not handled yet");
  return EXECUTE_DONE;
}

// SCReliveMsg and SCRelive are separate messages, and the name in the log line is what tells them
// apart.
int SCReliveHandle::Execute(SCRelive*, Player*) {
  platform::Log::write("SCRelive received; not handled yet");
  return EXECUTE_DONE;
}

// No state changes, so two prizes in a row leave two log lines and nothing else.
int SCMatchPrizeHandle::Execute(SCMatchPrize*, Player*) {
  platform::Log::write("SCMatchPrize received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
