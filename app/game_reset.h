// The whole game back to its state at program start.
#pragma once

// Returns every global of the game (room, layers, pictures, actions, characters, flags,
// the random generator, the thread limit and the picture store) to its state at program
// start, for tests and for repeated runs in one process. The store is then empty: a
// program fills it before its main form exists.
void ResetGame();
