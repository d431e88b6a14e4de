/*
 * Defines the four categories the header declares, under their rule names.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(partyLog, "djzuzu.party")
Q_LOGGING_CATEGORY(stageLog, "djzuzu.stage")
Q_LOGGING_CATEGORY(libraryLog, "djzuzu.library")
Q_LOGGING_CATEGORY(windowsLog, "djzuzu.windows")
