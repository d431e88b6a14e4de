#pragma once

#include <QLoggingCategory>

// Where a failure the program carried on past is logged, by the part the user
// would name. Turn one on or off with QT_LOGGING_RULES, e.g. "djzuzu.stage=false".
Q_DECLARE_LOGGING_CATEGORY(partyLog)   // djzuzu.party: the tick, playback, the choice of tracks
Q_DECLARE_LOGGING_CATEGORY(stageLog)   // djzuzu.stage: the character, speech, banners and pager
Q_DECLARE_LOGGING_CATEGORY(libraryLog) // djzuzu.library: settings, music locations, mixes
Q_DECLARE_LOGGING_CATEGORY(windowsLog) // djzuzu.windows: consoles, the controller, the sound test
