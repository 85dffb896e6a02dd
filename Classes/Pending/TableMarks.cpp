#include "GAME/seat/TableMarks.h"

// Stands in for the table scene's marks until the scene is built: one set
// for the whole run.
namespace table {

TableMarks& marks() {
  static TableMarks shared;
  return shared;
}

}  // namespace table
