#pragma once

#include <cstdint>
#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/scene/Node.h"

// Kinds of rich-text runs.
enum RICHITEMKIND : std::uint8_t {
  RICHITEM_TEXT = 0,
  RICHITEM_NAME = 1,
  RICHITEM_URL = 2,
  RICHITEM_TEL = 3,
  RICHITEM_SMS = 4,
  RICHITEM_LABEL = 5,
  RICHITEM_CMD = 6,
  RICHITEM_PIC = 7,
  RICHITEM_LINE = 8,
  RICHITEM_TIME = 9,
  RICHITEM_SPACER = 10,
};

// How a run stands in its line.
enum RICHLINEEND : std::uint8_t { LINE_GOES_ON = 0, LINE_ENDS = 1, LINE_LAST_RUN = 2 };

// One run of parsed rich text; the command callback receives the tapped one.
struct COMMANDITEM {
  // The run's text; a picture's file, a countdown's seconds, a command's or
  // spacer's value.
  std::string text;
  platform::Color3B color;
  std::uint8_t kind = RICHITEM_TEXT;
  // The link target or label value.
  std::string param;
  // Start in its line, from the line's left.
  std::int16_t x = 0;
  std::uint8_t lineEnd = LINE_GOES_ON;
  // The label or sprite that draws the run; null for lines and spacers.
  platform::Ref<platform::Node> node;
  std::int16_t height = 0;
  // Set in the first run of each line: the line's greatest height.
  std::int16_t lineHeight = 0;
  std::string hint;
  // Millisecond clock when a countdown was made.
  std::uint32_t startTime = 0;
  // The run's width, with or without a node.
  std::int16_t width = 0;

  bool isLink() const { return kind >= RICHITEM_URL && kind <= RICHITEM_LABEL; }
};
