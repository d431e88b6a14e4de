/*
 * Lists one folder's sound files and plays the chosen one through the party. Loading fills the
 * list from SoundFileListing::list. When that folder is the words folder, the clips made on this
 * machine are added after it, each entry keeping its full path under kMadeClipRole. playSelected
 * reads that role to choose between sayMadeClip with the path and sayClip with the entry's text.
 * Each playing step first asks the party whether it has a stage, then runs inside carryOnAfter
 * with windowsLog(), so a failure is logged and the panel stays up. Closing the window unloads the
 * panel through Program.
 */
#include "soundtest/SoundTestPanel.h"

#include "core/Failure.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "program/Program.h"
#include "soundtest/SoundFileListing.h"
#include "stage/character/VoiceCache.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Where a made clip's entry keeps the clip's path.
constexpr int kMadeClipRole = Qt::UserRole;

} // namespace

// The folder box starts at the party's words folder. The three effect buttons are given no handler
// here because each needs its own clip name, so they are wired with lambdas at the end.
SoundTestPanel::SoundTestPanel(Program& program) : QWidget(nullptr, Qt::Window), m_program(program)
{
    setWindowTitle(QStringLiteral("Scripting Engine"));
    resize(Twips::toPixelsX(7230), Twips::toPixelsY(4800));

    folderBox = new QLineEdit(program.party().folders().words, this);
    Twips::place(folderBox, 120, 225, 4485, 330);
    fileList = new QListWidget(this);
    Twips::place(fileList, 105, 765, 4485, 3375);

    loadButton = button(QStringLiteral("Load Sound Files"), 4920, 210, 1695, 360,
                        &SoundTestPanel::loadSoundFiles);
    playNextButton = button(QStringLiteral("Play and Move Next"), 4920, 765, 1725, 360,
                            &SoundTestPanel::playAndMoveNext);
    playButton =
        button(QStringLiteral("Play"), 4935, 1605, 1740, 345, &SoundTestPanel::playSelected);
    moveNextButton =
        button(QStringLiteral("Move Next"), 4935, 2040, 1740, 375, &SoundTestPanel::moveNext);
    policeButton = button(QStringLiteral("Police"), 4950, 2610, 840, 345, nullptr);
    laughButton = button(QStringLiteral("Laugh"), 5880, 2610, 810, 345, nullptr);
    yeahButton = button(QStringLiteral("Yeah"), 4935, 3075, 885, 390, nullptr);
    volumeButton =
        button(QStringLiteral("Volume"), 6135, 4185, 855, 405, &SoundTestPanel::turnMusicDown);
    connect(policeButton, &QPushButton::clicked, this,
            [this] { playEffect(QStringLiteral("police.wav")); });
    connect(laughButton, &QPushButton::clicked, this,
            [this] { playEffect(QStringLiteral("laugh.wav")); });
    connect(yeahButton, &QPushButton::clicked, this,
            [this] { playEffect(QStringLiteral("yeah.wav")); });
}

// The button is parented to the panel, so it goes when the panel goes; a null handler leaves the
// click unconnected.
QPushButton* SoundTestPanel::button(const QString& caption, int left, int top, int width,
                                    int height, void (SoundTestPanel::*handler)())
{
    auto* created = new QPushButton(caption, this);
    Twips::place(created, left, top, width, height);
    // The member pointer is captured by value, so the lambda calls the chosen handler on this
    // panel at click time.
    if (handler)
        connect(created, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return created;
}

void SoundTestPanel::loadSoundFiles()
{
    const QString folder = folderBox->text();
    const SoundFileListing::Listing listing = SoundFileListing::list(folder);
    // The list is cleared only after this check, so a wrong folder leaves the earlier listing on
    // screen.
    if (!listing.folderExists) {
        Dialogs::message(QStringLiteral("The folder \"%1\" does not exist.").arg(folder),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
        return;
    }
    fileList->clear();
    fileList->addItems(listing.files);
    // cleanPath makes "sounds/" and "sounds" compare equal, so a trailing slash typed in the box
    // still counts as the words folder.
    if (QDir::cleanPath(folder) == QDir::cleanPath(m_program.party().folders().words))
        listMadeClips();
    // Only a listing cut at kMostListed gives found above files.size(). For example, 2500 files
    // found gives "holds 2500 ... only the first 2000". Made clips are not part of this count.
    if (listing.found > listing.files.size())
        Dialogs::message(QStringLiteral("The folder holds %1 sound files; only the first %2 are "
                                        "listed.")
                             .arg(listing.found)
                             .arg(listing.files.size()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Information);
}

// The introductions made on this machine come after the words folder's own
// clips, named as entries of their folder, as long as the list has room.
void SoundTestPanel::listMadeClips()
{
    const QString folder = VoiceCache::defaultFolder();
    const SoundFileListing::Listing made = SoundFileListing::list(folder);
    const QDir voices(folder);
    for (const QString& file : made.files) {
        // The count is checked before each entry, so the words folder's files plus the made clips
        // never pass kMostListed; a full list gets no made clips at all.
        if (fileList->count() >= SoundFileListing::kMostListed)
            return;
        // The entry reads as the folder's last name, a slash and the file, e.g. "V/a.wav" for a
        // folder named V.
        auto* entry = new QListWidgetItem(voices.dirName() + QLatin1Char('/') + file, fileList);
        // Ordinary entries carry no data under this role, which is how playSelected tells them
        // from made clips.
        entry->setData(kMadeClipRole, voices.filePath(file));
    }
}

void SoundTestPanel::playSelected()
{
    const QList<QListWidgetItem*> selected = fileList->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected entry is played.
    const QString clip = selected.first()->text();
    const QString madeClip = selected.first()->data(kMadeClipRole).toString();
    // The panel can outlive the stage; asking for the stage then would start
    // the whole program again.
    Party& party = m_program.party();
    if (!party.hasStage())
        return;
    // An empty role value means an entry from the typed folder, said by its listed name.
    if (madeClip.isEmpty())
        carryOnAfter(windowsLog(), "saying a clip", [&] { party.sayClip(clip); });
    else
        carryOnAfter(windowsLog(), "saying a made clip", [&] { party.sayMadeClip(madeClip); });
}

void SoundTestPanel::moveNext()
{
    const QList<QListWidgetItem*> selected = fileList->selectedItems();
    // With nothing selected the first row is next. On the last row next equals count, so the
    // selection stays where it is.
    const int next = selected.isEmpty() ? 0 : fileList->row(selected.first()) + 1;
    if (next < fileList->count())
        fileList->setCurrentRow(next);
}

void SoundTestPanel::playAndMoveNext()
{
    // Playing comes before moving, so one press plays the current entry and readies the following
    // one.
    playSelected();
    moveNext();
}

void SoundTestPanel::playEffect(const QString& clip)
{
    if (!m_program.party().hasStage())
        return;
    // A clip that will not open is simply not heard.
    carryOnAfter(windowsLog(), "playing an effect", [&] { m_program.party().playWordClip(clip); });
}

void SoundTestPanel::turnMusicDown()
{
    // The value is passed to the party as it stands.
    m_program.party().setMasterVolume(-2500);
}

void SoundTestPanel::closeEvent(QCloseEvent* event)
{
    // The event is accepted, and Program then unloads the panel.
    event->accept();
    m_program.unload<SoundTestPanel>();
}
