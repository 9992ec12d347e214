// Handing memory back to the system while the program runs.
#pragma once

#include <cstdint>
#include <span>

// Drops the whole pages inside bytes from the process's resident memory. Only for read-only
// data mapped from the program file: the system reads it again when it is next touched.
void DropFilePages(std::span<const uint8_t> bytes);
