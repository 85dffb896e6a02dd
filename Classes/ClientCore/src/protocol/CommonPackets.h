#pragma once

// Registers the factories of the common messages, then appends their
// blocking ids; run once at launch, before the table messages.
class CommonPackets {
 public:
  static void init();
};
