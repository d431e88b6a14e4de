#pragma once

#include "platform/GstHandles.h"

// The sink a deck plays its sound into. The first call picks, once for the
// process, the desktop's audio output if one can be opened (PulseAudio, which
// PipeWire also serves, then ALSA); on a machine without one, or when the
// environment sets DJZUZU_AUDIO_SINK=null, sound goes to a null sink that
// keeps to the clock, so positions still advance in real time. A real
// output holds half a second of sound ahead.
ElementHandle makeAudioSink();
