#pragma once

// What the table's effect sprites need from the table scene: its sound
// effects and its seat faces. The table scene defines these.
namespace table {

// Plays one of the table's sound effects by name ("bird", "send", ...).
void playTableEffect(const char* name);
// Adds a small icon ("niao.png", ...) to the face of the seat in that
// direction (0 me, 1 to 3 the other seats); nothing for an empty seat.
void addSeatFaceIcon(int direction, const char* name);

}  // namespace table
