#pragma once

// Starts GStreamer once for the whole program (the decks and the loudness
// meter share it) and sets which decoders its pipelines pick.
void startGstreamer();
