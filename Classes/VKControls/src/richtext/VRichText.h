#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/core/Callback.h"
#include "VKControls/base/VControl.h"
#include "VKControls/richtext/COMMANDITEM.h"

using VCommandCallback = platform::Callback<void(VControl* sender, COMMANDITEM* item)>;

// Markup text: colours, links, names, pictures, lines, countdowns and
// spacers, parsed once into runs grouped in lines, wrapped at the control's
// width, drawn clipped to the control, scrolled by dragging or the D-pad,
// countdowns refreshed once a second; a tapped run goes to the command
// callback.
class VRichText : public VControl {
 public:
  static VRichText* create();
  VRichText();
  ~VRichText() override;

  void setCaption(const std::string& markup);
  void clean();
  template <class T>
  void setOnCommand(T* target, void (T::*member)(VControl*, COMMANDITEM*)) {
    m_pfnOnCommand = VCommandCallback(target, member);
  }
  void setClipped(bool clipped) { m_bClipped = clipped; }
  bool getClipped() const { return m_bClipped; }
  // Content size = (the widest line's right end, the text height).
  void autoSize();
  void setTopIndex(int index) { m_nTopIndex = index; }
  int getTopIndex() const { return m_nTopIndex; }
  int getTextHeight() const { return m_nTextHeight; }
  void setFontName(const std::string& name);
  void setFontSize(int size);
  int getFontSize() const { return m_nFontSize; }
  void setWrapWidth(int width) { m_nWrapWidth = width; }
  void setScrollBarStyle(int style) { m_nScrollBarStyle = style; }
  float getScrollOffset() const { return m_fScrollOffset; }
  // The run at a point in the control's coordinates, or null.
  COMMANDITEM* getItemAtPos(float x, float y) const;
  COMMANDITEM* getPressedItem() const { return m_pPressedItem; }
  std::size_t getLineCount() const { return m_lines.size(); }
  const std::vector<std::unique_ptr<COMMANDITEM>>& getLine(std::size_t index) const { return m_lines[index]; }

  // Transforms go to the last run of every line.
  void setScale(float scale) override;
  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setRotation(float degrees) override;

  void visit() override;
  void select() override {}
  void unselect() override;
  bool onTouchEnd(platform::Point point) override;
  void doTouchBegan(platform::Point local) override;
  void doTouchEnd(platform::Point local) override;
  void doTouchMove(platform::Point local) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  bool isGrayScale() const override { return false; }
  int onNavigate(int key) override;

 private:
  using Line = std::vector<std::unique_ptr<COMMANDITEM>>;

  void addText(const std::string& text, int x, platform::Color3B defaultColor, bool withTags);
  void addCharacter(const std::string& character);
  void endRun(bool lineFeed, bool charactersRemain);
  void handleTag(std::string tag, platform::Color3B defaultColor, bool charactersRemain);
  void addSpecialRun(std::uint8_t kind, std::string text, std::string param, platform::Color3B color);
  void addToLines(std::unique_ptr<COMMANDITEM> item);
  void makeNode(COMMANDITEM& item);
  void layoutName(const std::string& value);
  float characterWidth(const std::string& character);
  void clampScroll();
  void drawLines(bool refreshCountdowns);
  void refreshCountdown(COMMANDITEM& item);
  template <class Apply>
  void forLastRuns(Apply apply);

  VCommandCallback m_pfnOnCommand;
  float m_fScrollOffset = 0;
  int m_nTouchY = -1;
  float m_fTouchStartY = 0;
  bool m_bDragged = false;
  bool m_bLayoutDirty = false;
  bool m_bClipped = true;
  bool m_bNewLinePending = false;
  std::string m_sFontName = "sans";
  int m_nFontSize = 24;
  std::vector<Line> m_lines;
  int m_nTopIndex = 0;
  int m_nTextHeight = 0;
  COMMANDITEM* m_pPressedItem = nullptr;
  int m_nWrapWidth = 0;
  // Parse state.
  std::string m_sRun;
  std::string m_sHint;
  std::string m_sParam;
  platform::Color3B m_currentColor;
  int m_nCurrentX = 0;
  std::uint8_t m_nCurrentKind = RICHITEM_TEXT;
  float m_fRunWidth = 0;
  float m_fWrapLimit = 0;
  COMMANDITEM* m_pLastItem = nullptr;
  int m_nScrollBarStyle = 2;
  std::uint32_t m_nLastTick = 0;
  bool m_bWrapping = true;
  std::map<std::string, float> m_characterWidths;
};
