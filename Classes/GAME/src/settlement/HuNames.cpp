/*
 * Turns a win word of bit flags into rows of the name sheet and a fan number. describeHu() pushes
 * rows in display order while it adds up a count, leaving kongs and the late shapes to two helpers
 * that append to the same list, and then multiplies the count by a unit. huNameSound() maps a row
 * to the sound to speak.
 */
#include "GAME/settlement/HuNames.h"

#include <array>

namespace settlement {

namespace {

constexpr int kUnit = 6;
constexpr int kBankerUnit = 7;
constexpr int kPlainFan = 1;
constexpr int kBankerPlainFan = 2;

// What a shape adds to the count, with its name row.
struct ShapeCount {
  std::uint16_t flag;
  int row;
  int count;
};

// All pungs sets the count; the shapes after it add to it.
constexpr std::array<ShapeCount, 6> kAddedShapes = {{
    {kHuJiangJiang, kRowJiangJiang, 1},
    {kHuQingYiSe, kRowQingYiSe, 1},
    {kHuQuanQiuRen, kRowQuanQiuRen, 1},
    {kHuQiDui, kRowQiDui, 1},
    {kHuHaoHuaQiDui, kRowHaoHuaQiDui, 2},
    {kHuChaoHaoHuaQiDui, kRowChaoHaoHuaQiDui, 3},
}};

// The shapes of the second kong word that count once each on a double kong.
constexpr std::array<std::uint16_t, 8> kSecondKongShapes = {
    kHuTianDi, kHuPengPeng, kHuJiangJiang, kHuQingYiSe, kHuQiDui, kHuQuanQiuRen, kHuHaoHuaQiDui, kHuChaoHaoHuaQiDui,
};

// Indexed by HuNameRow, so the entries must keep the enum's order. The first three rows,
// self-drawn, on discard and plain, are silent.
constexpr std::array<const char*, kHuNameRows> kSounds = {
    "",
    "",
    "",
    "hu/pengpenghu",
    "hu/jiangjianghu",
    "hu/qingyise",
    "hu/quanqiuren",
    "hu/qiqiaodui",
    "hu/haohuaqidui",
    "hu/chaohaohuaqidui",
    "hu/gangshanghua",
    "hu/shuanggangshanghua",
    "hu/gangshangpao",
    "hu/shuanggangshangpao",
    "hu/haidilaoyue",
    "hu/haidipao",
    "hu/qiangganghu",
    "hu/tianhu",
    "hu/dihu",
};

int countKongs(std::uint16_t word, std::uint16_t secondKongWord, std::vector<int>& rows) {
  const bool selfDrawn = checkHuFlag(word, kHuSelfDrawn);
  // The double kong is tested first because a word with both bits would also pass the single test
  // below. It starts at 2 and adds one per listed shape in the second word: kHuPengPeng with
  // kHuQingYiSe there makes 4.
  if (checkHuFlag(word, kHuGangFirst | kHuGangSecond)) {
    rows.push_back(selfDrawn ? kRowDoubleGangKai : kRowDoubleGangPao);
    int count = 2;
    for (std::uint16_t shape : kSecondKongShapes) {
      if (checkHuFlag(secondKongWord, shape)) {
        ++count;
      }
    }
    return count;
  }
  if (checkHuFlag(word, kHuGangFirst) || checkHuFlag(word, kHuGangSecond)) {
    rows.push_back(selfDrawn ? kRowGangKai : kRowGangPao);
    return 1;
  }
  return 0;
}

int countLateShapes(std::uint16_t word, std::vector<int>& rows) {
  int count = 0;
  if (checkHuFlag(word, kHuHaiDi)) {
    rows.push_back(checkHuFlag(word, kHuSelfDrawn) ? kRowHaiDiLao : kRowHaiDiPao);
    ++count;
  }
  if (checkHuFlag(word, kHuQiangGang)) {
    rows.push_back(kRowQiangGang);
    ++count;
  }
  // One bit serves two names; the banker bit chooses between them.
  if (checkHuFlag(word, kHuTianDi)) {
    rows.push_back(checkHuFlag(word, kHuBanker) ? kRowTianHu : kRowDiHu);
    ++count;
  }
  return count;
}

}  // namespace

// All bits of the mask must be present, so two flags joined in a mask mean "both", and a mask of 0
// passes for any word.
bool checkHuFlag(std::uint16_t word, std::uint16_t mask) { return (word & mask) == mask; }

HuDescription describeHu(std::uint16_t word, std::uint16_t secondKongWord, bool bankerInvolved) {
  HuDescription made;
  // An empty word describes no win: no rows and a fan of 0.
  if (word == 0) {
    return made;
  }
  made.rows.push_back(checkHuFlag(word, kHuSelfDrawn) ? kRowSelfDrawn : kRowOnDiscard);
  const bool plain = checkHuFlag(word, kHuPlain);
  if (plain) {
    made.rows.push_back(kRowPlain);
  }
  int count = 0;
  if (checkHuFlag(word, kHuPengPeng)) {
    made.rows.push_back(kRowPengPeng);
    count = 1;
  }
  for (const ShapeCount& shape : kAddedShapes) {
    if (checkHuFlag(word, shape.flag)) {
      made.rows.push_back(shape.row);
      count += shape.count;
    }
  }
  count += countKongs(word, secondKongWord, made.rows);
  count += countLateShapes(word, made.rows);
  // A plain win keeps its own small fan whatever else it carries.
  if (plain) {
    made.fan = bankerInvolved ? kBankerPlainFan : kPlainFan;
  } else {
    // All pungs with kHuQingYiSe count 2, which gives 12, or 14 with the banker involved. A word
    // that is neither plain nor holds a counted shape gives 0.
    made.fan = (bankerInvolved ? kBankerUnit : kUnit) * count;
  }
  return made;
}

const char* huNameSound(int row) {
  // The bounds are checked on the signed value, before the cast could turn a negative row into a
  // huge index.
  if (row < 0 || row >= kHuNameRows) {
    return "";
  }
  return kSounds[static_cast<std::size_t>(row)];
}

}  // namespace settlement
