/*
 * Keeps message factories in a table indexed directly by id, so finding one costs a range check
 * and an array access. AddFactory fills the slot that CreatePacket, GetPacketMaxSize and
 * hasFactory read later, while blocking ids sit in a separate list that needs no factory. One
 * mutex guards both; it is not recursive, so code called while it is held must not call back into
 * the registry.
 */
#include "ClientCore/net/PacketFactoryManager.h"

#include <algorithm>

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactory.h"
#include "Platform/core/Log.h"

PacketFactoryManager* PacketFactoryManager::singleton() {
  // Initialised once even when threads race here, and never deleted, so it stays usable while
  // other static objects are destroyed at exit.
  static PacketFactoryManager* registry = new PacketFactoryManager();
  return registry;
}

PacketFactoryManager::~PacketFactoryManager() {
  for (PacketFactory*& factory : factories_) {
    delete factory;
    factory = nullptr;
  }
}

void PacketFactoryManager::AddFactory(PacketFactory* factory) {
  if (factory == nullptr) {
    return;
  }
  std::uint16_t id = factory->GetPacketID();
  if (id >= kSlots) {
    platform::Log::write("packet max size: PacketID= %d 消息没有注册到PacketFactoryManager上", id);
    // Ownership passed with the call, so a refused factory is destroyed here and the caller must
    // not touch its pointer afterwards.
    delete factory;
    return;
  }
  std::lock_guard lock(mutex_);
  if (factories_[id] != nullptr) {
    platform::Log::write("消息号 %d 重复 ", id);
    delete factory;
    return;
  }
  factories_[id] = factory;
}

void PacketFactoryManager::RemoveFactory(std::uint16_t id) {
  if (id >= kSlots) {
    return;
  }
  std::lock_guard lock(mutex_);
  delete factories_[id];
  factories_[id] = nullptr;
}

Packet* PacketFactoryManager::CreatePacket(std::uint16_t id) {
  if (id >= kSlots) {
    return nullptr;
  }
  std::lock_guard lock(mutex_);
  PacketFactory* factory = factories_[id];
  // The message's constructor runs under the lock, so it must not use the registry.
  return factory != nullptr ? factory->CreatePacket() : nullptr;
}

unsigned PacketFactoryManager::GetPacketMaxSize(std::uint16_t id) {
  PacketFactory* factory = nullptr;
  if (id < kSlots) {
    std::lock_guard lock(mutex_);
    factory = factories_[id];
    if (factory != nullptr) {
      return factory->GetPacketMaxSize();
    }
  }
  platform::Log::write("packet max size: PacketID= %d 消息没有注册到PacketFactoryManager上", id);
  return 0;
}

void PacketFactoryManager::RemovePacket(Packet* message) {
  if (message == nullptr || message->GetPacketID() >= kSlots) {
    return;
  }
  std::lock_guard lock(mutex_);
  // If this drops the last reference, the message's destructor also runs under the lock.
  message->release();
}

void PacketFactoryManager::AddBlockPacketID(std::uint16_t id) {
  std::lock_guard lock(mutex_);
  // Duplicates are kept, and RemoveBlockPacketID erases one entry per call: an id added twice
  // still blocks after one removal.
  blockIds_.push_back(id);
}

void PacketFactoryManager::RemoveBlockPacketID(std::uint16_t id) {
  std::lock_guard lock(mutex_);
  auto found = std::find(blockIds_.begin(), blockIds_.end(), id);
  if (found != blockIds_.end()) {
    blockIds_.erase(found);
  }
}

bool PacketFactoryManager::isBlockPacketID(std::uint16_t id) const {
  std::lock_guard lock(mutex_);
  return std::find(blockIds_.begin(), blockIds_.end(), id) != blockIds_.end();
}

bool PacketFactoryManager::hasFactory(std::uint16_t id) const {
  if (id >= kSlots) {
    return false;
  }
  std::lock_guard lock(mutex_);
  return factories_[id] != nullptr;
}
