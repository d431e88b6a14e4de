#pragma once

#include "platform/GstHandles.h"

class VideoPicture;

// A video sink that turns each frame, when its time comes, into a QImage on
// the streaming thread and hands it to the picture on the GUI thread. The
// picture may be deleted at any time; frames for it are then dropped.
ElementHandle makeVideoFrameSink(VideoPicture* picture);
