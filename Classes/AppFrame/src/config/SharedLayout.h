#pragma once

class VControl;

// Lays a window out from its section of the device layout list, logging
// "<owner>: the layout has no "<section>" section" when the list lacks it;
// the window then keeps what its code gave it. Every window reads its
// layout this way.
void readSharedLayout(VControl* window, const char* owner, const char* section);
