/*
 * A probe on the audio sink's pad runs on the streaming thread and records where the sound handed
 * on ends, in running time and as a stream position. seek arms a hold under the mutex before it
 * starts a flushing seek. The probe then drops that flush, so the sink keeps its data, and moves
 * the next segment's base to where the sound ends. A flush that gets through, a stream start or
 * reset clears the record, and seek returns false until sound arrives again.
 */
#include "platform/GaplessSeeker.h"

namespace {

// Flush events travel outside the data flow, so they need their own probe flag.
constexpr auto kProbedData =
    static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM |
                                 GST_PAD_PROBE_TYPE_EVENT_FLUSH);
constexpr auto kFlushAccurate =
    static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);

} // namespace

GaplessSeeker::GaplessSeeker(GstElement* audioSink) : m_sink(GST_ELEMENT(gst_object_ref(audioSink)))
{
    // Undefined until a segment arrives, so buffers before one are not measured.
    gst_segment_init(&m_segment, GST_FORMAT_UNDEFINED);
    const PadHandle pad(gst_element_get_static_pad(audioSink, "sink"));
    m_probe = gst_pad_add_probe(pad.get(), kProbedData, &GaplessSeeker::onPadProbe, this, nullptr);
}

// The owner stops the pipeline first, so no streaming thread is in the probe.
GaplessSeeker::~GaplessSeeker()
{
    const PadHandle pad(gst_element_get_static_pad(m_sink.get(), "sink"));
    gst_pad_remove_probe(pad.get(), m_probe);
}

bool GaplessSeeker::seek(GstElement* pipeline, double rate, gint64 position)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_handedOnEndRunning)
            return false;
        // Set before seeking, because the flush the seek causes can reach the probe during the
        // call.
        m_holdingFlush = true;
        m_flushStarted = false;
    }
    // The mutex is not held here: the probe takes it while this call runs.
    const bool sought = gst_element_seek(pipeline, rate, GST_FORMAT_TIME, kFlushAccurate,
                                         GST_SEEK_TYPE_SET, position, GST_SEEK_TYPE_NONE, -1);
    const std::lock_guard lock(m_mutex);
    // The elements at hand flush while they take the seek; a seek that
    // failed or flushed nothing brings no segment to wait for.
    if (!sought || !m_flushStarted) {
        m_holdingFlush = false;
        m_flushStarted = false;
    }
    return sought;
}

bool GaplessSeeker::changeRate(GstElement* pipeline, double rate)
{
    std::optional<gint64> position;
    {
        const std::lock_guard lock(m_mutex);
        position = m_handedOnEndPosition;
    }
    return position && seek(pipeline, rate, *position);
}

bool GaplessSeeker::awaitingJump() const
{
    const std::lock_guard lock(m_mutex);
    return m_holdingFlush;
}

void GaplessSeeker::reset()
{
    const std::lock_guard lock(m_mutex);
    forget();
    m_holdingFlush = false;
    m_flushStarted = false;
}

GstPadProbeReturn GaplessSeeker::onPadProbe(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    return static_cast<GaplessSeeker*>(self)->handle(info);
}

// On a streaming thread.
GstPadProbeReturn GaplessSeeker::handle(GstPadProbeInfo* info)
{
    const std::lock_guard lock(m_mutex);
    if (info->type & GST_PAD_PROBE_TYPE_BUFFER) {
        const GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        // Without a time segment or a timestamp the end cannot be mapped, so the last recorded end
        // stands.
        if (m_segment.format != GST_FORMAT_TIME || !GST_BUFFER_PTS_IS_VALID(buffer))
            return GST_PAD_PROBE_OK;
        GstClockTime end = GST_BUFFER_PTS(buffer);
        if (GST_BUFFER_DURATION_IS_VALID(buffer))
            end += GST_BUFFER_DURATION(buffer);
        // Example: with a segment of base 2 s, start 0, time 0 and rate 1, a buffer at 5 s lasting
        // 0.02 s ends at 5.02 s as a position and 7.02 s in running time.
        const GstClockTime running = gst_segment_to_running_time(&m_segment, GST_FORMAT_TIME, end);
        const GstClockTime position = gst_segment_to_stream_time(&m_segment, GST_FORMAT_TIME, end);
        if (GST_CLOCK_TIME_IS_VALID(running) && GST_CLOCK_TIME_IS_VALID(position)) {
            m_handedOnEndRunning = running;
            m_handedOnEndPosition = static_cast<gint64>(position);
        }
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    switch (GST_EVENT_TYPE(event)) {
    case GST_EVENT_FLUSH_START:
        if (!m_holdingFlush)
            return GST_PAD_PROBE_OK;
        // Dropping flush-start lets the sink's queued sound play out; the flag marks that this
        // seek's segment is still to come.
        m_flushStarted = true;
        return GST_PAD_PROBE_DROP;
    case GST_EVENT_FLUSH_STOP:
        // Its flush-stop is dropped too, so the sink never sees half a flush.
        if (m_holdingFlush)
            return GST_PAD_PROBE_DROP;
        // A flush that reaches the sink empties it, so the sound handed on is gone.
        forget();
        return GST_PAD_PROBE_OK;
    case GST_EVENT_STREAM_START:
        forget();
        return GST_PAD_PROBE_OK;
    case GST_EVENT_SEGMENT: {
        GstSegment segment;
        gst_event_copy_segment(event, &segment);
        if (m_holdingFlush && m_flushStarted && m_handedOnEndRunning &&
            segment.format == GST_FORMAT_TIME && segment.rate > 0.0) {
            // The flush reset the new segment's running time to 0; the
            // pipeline's clock went on, and so does the sound.
            segment.base = *m_handedOnEndRunning;
            // The copy carries the moved base and keeps the seqnum, so the segment still matches
            // the seek that made it.
            GstEvent* following = gst_event_new_segment(&segment);
            gst_event_set_seqnum(following, gst_event_get_seqnum(event));
            // The probe takes ownership of the event it replaces, so the original is released
            // here.
            gst_event_unref(event);
            GST_PAD_PROBE_INFO_DATA(info) = following;
            m_holdingFlush = false;
            m_flushStarted = false;
        }
        // Kept whether or not it was rewritten, so later buffers are measured against the segment
        // the sink actually receives.
        gst_segment_copy_into(&segment, &m_segment);
        return GST_PAD_PROBE_OK;
    }
    default:
        return GST_PAD_PROBE_OK;
    }
}

void GaplessSeeker::forget()
{
    gst_segment_init(&m_segment, GST_FORMAT_UNDEFINED);
    m_handedOnEndRunning.reset();
    m_handedOnEndPosition.reset();
}
