#pragma once

namespace platform {
class Node;
}

// What the table scene does with its own top-up offer as it opens and
// closes: the after-game check a few seconds after opening (ordinary rooms,
// builds of version type 0), and the panel hidden and the poor-game count
// cleared on closing.
void scheduleQuickPayCheck(platform::Node* table);
void closeQuickPay();
