// The leaderboard's rows: my own row and the ranked players, the stars of
// the top three, the pay button in my row and the prize tables.
#include "Lobby/leaderboard/WLeaderboard.h"

#include <cstdlib>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Random.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Builds list rows out of layout dictionaries: createLeaderboard adds an item per entry, with the
// player's own entry in front, and dressRowLabels fills its bar with pictures and labels. Rows 1
// to 3 get a badge with animated stars, whose actions call back into the window to place them anew
// each round. createPersonalRankInfo finds the own row by tag 0 and hangs the pay button in it, so
// the gold list has to be built first. initPrizrInfo fills a prize table in a similar loop, from
// numbered dictionary entries until one is missing.
constexpr int kLastShownRank = 1000;
constexpr int kTopRows = 3;
constexpr int kGoldShortFrom = 10000000;
constexpr const char* kUnrankedText = "未入榜";
constexpr const char* kLabelFont = "sans";
constexpr int kLabelFontSize = 18;
// Stars of the top three rows.
constexpr float kStarScale = 0.1f;
constexpr float kRotatingStarTurn = -45.0f;
// The rotating star runs three repeating actions side by side, which stay in step because their
// rounds last equally long: growing takes 0.5 + 1 + 4, spinning 1.5 + 4 and fading 0.5 + 1 + 4,
// each 5.5 seconds. A change to one duration has to be balanced in the other two.
constexpr float kStarGrowSeconds = 0.5f;
constexpr float kStarGrownScale = 0.5f;
constexpr float kStarHoldSeconds = 1.0f;
constexpr float kStarRestSeconds = 4.0f;
constexpr float kStarSpinSeconds = 1.5f;
constexpr float kStarSpinDegrees = 600.0f;
constexpr float kStarFadeInSeconds = 0.5f;
constexpr float kStarFadeOutSeconds = 1.0f;
constexpr float kBlinkFirstWait = 0.2f;
constexpr float kBlinkStagger = 0.45f;
constexpr float kBlinkStepSeconds = 0.3f;
constexpr float kBlinkScale = 0.3f;
// One blink is two steps of 0.3 seconds, so 100000 of them last 60000 seconds, over 16 hours,
// before the star comes to rest.
constexpr unsigned kBlinkTimes = 100000;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

VLabelTTF* addLabel(VControl* parent, platform::Dictionary* section, const char* key) {
  VLabelTTF* label = VLabelTTF::create("", kLabelFont, kLabelFontSize);
  label->readFromPlist(section, key);
  label->setCanTouch(false);
  parent->addChild(label);
  return label;
}

VImage* addImage(VControl* parent, platform::Dictionary* section, const char* key) {
  VImage* image = VImage::create();
  image->readFromPlist(section, key);
  image->setCanTouch(false);
  parent->addChild(image);
  return image;
}

// A nested control's own dictionary when it has one, else the row's.
platform::Dictionary* innerOf(platform::Dictionary* section, const char* key) {
  // Falling back to the row lets a layout list imgHeadPic or lbGold either inside the picture that
  // holds them or directly in the row.
  platform::Dictionary* inner = VControl::getSectionByKey(section, key);
  return inner != nullptr ? inner : section;
}

// The type is the array index, so the enumerators have to be 0, 1 and 2 in the order gold,
// earnings, charm. Another type needs its template name here too.
platform::Dictionary* rowTemplate(platform::Dictionary* own, RankType type) {
  static constexpr const char* kTemplates[] = {"lvTotalGold", "lvYesterdayEarn", "lvCharm"};
  return VControl::getSectionByKey(own, kTemplates[type]);
}

void loadIfNamed(VImage* image, const std::string& file) {
  if (!file.empty()) {
    image->loadImage(file.c_str());
  }
}

}  // namespace

// Rows are appended and the view is not emptied here, so a refill needs a list that was cleared
// before. A missing view, own entry or row template builds nothing at all.
void WLeaderboard::createLeaderboard(VListView* view, const RankList& entries, const RankInfo* personal,
                                     RankType type) {
  platform::Dictionary* row = rowTemplate(section(), type);
  if (view == nullptr || personal == nullptr || row == nullptr) {
    return;
  }
  platform::Size rowSize{view->getContentSize().width, view->getItemHeight()};
  // The loop runs one past the entries because row 0 is the personal entry: 10 entries make 11
  // rows, and row 4 shows entries[3]. An empty ranking still gets the own row.
  for (std::size_t i = 0; i <= entries.size(); ++i) {
    int index = static_cast<int>(i);
    const RankInfo& entry = i == 0 ? *personal : *entries[i - 1];
    VListItem* item = VListItem::create();
    item->setContentSize(rowSize);
    // The index is also the tag, and tag 0 is what createPersonalRankInfo looks up in the gold
    // list.
    view->addChild(item, 0, index);
    VImage* bar = VImage::create();
    bar->setAutoSize(false);
    bar->setStretch(true);
    bar->setContentSize(rowSize);
    bar->setTag(index);
    item->addChild(bar, 0, index);
    if (VControl::AllowNavigate) {
      view->addNavigateItem({bar});
      if (!m_sFocusBarFilename.empty()) {
        bar->setFocusFileName(m_sFocusBarFilename.c_str());
      }
    }
    addImage(bar, row, "imgSplitLine");
    dressRowLabels(bar, row, entry, index);
  }
  view->resize();
}

void WLeaderboard::dressRowLabels(VControl* barControl, platform::Dictionary* row, const RankInfo& entry, int index) {
  // The cast is unchecked: the caller has to pass a VImage, as createLeaderboard does with its
  // bar.
  auto* bar = static_cast<VImage*>(barControl);
  if (index == 0) {
    loadIfNamed(bar, m_sMyselfBarFilename);
    VLabelTTF* rank = addLabel(bar, row, "lbRank");
    // Rank 0 stands for not being ranked. Ranks 1 to 1000 show as a number, and anything else
    // leaves the label blank: 1000 reads "1000", 1001 shows nothing.
    if (entry.m_nRank == 0) {
      rank->setCaption(kUnrankedText);
    } else if (entry.m_nRank >= 1 && entry.m_nRank <= kLastShownRank) {
      rank->setCaption(std::to_string(entry.m_nRank));
    } else {
      rank->setCaption("");
    }
  } else if (index <= kTopRows) {
    loadIfNamed(bar, m_sTopThreeBarFilename);
    // The badge is chosen by the row's place in the list, not by the entry's own rank, so the
    // entries have to arrive best first. Row 2 takes "No2", which is looked up in the window's
    // section and not in the row template.
    std::string key = "No" + std::to_string(index);
    VImage* badge = addImage(bar, section(), key.c_str());
    if (!m_sBlinkStarFilename.empty()) {
      addRowStars(badge, index);
    }
  } else {
    loadIfNamed(bar, m_sNormalBarFilename);
    addLabel(bar, row, "lbRank")->setCaption(std::to_string(entry.m_nRank));
  }
  VImage* headBack = addImage(bar, row, "wHeadPicBack");
  VImage* head = addImage(headBack, innerOf(row, "wHeadPicBack"), "imgHeadPic");
  loadHeadPicture(head, entry, index);
  VLabelTTF* name = addLabel(bar, row, "lbNikeName");
  name->setCaption(entry.m_szNickName, true);
  if (index == 0 && row->contains("myNameColor")) {
    // A colour text that cannot be parsed leaves the name in the colour its label already has.
    name->setColor(platform::parseColor(row->string("myNameColor")).value_or(name->getColor()));
  }
  VImage* frame = addImage(bar, row, "imgGoldFrame");
  platform::Dictionary* inFrame = innerOf(row, "imgGoldFrame");
  addImage(frame, inFrame, "imgGoldType");
  addLabel(frame, inFrame, "lbGold")->setCaption(formatNumW(entry.m_sValue.c_str(), kGoldShortFrom, true));
  VLabelTTF* change = addLabel(bar, row, "lbRankChange");
  VImage* arrow = addImage(bar, row, "imgRankChange");
  // The sign picks colour and arrow while the label shows the bare amount: 3 reads "3" in the rise
  // colour, -3 reads "3" in the fall colour.
  if (entry.m_nRankChange > 0) {
    change->setCaption(std::to_string(entry.m_nRankChange));
    change->setColor(m_riseColor);
    loadIfNamed(arrow, m_sRiseFilename);
  } else if (entry.m_nRankChange < 0) {
    // Widening before the minus matters for the lowest int, whose positive counterpart does not
    // fit in an int.
    change->setCaption(std::to_string(-static_cast<long long>(entry.m_nRankChange)));
    change->setColor(m_fallColor);
    loadIfNamed(arrow, m_sFallFilename);
  } else {
    // An unchanged rank hides the number but keeps the arrow image, which then carries the
    // no-change picture.
    change->setVisible(false);
    loadIfNamed(arrow, m_sNoChangeFilename);
  }
}

void WLeaderboard::loadHeadPicture(VImage* head, const RankInfo& entry, int index) {
  if (index == 0) {
    Player* myself = PlayerManager::Singleton()->Myself();
    if (myself != nullptr) {
      loadIfNamed(head, myself->m_sHeadPic);
    }
    return;
  }
  CommonLayout* common = CommonLayout::singleton();
  if (common == nullptr || common->m_nFaceCount <= 0) {
    // Without a configured avatar count no avatar can be picked.
    return;
  }
  // The remainder counts from 0, so with 5 avatars the files are numbered 0 to 4, as in "boy0.png"
  // to "boy4.png".
  int number = static_cast<int>(platform::Random::next() % common->m_nFaceCount);
  std::string file = common->m_sFacePath + (entry.m_nSex != 0 ? "boy" : "girl") + std::to_string(number) + ".png";
  head->loadImage(file.c_str());
}

void WLeaderboard::createPersonalRankInfo(const RankInfo* personal, RankType type) {
  // The button is offered on the gold list alone, to a player without a rank, and not while a gold
  // award can be picked up.
  if (type != RANKTYPE_GOLD || personal == nullptr || personal->m_nRank != 0 || m_nWkGoldPickState == PICK_CAN) {
    return;
  }
  // A node has one parent at a time, so the button leaves its old row before it joins the new one.
  // The window's own reference keeps it alive in between, and passing false leaves its actions in
  // place.
  if (m_pBtnPay->getParent() != nullptr) {
    m_pBtnPay->removeFromParent(false);
  }
  platform::Node* own = m_pLvTotalGold->getChildByTag(0);
  if (own != nullptr) {
    own->addChild(m_pBtnPay.get());
    m_pBtnPay->setVisible(true);
  }
}

void WLeaderboard::addRowStars(VImage* badge, int row) {
  // The better the row, the more stars: row 1 gets three, row 2 two and row 3 one. In row 1 the
  // last of the three is the rotating star, the others blink.
  int stars = kTopRows + 1 - row;
  for (int j = 0; j < stars; ++j) {
    if (row == 1 && j == stars - 1) {
      addRotatingStar(badge);
    } else {
      addBlinkStar(badge, j);
    }
  }
}

namespace {

VImage* makeStar(VImage* badge, const std::string& file) {
  VImage* star = VImage::create();
  star->loadImage(file.c_str());
  star->setAnchorPoint(platform::Point{1, 1});
  // This blending adds the star's colour, weighted by its alpha, to what lies beneath. Overlapping
  // stars brighten the badge, and at alpha 0 nothing of the star is left.
  star->setBlendFunc(VImage::kBlendSourceAlpha, VImage::kBlendOne);
  star->setCanTouch(false);
  star->setScale(kStarScale);
  badge->addChild(star);
  return star;
}

}  // namespace

void WLeaderboard::addRotatingStar(VImage* badge) {
  VImage* star = makeStar(badge, m_sBlinkStarFilename);
  star->setRotation(kRotatingStarTurn);
  // Each of the three tracks needs an action of its own, hence a maker instead of one shared
  // object. The reset puts back scale and position but not the rotation, so every spin of 600
  // degrees goes on from the angle of the last.
  auto reset = [this] {
    return platform::CallFunc::create(
        platform::Callback<void(platform::Node*)>(this, &WLeaderboard::RotateStarCallBack));
  };
  star->runAction(platform::RepeatForever::create(platform::Sequence::create(
      {reset(), platform::ScaleTo::create(kStarGrowSeconds, kStarGrownScale),
       platform::DelayTime::create(kStarHoldSeconds), platform::DelayTime::create(kStarRestSeconds)})));
  star->runAction(platform::RepeatForever::create(
      platform::Sequence::create({reset(), platform::RotateBy::create(kStarSpinSeconds, kStarSpinDegrees),
                                  platform::DelayTime::create(kStarRestSeconds)})));
  star->runAction(platform::RepeatForever::create(platform::Sequence::create(
      {reset(), platform::FadeTo::create(kStarFadeInSeconds, kOpaque),
       platform::FadeTo::create(kStarFadeOutSeconds, kClear), platform::DelayTime::create(kStarRestSeconds)})));
}

void WLeaderboard::addBlinkStar(VImage* badge, int index) {
  VImage* star = makeStar(badge, m_sBlinkStarFilename);
  auto* blink = platform::Sequence::create(
      {platform::CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WLeaderboard::noRotateStarCallBack)),
       platform::ScaleTo::create(kBlinkStepSeconds, kBlinkScale),
       platform::ScaleTo::create(kBlinkStepSeconds, kStarScale)});
  // The index staggers the stars so they do not blink together: star 0 starts after 0.2 seconds,
  // star 1 after 0.65. The delay lies outside the repeat and is waited out once.
  star->runAction(platform::Sequence::create({platform::DelayTime::create(kBlinkFirstWait + kBlinkStagger * index),
                                              platform::Repeat::create(blink, kBlinkTimes)}));
}

void WLeaderboard::RotateStarCallBack(platform::Node* star) {
  if (star == nullptr) {
    return;
  }
  star->setScale(kStarScale);
  star->setPosition(m_ccpRotateStar);
}

void WLeaderboard::noRotateStarCallBack(platform::Node* star) {
  if (star == nullptr) {
    return;
  }
  star->setScale(kStarScale);
  // The area is cut to whole units for the remainder below: a width of 40.7 gives offsets 0 to 39
  // from the area's origin. The star jumps to a new spot before each blink, while it is at its
  // small scale.
  int width = static_cast<int>(m_sizeBlinkStar.width);
  int height = static_cast<int>(m_sizeBlinkStar.height);
  // An empty blink area keeps every star at its origin.
  int dx = width > 0 ? static_cast<int>(platform::Random::next() % width) : 0;
  int dy = height > 0 ? static_cast<int>(platform::Random::next() % height) : 0;
  star->setPosition(m_ccpBlinkStar.x + static_cast<float>(dx), m_ccpBlinkStar.y + static_cast<float>(dy));
}

void WLeaderboard::initPrizrInfo(VControl* table, platform::Dictionary* prizeInfo, const char* name) {
  platform::Dictionary* prizes = VControl::getSectionByKey(prizeInfo, name);
  if (table == nullptr || prizeInfo == nullptr) {
    return;
  }
  table->readFromPlist(prizeInfo, name);
  // A table that already hangs in the window keeps its parent and is not added a second time.
  if (table->getParent() == nullptr) {
    m_pWPrizeTableBack->addChild(table);
  }
  VListView* view = VListView::create();
  view->readFromPlist(prizeInfo, "lvPrize");
  table->addChild(view);
  VLabelTTF* hint = addLabel(table, prizeInfo, "lbHint");
  hint->setCaption(prizes != nullptr ? prizes->string("hint") : "");
  platform::Dictionary* list = VControl::getSectionByKey(prizeInfo, "lvPrize");
  // Without prizes for this name or a list layout the table stays with an empty list and its hint.
  if (prizes == nullptr || list == nullptr) {
    return;
  }
  std::string rowPicture = list->string("itemBack");
  // Prizes are numbered from 1 without gaps: given prize1, prize2 and prize4, the loop stops at 3
  // and shows two rows.
  for (int i = 1;; ++i) {
    platform::Dictionary* prize = prizes->dictionary("prize" + std::to_string(i));
    if (prize == nullptr) {
      break;
    }
    platform::Dictionary* look = list->dictionary(i <= kTopRows ? "itemTop" : "itemNormal");
    if (look == nullptr) {
      break;
    }
    // With a row picture the item is created from it and keeps that size. A plain item has to be
    // given the list's width and row height, because the text below is centred by the item's
    // height.
    VListItem* item = rowPicture.empty() ? VListItem::create() : VListItem::create(rowPicture.c_str());
    if (rowPicture.empty()) {
      item->setContentSize(platform::Size{view->getContentSize().width, view->getItemHeight()});
    }
    view->addChild(item, 0, i);
    if (i <= kTopRows) {
      VImage* rank = addImage(item, look, "rank");
      // The file name comes from a pattern in the layout filled with the place number. If the
      // check turns the pattern down, the row goes without a rank picture but keeps its texts.
      std::optional<std::string> file = checkedFormatOf(look->string("topRankFile"), i);
      if (file) {
        rank->loadImage(file->c_str());
      }
    } else {
      addLabel(item, look, "rank")->setCaption(prize->string("rank"));
    }
    float rowHeight = item->getContentSize().height;
    VRichText* desc = VRichText::create();
    desc->readFromPlist(look, "desc");
    desc->setCaption(prize->string("desc"));
    desc->setClipped(false);
    // Sizing has to follow the caption, since the text height read next depends on the laid out
    // text.
    desc->autoSize();
    float textHeight = static_cast<float>(desc->getTextHeight());
    float width = desc->getContentSize().width;
    // Half of the spare height centres the text: a row of 60 with a text of 25 gives 35 / 2, cut
    // to 17. Text taller than the row gives a negative y and sticks out on both sides.
    float y = static_cast<float>((static_cast<int>(rowHeight) - desc->getTextHeight()) / 2);
    desc->setContentSize(platform::Size{width, textHeight});
    desc->setPosition(desc->getPositionX(), y);
    item->addChild(desc);
    VRichText* number = VRichText::create();
    number->readFromPlist(look, "number");
    number->setCaption(prize->string("number"));
    number->setClipped(false);
    number->setContentSize(platform::Size{width, textHeight});
    // The number takes the description's y and height, so the two columns start level.
    number->setPosition(number->getPositionX(), y);
    item->addChild(number);
  }
  view->resize();
}
