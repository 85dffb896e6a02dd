#pragma once

#include <string>

#include "Lobby/casino/SlotHand.h"
#include "Lobby/casino/SlotReels.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"

class VButton;
class VControl;
class VImage;
class VLabelTTF;

// What the casino windows share: their layout dictionary, control making,
// the reel layout, the win-type titles, the opening requests, sounds, the
// gold of myself and the top-up offer.
namespace casino {

// The layout's "CommonBox" dictionary; null without a layout.
platform::Dictionary* boxes();

// Reads a casino window's section of the layout's "CommonBox", logging
// under the window's class name when the layout lacks it.
void readBoxSection(VControl* window, const char* section, const char* className);

VImage* addImage(VControl* parent, int depth = 0);
VButton* addButton(VControl* parent, VButton* button);
VLabelTTF* addLabel(VControl* parent);
// A layout key with one number, such as "btnBet%d".
std::string indexedKey(const char* format, int index);

// "ccpCardStart", "horzCardInterval", "vertCardInterval", "speed", "ccpRoll"
// and "sizeRoll"; the two points are relative to the back window at `back`.
SlotReels::Layout readReelLayout(platform::Dictionary* section, platform::Point back);

// The 3 x 3 sheet of titles: row r, column c is win type 9 - 3r - c. A
// missing or too small sheet leaves every title empty.
void cutWinTypeSheet(const std::string& file, platform::Ref<platform::Sprite> (&titles)[SlotHand::kWinTypes - 1]);
// The title of a win type; null for types without one (below 1, above 9).
platform::Sprite* winTypeTitle(platform::Ref<platform::Sprite> (&titles)[SlotHand::kWinTypes - 1], int winType);

// The set-up request, then a pool query, from the lobby (0) or table (1).
void sendTigerOpening(int place);
void sendTigerSpin(int place, int bet);

void playSound(const char* name);

// The gold of myself as the client shows it; 0 before login.
int myGold();
// Adds to the shown gold (never past the integer range) and refreshes the
// balance labels.
void addMyGold(long long amount);

// The top-up offer: quick pay's goods at the point when it is on and has
// some, otherwise the message box with the text and OK opening the shop.
void offerTopUp(int point, int amount, const std::string& title, const std::string& message);

}  // namespace casino
