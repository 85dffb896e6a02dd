#pragma once

// Stands in for the share activity window until it is built.
class WShareActivity {
 public:
  static WShareActivity* singleton();
  void httpRequest(int op, bool flag) { lastRequest = op; }

  int lastRequest = -1;
  // Whether the server offers a share activity at all.
  bool m_bHasActivity = false;
};
