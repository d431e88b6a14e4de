#include "platform/EspeakSynthesizer.h"

#include <QLibrary>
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

// The library and the twenty sound libraries it links take about 15 ms of
// CPU to load and relocate, so it is opened on the first word spoken rather
// than before the stage can show.
struct Functions {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_ng_GetSampleRate) getSampleRate = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) getStatusCodeMessage = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
};

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// Empty when the library or one of its functions is missing; the error
// says which.
std::optional<Functions> openedFunctions(QString& error)
{
    QLibrary library(QStringLiteral("espeak-ng"), 1);
    if (!library.load()) {
        error = library.errorString();
        return std::nullopt;
    }
    Functions f;
    const bool resolved =
        resolve(library, "espeak_ng_InitializePath", f.initializePath) &&
        resolve(library, "espeak_ng_Initialize", f.initialize) &&
        resolve(library, "espeak_ng_ClearErrorContext", f.clearErrorContext) &&
        resolve(library, "espeak_ng_InitializeOutput", f.initializeOutput) &&
        resolve(library, "espeak_SetSynthCallback", f.setSynthCallback) &&
        resolve(library, "espeak_ng_GetSampleRate", f.getSampleRate) &&
        resolve(library, "espeak_ng_GetStatusCodeMessage", f.getStatusCodeMessage) &&
        resolve(library, "espeak_ng_SetVoiceByName", f.setVoiceByName) &&
        resolve(library, "espeak_ng_SetParameter", f.setParameter) &&
        resolve(library, "espeak_ng_Synthesize", f.synthesize);
    if (!resolved) {
        error = library.errorString();
        return std::nullopt;
    }
    return f;
}

QString statusText(const Functions& f, espeak_ng_STATUS status)
{
    char text[512] = {};
    f.getStatusCodeMessage(status, text, sizeof text);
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
    Functions call;
    int sampleRate = 0;
    QString failure;
};

const Library& startedLibrary()
{
    static const Library library = [] {
        Library started;
        std::optional<Functions> functions = openedFunctions(started.failure);
        if (!functions) {
            started.failure.prepend(QStringLiteral("espeak-ng could not be loaded: "));
            return started;
        }
        const Functions& f = started.call = *functions;
        f.initializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = f.initialize(&context);
        f.clearErrorContext(&context);
        if (status == ENS_OK)
            status = f.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            started.failure = QStringLiteral("espeak-ng could not start: ") + statusText(f, status);
            return started;
        }
        f.setSynthCallback(collectSamples);
        started.sampleRate = f.getSampleRate();
        return started;
    }();
    return library;
}

espeak_ng_STATUS useShippedVoice(const Functions& f)
{
    espeak_ng_STATUS status = f.setVoiceByName(kVoice);
    for (const auto& [parameter, value] : {std::pair{espeakRATE, kWordsPerMinute},
                                           {espeakVOLUME, kVolume},
                                           {espeakPITCH, kPitch},
                                           {espeakWORDGAP, kWordGapTensOfMs}}) {
        if (status == ENS_OK)
            status = f.setParameter(parameter, value, 0);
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
    const Functions& f = library.call;
    espeak_ng_STATUS status = useShippedVoice(f);
    if (status != ENS_OK) {
        error = QStringLiteral("espeak-ng has no voice %1: %2")
                    .arg(QLatin1String(kVoice), statusText(f, status));
        return std::nullopt;
    }

    // Plain UTF-8 text: no espeakSSML and no espeakPHONEMES, so neither tags
    // nor [[phonemes]] are obeyed; and no control characters, since the
    // library reads Ctrl-A as the start of an embedded command.
    const QByteArray utf8 = wordsOnly(text).toUtf8();
    SpokenAudio spoken;
    spoken.sampleRate = library.sampleRate;
    status = f.synthesize(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER,
                          0, espeakCHARS_UTF8, nullptr, &spoken.samples);
    if (status != ENS_OK) {
        error = QStringLiteral("espeak-ng could not speak: ") + statusText(f, status);
        return std::nullopt;
    }
    return spoken;
}
