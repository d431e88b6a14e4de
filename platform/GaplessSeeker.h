#pragma once

#include "platform/GstHandles.h"

#include <mutex>
#include <optional>

// Seeks a playing pipeline without a gap in its sound. A flushing seek would
// also empty the audio sink, and the output would fall silent until the
// first sound from the new place arrived, a click on every jump and every
// change of rate. Here the flush stops in front of the sink, so what the sink
// holds plays out, and the new place's segment is moved on in running time to
// follow straight after it: the jump is heard once the sink's buffer has
// played, with nothing missing and nothing repeated.
//
// Only for a pipeline whose one sink is this audio sink: a video sink that
// was flushed would reset the pipeline's running time under the sound.
class GaplessSeeker {
public:
    // Watches what reaches the sink's sink pad.
    explicit GaplessSeeker(GstElement* audioSink);
    ~GaplessSeeker();
    GaplessSeeker(const GaplessSeeker&) = delete;
    GaplessSeeker& operator=(const GaplessSeeker&) = delete;

    // Seeks the pipeline to the stream position (nanoseconds) at the rate.
    // False when no sound has reached the sink since the last flush, so
    // there is nothing to follow on from: the caller seeks as usual then.
    bool seek(GstElement* pipeline, double rate, gint64 position);
    // Changes the rate from where the sound handed to the sink ends, so that
    // none of it is heard twice.
    bool changeRate(GstElement* pipeline, double rate);
    // True from a seek until its new segment has reached the sink: until
    // then the sink still reports positions from before the jump.
    bool awaitingJump() const;
    // Forgets the sound handed on, for a pipeline that was stopped.
    void reset();

private:
    static GstPadProbeReturn onPadProbe(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    GstPadProbeReturn handle(GstPadProbeInfo* info);
    void forget();

    ElementHandle m_sink;
    gulong m_probe = 0;
    mutable std::mutex m_mutex;
    GstSegment m_segment;
    // Where the sound handed to the sink ends, in running time and as a
    // stream position; none since the last flush.
    std::optional<GstClockTime> m_handedOnEndRunning;
    std::optional<gint64> m_handedOnEndPosition;
    bool m_holdingFlush = false;
    bool m_flushStarted = false;
};
