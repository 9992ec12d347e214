// Enters every embedded picture into the program's image store; runs once at start-up.
#pragma once

void RegisterImages();
