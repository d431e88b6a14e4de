#pragma once

#include "platform/GstHandles.h"

class VideoPicture;

// A video sink that turns each frame, when its time comes, into a QImage on
// the streaming thread and hands it to the picture on the GUI thread; of the
// frames the GUI thread has not come to yet, only the newest waits. The
// picture may be deleted at any time; frames for it are then dropped.
ElementHandle makeVideoFrameSink(VideoPicture* picture);

// Hands the frame the sink prerolled on (the first one of a newly opened
// file) to the picture at once, on the calling thread. Does nothing when the
// sink holds no such frame.
void showPrerollFrame(GstElement* sink, VideoPicture& picture);

// Forgets the frame waiting for the GUI thread, so that nothing of a file
// closed with the pipeline stopped shows after it.
void dropWaitingFrame(GstElement* sink);
