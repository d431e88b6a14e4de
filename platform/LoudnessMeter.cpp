#include "platform/LoudnessMeter.h"

#include "platform/BeatAnalyser.h"
#include "platform/GstHandles.h"
#include "platform/GstStartUp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cstring>
#include <ebur128.h>
#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(loudnessLog, "djzuzu.loudness")

// decodebin's answer that leaves a stream undecoded (its type is not in a
// public header).
constexpr int kAutoplugSkip = 2;
constexpr GstClockTime kPullTimeout = 100 * GST_MSECOND;
// A file whose decoding makes no headway for this long is given up.
constexpr qint64 kStalledMs = 20'000;
// Beats are looked for in tracks, not in hour-long recordings of whole sets
// or films: the analysis holds a few megabytes a minute and its tracker
// takes a core for long.
constexpr double kLongestBeatSearchSeconds = 20 * 60;

struct MeterDestroyer {
    void operator()(ebur128_state* meter) const { ebur128_destroy(&meter); }
};
using MeterHandle = std::unique_ptr<ebur128_state, MeterDestroyer>;

// The pipeline is stopped, whatever way the measuring ends.
struct PipelineStopper {
    void operator()(GstElement* pipeline) const
    {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
};
using PipelineHandle = std::unique_ptr<GstElement, PipelineStopper>;

// A picture is never decoded: only sound is measured.
int skipPictures(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory, gpointer)
{
    const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    const bool decodesPictures = klass && std::strstr(klass, "Decoder") &&
                                 (std::strstr(klass, "Video") || std::strstr(klass, "Image"));
    return decodesPictures ? kAutoplugSkip : 0;
}

// The first sound stream goes to the converter; any other is left alone.
void linkSound(GstElement*, GstPad* pad, gpointer converter)
{
    const PadHandle sink(gst_element_get_static_pad(static_cast<GstElement*>(converter), "sink"));
    if (!gst_pad_is_linked(sink.get()))
        gst_pad_link(pad, sink.get());
}

// The file's sound decoded into an appsink that takes float stereo as fast
// as it comes. uridecodebin, unlike playbin, never tries the system's video
// outputs, some of which crash without a display.
PipelineHandle makePipeline(const QString& path, GstElement** sampleSink)
{
    const GStringHandle uri(gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr));
    ElementHandle pipeline = makeElement("pipeline");
    ElementHandle source = makeElement("uridecodebin");
    ElementHandle converter = makeElement("audioconvert");
    ElementHandle sink = makeElement("appsink");
    if (!uri || !pipeline || !source || !converter || !sink)
        return nullptr;
    const CapsHandle anySound(gst_caps_from_string("audio/x-raw"));
    g_object_set(source.get(), "uri", uri.get(), "caps", anySound.get(), "expose-all-streams",
                 FALSE, nullptr);
    g_signal_connect(source.get(), "autoplug-select", G_CALLBACK(skipPictures), nullptr);
    g_signal_connect(source.get(), "pad-added", G_CALLBACK(linkSound), converter.get());
    const CapsHandle stereo(gst_caps_from_string(
        "audio/x-raw,format=" GST_AUDIO_NE(F32) ",layout=interleaved,channels=2"));
    g_object_set(sink.get(), "sync", FALSE, "max-buffers", 16u, "caps", stereo.get(), nullptr);
    // The pipeline takes references of its own.
    gst_bin_add_many(GST_BIN(pipeline.get()), source.get(), converter.get(), sink.get(), nullptr);
    if (!gst_element_link(converter.get(), sink.get()))
        return nullptr;
    *sampleSink = sink.get();
    return PipelineHandle(GST_ELEMENT(gst_object_ref(pipeline.get())));
}

bool takeErrors(GstBus* bus)
{
    bool failed = false;
    while (const MessageHandle message{gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)}) {
        GError* raw = nullptr;
        gst_message_parse_error(message.get(), &raw, nullptr);
        const ErrorHandle error(raw);
        qCDebug(loudnessLog) << "cannot decode:" << (error ? error->message : "unknown error");
        failed = true;
    }
    return failed;
}

// What the decoded sound is fed to: the loudness meter and, when the beats
// are looked for, the beat analyser. Each is made on the first sample; the
// meter is made anew when the format changes, while the beats of a stream
// whose rate changes, or that lasts too long, are given up.
struct Listeners {
    bool withBeats = false;
    MeterHandle meter;
    std::unique_ptr<BeatAnalyser> beats;
    unsigned long beatRate = 0;
    size_t beatFrames = 0;
    bool beatsGivenUp = false;

    bool prepareMeter(unsigned channels, unsigned long rate)
    {
        if (!meter) {
            meter.reset(ebur128_init(channels, rate, EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK));
            return meter != nullptr;
        }
        return ebur128_change_parameters(meter.get(), channels, rate) != EBUR128_ERROR_NOMEM;
    }

    void listenForBeats(const float* frames, size_t frameCount, unsigned channels,
                        unsigned long rate)
    {
        if (!withBeats || beatsGivenUp)
            return;
        if (!beats) {
            beats = std::make_unique<BeatAnalyser>(static_cast<int>(rate));
            beatRate = rate;
        } else if (rate != beatRate) {
            giveUpBeats("the sample rate changed");
            return;
        }
        beatFrames += frameCount;
        if (static_cast<double>(beatFrames) >
            kLongestBeatSearchSeconds * static_cast<double>(rate)) {
            giveUpBeats("too long for a track");
            return;
        }
        beats->add(frames, frameCount, static_cast<int>(channels));
    }

    void giveUpBeats(const char* why)
    {
        qCDebug(loudnessLog) << "no beats looked for:" << why;
        beatsGivenUp = true;
        beats.reset();
    }

    bool take(GstSample* sample)
    {
        GstAudioInfo info;
        if (!gst_audio_info_from_caps(&info, gst_sample_get_caps(sample)))
            return false;
        const auto channels = static_cast<unsigned>(GST_AUDIO_INFO_CHANNELS(&info));
        const auto rate = static_cast<unsigned long>(GST_AUDIO_INFO_RATE(&info));
        if (!prepareMeter(channels, rate))
            return false;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
            return false;
        const size_t frames = map.size / (sizeof(float) * channels);
        const auto* samples = reinterpret_cast<const float*>(map.data);
        const int result = ebur128_add_frames_float(meter.get(), samples, frames);
        listenForBeats(samples, frames, channels, rate);
        gst_buffer_unmap(buffer, &map);
        return result == EBUR128_SUCCESS;
    }
};

std::optional<TrackLoudness> result(ebur128_state* meter)
{
    TrackLoudness loudness;
    if (ebur128_loudness_global(meter, &loudness.lufs) != EBUR128_SUCCESS)
        return std::nullopt;
    for (unsigned channel = 0; channel < meter->channels; ++channel) {
        double peak = 0.0;
        if (ebur128_sample_peak(meter, channel, &peak) == EBUR128_SUCCESS)
            loudness.peak = std::max(loudness.peak, peak);
    }
    return loudness;
}

// The whole file decoded once, into the listeners.
std::optional<SoundAnalysis> decodeInto(Listeners& listeners, const QString& path,
                                        const std::atomic<bool>& abandon)
{
    startGstreamer();
    GstElement* sampleSink = nullptr;
    const PipelineHandle pipeline = makePipeline(path, &sampleSink);
    if (!pipeline)
        return std::nullopt;
    const BusHandle bus(gst_element_get_bus(pipeline.get()));
    if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        takeErrors(bus.get());
        return std::nullopt;
    }
    GstAppSink* appSink = GST_APP_SINK(sampleSink);
    QElapsedTimer sinceLastSound;
    sinceLastSound.start();
    for (;;) {
        if (abandon.load() || takeErrors(bus.get()))
            return std::nullopt;
        if (const SampleHandle sample{gst_app_sink_try_pull_sample(appSink, kPullTimeout)}) {
            if (!listeners.take(sample.get()))
                return std::nullopt;
            sinceLastSound.restart();
        } else if (gst_app_sink_is_eos(appSink)) {
            break;
        } else if (sinceLastSound.hasExpired(kStalledMs)) {
            qCDebug(loudnessLog) << "decoding stalled:" << path;
            return std::nullopt;
        }
    }
    if (!listeners.meter)
        return std::nullopt;
    const std::optional<TrackLoudness> loudness = result(listeners.meter.get());
    if (!loudness)
        return std::nullopt;
    SoundAnalysis found{*loudness, std::nullopt};
    if (listeners.beats)
        found.beats = listeners.beats->finish();
    return found;
}

} // namespace

std::optional<TrackLoudness> measureLoudness(const QString& path, const std::atomic<bool>& abandon)
{
    Listeners listeners;
    if (const std::optional<SoundAnalysis> found = decodeInto(listeners, path, abandon))
        return found->loudness;
    return std::nullopt;
}

std::optional<SoundAnalysis> analyseSound(const QString& path, const std::atomic<bool>& abandon)
{
    Listeners listeners;
    listeners.withBeats = true;
    return decodeInto(listeners, path, abandon);
}
