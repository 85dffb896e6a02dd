#pragma once

#include <cstdint>
#include <vector>

// The shapes of a four-seat win as rows of the settlement's name sheet, and
// the fan the client shows for them. The server sends the win word; the
// client names the shapes and counts the fan itself.
namespace settlement {

// Bits of the win word.
enum HuFlag : std::uint16_t {
  kHuPlain = 0x0001,
  kHuPengPeng = 0x0002,
  kHuJiangJiang = 0x0004,
  kHuQingYiSe = 0x0008,
  kHuQuanQiuRen = 0x0010,
  kHuQiDui = 0x0020,
  kHuHaoHuaQiDui = 0x0040,
  kHuChaoHaoHuaQiDui = 0x0080,
  kHuQiangGang = 0x0200,
  kHuGangFirst = 0x0400,
  kHuGangSecond = 0x0800,
  kHuHaiDi = 0x1000,
  kHuTianDi = 0x2000,
  kHuBanker = 0x4000,
  kHuSelfDrawn = 0x8000,
};

// Rows of the name sheet.
enum HuNameRow : int {
  kRowSelfDrawn = 0,
  kRowOnDiscard = 1,
  kRowPlain = 2,
  kRowPengPeng = 3,
  kRowJiangJiang = 4,
  kRowQingYiSe = 5,
  kRowQuanQiuRen = 6,
  kRowQiDui = 7,
  kRowHaoHuaQiDui = 8,
  kRowChaoHaoHuaQiDui = 9,
  kRowGangKai = 10,
  kRowDoubleGangKai = 11,
  kRowGangPao = 12,
  kRowDoubleGangPao = 13,
  kRowHaiDiLao = 14,
  kRowHaiDiPao = 15,
  kRowQiangGang = 16,
  kRowTianHu = 17,
  kRowDiHu = 18,
  kHuNameRows = 19,
};

// True when every bit of the mask is set in the word.
bool checkHuFlag(std::uint16_t word, std::uint16_t mask);

struct HuDescription {
  std::vector<int> rows;  // name-sheet rows, in the order they are shown
  int fan = 0;
};

// `bankerInvolved`: the winner is the banker, or the result's second user
// id is the banker's; it raises the unit from 6 to 7 and a plain win from 1
// to 2. The second kong word counts only on a double kong.
HuDescription describeHu(std::uint16_t word, std::uint16_t secondKongWord, bool bankerInvolved);

// The sound spoken for a row, without the voice folder and ".ogg"; empty
// for the rows that are not spoken and for rows outside the sheet.
const char* huNameSound(int row);

}  // namespace settlement

// The checked form of the win-word test, under the name the table uses.
inline bool checkHuFlag(unsigned short word, unsigned short mask) { return settlement::checkHuFlag(word, mask); }
