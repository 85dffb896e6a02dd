#pragma once

#include <string>

#include "Platform/core/Object.h"

class VControl;

// Stands in for the shared layer's actions that are not built yet: quick
// start, the pay and share answers of a message box, and the marquee.
class CommonLayoutActions : public platform::Object {
 public:
  static CommonLayoutActions* singleton();

  void doQuickStart();
  void doChoosePay(VControl* sender);
  void doShare(VControl* sender);
  void addBannerMsg(const std::string& text);

  int shopOpens = 0;
  int shareChoosers = 0;
  std::string lastBanner;
  int banners = 0;
};
