/*
 * Carries touches, keys, focus, drawing and layout values through a tree of controls, and holds
 * the state all controls share. A touch walks down the tree from the topmost child until one
 * control takes it and becomes the last-selected one; moves and the end of the touch are handled
 * by the control they are called on. Methods that run callbacks and then go on using the control
 * first hold a reference to it, since a callback may release it. Drawing also leaves a note of
 * where each control with a layout key appeared.
 */
#include "VKControls/base/VControl.h"

#include "VKControls/base/MissingSections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TextureCache.h"

using platform::Color3B;
using platform::Point;
using platform::Rect;
using platform::Ref;
using platform::Size;
using platform::Weak;

namespace {

struct ToolkitState {
  Weak<VControl> modalWindow;
  Weak<VControl> lastSelected;
  Weak<VControl> needClose;
  bool editorHandleTouch = false;
  std::string clickSound;
  bool clickSoundEnabled = true;
  VControl::EffectPlayer effectPlayer = nullptr;
};

ToolkitState& state() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static ToolkitState shared;
  return shared;
}

// The six scrollbar pieces, in the order the picture is cut.
enum ScrollbarPiece {
  kTrackTop,
  kTrackMiddle,
  kTrackBottom,
  kThumbTop,
  kThumbMiddle,
  kThumbBottom,
  kPieceCount,
};

// The middle pieces are this many pixels high and are stretched.
constexpr float kScrollbarMiddle = 2.0f;
const char* const kClickSoundExtension = ".ogg";

std::array<Ref<platform::Sprite>, kPieceCount>& scrollbarPieces() {
  static std::array<Ref<platform::Sprite>, kPieceCount> pieces;
  return pieces;
}

void drawPiece(ScrollbarPiece piece, float x, float y, float scaleY) {
  // Needs the pieces to be loaded: the pointer is used unchecked, and showScrollbar asks
  // hasScrollbar first.
  platform::Sprite* sprite = scrollbarPieces()[piece].get();
  sprite->setPosition(x, y);
  sprite->setScaleY(scaleY);
  sprite->visit();
}

}  // namespace

// Focus and key navigation do nothing while AllowNavigate is false, its initial value.
Weak<VControl> VControl::FocusControl;
bool VControl::AllowNavigate = false;
Ref<VControl> VControl::m_actionNode;

VControl* VControl::create() { return platform::createAutoreleased<VControl>(); }

VControl::VControl() {
  m_color = platform::colors::kWhite;
  // With the anchor at the corner, the position is where the control's box begins, which matches
  // isInRange measuring from 0.
  setAnchorPoint(Point{0, 0});
}

VControl::~VControl() {
  setNeedCloseControl(this, true);
  // The focus, last-selected and modal slots are weak and read null from now.
}

bool VControl::init() { return true; }

// --- layout ----------------------------------------------------------------

platform::Dictionary* VControl::getSectionByKey(platform::Dictionary* dict, const char* key) {
  if (dict == nullptr || key == nullptr) {
    return nullptr;
  }
  return dict->dictionary(key);
}

std::string VControl::readPListString(platform::Dictionary* dict, const char* section, const char* key) {
  platform::Dictionary* found = getSectionByKey(dict, section);
  if (found == nullptr || key == nullptr) {
    return {};
  }
  return found->string(key);
}

namespace {

std::vector<MissingSection>& missingSections() {
  static std::vector<MissingSection> gaps;
  return gaps;
}

// The key with a few keys of the section that lacks it, so that a reader can
// tell which section it is.
std::string describeMissing(const platform::Dictionary& dict, const char* key) {
  constexpr std::size_t kSiblingsShown = 3;
  std::vector<std::string> siblings = dict.keys();
  // Sorting keeps the text the same from run to run. For a missing "ok" beside title, size, pos
  // and bg it reads: "ok" in the section of bg, pos, size.
  std::sort(siblings.begin(), siblings.end());
  std::string text = std::string("\"") + key + "\" in the section of";
  for (std::size_t i = 0; i < siblings.size() && i < kSiblingsShown; ++i) {
    text += (i == 0 ? " " : ", ") + siblings[i];
  }
  return siblings.empty() ? text + " nothing" : text;
}

void noteMissingSection(VControl* control, const platform::Dictionary& dict, const char* key) {
  std::vector<MissingSection>& gaps = missingSections();
  // Once the list is full, further gaps are dropped until takeMissingSections empties it.
  if (gaps.size() < kMostMissingSections) {
    gaps.push_back(MissingSection{Weak<VControl>(control), describeMissing(dict, key)});
  }
}

}  // namespace

std::vector<MissingSection> takeMissingSections() {
  std::vector<MissingSection> taken;
  // The swap leaves the shared list empty, so a gap is handed out once and room is made for new
  // ones.
  taken.swap(missingSections());
  return taken;
}

void VControl::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    // A null dictionary or key is not a gap in a layout and is passed over without a note.
    if (dict != nullptr && key != nullptr) {
      noteMissingSection(this, *dict, key);
    }
    return;
  }
  m_sLayoutKey = key;
  std::string pos = section->string("pos");
  if (!pos.empty()) {
    // Text that cannot be parsed is logged and the old position stays; the size below is still
    // read.
    if (auto point = platform::parsePoint(pos)) {
      setPosition(*point);
    } else {
      platform::Log::write("layout %s: bad pos \"%s\"", key, pos.c_str());
    }
  }
  std::string size = section->string("size");
  if (!size.empty()) {
    if (auto parsed = platform::parseSize(size)) {
      setContentSize(*parsed);
    } else {
      platform::Log::write("layout %s: bad size \"%s\"", key, size.c_str());
    }
  }
}

// --- plain state -------------------------------------------------------------

void VControl::onVisible(bool visible) {
  if (m_pfnOnVisible) {
    Ref<VControl> keep(this);
    m_pfnOnVisible(this, visible);
  }
}

void VControl::select() { m_bSelected = true; }

void VControl::unselect() { m_bSelected = false; }

void VControl::SetNavigate(VControl* left, VControl* right, VControl* up, VControl* down) {
  m_pNavLeft = left;
  m_pNavRight = right;
  m_pNavUp = up;
  m_pNavDown = down;
}

bool VControl::isSelfOrChild(const VControl* control) const {
  // Climbs from the given control towards the root, so the control itself counts and null gives
  // false.
  for (const platform::Node* node = control; node != nullptr; node = node->getParent()) {
    if (node == this) {
      return true;
    }
  }
  return false;
}

std::vector<Ref<VControl>> VControl::childControls() const {
  std::vector<Ref<VControl>> controls;
  const auto& children = getChildren();
  controls.reserve(children.size());
  for (const Ref<platform::Node>& child : children) {
    if (auto* control = dynamic_cast<VControl*>(child.get())) {
      controls.emplace_back(control);
    }
  }
  return controls;
}

// --- touches -----------------------------------------------------------------

bool VControl::onTouchBegan(Point point) {
  // A disabled control is deaf, whoever offers it the touch.
  if (!isCanTouch() || !isEnabled()) {
    return false;
  }
  Ref<VControl> keep(this);
  Point local = point - getPosition();
  std::vector<Ref<VControl>> children = childControls();
  // Children are drawn first to last, so the walk runs backwards to offer the touch to the topmost
  // one first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    VControl* child = it->get();
    if (!child->isVisible() || !child->isEnabled()) {
      continue;
    }
    if (child->onTouchBegan(childPoint(local))) {
      VControl* needClose = getLastControl();
      VControl* selected = getLastSelectControl();
      // A touch taken by a child outside the registered need-close control tells that control to
      // close; one that selected something inside it does not. This runs at each level as the
      // calls return, and the base onControlNeedClose clears the registration, so outer levels
      // then find nothing to close.
      bool holdsSelection = needClose != nullptr && selected != nullptr && needClose->isSelfOrChild(selected);
      if (needClose != nullptr && needClose != this && !holdsSelection) {
        Ref<VControl> keepNeedClose(needClose);
        needClose->onControlNeedClose(needClose);
      }
      return true;
    }
  }
  if (!isInRange(local)) {
    return false;
  }
  // The slot holds one control at a time, so the previous one has to be unselected before it is
  // overwritten.
  if (VControl* previous = getLastSelectControl()) {
    previous->unselect();
  }
  setLastSelectControl(this);
  select();
  doTouchBegan(local);
  if (m_pfnTouchBegan) {
    m_pfnTouchBegan(this, local);
  }
  return true;
}

bool VControl::onTouchMove(Point point) {
  if (!isCanTouch()) {
    return false;
  }
  Ref<VControl> keep(this);
  Point local = point - getPosition();
  doTouchMove(local);
  if (m_pfnTouchMoved) {
    m_pfnTouchMoved(this, local);
  }
  return true;
}

bool VControl::onTouchEnd(Point point) {
  if (!isCanTouch()) {
    return false;
  }
  Ref<VControl> keep(this);
  // Done before the checks below, so a release outside the control or on a disabled one still ends
  // the selection.
  unselect();
  setLastSelectControl(nullptr);
  Point local = point - getPosition();
  // Disabled while the finger was down: the touch ends without a click.
  if (!isEnabled()) {
    return true;
  }
  if (!m_bTouchEndAnywhere && !isInRange(local)) {
    return true;
  }
  doTouchEnd(local);
  if (m_pfnTouchEnded) {
    m_pfnTouchEnded(this, local);
  }
  return true;
}

bool VControl::isInRange(Point local) {
  if (m_pfnInRange) {
    // A callback replaces the box test entirely. The answer starts as false, so a callback that
    // writes nothing means out of range.
    bool inRange = false;
    Ref<VControl> keep(this);
    m_pfnInRange(this, local, &inRange);
    return inRange;
  }
  Size size = getContentSize();
  // Both edges count as inside: a width of 100 accepts x from 0 to 100.
  return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

// --- keys and focus ------------------------------------------------------------

int VControl::onNavigate(int key) {
  // A nonzero result means the key was used up; with navigation off each key counts as used.
  if (!AllowNavigate) {
    return 1;
  }
  Ref<VControl> keep(this);
  if (m_pfnOnNavigate) {
    int handled = m_pfnOnNavigate(this, key);
    if (handled != 0) {
      return handled;
    }
  }
  VControl* neighbour = nullptr;
  switch (key) {
    case VKEY_LEFT:
      neighbour = m_pNavLeft.get();
      break;
    case VKEY_RIGHT:
      neighbour = m_pNavRight.get();
      break;
    case VKEY_UP:
      neighbour = m_pNavUp.get();
      break;
    case VKEY_DOWN:
      neighbour = m_pNavDown.get();
      break;
    case VKEY_CENTER:
      // A key never clicks a control that a touch could not click.
      if (isEnabled()) {
        // Passing the control's own position makes the local point (0, 0), which the default box
        // test accepts even for an empty size.
        onTouchEnd(getPosition());
      }
      return 1;
    default:
      return 0;
  }
  // A hidden neighbour is not skipped over to the one behind it; the key is reported as unused and
  // the focus stays.
  if (neighbour == nullptr || !neighbour->isVisible()) {
    return 0;
  }
  neighbour->setFocus();
  return 1;
}

void VControl::setFocus() {
  if (!AllowNavigate) {
    return;
  }
  Ref<VControl> keep(this);
  if (Ref<VControl> previous = FocusControl.get()) {
    // Called while FocusControl still names the previous control; onFocusOn below runs when it
    // already names this one.
    previous->onFocusOff();
  }
  FocusControl = this;
  onFocusOn();
  platform::Log::write("set focus %.2f %.2f", getPositionX(), getPositionY());
}

void VControl::onFocusOn() {
  if (m_pfnOnFocusOn) {
    m_pfnOnFocusOn(this);
  }
}

void VControl::onFocusOff() {
  if (m_pfnOnFocusOff) {
    m_pfnOnFocusOff(this);
  }
}

// --- engine operations -----------------------------------------------------------

void VControl::setVisible(bool visible) {
  // Setting the same value again does not reach the callback. The node is changed first, so the
  // callback sees the new state.
  if (visible == isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  Node::setVisible(visible);
  onVisible(visible);
}

void VControl::update(float dt) {
  Node::update(dt);
  doUpdate(dt);
}

void VControl::doUpdate(float dt) {
  if (m_pfnOnUpdate) {
    Ref<VControl> keep(this);
    m_pfnOnUpdate(this, dt);
  }
}

void VControl::draw() {
  // A draw callback takes the place of doDraw; the note is made in both cases.
  if (m_pfnOnDraw) {
    Ref<VControl> keep(this);
    m_pfnOnDraw(this);
  } else {
    doDraw();
  }
  noteDrawn();
}

platform::Rect boxUnder(const platform::Affine& transform, Size size) {
  // All four corners: a turned box is wider than its diagonal.
  std::array<Point, 4> corners = {Point{0, 0}, Point{size.width, 0}, Point{0, size.height},
                                  Point{size.width, size.height}};
  // A 10 by 20 box turned a quarter counterclockwise has corners (0, 0), (0, 10), (-20, 0) and
  // (-20, 10), so the result starts at (-20, 0) and measures 20 by 10.
  Point lower = transform.apply(corners[0]);
  Point upper = lower;
  for (Point corner : corners) {
    Point at = transform.apply(corner);
    lower = Point{std::min(lower.x, at.x), std::min(lower.y, at.y)};
    upper = Point{std::max(upper.x, at.x), std::max(upper.y, at.y)};
  }
  return Rect{lower, Size{upper.x - lower.x, upper.y - lower.y}};
}

platform::Rect VControl::drawnBox() const {
  return boxUnder(platform::DrawContext::current().transform(), getContentSize());
}

void VControl::noteDrawn() {
  platform::DrawContext& context = platform::DrawContext::current();
  if (m_sLayoutKey.empty() || !context.drawing()) {
    return;
  }
  Rect box = drawnBox();
  // Only what a list's view lets through is on the screen: a control
  // scrolled wholly out of it is not noted, one cut by it is noted as cut.
  if (auto clip = context.clip()) {
    if (!box.intersects(*clip)) {
      return;
    }
    // A control from y 90 to 130 under a clip that ends at 100 is noted from 90 to 100.
    box = box.intersection(*clip);
  }
  platform::DrawNote note;
  note.kind = platform::DrawNote::Kind::Control;
  note.name = m_sLayoutKey;
  note.rect = box;
  note.enabled = isEnabled();
  note.focus = showsFocus();
  context.addNote(std::move(note));
}

void VControl::setColor(Color3B color) {
  m_color = color;
  // Walks a copy of the child list, so a child that changes the list while being coloured does not
  // upset the loop. Each child's own colour is overwritten, not blended.
  for (const Ref<platform::Node>& child : std::vector<Ref<platform::Node>>(getChildren())) {
    child->setColor(color);
  }
}

void VControl::setOpacity(std::uint8_t opacity) {
  m_opacity = opacity;
  for (const Ref<platform::Node>& child : std::vector<Ref<platform::Node>>(getChildren())) {
    child->setOpacity(opacity);
  }
}

void VControl::dark(bool flag) {
  // The base has no look of its own to change and just hands the flag down; a subclass that
  // overrides this must call the base to reach its children.
  std::vector<Ref<VControl>> children = childControls();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->dark(flag);
  }
}

void VControl::setGrayScale(bool gray) {
  std::vector<Ref<VControl>> children = childControls();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->setGrayScale(gray);
  }
}

// --- geometry ----------------------------------------------------------------------

Point VControl::getWorldPosition() const {
  // A control at (5, 5) inside one at (10, 20) inside one at (100, 0) gives (115, 25). The climb
  // ends at the first ancestor that is not a control, and scale, rotation and anchors are left
  // out.
  Point world = getPosition();
  for (const platform::Node* node = getParent(); node != nullptr; node = node->getParent()) {
    const auto* control = dynamic_cast<const VControl*>(node);
    if (control == nullptr) {
      break;
    }
    world = world + Point{control->getLeft(), control->getTop()};
  }
  return world;
}

Rect VControl::rect() const {
  Size size = getContentSize();
  Point anchor = getAnchorPoint();
  // Position (100, 100), size 40 by 20 and anchor (0.5, 0.5) give a box starting at (80, 90).
  return Rect{Point{getPositionX() - size.width * anchor.x, getPositionY() - size.height * anchor.y}, size};
}

// --- need-close control --------------------------------------------------------------

void VControl::onControlNeedClose(VControl* control) {
  Ref<VControl> keep(this);
  // Only the registered control gets its callback. The registration is cleared afterwards, and if
  // the callback has registered another control, that one stays.
  if (control != nullptr && control == getLastControl() && m_pfnOnNeedClose) {
    m_pfnOnNeedClose(control);
  }
  setNeedCloseControl(control, true);
}

// --- the toolkit's process-wide state ----------------------------------------------

void VControl::setModalWindow(VControl* window) { state().modalWindow = window; }

VControl* VControl::getModalWindow() { return state().modalWindow.get(); }

void VControl::setLastSelectControl(VControl* control) { state().lastSelected = control; }

VControl* VControl::getLastSelectControl() { return state().lastSelected.get(); }

VControl* VControl::getLastControl() { return state().needClose.get(); }

void VControl::setNeedCloseControl(VControl* control, bool remove) {
  if (!remove) {
    state().needClose = control;
    return;
  }
  // A control that is no longer the registered one cannot clear its successor's entry.
  if (control != nullptr && state().needClose.get() == control) {
    state().needClose = nullptr;
  }
}

bool VControl::isEditorHandleTouch() { return state().editorHandleTouch; }

void VControl::setEditorHandleTouch(bool handled) { state().editorHandleTouch = handled; }

void VControl::setClickSound(std::string name) { state().clickSound = std::move(name); }

const std::string& VControl::getClickSound() { return state().clickSound; }

void VControl::setEnableClickSound(bool enabled) { state().clickSoundEnabled = enabled; }

bool VControl::isEnableClickSound() { return state().clickSoundEnabled; }

void VControl::playClickSound() {
  if (!state().clickSoundEnabled || state().clickSound.empty()) {
    return;
  }
  // The sound name is stored without its extension, which is added here.
  playEffect(state().clickSound + kClickSoundExtension);
}

void VControl::setEffectPlayer(EffectPlayer player) { state().effectPlayer = player; }

void VControl::playEffect(const std::string& file) {
  if (state().effectPlayer != nullptr) {
    state().effectPlayer(file);
    return;
  }
  platform::AudioEngine::shared().playEffect(file, false);
}

// --- scissor and scrollbar ------------------------------------------------------------

void VControl::setViewPort(Point origin, Size size) {
  // The clip is lifted only when both sides are zero or less; a zero width with a positive height
  // still sets a clip, an empty one.
  if (size.width <= 0 && size.height <= 0) {
    platform::DrawContext::current().setScissor(std::nullopt);
    return;
  }
  platform::DrawContext::current().setScissor(Rect{origin, size});
}

void VControl::setScrollbarFile(const char* file) {
  auto& pieces = scrollbarPieces();
  // The old pieces go first, so an empty name or a failed load leaves no scrollbar at all.
  for (auto& piece : pieces) {
    piece.reset();
  }
  if (file == nullptr || *file == '\0') {
    return;
  }
  platform::Texture* texture = platform::TextureCache::shared().addImage(file);
  if (texture == nullptr) {
    return;
  }
  Size picture = texture->size();
  // The casts round down to whole pixels. A picture of 21 by 33 gives half 10 and cap 15: the
  // track takes columns 0 to 10, the thumb 10 to 20, with rows cut at 15, 17 and 32, and the odd
  // last row and column stay unused.
  float half = static_cast<int>(picture.width * 0.5f);
  float cap = static_cast<int>((picture.height - kScrollbarMiddle) * 0.5f);
  const std::array<Rect, kPieceCount> cuts = {
      Rect{{0, 0}, {half, cap}},
      Rect{{0, cap}, {half, kScrollbarMiddle}},
      Rect{{0, cap + kScrollbarMiddle}, {half, cap}},
      Rect{{half, 0}, {half, cap}},
      Rect{{half, cap}, {half, kScrollbarMiddle}},
      Rect{{half, cap + kScrollbarMiddle}, {half, cap}},
  };
  for (int i = 0; i < kPieceCount; ++i) {
    pieces[i] = platform::Sprite::createWithTexture(texture, cuts[i]);
    // Anchored at the lower corner, a stretched piece grows upwards from the y it is given, as the
    // sums in showScrollbar expect.
    pieces[i]->setAnchorPoint(Point{0, 0});
  }
}

// One piece stands for all six, since setScrollbarFile fills them together or leaves them all
// empty.
bool VControl::hasScrollbar() { return scrollbarPieces()[kTrackTop] != nullptr; }

void VControl::showScrollbar(Point pos, int height, int total, int offset, int page) {
  if (!hasScrollbar() || height == 0 || total == 0) {
    return;
  }
  auto& pieces = scrollbarPieces();
  int capTop = static_cast<int>(pieces[kTrackTop]->getContentSize().height);
  int capBottom = static_cast<int>(pieces[kTrackBottom]->getContentSize().height);
  int middle = height - capTop - capBottom;
  if (middle < 0) {
    return;
  }
  // The thumb has the same share of the track as the page has of the content. With height 200,
  // caps of 15, total 1000, page 250 and offset 375, thumb is 50, room 150 and off 75, so the
  // thumb covers 75 to 125 above pos.y.
  int thumb = static_cast<int>(static_cast<double>(page) / total * height);
  if (thumb <= capTop + capBottom + 1) {
    // Leaves two pixels between the caps, so the middle piece is never scaled below 1.
    thumb = capTop + capBottom + 2;
  }
  int room = height - thumb;
  // When the page is as tall as the content, the thumb fills the track and nothing is drawn, the
  // track included.
  if (room <= 0) {
    return;
  }
  drawPiece(kTrackBottom, pos.x, pos.y, 1);
  drawPiece(kTrackTop, pos.x, pos.y + height - capTop, 1);
  drawPiece(kTrackMiddle, pos.x, pos.y + capBottom, middle / kScrollbarMiddle);
  int span = total - page;
  // Offset 0 puts the thumb at the top of the track, and an offset equal to span puts it at the
  // bottom.
  int off = span != 0 ? static_cast<int>(static_cast<double>(offset) / span * room) : 0;
  drawPiece(kThumbTop, pos.x, pos.y + height - capTop - off, 1);
  drawPiece(kThumbBottom, pos.x, pos.y + height - thumb - off, 1);
  drawPiece(kThumbMiddle, pos.x, pos.y + height - thumb - off + capBottom,
            (thumb - capTop - capBottom) / kScrollbarMiddle);
}

// --- colour functions ---------------------------------------------------------------

Color3B intToCcc3b(int n) {
  // Red sits in the lowest byte: 0x0080FF gives r 255, g 128, b 0.
  return Color3B{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                 static_cast<std::uint8_t>((n >> 16) & 0xFF)};
}

Color3B MulCcc3(Color3B a, Color3B b) {
  // The products are computed as int, so 255 * 255 does not overflow. 200 times 128 gives 100, and
  // a factor of 255 leaves the other colour unchanged.
  return Color3B{static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
                 static_cast<std::uint8_t>(a.b * b.b / 255)};
}
