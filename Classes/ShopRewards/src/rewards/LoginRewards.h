#pragma once

// What the rewards do when my character id arrives at login: the login
// gift forgets its picked mark and asks for today's day, and the gift
// centre counts what waits for the lobby's gift button.
class LoginRewards {
 public:
  static void afterCharacterId();
};
