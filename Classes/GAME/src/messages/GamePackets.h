#pragma once

// Registration of the table's receivable messages with the message registry.
class GamePackets {
 public:
  // Once at start-up, after the common messages: the sixteen messages both
  // game types share, and their ids as blocking ids.
  static void init();

  // The four-seat game's own messages. A game-type switch removes the old
  // type's set before it adds the new one: ids 164 and 168 belong to both
  // sets, and the registry keeps the first factory of an id.
  static void initDOVAUnique();
  static void finalizeDOVAUnique();

  // The two-player game's own messages.
  static void initERMJUnique();
  static void finalizeERMJUnique();

 private:
  static void addSharedFactories();
  static void addSharedBlockingIds();
  static void addFourSeatFactories();
};
