// Drawing, touches and D-pad scrolling of rich text.
#include <cmath>
#include <cstdlib>

#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/render/DrawPrimitives.h"
#include "Platform/render/LabelTTF.h"
#include "VKControls/richtext/VRichText.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

// Text starts this far right of the control's left edge.
constexpr float kLeftMargin = 5;
// Countdowns refresh once a second.
constexpr std::uint32_t kTickMs = 1000;
// A line with no height still takes this much room when hit-testing.
constexpr int kEmptyRunHeight = 2;
// The scroll stops this close to the end of the text.
constexpr int kScrollTail = 10;
// A D-pad step scrolls a page less this much.
constexpr float kPageOverlap = 20;
// A touch that moved more than this is a drag, and fires no link.
constexpr float kDragThreshold = 8;

}  // namespace

// Works the value out afresh from item.text and item.startTime on each call, so a late or skipped
// refresh adds no drift. A run whose node is not a label is left alone.
void VRichText::refreshCountdown(COMMANDITEM& item) {
  auto* label = dynamic_cast<platform::LabelTTF*>(item.node.get());
  if (label == nullptr) {
    return;
  }
  int start = strToInt(item.text.c_str());
  auto elapsed = static_cast<int>((TimeManager::singleton()->CurrentTime() - item.startTime) / kTickMs);
  // A negative start runs up to zero and stops there: -90 after 30 s gives -60, shown as 60, and
  // after 100 s gives 0. A positive start keeps growing, 90 becoming 120 after 30 s, and a start
  // of zero stays at zero.
  int value = 0;
  if (start < 0) {
    value = std::min(start + elapsed, 0);
  } else if (start > 0) {
    value = start + elapsed;
  }
  std::string text;
  longToDateTimeName(std::abs(value), text);
  label->setString(text);
}

void VRichText::visit() {
  if (!isVisible()) {
    return;
  }
  // Holds a reference so that the control outlives its own drawing, whatever the calls below set
  // off.
  Ref<VControl> keep(this);
  m_bLayoutDirty = false;
  std::uint32_t now = TimeManager::singleton()->CurrentTime();
  // Unsigned subtraction keeps the interval right even when the 32-bit millisecond count wraps
  // round to zero.
  bool refresh = now - m_nLastTick >= kTickMs;
  if (refresh) {
    m_nLastTick = now;
  }
  Size size = getContentSize();
  if (m_bClipped) {
    setViewPort(getWorldPosition(), size);
  }
  drawLines(refresh);
  VControl::visit();
  if (m_bClipped) {
    setViewPort(Point{}, Size{});
  }
  // Style 1 shows the bar at all times, style 2 only while this is the last selected control, and
  // other values never show it.
  bool showBar = m_nScrollBarStyle == 1 || (m_nScrollBarStyle == 2 && getLastSelectControl() == this);
  if (showBar) {
    auto height = static_cast<int>(size.height);
    showScrollbar(Point{getPositionX() + size.width, getPositionY()}, height, m_nTextHeight,
                  static_cast<int>(m_fScrollOffset), height);
  }
}

void VRichText::drawLines(bool refreshCountdowns) {
  Point at = getPosition();
  Size size = getContentSize();
  float left = at.x + kLeftMargin;
  float top = at.y + size.height + m_fScrollOffset;
  float controlTop = at.y + size.height;
  for (Line& line : m_lines) {
    float lineHeight = line.empty() ? 0 : line.front()->lineHeight;
    float bottom = top - lineHeight;
    // Y grows upwards, so a line is skipped only while its bottom edge is above the control. With
    // height 100, scroll 50 and lines of 30, the first line's bottom lies at 120 and is skipped;
    // the second's lies at 90 and is drawn, partly cut by the clip.
    if (bottom <= controlTop) {
      for (const std::unique_ptr<COMMANDITEM>& run : line) {
        if (!run->node) {
          continue;
        }
        if (refreshCountdowns && run->kind == RICHITEM_TIME) {
          refreshCountdown(*run);
        }
        Point place{left + run->x, bottom};
        if (!(run->node->getPosition() == place)) {
          run->node->setPosition(place);
        }
        run->node->visit();
        if (run->isLink()) {
          platform::Color3B color = run->node->getColor();
          float width = run->node->getContentSize().width;
          platform::drawLine(place, Point{place.x + width, place.y}, platform::Color4B{color.r, color.g, color.b, 255});
        }
      }
    }
    top -= lineHeight;
    // Lines run downwards, so once one starts below the bottom edge the rest do too. Countdowns in
    // lines that are not reached keep their old label until they scroll into view and a refresh
    // falls due.
    if (top < at.y) {
      break;
    }
  }
}

COMMANDITEM* VRichText::getItemAtPos(float x, float y) const {
  float height = getContentSize().height;
  // Turns y, measured from the bottom, into a distance from the top, the direction in which lines
  // are stacked. With height 100, scroll 50 and lines of 30, y = 70 gives 30; the third line spans
  // 10 to 40 and is hit. Edges are inclusive, so a point shared by two runs goes to the earlier
  // one.
  float fromTop = height - y;
  float lineTop = -m_fScrollOffset;
  for (const Line& line : m_lines) {
    for (const std::unique_ptr<COMMANDITEM>& run : line) {
      float runHeight = run->height != 0 ? run->height : kEmptyRunHeight;
      bool across = x >= run->x && x <= run->x + run->width;
      bool down = fromTop >= lineTop && fromTop <= lineTop + runHeight;
      if (across && down) {
        return run.get();
      }
    }
    lineTop += line.empty() ? 0 : line.front()->lineHeight;
    if (lineTop > height) {
      break;
    }
  }
  return nullptr;
}

// --- touches ---------------------------------------------------------------------

void VRichText::clampScroll() {
  // The order of the checks matters. Text 300 in height 100 with offset 250 is pulled back to 200,
  // while text 60 first gives -40, which the last check lifts to 0, so short text stays at the
  // top.
  auto text = static_cast<float>(m_nTextHeight);
  float height = getContentSize().height;
  if (text - m_fScrollOffset < kScrollTail) {
    m_fScrollOffset = text - kScrollTail;
  }
  if (text - m_fScrollOffset < height) {
    m_fScrollOffset = text - height;
  }
  if (m_fScrollOffset < 0) {
    m_fScrollOffset = 0;
  }
}

void VRichText::unselect() {
  clampScroll();
  VControl::unselect();
}

void VRichText::doTouchBegan(Point local) {
  m_nTouchY = static_cast<int>(local.y);
  m_fTouchStartY = local.y;
  m_bDragged = false;
  m_pPressedItem = getItemAtPos(local.x, local.y);
}

void VRichText::doTouchMove(Point local) {
  // -1 means no touch is being followed; such a move only records its y, and scrolling starts with
  // the next one.
  if (m_nTouchY != -1) {
    m_fScrollOffset += local.y - static_cast<float>(m_nTouchY);
    m_bLayoutDirty = true;
    clampScroll();
  }
  m_nTouchY = static_cast<int>(local.y);
  // Measured from where the touch began, so small moves add up: 5 and then 4 make 9, a drag. The
  // flag stays set even if the finger comes back.
  if (std::fabs(local.y - m_fTouchStartY) > kDragThreshold) {
    m_bDragged = true;
  }
  m_pPressedItem = getItemAtPos(local.x, local.y);
}

void VRichText::doTouchEnd(Point) {
  m_nTouchY = -1;
  // The touch state is copied and cleared before the callback runs, so the callback finds the
  // control idle. The run itself is still owned by m_lines.
  COMMANDITEM* pressed = m_pPressedItem;
  bool dragged = m_bDragged;
  m_pPressedItem = nullptr;
  m_bDragged = false;
  // The end of a drag is not a tap on whatever lies under the finger.
  if (pressed != nullptr && !dragged && m_pfnOnCommand) {
    Ref<VControl> keep(this);
    m_pfnOnCommand(this, pressed);
  }
}

bool VRichText::onTouchEnd(Point point) {
  // The base goes first because doTouchEnd needs the pressed run and the drag flag; clearing them
  // earlier would lose the tap.
  bool result = VControl::onTouchEnd(point);
  m_nTouchY = -1;
  m_pPressedItem = nullptr;
  m_bDragged = false;
  return result;
}

int VRichText::onNavigate(int key) {
  float height = getContentSize().height;
  if (static_cast<float>(m_nTextHeight) < height) {
    return 0;
  }
  auto step = static_cast<int>(height - kPageOverlap);
  if (key == VKEY_UP) {
    if (m_fScrollOffset <= 0) {
      return 0;
    }
    m_fScrollOffset -= static_cast<float>(step);
  } else if (key == VKEY_DOWN) {
    if (static_cast<float>(m_nTextHeight) - m_fScrollOffset <= kScrollTail) {
      return 0;
    }
    m_fScrollOffset += static_cast<float>(step);
  } else {
    return 0;
  }
  m_bLayoutDirty = true;
  clampScroll();
  // After the scroll, the run at the left edge about kPageOverlap below the top is handed to
  // doTouchEnd as if tapped. The drag flag must be false or the command would be held back.
  m_pPressedItem = getItemAtPos(0, static_cast<float>(step));
  m_bDragged = false;
  doTouchEnd(Point{0, static_cast<float>(step)});
  return 1;
}
