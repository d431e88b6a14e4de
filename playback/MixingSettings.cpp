/*
 * Reads and writes MixingSettings as text in the store's Mixing section. read starts each field
 * from a default-constructed MixingSettings and takes the stored number when the text is one. It
 * then clamps the tempo limit and maps any unlisted length to automatic. save writes all six
 * fields as text that read accepts.
 */
#include "playback/MixingSettings.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <algorithm>

namespace {

namespace Keys = SettingsKeys::Mixing;

int storedNumber(const SettingsStore& store, const QString& key, int fallback)
{
    bool isNumber = false;
    // Surrounding spaces are trimmed, so " 6 " reads as 6; text that is no whole number gives the
    // fallback.
    const int value = store.get(Keys::kSection, key).trimmed().toInt(&isNumber);
    return isNumber ? value : fallback;
}

bool storedFlag(const SettingsStore& store, const QString& key, bool fallback)
{
    // Any nonzero number reads as on, 2 as well as 1.
    return storedNumber(store, key, fallback ? 1 : 0) != 0;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

MixingSettings MixingSettings::read(const SettingsStore& store)
{
    const MixingSettings defaults;
    MixingSettings settings;
    settings.onTheBeat = storedFlag(store, Keys::kOnTheBeat, defaults.onTheBeat);
    settings.skipSilence = storedFlag(store, Keys::kSkipSilence, defaults.skipSilence);
    settings.tempoLimitPercent =
        std::clamp(storedNumber(store, Keys::kTempoLimit, defaults.tempoLimitPercent), 0,
                   kMostTempoLimitPercent);
    settings.returnToPartyTempo =
        storedFlag(store, Keys::kReturnToPartyTempo, defaults.returnToPartyTempo);
    const int bars = storedNumber(store, Keys::kMixLength, defaults.mixBars);
    // Anything but 4, 8 or 16, such as 6 or a stored 0, becomes kAutoLength.
    settings.mixBars = (bars == 4 || bars == 8 || bars == 16) ? bars : kAutoLength;
    settings.bassSwap = storedFlag(store, Keys::kBassSwap, defaults.bassSwap);
    return settings;
}

void MixingSettings::save(SettingsStore& store) const
{
    store.saveAll(Keys::kSection, {{Keys::kOnTheBeat, flagText(onTheBeat)},
                                   {Keys::kSkipSilence, flagText(skipSilence)},
                                   {Keys::kTempoLimit, QString::number(tempoLimitPercent)},
                                   {Keys::kReturnToPartyTempo, flagText(returnToPartyTempo)},
                                   {Keys::kMixLength, QString::number(mixBars)},
                                   {Keys::kBassSwap, flagText(bassSwap)}});
}

bool MixingSettings::operator==(const MixingSettings& other) const
{
    // Compares every field, so two settings differ if any one choice does.
    return onTheBeat == other.onTheBeat && skipSilence == other.skipSilence &&
           tempoLimitPercent == other.tempoLimitPercent &&
           returnToPartyTempo == other.returnToPartyTempo && mixBars == other.mixBars &&
           bassSwap == other.bassSwap;
}
