// The whole game back to its state at program start.
#pragma once

// Returns every global of the game (room, layers, pictures, actions, characters, flags)
// to its state at program start, for tests and for repeated runs in one process.
void ResetGame();
