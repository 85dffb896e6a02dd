#pragma once

// Stands in for the relief box until it is built: it never offers relief.
class WReliefMsgBox {
 public:
  static bool showWithShare() { return false; }
};
