/*
 * Measures the length of a file's first stream by running a pipeline of a URI source, parsebin and
 * fakesink as fast as the data can be read, with no clock. The end time of the latest buffer is
 * kept along the way. The parser's pad-added handler links a stream to the sink, and the sink's
 * handoff handler raises a local end time. The caller reads that time only after stopping the
 * pipeline. An answer comes only when the stream reaches its end within the scan timeout.
 */
#include "platform/StreamLength.h"

#include "platform/GstHandles.h"

#include <algorithm>

namespace {

constexpr GstClockTime kScanTimeout = 3 * GST_SECOND;

// Once the sink is linked, later pads stay unlinked, so only the first stream parsebin exposes is
// measured.
void linkFirstStream(GstElement*, GstPad* pad, gpointer sink)
{
    const PadHandle sinkPad(gst_element_get_static_pad(GST_ELEMENT(sink), "sink"));
    if (!gst_pad_is_linked(sinkPad.get()))
        gst_pad_link(pad, sinkPad.get());
}

// A buffer ends at its PTS plus its duration when known: PTS 9.980 s with duration 0.023 s gives
// 10.003 s. Keeping the maximum means a buffer arriving out of order cannot lower the result.
void noteEnd(GstElement*, GstBuffer* buffer, GstPad*, gpointer end)
{
    if (!GST_BUFFER_PTS_IS_VALID(buffer))
        return;
    GstClockTime bufferEnd = GST_BUFFER_PTS(buffer);
    if (GST_BUFFER_DURATION_IS_VALID(buffer))
        bufferEnd += GST_BUFFER_DURATION(buffer);
    auto* latest = static_cast<GstClockTime*>(end);
    *latest = std::max(*latest, bufferEnd);
}

} // namespace

std::optional<double> scanStreamLength(const char* uri)
{
    const ElementHandle pipeline(
        static_cast<GstElement*>(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, uri, nullptr, nullptr);
    GstElement* parser = gst_element_factory_make("parsebin", nullptr);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    if (!source || !parser || !sink) {
        for (GstElement* element : {source, parser, sink})
            if (element)
                gst_object_unref(gst_object_ref_sink(element));
        return std::nullopt;
    }
    gst_bin_add_many(GST_BIN(pipeline.get()), source, parser, sink, nullptr);
    if (!gst_element_link(source, parser))
        return std::nullopt;
    GstClockTime end = 0;
    // Without sync the sink takes buffers as soon as they are parsed, not at playback speed.
    g_object_set(sink, "sync", FALSE, "signal-handoffs", TRUE, nullptr);
    g_signal_connect(sink, "handoff", G_CALLBACK(noteEnd), &end);
    g_signal_connect(parser, "pad-added", G_CALLBACK(linkFirstStream), sink);

    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    const BusHandle bus(gst_element_get_bus(pipeline.get()));
    const MessageHandle message(gst_bus_timed_pop_filtered(
        bus.get(), kScanTimeout, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    // NULL joins the streaming thread, so the handoff is done with `end`.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (!message || message->type != GST_MESSAGE_EOS || end == 0)
        return std::nullopt;
    // The end is in nanoseconds: 183500000000 becomes 183.5 seconds.
    return static_cast<double>(end) / GST_SECOND;
}
