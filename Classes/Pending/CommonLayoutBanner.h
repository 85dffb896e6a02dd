#pragma once

class WMsgBanner;

// Stands in for the common layer's marquee services until it holds the
// banner itself: the one banner, made on first use, and the entry that
// hands it a text (time and match tags are not rewritten yet).
namespace pending {

// Null when the layout has no "Marquee" section.
WMsgBanner* commonBanner();
void addBannerMsg(const char* text);

}  // namespace pending
