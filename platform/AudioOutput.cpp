#include "platform/AudioOutput.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr const char* kNullSink = "fakesink";
// How much sound the output holds ahead, so that music does not stop when a
// busy machine leaves the deck's threads waiting for a moment: at the 200 ms
// GStreamer gives by default, a party beside two busy loops dropped out a
// few times a minute. A gapless jump is heard this much after it is asked.
constexpr gint64 kBufferMicroseconds = 500'000;
constexpr gint64 kPeriodMicroseconds = 20'000;

// Audio sinks open their device on the way to READY, so that is where a
// missing sound server or card shows.
bool canOpen(const char* factory)
{
    ElementHandle sink = makeElement(factory);
    if (!sink)
        return false;
    const bool opened =
        gst_element_set_state(sink.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    gst_element_set_state(sink.get(), GST_STATE_NULL);
    return opened;
}

QByteArray chooseAudioSink()
{
    if (qgetenv("DJZUZU_AUDIO_SINK") == "null")
        return kNullSink;
    for (const char* candidate : {"pulsesink", "alsasink"}) {
        if (canOpen(candidate))
            return candidate;
    }
    return kNullSink;
}

} // namespace

ElementHandle makeAudioSink()
{
    static const QByteArray chosen = chooseAudioSink();
    ElementHandle sink = makeElement(chosen.constData());
    if (chosen == kNullSink)
        g_object_set(sink.get(), "sync", TRUE, nullptr);
    else
        g_object_set(sink.get(), "buffer-time", kBufferMicroseconds, "latency-time",
                     kPeriodMicroseconds, nullptr);
    return sink;
}
