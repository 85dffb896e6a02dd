/*
 * Builds a side panel from layout data and fills its list with one text row per prize line. init()
 * creates the controls, readFromPlist() places them and keeps the list's own section, and
 * showMatchPrize() later takes the font size from that section. prizeText() does the wording alone
 * and needs no panel.
 */
#include "Lobby/room/WRoomDesc.h"

#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VImage.h"

namespace {
constexpr const char* kPrizeFont = "Arial";
}

WRoomDesc* WRoomDesc::create() { return platform::createAutoreleased<WRoomDesc>(); }

WRoomDesc::WRoomDesc() = default;
WRoomDesc::~WRoomDesc() = default;

bool WRoomDesc::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pBg = VImage::create();
  addChild(m_pBg.get());
  m_pBox9Bg = VWindow::create();
  addChild(m_pBox9Bg.get());
  m_pBox9Right = VWindow::create();
  addChild(m_pBox9Right.get());
  // The caption image, the inner box and the list are children of the right-hand box, the list
  // added last; the other controls hang directly on the panel.
  m_pImgMatchZL = VImage::create();
  m_pBox9Right->addChild(m_pImgMatchZL.get());
  m_pImgArticle = VImage::create();
  addChild(m_pImgArticle.get());
  m_pBox9JL = VWindow::create();
  m_pBox9Right->addChild(m_pBox9JL.get());
  m_pListJL = VListView::create();
  m_pBox9Right->addChild(m_pListJL.get());
  return true;
}

void WRoomDesc::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  // Without a section the panel and its children keep the state they had.
  if (section == nullptr) {
    return;
  }
  m_pBg->readFromPlist(section, "bg");
  m_pBox9Bg->readFromPlist(section, "box9bg");
  // The layout is flat although the controls are nested: entries for children of the right-hand
  // box are read from the panel's section, not from inside "box9right".
  m_pBox9Right->readFromPlist(section, "box9right");
  m_pImgMatchZL->readFromPlist(section, "imgmatchZL");
  m_pImgArticle->readFromPlist(section, "imgArticle");
  m_pBox9JL->readFromPlist(section, "box9JL");
  m_pListJL->readFromPlist(section, "listJL");
  m_pListSection = section->dictionary("listJL");
  VWindow::readFromPlist(dict, key);
}

void WRoomDesc::visit() {
  if (!isVisible()) {
    return;
  }
  VWindow::visit();
}

std::string WRoomDesc::prizeText(const RoomPrizeLine& line) {
  // Appended piece by piece: a literal joined to a temporary string trips
  // a false overlap warning of the optimiser in release builds.
  std::string text = "第";
  text += std::to_string(line.fromRank);
  // A range is written only when it spans ranks: 1 to 3 with items A×2 and B×1 gives
  // "第1-3名：A×2,B×1", while 4 to 4, or a toRank left at 0, gives "第4名：".
  if (line.toRank > line.fromRank) {
    text += '-';
    text += std::to_string(line.toRank);
  }
  text += "名：";
  for (std::size_t i = 0; i < line.items.size(); ++i) {
    if (i > 0) {
      text += ',';
    }
    text += line.items[i].first;
    text += "×";
    text += std::to_string(line.items[i].second);
  }
  return text;
}

void WRoomDesc::showMatchPrize(const std::vector<RoomPrizeLine>& lines) {
  // Each call replaces the earlier rows, so an empty vector leaves an empty list.
  m_pListJL->clean();
  // Before a layout with a "listJL" section has been read there is nothing to ask, and the default
  // size of 16 applies.
  int fontSize =
      m_pListSection ? static_cast<int>(m_pListSection->integer("fontsize", kPrizeFontSize)) : kPrizeFontSize;
  for (const RoomPrizeLine& line : lines) {
    VListItem* row = VListItem::create();
    m_pListJL->addChild(row);
    VLabelTTF* label = VLabelTTF::create(prizeText(line).c_str(), kPrizeFont, fontSize);
    // The row is the label's box, so the line is centred in its row.
    label->setContentSize(row->getContentSize());
    label->setCanTouch(false);
    row->addSubitem(label, 0);
  }
  m_pListJL->resize();
}
