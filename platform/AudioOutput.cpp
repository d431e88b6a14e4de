#include "platform/AudioOutput.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr const char* kNullSink = "fakesink";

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
    return sink;
}
