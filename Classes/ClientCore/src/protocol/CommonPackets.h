#pragma once

class PacketFactoryManager;

// Registers the factories of the common messages, then appends their
// blocking ids; run once at launch, before the table messages.
class CommonPackets {
 public:
  static void init();
  // The same into a registry of the caller's.
  static void init(PacketFactoryManager& registry);
};
