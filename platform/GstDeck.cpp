#include "platform/GstDeck.h"

#include "core/Failure.h"
#include "library/Loudness.h"
#include "platform/AudioOutput.h"
#include "platform/DeckVolume.h"
#include "platform/GaplessSeeker.h"
#include "platform/GstHandles.h"
#include "platform/GstStartUp.h"
#include "platform/StreamLength.h"
#include "platform/Twips.h"
#include "platform/VideoFrameSink.h"
#include "platform/VideoPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
// Opening or seeking a file takes milliseconds; the bound only keeps a file
// that never prerolls from hanging the program.
constexpr GstClockTime kSettleTimeout = 5'000'000'000;
// playbin's flag for decoding video (its flags type is not in a public header).
constexpr guint kPlayFlagVideo = 1u << 0;
constexpr auto kFlushAccurate =
    static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);

gint64 toNanoseconds(double seconds)
{
    return static_cast<gint64>(std::llround(seconds * kNanosecondsPerSecond));
}

double toSeconds(gint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / kNanosecondsPerSecond;
}

// The sound's way through the deck before its volume: the tempo filter, so
// that a rate changes the tempo and keeps the pitch (without it the sink
// would drop samples to keep up, sharp and grainy), then the loudness gain,
// which thus works on the filter's floating-point sound and clips nothing.
// gain is left holding the gain's element.
ElementHandle makeAudioFilter(ElementHandle& gain)
{
    gain = makeElement("volume");
    ElementHandle tempo = makeElement("scaletempo");
    if (!tempo)
        return gain ? ElementHandle(GST_ELEMENT(gst_object_ref(gain.get()))) : nullptr;
    if (!gain)
        return tempo;
    ElementHandle bin(static_cast<GstElement*>(gst_object_ref_sink(gst_bin_new(nullptr))));
    // The bin takes references of its own.
    gst_bin_add_many(GST_BIN(bin.get()), tempo.get(), gain.get(), nullptr);
    gst_element_link(tempo.get(), gain.get());
    const PadHandle in(gst_element_get_static_pad(tempo.get(), "sink"));
    const PadHandle out(gst_element_get_static_pad(gain.get(), "src"));
    gst_element_add_pad(bin.get(), gst_ghost_pad_new("sink", in.get()));
    gst_element_add_pad(bin.get(), gst_ghost_pad_new("src", out.get()));
    return bin;
}

QString errorText(GstMessage* message)
{
    GError* raw = nullptr;
    gst_message_parse_error(message, &raw, nullptr);
    const ErrorHandle error(raw);
    return error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
}

} // namespace

// The playbin and what the deck knows about it. The deck's state changes only
// on the GUI thread: bus messages are taken off the bus by the getters and
// the controls, never by a callback, so a deck polled without an event loop
// still sees the end of its file.
class GstDeck::Pipeline {
public:
    explicit Pipeline(QWidget* pictureParent);
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    void open(const QString& path);
    void unload();

    void play();
    void pause();
    void stop();
    double position();
    void seek(double seconds);
    double duration();
    void setVolume(double linear);
    void setRate(double rate);
    double rate() const { return m_rate; }
    void setLoudnessGain(double linear);
    int playState();

    VideoPicture* picture() const { return m_picture; }
    void place(const QRect& twips);

private:
    QString preroll();
    void seekTo(double seconds);
    bool playsSoundOnly() const;
    std::optional<double> queryPosition() const;
    double queryDuration() const;
    void drainBus();
    void handle(GstMessage* message);
    void reachEnd(GstState restingState);
    void updatePictureVisibility();

    ElementHandle m_playbin;
    BusHandle m_bus;
    std::unique_ptr<GaplessSeeker> m_seeker;
    ElementHandle m_videoSink;
    ElementHandle m_loudnessGain;
    double m_loudnessLinear = 1.0;
    QPointer<VideoPicture> m_picture;
    QRect m_placement;
    bool m_hasVideo = false;
    bool m_loaded = false;
    bool m_atEnd = false;
    PlayStateValue m_state = Stopped;
    double m_duration = 0.0;
    double m_lastPosition = 0.0;
    double m_startOffset = 0.0;
    double m_rate = 1.0;
};

GstDeck::Pipeline::Pipeline(QWidget* pictureParent)
{
    startGstreamer();
    m_playbin = makeElement("playbin");
    if (!m_playbin)
        throw Failure(FailureKind::Other, QStringLiteral("GStreamer's playbin is not installed"));
    const ElementHandle audioSink = makeAudioSink();
    m_seeker = std::make_unique<GaplessSeeker>(audioSink.get());
    g_object_set(m_playbin.get(), "audio-sink", audioSink.get(), nullptr);
    if (pictureParent) {
        m_picture = new VideoPicture(pictureParent);
        m_picture->hide();
        m_videoSink = makeVideoFrameSink(m_picture);
        g_object_set(m_playbin.get(), "video-sink", m_videoSink.get(), nullptr);
    } else {
        // Without a video sink of its own playbin would try the system's,
        // and opening some of those without a display crashes; the null sink
        // is never fed anyway, as video is not decoded.
        guint flags = 0;
        g_object_get(m_playbin.get(), "flags", &flags, nullptr);
        g_object_set(m_playbin.get(), "flags", flags & ~kPlayFlagVideo, "video-sink",
                     makeElement("fakesink").get(), nullptr);
    }
    m_bus.reset(gst_element_get_bus(m_playbin.get()));
}

GstDeck::Pipeline::~Pipeline()
{
    // Going to NULL joins the streaming threads, so no frame is on its way to
    // the picture once it is gone.
    gst_element_set_state(m_playbin.get(), GST_STATE_NULL);
    delete m_picture.data();
}

void GstDeck::Pipeline::open(const QString& path)
{
    unload();
    if (!QFileInfo(path).isFile())
        throw Failure(FailureKind::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    const GStringHandle uri(gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr));
    if (!uri)
        throw Failure(FailureKind::BadFileName, QStringLiteral("Bad file name: %1").arg(path));
    g_object_set(m_playbin.get(), "uri", uri.get(), nullptr);
    // Each file gets a filter of its own, as one that saw another file's
    // format can crash.
    if (const ElementHandle filter = makeAudioFilter(m_loudnessGain))
        g_object_set(m_playbin.get(), "audio-filter", filter.get(), nullptr);
    if (m_loudnessGain)
        g_object_set(m_loudnessGain.get(), "volume", m_loudnessLinear, nullptr);
    if (const QString problem = preroll(); !problem.isEmpty()) {
        unload();
        throw Failure(FailureKind::Other, QStringLiteral("Cannot play %1: %2").arg(path, problem));
    }
    m_loaded = true;
    m_duration = queryDuration();
    // Raw AAC carries no length, and the fade point needs one now.
    if (m_duration <= 0.0)
        m_duration = scanStreamLength(uri.get()).value_or(0.0);
    // Some demuxers (MPEG program streams) count positions from the first
    // timestamp in the file rather than from 0; the deck counts from 0.
    m_startOffset = queryPosition().value_or(0.0);
    gint videoStreams = 0;
    g_object_get(m_playbin.get(), "n-video", &videoStreams, nullptr);
    m_hasVideo = m_picture && videoStreams > 0;
    // The picture has the file's first frame before it is shown anywhere, so
    // it never shows black (or the last file's frame) until playing starts.
    if (m_hasVideo)
        showPrerollFrame(m_videoSink.get(), *m_picture);
    updatePictureVisibility();
    if (m_rate != 1.0)
        seekTo(0.0);
}

void GstDeck::Pipeline::unload()
{
    // NULL also flushes the bus, so nothing of the previous file is left on it.
    gst_element_set_state(m_playbin.get(), GST_STATE_NULL);
    m_loaded = false;
    m_hasVideo = false;
    m_atEnd = false;
    m_state = Stopped;
    m_duration = 0.0;
    m_lastPosition = 0.0;
    m_startOffset = 0.0;
    m_seeker->reset();
    if (m_videoSink)
        dropWaitingFrame(m_videoSink.get());
    if (m_picture)
        m_picture->clear();
    updatePictureVisibility();
}

// Takes the pipeline to PAUSED and waits until it has prerolled; returns what
// went wrong, or nothing.
QString GstDeck::Pipeline::preroll()
{
    MessageHandle message;
    switch (gst_element_set_state(m_playbin.get(), GST_STATE_PAUSED)) {
    case GST_STATE_CHANGE_ASYNC:
        message.reset(gst_bus_timed_pop_filtered(
            m_bus.get(), kSettleTimeout,
            static_cast<GstMessageType>(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
        if (!message)
            return QStringLiteral("it did not open in time");
        break;
    case GST_STATE_CHANGE_FAILURE:
        message.reset(gst_bus_pop_filtered(m_bus.get(), GST_MESSAGE_ERROR));
        if (!message)
            return QStringLiteral("it could not be opened");
        break;
    default:
        return {};
    }
    return message->type == GST_MESSAGE_ERROR ? errorText(message.get()) : QString();
}

void GstDeck::Pipeline::play()
{
    if (!m_loaded)
        return;
    drainBus();
    if (m_atEnd)
        seekTo(0.0);
    gst_element_set_state(m_playbin.get(), GST_STATE_PLAYING);
    m_state = Playing;
}

void GstDeck::Pipeline::pause()
{
    if (!m_loaded)
        return;
    drainBus();
    if (m_atEnd)
        return;
    gst_element_set_state(m_playbin.get(), GST_STATE_PAUSED);
    m_state = Paused;
}

void GstDeck::Pipeline::stop()
{
    if (!m_loaded)
        return;
    drainBus();
    gst_element_set_state(m_playbin.get(), GST_STATE_PAUSED);
    seekTo(0.0);
    m_state = Stopped;
}

double GstDeck::Pipeline::position()
{
    if (!m_loaded)
        return 0.0;
    drainBus();
    if (m_atEnd)
        return m_duration;
    // Until a gapless jump reaches the sink, the sink still counts from
    // before it.
    if (m_seeker->awaitingJump())
        return m_lastPosition;
    // While a seek settles the query can fail; the last answer stands in.
    if (const std::optional<double> raw = queryPosition()) {
        m_lastPosition = std::max(*raw - m_startOffset, 0.0);
        if (m_duration > 0.0)
            m_lastPosition = std::min(m_lastPosition, m_duration);
    }
    return m_lastPosition;
}

void GstDeck::Pipeline::seek(double seconds)
{
    if (!m_loaded)
        return;
    drainBus();
    seekTo(seconds);
}

// Seeks with the deck's rate, so that every seek also keeps the speed. A
// deck that plays only sound jumps without a gap; otherwise the seek flushes
// and waits until the position has settled.
void GstDeck::Pipeline::seekTo(double seconds)
{
    GstState current = GST_STATE_NULL;
    gst_element_get_state(m_playbin.get(), &current, nullptr, 0);
    if (current < GST_STATE_PAUSED)
        preroll(); // after a playback error left the pipeline in READY
    double target = std::max(seconds, 0.0);
    if (m_duration > 0.0)
        target = std::min(target, m_duration);
    const gint64 position = toNanoseconds(target + m_startOffset);
    if (!playsSoundOnly() || !m_seeker->seek(m_playbin.get(), m_rate, position)) {
        // This flush reaches the sink, even just after a gapless jump.
        m_seeker->reset();
        gst_element_seek(m_playbin.get(), m_rate, GST_FORMAT_TIME, kFlushAccurate,
                         GST_SEEK_TYPE_SET, position, GST_SEEK_TYPE_NONE, -1);
        gst_element_get_state(m_playbin.get(), nullptr, nullptr, kSettleTimeout);
    }
    m_atEnd = false;
    m_lastPosition = target;
}

// A paused deck's seek must flush, so that the sink shows the new place when
// it plays again; so must a video's, so that the picture jumps too.
bool GstDeck::Pipeline::playsSoundOnly() const
{
    GstState current = GST_STATE_NULL;
    GstState pending = GST_STATE_VOID_PENDING;
    gst_element_get_state(m_playbin.get(), &current, &pending, 0);
    return m_state == Playing && !m_hasVideo && current == GST_STATE_PLAYING &&
           pending == GST_STATE_VOID_PENDING;
}

double GstDeck::Pipeline::duration()
{
    if (m_loaded)
        drainBus();
    return m_duration;
}

void GstDeck::Pipeline::setVolume(double linear)
{
    g_object_set(m_playbin.get(), "volume", linear, nullptr);
}

void GstDeck::Pipeline::setRate(double rate)
{
    if (!(rate > 0.0) || !std::isfinite(rate))
        throw Failure(FailureKind::Other, QStringLiteral("Invalid playback rate %1").arg(rate));
    // The controller sets the rate on every tick: only a change costs anything.
    if (rate == m_rate)
        return;
    m_rate = rate;
    if (!m_loaded)
        return;
    drainBus();
    if (m_atEnd)
        return; // the rewind on the next play() carries the new rate
    // A seek in place: the demuxers at hand do not take an instant rate
    // change, and the tempo filter only follows a new segment's rate. A deck
    // that plays goes on from where the sound already handed on ends.
    if (playsSoundOnly() && m_seeker->changeRate(m_playbin.get(), rate))
        return;
    seekTo(position());
}

void GstDeck::Pipeline::setLoudnessGain(double linear)
{
    m_loudnessLinear = linear;
    if (m_loudnessGain)
        g_object_set(m_loudnessGain.get(), "volume", linear, nullptr);
}

int GstDeck::Pipeline::playState()
{
    if (!m_loaded)
        return Stopped;
    drainBus();
    return m_atEnd ? Stopped : m_state;
}

std::optional<double> GstDeck::Pipeline::queryPosition() const
{
    gint64 nanoseconds = 0;
    if (gst_element_query_position(m_playbin.get(), GST_FORMAT_TIME, &nanoseconds) &&
        nanoseconds >= 0)
        return toSeconds(nanoseconds);
    return std::nullopt;
}

double GstDeck::Pipeline::queryDuration() const
{
    gint64 nanoseconds = 0;
    if (gst_element_query_duration(m_playbin.get(), GST_FORMAT_TIME, &nanoseconds) &&
        nanoseconds > 0)
        return toSeconds(nanoseconds);
    return 0.0;
}

void GstDeck::Pipeline::drainBus()
{
    while (const MessageHandle message{gst_bus_pop(m_bus.get())})
        handle(message.get());
}

void GstDeck::Pipeline::handle(GstMessage* message)
{
    switch (message->type) {
    case GST_MESSAGE_EOS:
        reachEnd(GST_STATE_PAUSED);
        break;
    case GST_MESSAGE_ERROR:
        // A file that breaks while playing ends there rather than freezing
        // the deck, so the show moves on to the next one.
        qWarning("Deck stopped early: %s", qPrintable(errorText(message)));
        reachEnd(GST_STATE_READY);
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        if (const double known = queryDuration(); known > 0.0)
            m_duration = known;
        break;
    default:
        break;
    }
}

void GstDeck::Pipeline::reachEnd(GstState restingState)
{
    m_atEnd = true;
    m_state = Stopped;
    gst_element_set_state(m_playbin.get(), restingState);
}

void GstDeck::Pipeline::place(const QRect& twips)
{
    m_placement = twips;
    if (m_picture) {
        // Through Twips, so that the picture follows a zoomed stage.
        Twips::place(m_picture, twips.x(), twips.y(), twips.width(), twips.height());
        // A picture lies over the stage's labels and movies wherever it goes.
        m_picture->raise();
    }
    updatePictureVisibility();
}

void GstDeck::Pipeline::updatePictureVisibility()
{
    if (m_picture)
        m_picture->setVisible(m_hasVideo && !m_placement.isEmpty());
}

GstDeck::GstDeck(QWidget* pictureParent) : m_pipeline(std::make_unique<Pipeline>(pictureParent)) {}

GstDeck::~GstDeck() = default;

void GstDeck::setFileName(const QString& path)
{
    m_fileName.clear();
    if (path.isEmpty()) {
        m_pipeline->unload();
        return;
    }
    m_pipeline->open(path);
    m_fileName = path;
    if (playsOnLoad())
        m_pipeline->play();
}

QString GstDeck::fileName() const
{
    return m_fileName;
}
void GstDeck::play()
{
    m_pipeline->play();
}
void GstDeck::stop()
{
    m_pipeline->stop();
}
void GstDeck::pause()
{
    m_pipeline->pause();
}
double GstDeck::currentPosition() const
{
    return m_pipeline->position();
}
void GstDeck::setCurrentPosition(double seconds)
{
    m_pipeline->seek(seconds);
}
double GstDeck::duration() const
{
    return m_pipeline->duration();
}
int GstDeck::volume() const
{
    return m_volume;
}

// The tick gives both decks their volumes 64 times a second. Only a change
// goes on to the output: each one is a round trip to the sound server on
// the thread that also carries the sound to it.
void GstDeck::setVolume(int hundredthsOfDecibel)
{
    const int volume = std::min(hundredthsOfDecibel, 0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    m_pipeline->setVolume(linearVolume(m_volume));
}

void GstDeck::setRate(double rate)
{
    m_pipeline->setRate(rate);
}
double GstDeck::rate() const
{
    return m_pipeline->rate();
}

void GstDeck::setLoudnessGain(double decibels)
{
    m_loudnessGain = std::min(decibels, Loudness::kLargestBoostDb);
    m_pipeline->setLoudnessGain(std::pow(10.0, m_loudnessGain / 20.0));
}

double GstDeck::loudnessGain() const
{
    return m_loudnessGain;
}
int GstDeck::playState() const
{
    return m_pipeline->playState();
}
// The display panel is a strip of clip details, which this deck does not
// have. Hiding it must not hide the picture: the deck's next video would then
// play unseen.
void GstDeck::setShowDisplay(bool) {}

// The picture always fills the deck's placement, the one size the program
// asks for.
void GstDeck::setDisplaySize(int) {}

QWidget* GstDeck::picture() const
{
    return m_pipeline->picture();
}

void GstDeck::placementChanged()
{
    m_pipeline->place(QRect(left(), top(), width(), height()));
}
