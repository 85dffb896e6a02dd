/*
 * Maps two bits of a word to a currency kind: 0x80 gives 1.
 */
#include "GAME/rules/GoldType.h"

namespace {
constexpr unsigned kKindShift = 6;
constexpr unsigned kKindMask = 0x3;
constexpr unsigned char kKindByBits[] = {0, 5, 1, 3};
}  // namespace

unsigned char getGoldType(unsigned short word) { return kKindByBits[(word >> kKindShift) & kKindMask]; }
