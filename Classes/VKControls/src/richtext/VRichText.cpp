/*
 * Turns a markup string into lines of runs, each run carrying its style, position and, where it
 * draws something, a node. addText reads character by character: plain characters gather in
 * m_sRun, and a tag, a line break or a wrap closes that run and hands it to addToLines, which
 * makes the node and places the run in a line. The style members and m_nCurrentX carry the state
 * from one run to the next, so a run has to be closed before the style changes. The lines own the
 * runs.
 */
#include "VKControls/richtext/VRichText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TextLayout.h"
#include "Platform/render/TextureCache.h"
#include "VKControls/richtext/RichTextMarkup.h"

using platform::Color3B;
using platform::Point;
using platform::Ref;

namespace {

constexpr Color3B kLinkColor{255, 0, 0};
constexpr Color3B kSeparatorColor{255, 255, 255};
// Separators and spacers draw nothing and stand this high (and a spacer
// this wide).
constexpr int kThinRun = 3;
// A label that measures no height stands this much above the font size.
constexpr int kEmptyLabelExtra = 2;

// These inner markers are searched for as written, in capitals, while the tag names ignore case:
// "pic=a LABEL=b" has a label, but "pic=a label=b" is one long file name.
constexpr std::string_view kHintMarker = " HINT=";
constexpr std::string_view kPictureLabelMarker = " LABEL=";
constexpr std::string_view kCountdownColorMarker = " C=";

enum class RunEnd { Plain, LineFeed, Wrap };

// Clamps first, because casting a float outside the target's range is undefined: 40000 becomes
// 32767.
std::int16_t toShort(float value) {
  constexpr float kMax = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(value, -kMax, kMax));
}

// Only the text is raised to capitals, so the prefix must be passed in capitals: "color=5" matches
// "COLOR=".
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i];
    if (a >= 'a' && a <= 'z') {
      a = static_cast<char>(a - 'a' + 'A');
    }
    if (a != prefix[i]) {
      return false;
    }
  }
  return true;
}

// The sign is dropped, so -5 seconds reads the same as 5.
std::string countdownText(int seconds) {
  std::string text;
  longToDateTimeName(std::abs(seconds), text);
  return text;
}

std::uint32_t nowMs() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

VRichText* VRichText::create() { return platform::createAutoreleased<VRichText>(); }

VRichText::VRichText() = default;

VRichText::~VRichText() = default;

// Cached widths hold for one font and size only, so both setters empty the cache. Labels already
// made keep their old font until the text is laid out again.
void VRichText::setFontName(const std::string& name) {
  m_sFontName = name;
  m_characterWidths.clear();
}

void VRichText::setFontSize(int size) {
  m_nFontSize = size;
  m_characterWidths.clear();
}

void VRichText::setCaption(const std::string& markup) {
  clean();
  m_nCurrentX = 0;
  addText(markup, 0, getColor(), true);
}

// Dropping the lines destroys the runs, so the plain pointers to runs must be cleared along with
// them; handleTag writes through m_pLastItem.
void VRichText::clean() {
  m_lines.clear();
  m_pPressedItem = nullptr;
  m_pLastItem = nullptr;
  m_bNewLinePending = false;
  m_fScrollOffset = 0;
  m_nTextHeight = 0;
}

// --- parsing ---------------------------------------------------------------------

void VRichText::addText(const std::string& text, int x, Color3B defaultColor, bool withTags) {
  // Resets the style and the position but not the lines, so calling this without clean() adds to
  // the text already there.
  std::vector<std::string> characters = parseUTF8(text.c_str());
  m_nCurrentKind = RICHITEM_TEXT;
  m_currentColor = defaultColor;
  m_sRun.clear();
  m_fRunWidth = 0;
  m_sHint.clear();
  m_sParam.clear();
  m_nCurrentX = x;
  // Without a wrap width of at least 1 the text wraps at the control's own width.
  m_fWrapLimit = m_nWrapWidth >= 1 ? static_cast<float>(m_nWrapWidth) : getContentSize().width;
  // A backslash counts as a line feed everywhere, inside tags as well.
  auto readAt = [&characters](std::size_t i) { return characters[i] == "\\" ? std::string("\n") : characters[i]; };
  std::string tag;
  bool inTag = false;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    std::string character = readAt(i);
    // Counts raw markup, tags included: in "ab</>" characters still remain when the run "ab" is
    // closed, so the closing tag has to mark it as the last one.
    bool remain = i + 1 < characters.size();
    if (inTag) {
      if (character == ">") {
        inTag = false;
        handleTag(tag, defaultColor, remain);
      } else {
        tag += character;
      }
      continue;
    }
    if (character == "\n" || character == "\r") {
      // A line feed closes a run even when it is empty, which is how a blank line comes about:
      // "a", two line feeds and "b" give three lines.
      endRun(true, remain);
      if (remain) {
        std::string next = readAt(i + 1);
        // A carriage return and a line feed side by side, in either order, make one break.
        if ((character == "\r" && next == "\n") || (character == "\n" && next == "\r")) {
          ++i;
        }
      }
      continue;
    }
    if (character == "<" && withTags) {
      endRun(false, remain);
      inTag = true;
      tag.clear();
      continue;
    }
    addCharacter(character);
  }
  if (!m_sRun.empty()) {
    endRun(false, false);
  }
  // Summed over all lines, since earlier calls may have added some. A line without height, such as
  // one holding just a picture that failed to load, counts as 2.
  m_nTextHeight = 0;
  for (const Line& line : m_lines) {
    int height = line.empty() ? 0 : line.front()->lineHeight;
    m_nTextHeight += height > 0 ? height : kEmptyLabelExtra;
  }
  m_bLayoutDirty = true;
  m_nLastTick = nowMs();
}

// Measures each distinct character once per font setting. The sum of these widths only decides
// where to wrap; the finished label's measured width sets where the next run starts.
float VRichText::characterWidth(const std::string& character) {
  auto found = m_characterWidths.find(character);
  if (found != m_characterWidths.end()) {
    return found->second;
  }
  platform::TextStyle style{m_sFontName, static_cast<float>(m_nFontSize)};
  float width = platform::measureTextWidth(character, style);
  m_characterWidths.emplace(character, width);
  return width;
}

void VRichText::addCharacter(const std::string& character) {
  float width = characterWidth(character);
  bool atLineStart = m_sRun.empty() && m_nCurrentX == 0;
  // A character wider than the whole box stays on a line of its own rather
  // than wrapping for ever.
  if (m_bWrapping && !atLineStart && static_cast<float>(m_nCurrentX) + m_fRunWidth + width >= m_fWrapLimit) {
    // The line is filled by earlier runs and there is nothing to store, so it is enough to ask for
    // a new line.
    if (m_sRun.empty()) {
      m_bNewLinePending = true;
      m_nCurrentX = 0;
    } else {
      std::unique_ptr<COMMANDITEM> item = std::make_unique<COMMANDITEM>();
      // The style members stay as they are, so a link broken by a wrap goes on in the next run
      // with the same kind, target and hint.
      item->lineEnd = LINE_ENDS;
      item->text = m_sRun;
      item->color = m_currentColor;
      item->kind = m_nCurrentKind;
      item->param = m_sParam;
      item->hint = m_sHint;
      item->x = toShort(static_cast<float>(m_nCurrentX));
      addToLines(std::move(item));
      m_nCurrentX = 0;
    }
    m_sRun.clear();
    m_fRunWidth = 0;
  }
  m_sRun += character;
  m_fRunWidth += width;
}

void VRichText::endRun(bool lineFeed, bool charactersRemain) {
  // Neighbouring tags with nothing between them leave no empty runs behind.
  if (m_sRun.empty() && !lineFeed && charactersRemain) {
    return;
  }
  auto item = std::make_unique<COMMANDITEM>();
  item->text = m_sRun;
  item->color = m_currentColor;
  item->kind = m_nCurrentKind;
  item->param = m_sParam;
  item->hint = m_sHint;
  item->x = toShort(static_cast<float>(m_nCurrentX));
  if (lineFeed) {
    item->lineEnd = LINE_ENDS;
  } else if (!charactersRemain) {
    item->lineEnd = LINE_LAST_RUN;
  }
  COMMANDITEM* made = item.get();
  addToLines(std::move(item));
  // The run is read back after it was added, because addToLines may move it or end its line. The
  // pointer still holds, as only the ownership moved. A run at 30 that is 45 wide puts the next
  // one at 75.
  m_nCurrentX = made->lineEnd == LINE_ENDS ? 0 : made->x + made->width;
  m_sRun.clear();
  m_fRunWidth = 0;
}

// Adds a run that a tag describes completely. It bypasses m_sRun, which addText has already
// emptied at the opening bracket.
void VRichText::addSpecialRun(std::uint8_t kind, std::string text, std::string param, Color3B color) {
  auto item = std::make_unique<COMMANDITEM>();
  item->text = std::move(text);
  item->param = std::move(param);
  item->color = color;
  item->kind = kind;
  item->hint = m_sHint;
  item->x = toShort(static_cast<float>(m_nCurrentX));
  if (kind == RICHITEM_LINE) {
    item->lineEnd = LINE_ENDS;
  }
  COMMANDITEM* made = item.get();
  addToLines(std::move(item));
  m_nCurrentX = made->lineEnd == LINE_ENDS ? 0 : made->x + made->width;
}

void VRichText::handleTag(std::string tag, Color3B defaultColor, bool charactersRemain) {
  // The hint is cut off before the tag is examined, so it works with each kind: "URL=a HINT=b"
  // leaves "URL=a" and the hint "b". A tag without one ends the previous hint.
  std::size_t hintAt = tag.find(kHintMarker);
  if (hintAt != std::string::npos) {
    m_sHint = tag.substr(hintAt + kHintMarker.size());
    tag.resize(hintAt);
  } else {
    m_sHint.clear();
  }
  if (tag.empty()) {
    return;
  }
  auto resetStyle = [&] {
    m_currentColor = defaultColor;
    m_nCurrentKind = RICHITEM_TEXT;
    m_sParam.clear();
  };
  // Whatever name follows the slash, the style goes back to the default colour and plain text;
  // tags do not nest.
  if (tag.front() == '/') {
    resetStyle();
    if (!charactersRemain && m_pLastItem != nullptr) {
      m_pLastItem->lineEnd = LINE_LAST_RUN;
    }
    return;
  }
  auto valueAfter = [&tag](std::string_view prefix) { return tag.substr(prefix.size()); };
  if (startsWithNoCase(tag, "COLOR=") || startsWithNoCase(tag, "C=")) {
    std::string value = valueAfter(startsWithNoCase(tag, "C=") ? "C=" : "COLOR=");
    m_currentColor = intToCcc3b(strToInt(value.c_str()));
    m_nCurrentKind = RICHITEM_TEXT;
    m_sParam.clear();
    return;
  }
  static constexpr std::pair<std::string_view, RICHITEMKIND> kLinks[] = {
      {"LABEL=", RICHITEM_LABEL}, {"URL=", RICHITEM_URL}, {"TEL=", RICHITEM_TEL}, {"SMS=", RICHITEM_SMS}};
  // A link tag only sets the style. The characters after it become the link's text, up to the next
  // tag that changes the style.
  for (auto [prefix, kind] : kLinks) {
    if (startsWithNoCase(tag, prefix)) {
      m_nCurrentKind = kind;
      m_currentColor = kLinkColor;
      m_sParam = valueAfter(prefix);
      return;
    }
  }
  if (startsWithNoCase(tag, "NAME=")) {
    // The name inside the tag is itself the text shown, so no closing tag is needed. The reset
    // must come after, since layoutName closes its runs with the link style.
    layoutName(valueAfter("NAME="));
    resetStyle();
    return;
  }
  if (startsWithNoCase(tag, "PIC=")) {
    std::string value = valueAfter("PIC=");
    std::string label;
    if (std::size_t at = value.find(kPictureLabelMarker); at != std::string::npos) {
      label = value.substr(at + kPictureLabelMarker.size());
      value.resize(at);
    }
    addSpecialRun(RICHITEM_PIC, value, label, m_currentColor);
    m_nCurrentKind = RICHITEM_TEXT;
    return;
  }
  if (startsWithNoCase(tag, "LINE=")) {
    std::string value = valueAfter("LINE=");
    Color3B color = value.empty() ? kSeparatorColor : intToCcc3b(strToInt(value.c_str()));
    addSpecialRun(RICHITEM_LINE, value, "", color);
    resetStyle();
    return;
  }
  if (startsWithNoCase(tag, "TIME=")) {
    std::string value = valueAfter("TIME=");
    Color3B color = m_currentColor;
    // "TIME=90 C=5" counts 90 seconds in the colour given by 5; without the marker the current
    // colour is used.
    if (std::size_t at = value.find(kCountdownColorMarker); at != std::string::npos) {
      color = intToCcc3b(strToInt(value.substr(at + kCountdownColorMarker.size()).c_str()));
      value.resize(at);
    }
    addSpecialRun(RICHITEM_TIME, value, "", color);
    resetStyle();
    m_sHint.clear();
    return;
  }
  if (startsWithNoCase(tag, "CMD=")) {
    std::string value = valueAfter("CMD=");
    // The value serves both as the text shown and as the parameter.
    addSpecialRun(RICHITEM_CMD, value, value, m_currentColor);
    resetStyle();
    return;
  }
  if (startsWithNoCase(tag, "LSA=")) {
    addSpecialRun(RICHITEM_SPACER, valueAfter("LSA="), "", m_currentColor);
    m_nCurrentKind = RICHITEM_TEXT;
    return;
  }
  // A tag the markup does not define shows as text.
  for (const std::string& character : parseUTF8(tag.c_str())) {
    // The brackets were never part of the tag, so "<abc>" shows as abc, in the current style.
    addCharacter(character);
  }
}

void VRichText::layoutName(const std::string& value) {
  m_nCurrentKind = RICHITEM_NAME;
  m_currentColor = kLinkColor;
  m_sParam.clear();
  std::vector<std::string> characters = parseUTF8(value.c_str());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string& character = characters[i];
    if (character == "\n" || character == "\r" || character == "\\") {
      endRun(true, true);
      continue;
    }
    addCharacter(character);
  }
  // Passing true for remaining characters means that an empty name adds no run.
  endRun(false, true);
}

void VRichText::addToLines(std::unique_ptr<COMMANDITEM> item) {
  // A new line is opened only when a run arrives for it, so a line feed at the very end of the
  // text adds no empty line.
  if (m_lines.empty() || m_bNewLinePending) {
    m_lines.emplace_back();
    m_bNewLinePending = false;
  }
  float width = getContentSize().width;
  // Has to come first: the checks below need the width and height it measures.
  makeNode(*item);
  // In a box 200 wide, a picture 80 wide at 150 would reach 230, so it moves down. One already at
  // the line's start stays there even if it is too wide, as moving would not help.
  if (item->kind == RICHITEM_PIC && item->x > 0 && static_cast<float>(item->x + item->width) > width) {
    // A picture that does not fit goes to the start of a line of its own.
    if (!m_lines.back().empty()) {
      // Taking the greater value ends the line but keeps a last-run mark that is already set.
      m_lines.back().back()->lineEnd = std::max<std::uint8_t>(m_lines.back().back()->lineEnd, LINE_ENDS);
      m_lines.emplace_back();
    }
    item->x = 0;
  }
  // Compared with the control's width, not the wrap limit that addCharacter uses; the two can
  // differ.
  bool overflows = static_cast<float>(item->x + item->width) > width;
  bool emptyText = item->kind == RICHITEM_TEXT && item->text.empty();
  if ((overflows || emptyText) && item->lineEnd == LINE_GOES_ON) {
    item->lineEnd = LINE_ENDS;
  }
  Line& line = m_lines.back();
  line.push_back(std::move(item));
  COMMANDITEM* added = line.back().get();
  // The first run collects the line's height: runs of 20, 32 and 18 leave 32 in it, which addText
  // then sums up.
  line.front()->lineHeight = std::max(line.front()->lineHeight, added->height);
  m_pLastItem = added;
  if (added->lineEnd == LINE_ENDS) {
    m_bNewLinePending = true;
  }
}

// Gives the run its width and height, plus a node when there is something to draw.
void VRichText::makeNode(COMMANDITEM& item) {
  switch (item.kind) {
    case RICHITEM_PIC: {
      std::string path = safePicturePath(item.text);
      platform::Texture* texture = path.empty() ? nullptr : platform::TextureCache::shared().addImage(path);
      // A refused or unloadable picture keeps its run, with no node and no size.
      if (texture != nullptr) {
        Ref<platform::Sprite> sprite = platform::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Point{0, 0});
        item.width = toShort(sprite->getContentSize().width);
        item.height = toShort(sprite->getContentSize().height);
        item.node = sprite.get();
      }
      return;
    }
    case RICHITEM_LINE:
      item.height = kThinRun;
      // Reaches from the run's start to the right edge, so 150 for a start at 50 in a width of
      // 200, and never below zero.
      item.width = toShort(std::max(0.0f, getContentSize().width - static_cast<float>(item.x)));
      return;
    case RICHITEM_SPACER:
      item.height = kThinRun;
      item.width = kThinRun;
      return;
    default:
      break;
  }
  // The run keeps its seconds as text; only the label gets the formatted time.
  std::string shown = item.kind == RICHITEM_TIME ? countdownText(strToInt(item.text.c_str())) : item.text;
  if (item.kind == RICHITEM_TIME) {
    item.startTime = nowMs();
  }
  Ref<platform::LabelTTF> label = platform::LabelTTF::create(shown, m_sFontName, static_cast<float>(m_nFontSize));
  label->setColor(item.color);
  label->setAnchorPoint(Point{0, 0});
  platform::Size size = label->getContentSize();
  item.width = toShort(size.width);
  // An empty label may measure no height; at font size 24 the run then gets 26, so a blank line
  // still takes up space.
  item.height = size.height > 0 ? toShort(size.height) : static_cast<std::int16_t>(m_nFontSize + kEmptyLabelExtra);
  item.node = label.get();
}

// --- layout ------------------------------------------------------------------------

void VRichText::autoSize() {
  // Runs stand from left to right, so the right edge of a line's last run is the line's width. The
  // height comes from the latest addText, so the text must be set first.
  float widest = 0;
  for (const Line& line : m_lines) {
    if (!line.empty()) {
      widest = std::max(widest, static_cast<float>(line.back()->x + line.back()->width));
    }
  }
  setContentSize(platform::Size{widest, static_cast<float>(m_nTextHeight)});
}

void VRichText::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // Runs before the rest because the fallback wrap width below is taken from the content size.
  VControl::readFromPlist(dict, key);
  if (!section->string("fontsize").empty()) {
    auto size = static_cast<int>(section->integer("fontsize"));
    // A size that is zero, negative or not a number falls back to 24.
    setFontSize(size > 0 ? size : 24);
  }
  if (auto color = platform::parseColor(section->string("color"))) {
    setColor(*color);
  }
  if (!section->string("textWidth").empty()) {
    m_nWrapWidth = static_cast<int>(section->integer("textWidth"));
  } else {
    // A box 200 wide wraps at 195. A box under 6 wide gives less than 1, and addText then uses the
    // full width.
    m_nWrapWidth = static_cast<int>(getContentSize().width - 5);
  }
}

// Hands over the node of each line's last run. A line ending in a separator, a spacer or an
// unloaded picture has none there and is passed over.
template <class Apply>
void VRichText::forLastRuns(Apply apply) {
  for (Line& line : m_lines) {
    if (!line.empty() && line.back()->node) {
      apply(*line.back()->node);
    }
  }
}

// Like the setters below, changes the control first and then passes the same value to the nodes
// laid out so far; runs added later are not reached by this call.
void VRichText::setScale(float scale) {
  VControl::setScale(scale);
  forLastRuns([scale](platform::Node& node) { node.setScale(scale); });
}

void VRichText::setScaleX(float scale) {
  VControl::setScaleX(scale);
  forLastRuns([scale](platform::Node& node) { node.setScaleX(scale); });
}

void VRichText::setScaleY(float scale) {
  VControl::setScaleY(scale);
  forLastRuns([scale](platform::Node& node) { node.setScaleY(scale); });
}

void VRichText::setSkewX(float degrees) {
  VControl::setSkewX(degrees);
  forLastRuns([degrees](platform::Node& node) { node.setSkewX(degrees); });
}

void VRichText::setSkewY(float degrees) {
  VControl::setSkewY(degrees);
  forLastRuns([degrees](platform::Node& node) { node.setSkewY(degrees); });
}

// With no lines laid out, only the control itself is turned.
void VRichText::setRotation(float degrees) {
  VControl::setRotation(degrees);
  forLastRuns([degrees](platform::Node& node) { node.setRotation(degrees); });
}
