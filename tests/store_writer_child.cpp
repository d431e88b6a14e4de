// Saves settings for ever, for the crash-safety test to kill at random moments.
// After each save has returned it reports it on standard output, unbuffered:
// "S n" for the new key "Save n" of section "Saves", "C n" for the value n
// written over the key "Last" of section "Counter".
#include "platform/SqliteSettingsStore.h"

#include <QString>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void report(char kind, long long number)
{
    const std::string line = std::string(1, kind) + ' ' + std::to_string(number) + '\n';
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        std::_Exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 1;
    SqliteSettingsStore store(QString::fromLocal8Bit(argv[1]));
    for (long long number = std::atoll(argv[2]);; ++number) {
        const QString text = QString::number(number);
        store.save(QStringLiteral("Saves"), QStringLiteral("Save ") + text, text);
        report('S', number);
        store.save(QStringLiteral("Counter"), QStringLiteral("Last"), text);
        report('C', number);
    }
}
