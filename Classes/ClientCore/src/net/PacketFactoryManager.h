#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

class Packet;
class PacketFactory;

// The process-wide registry of receivable messages: one factory per id (600
// slots) and the list of blocking ids.
class PacketFactoryManager {
 public:
  static constexpr std::uint16_t kSlots = 600;

  static PacketFactoryManager* singleton();
  // Nothing to prepare beyond construction.
  bool Init() { return true; }

  // Takes ownership; a second factory for a taken id is destroyed and logged.
  void AddFactory(PacketFactory* factory);
  void RemoveFactory(std::uint16_t id);
  // A new message of that id (one reference, the caller's), or null.
  Packet* CreatePacket(std::uint16_t id);
  unsigned GetPacketMaxSize(std::uint16_t id);
  // Drops the registry's reference to a finished message (ids of 600 and
  // above are not the registry's and are left alone).
  void RemovePacket(Packet* message);

  void AddBlockPacketID(std::uint16_t id);
  void RemoveBlockPacketID(std::uint16_t id);
  bool isBlockPacketID(std::uint16_t id) const;

  bool hasFactory(std::uint16_t id) const;

  // The process uses singleton(); a registry of its own serves a test or a
  // tool that must not disturb the shared one.
  PacketFactoryManager() = default;
  ~PacketFactoryManager();
  PacketFactoryManager(const PacketFactoryManager&) = delete;
  PacketFactoryManager& operator=(const PacketFactoryManager&) = delete;

 private:
  std::array<PacketFactory*, kSlots> factories_{};
  mutable std::mutex mutex_;
  std::vector<std::uint16_t> blockIds_;
};
