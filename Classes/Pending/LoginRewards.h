#pragma once

// Stands in for what the login gift, the gift centre and the activities do when my character id arrives, until they are
// built.
class LoginRewards {
 public:
  static void afterCharacterId();
  static int characterIdsSeen;
};
