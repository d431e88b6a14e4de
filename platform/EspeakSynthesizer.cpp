#include "platform/EspeakSynthesizer.h"

#include <espeak-ng/espeak_ng.h>
#include <mutex>

namespace {

// The shipped clips' MC voice (tools/make_djwords.sh).
constexpr char kVoice[] = "en-us+m3";
constexpr int kPitch = 68;
constexpr int kWordsPerMinute = 180;
constexpr int kVolume = 200;
constexpr int kWordGapTensOfMs = 1;

std::mutex& libraryTurn()
{
    static std::mutex turn;
    return turn;
}

QString statusText(espeak_ng_STATUS status)
{
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// The library calls back with each buffer of samples as it synthesises;
// user_data is the vector of the call in progress.
int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    if (samples && count > 0 && events && events->user_data) {
        auto* collected = static_cast<std::vector<qint16>*>(events->user_data);
        collected->insert(collected->end(), samples, samples + count);
    }
    return 0;
}

// Started once per process: the library cannot be started twice. Holds the
// rate it speaks at, or the reason it could not start.
struct Library {
    int sampleRate = 0;
    QString failure;
};

const Library& startedLibrary()
{
    static const Library library = [] {
        Library started;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status == ENS_OK)
            status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            started.failure = QStringLiteral("espeak-ng could not start: ") + statusText(status);
            return started;
        }
        espeak_SetSynthCallback(collectSamples);
        started.sampleRate = espeak_ng_GetSampleRate();
        return started;
    }();
    return library;
}

espeak_ng_STATUS useShippedVoice()
{
    espeak_ng_STATUS status = espeak_ng_SetVoiceByName(kVoice);
    for (const auto& [parameter, value] : {std::pair{espeakRATE, kWordsPerMinute},
                                           {espeakVOLUME, kVolume},
                                           {espeakPITCH, kPitch},
                                           {espeakWORDGAP, kWordGapTensOfMs}}) {
        if (status == ENS_OK)
            status = espeak_ng_SetParameter(parameter, value, 0);
    }
    return status;
}

QString wordsOnly(QString text)
{
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = QLatin1Char(' ');
    }
    return text;
}

} // namespace

std::optional<SpokenAudio> EspeakSynthesizer::speak(const QString& text, QString& error)
{
    const std::lock_guard<std::mutex> turn(libraryTurn());
    const Library& library = startedLibrary();
    if (library.sampleRate <= 0) {
        error = library.failure;
        return std::nullopt;
    }
    espeak_ng_STATUS status = useShippedVoice();
    if (status != ENS_OK) {
        error = QStringLiteral("espeak-ng has no voice %1: %2")
                    .arg(QLatin1String(kVoice), statusText(status));
        return std::nullopt;
    }

    // Plain UTF-8 text: no espeakSSML and no espeakPHONEMES, so neither tags
    // nor [[phonemes]] are obeyed; and no control characters, since the
    // library reads Ctrl-A as the start of an embedded command.
    const QByteArray utf8 = wordsOnly(text).toUtf8();
    SpokenAudio spoken;
    spoken.sampleRate = library.sampleRate;
    status = espeak_ng_Synthesize(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0,
                                  POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &spoken.samples);
    if (status != ENS_OK) {
        error = QStringLiteral("espeak-ng could not speak: ") + statusText(status);
        return std::nullopt;
    }
    return spoken;
}
