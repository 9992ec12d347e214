// Enters every embedded picture into an image store: the program's own store once at
// start-up, before the main form exists.
#pragma once

class ImageStore;

void RegisterImages(ImageStore& store);
void RegisterImages();  // into TheImageStore()
