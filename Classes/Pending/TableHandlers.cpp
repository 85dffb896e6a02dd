// Stands in for the table's handlers of its own messages until the table
// flow exists: each one logs the message it received and finishes it.

#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

namespace {

// The handlers below pass their message's name as a literal, which fills the %s, and return this
// result unchanged. The log line is the only effect, so no table state moves whatever the message
// carried. EXECUTE_DONE comes back every time, so the caller can't tell from the result that the
// message was not acted on.
int notHandledYet(const char* name) {
  platform::Log::write("%s: the table does not act on it yet", name);
  return EXECUTE_DONE;
}

}  // namespace

// Message and player stay unnamed because neither is read, here or in the handlers below. The log
// line is "SCStartGame: the table does not act on it yet".
int SCStartGameHandle::Execute(SCStartGame*, Player*) { return notHandledYet("SCStartGame"); }

int SCCallPointHandle::Execute(SCCallPoint*, Player*) { return notHandledYet("SCCallPoint"); }

int SCWaitHandle::Execute(SCWait*, Player*) { return notHandledYet("SCWait"); }

int SCDealHandle::Execute(SCDeal*, Player*) { return notHandledYet("SCDeal"); }

int SCStartCardsHandle::Execute(SCStartCards*, Player*) { return notHandledYet("SCStartCards"); }

int SCOutCardHandle::Execute(SCOutCard*, Player*) { return notHandledYet("SCOutCard"); }

int SCGetCardHandle::Execute(SCGetCard*, Player*) { return notHandledYet("SCGetCard"); }

// Sends no reply and does not raise the claim bar: WCPGBar::showQuestEatBar is not called from
// here.
int SCQuestEatHandle::Execute(SCQuestEat*, Player*) { return notHandledYet("SCQuestEat"); }

int SCSelectCardHandle::Execute(SCSelectCard*, Player*) { return notHandledYet("SCSelectCard"); }

int SCCallEatHandle::Execute(SCCallEat*, Player*) { return notHandledYet("SCCallEat"); }

int SCEatHandle::Execute(SCEat*, Player*) { return notHandledYet("SCEat"); }

int SCCallHuHandle::Execute(SCCallHu*, Player*) { return notHandledYet("SCCallHu"); }

int SCShowCardsHandle::Execute(SCShowCards*, Player*) { return notHandledYet("SCShowCards"); }

// Does not open the settlement window; WBalance::showBalance has to be called from elsewhere.
int SCGameOverHandle::Execute(SCGameOver*, Player*) { return notHandledYet("SCGameOver"); }

int SCLookonDataHandle::Execute(SCLookonData*, Player*) { return notHandledYet("SCLookonData"); }

// Nothing in the message is kept, so this handler restores no table state after a reconnect.
int SCReconnectHandle::Execute(SCReconnect*, Player*) { return notHandledYet("SCReconnect"); }

int SCStartHuHandle::Execute(SCStartHu*, Player*) { return notHandledYet("SCStartHu"); }

int SCBirdCardHandle::Execute(SCBirdCard*, Player*) { return notHandledYet("SCBirdCard"); }

int SCQuestHaidiHandle::Execute(SCQuestHaidi*, Player*) { return notHandledYet("SCQuestHaidi"); }

// Leaves the seat table's piaoTexts as they were.
int SCPiaoHandle::Execute(SCPiao*, Player*) { return notHandledYet("SCPiao"); }

int SCCanPiaoHandle::Execute(SCCanPiao*, Player*) { return notHandledYet("SCCanPiao"); }

// Shares only the log helper with SCSelectCardHandle; the logged name tells which of the two
// messages arrived.
int SCSelectCardNewHandle::Execute(SCSelectCardNew*, Player*) { return notHandledYet("SCSelectCardNew"); }

int SCJSWinningHandle::Execute(SCJSWinning*, Player*) { return notHandledYet("SCJSWinning"); }

int SCJCDataHandle::Execute(SCJCData*, Player*) { return notHandledYet("SCJCData"); }

int SCTaskDoubleHandle::Execute(SCTaskDouble*, Player*) { return notHandledYet("SCTaskDouble"); }

int SCNoticeSltHandle::Execute(SCNoticeSlt*, Player*) { return notHandledYet("SCNoticeSlt"); }

int SCSltSolveHandle::Execute(SCSltSolve*, Player*) { return notHandledYet("SCSltSolve"); }

int SCQueDoubleHandle::Execute(SCQueDouble*, Player*) { return notHandledYet("SCQueDouble"); }

}  // namespace Packets
