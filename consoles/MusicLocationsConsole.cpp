/*
 * Shows the stored music folders as a tickable list, and lets the user add folders by searching
 * below a chosen one, remove one, switch even loudness and write a printable playlist.
 * fillLocations rebuilds the list from the store, and each item keeps its path under kPathRole so
 * that the text shown can carry a missing mark. locationEntries reads the list back as the user
 * left it, for the commit. load sets the layout's foldersEdited flag and unload clears it, so
 * another console's Done commits this list only while it is loaded. Done asks before going on with
 * nothing ticked, then hands over to the controller's outline state and the character console's
 * finishSettings.
 */
#include "consoles/MusicLocationsConsole.h"

#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/FolderSearch.h"
#include "library/Loudness.h"
#include "library/PrintablePlaylist.h"
#include "library/TrackFacts.h"
#include "platform/Colours.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "program/Program.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

const QString kBrowsePrompt = QStringLiteral(
    "Please choose the folder that contains MP3s or MPGs that you would like to play.");

// An entry keeps its folder's path apart from the text it shows.
constexpr int kPathRole = Qt::UserRole;
// Added only to the text shown. pathOf reads kPathRole, so the mark never reaches a path that is
// stored or compared.
const QString kMissingMark = QStringLiteral("  (missing)");
const QString kMissingTip =
    QStringLiteral("This folder is not there any more: it was renamed or removed.");
const QColor kMissingColour(160, 0, 0);

// The hourglass while a search keeps the console busy.
class BusyPointer {
public:
    // Setting the override cursor here and restoring it in the destructor lets the hourglass go
    // however the search ends, early return or exception included. Copying is deleted so each set
    // is matched by exactly one restore.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

MusicLocationsConsole::MusicLocationsConsole(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.party().folders().graphics);
    createControls();
    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    connect(addButton, &QPushButton::clicked, this, [this] { addLocation(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeEntries(); });
    connect(printableListButton, &QPushButton::clicked, this, [this] { makePrintableList(); });
    connect(frame.doneButton, &QPushButton::clicked, this, [this] { done(); });
    // The location list is written as it is edited; so is this box, which
    // no other console's Done knows of.
    connect(evenLoudnessBox, &QCheckBox::toggled, this, [this](bool on) {
        // Saved as "1" or "0" under the preferences section on every toggle. There is no Done step
        // for it.
        carryOnAfter(windowsLog(), "saving the even loudness setting", [&] {
            m_program.store().save(SettingsKeys::Preferences::kSection,
                                   SettingsKeys::Preferences::kEvenLoudness,
                                   on ? QStringLiteral("1") : QStringLiteral("0"));
        });
    });
}

void MusicLocationsConsole::createControls()
{
    hint = new QLabel(QStringLiteral("Click ADD to select music locations >>>"), this);
    hint->setFont(Colours::font(QStringLiteral("Arial"), 8.25, true));
    QPalette red = hint->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    hint->setPalette(red);
    Twips::place(hint, 2070, 750, 3375, 270);

    addButton = new QPushButton(QStringLiteral("ADD"), this);
    addButton->setToolTip(
        QStringLiteral("Click here to choose a directory where your MP3s are located."));
    Twips::place(addButton, 5370, 705, 945, 315);

    removeButton = new QPushButton(QStringLiteral("REMOVE"), this);
    removeButton->setToolTip(
        QStringLiteral("Click here to remove a directory from your list of Music Locations"));
    Twips::place(removeButton, 6360, 705, 945, 315);

    locationList = new QListWidget(this);
    Twips::place(locationList, 1935, 1080, 5310, 1860);
    // A plain white list, as list boxes are, so that the tick boxes show.
    Colours::paint(locationList, Qt::black, Qt::white);

    searchedFolder = new QLabel(this);
    Twips::place(searchedFolder, 1965, 3510, 4035, 210);

    printableListButton = new QPushButton(QStringLiteral("Make Printable Playlist"), this);
    Twips::place(printableListButton, 4065, 3480, 1965, 315);
    // The caption was made for a narrower system font.
    QFont smaller = printableListButton->font();
    // Scales whatever size the button's font has. For example, an 8 point font becomes 6.8 points.
    smaller.setPointSizeF(smaller.pointSizeF() * 0.85);
    printableListButton->setFont(smaller);

    evenLoudnessBox = new QCheckBox(Loudness::kSettingCaption, this);
    evenLoudnessBox->setObjectName(QStringLiteral("evenLoudnessBox"));
    ConsoleFrame::showTickBox(*evenLoudnessBox);
    Twips::place(evenLoudnessBox, 1935, 3045, 3375, 285);
}

void MusicLocationsConsole::load()
{
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(QStringLiteral("Music Locations")); });
    carryOnAfter(windowsLog(), "listing the music locations", [&] { fillLocations(); });
    carryOnAfter(windowsLog(), "showing the even loudness setting", [&] {
        // Blocks toggled while the stored value is shown, so loading does not save that same value
        // straight back to the store.
        const QSignalBlocker loading(evenLoudnessBox);
        evenLoudnessBox->setChecked(Loudness::evenLoudnessOn(m_program.store()));
    });
    // Marks the list as loaded. A Done in any console then commits it.
    m_program.layout().foldersEdited = true;
}

void MusicLocationsConsole::unload()
{
    // The list goes with the console: a later Done elsewhere must not commit
    // from a list that no longer exists and so replace the chosen locations.
    m_program.layout().foldersEdited = false;
}

void MusicLocationsConsole::fillLocations()
{
    const MusicLocations::LocationList locations = MusicLocations::read(m_program.store());
    // Disables the Section list when the store reports no available location. Nothing in this file
    // enables it again.
    if (!locations.anyAvailable)
        frame.sectionList->setEnabled(false);
    locationList->clear();
    for (const MusicLocations::Entry& entry : locations.entries) {
        auto* item = new QListWidgetItem(entry.path, locationList);
        item->setData(kPathRole, entry.path);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
        // Each entry is checked against the disk as it is listed. One that is missing shows
        // marked, unticked and untickable.
        if (!MusicLocations::isThere(entry.path))
            showMissing(*item);
    }
}

// A folder renamed or removed cannot play: it shows so, and cannot be ticked.
void MusicLocationsConsole::showMissing(QListWidgetItem& item)
{
    // The check state is cleared before the checkable flag is removed, so a missing row reads as
    // unticked in locationEntries.
    item.setText(item.text() + kMissingMark);
    item.setCheckState(Qt::Unchecked);
    item.setFlags(item.flags() & ~Qt::ItemIsUserCheckable);
    item.setForeground(kMissingColour);
    item.setToolTip(kMissingTip);
}

QString MusicLocationsConsole::pathOf(const QListWidgetItem& item)
{
    return item.data(kPathRole).toString();
}

QVector<MusicLocations::Entry> MusicLocationsConsole::locationEntries() const
{
    QVector<MusicLocations::Entry> entries;
    for (int row = 0; row < locationList->count(); ++row) {
        const QListWidgetItem* item = locationList->item(row);
        // Reads the check state, not the flags, so a missing row always goes to the commit
        // unticked.
        entries.append({pathOf(*item), item->checkState() == Qt::Checked});
    }
    return entries;
}

void MusicLocationsConsole::search(const QString& folder)
{
    // The callback shows each subfolder as the search reaches it. repaint rather than update
    // paints it at once, since the search runs within this call without returning to the event
    // loop.
    FolderSearch search(m_program.store(), [this](const QString& subFolder) {
        searchedFolder->setText(subFolder);
        searchedFolder->repaint();
    });
    search.search(folder);
}

void MusicLocationsConsole::addLocation()
{
    const QString folder = Dialogs::chooseFolder(this, kBrowsePrompt);
    if (folder.isEmpty())
        return;
    BusyPointer busy;
    // Taken before the search because fillLocations rebuilds from the store and would drop the
    // ticks the user has not committed yet.
    const QVector<MusicLocations::Entry> before = locationEntries();
    search(folder);
    fillLocations();
    // The ticks are restored after the rebuild, and the searched folder's caption is cleared once
    // it is done.
    tickAsBefore(before);
    searchedFolder->clear();
}

// The user's ticks stay as they were; what the search found is ticked, to
// be unticked where it should not play.
void MusicLocationsConsole::tickAsBefore(const QVector<MusicLocations::Entry>& before)
{
    for (int row = 0; row < locationList->count(); ++row) {
        QListWidgetItem* item = locationList->item(row);
        // Missing rows are left unticked.
        if (!(item->flags() & Qt::ItemIsUserCheckable))
            continue;
        const auto listed =
            std::find_if(before.begin(), before.end(), [&](const MusicLocations::Entry& entry) {
                return entry.path == pathOf(*item);
            });
        // A path not listed before counts as found by this search and is ticked. For example,
        // before = {A ticked, B unticked} and the rebuilt list A, B, C gives A ticked, B unticked,
        // C ticked.
        const bool ticked = listed == before.end() || listed->ticked;
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void MusicLocationsConsole::removeEntries()
{
    // With no current row, REMOVE does nothing.
    QListWidgetItem* current = locationList->currentItem();
    if (!current)
        return;
    const MusicLocations::Entry entry{pathOf(*current), current->checkState() == Qt::Checked};
    // The entry goes from the store first. The row is deleted only when that did not fail, so the
    // list never loses a row the store still holds.
    if (failed(windowsLog(), "removing a music location",
               [&] { MusicLocations::remove(m_program.store(), entry); }))
        return;
    // Deleting a QListWidgetItem takes it out of its list.
    delete current;
}

// The tags of tracks whose names have no artist are read in the background
// first, so that a large library does not hold up the party; the list is
// written once they are in.
void MusicLocationsConsole::makePrintableList()
{
    SettingsTable folders;
    // Reading the folders inside writesPrintableList reports a store failure as the playlist
    // failing, and nothing is waited for.
    if (!writesPrintableList([&] { folders = m_program.store().getAll(SettingsKeys::kFolders); }))
        return;
    TrackFacts& facts = m_program.trackFacts();
    // The QPointer turns null if the console is destroyed before the tags are known. The callback
    // then does nothing.
    const QPointer<MusicLocationsConsole> console(this);
    // The folder table is captured by value, so it outlives this call. The paths passed are only
    // those whose names have no artist.
    facts.whenTagsKnown(PrintablePlaylist::pathsWithoutArtist(folders), [console, folders, &facts] {
        if (!console)
            return;
        console->writesPrintableList([&] {
            console->showPrintableList(PrintablePlaylist::make(
                folders, console->m_program.appFolder(),
                [&facts](const QString& path) { return facts.tagsOf(path); }));
        });
    });
}

// Without a program to show it, the list would be written for nobody.
void MusicLocationsConsole::showPrintableList(const QString& path)
{
    // Only a failed open brings up the message, which shows the path with the platform's
    // separators.
    if (!DesktopOpener::open(path))
        Dialogs::message(QStringLiteral("The printable playlist was written to \"%1\", but no "
                                        "program to show text files was found. Open that file "
                                        "to print it.")
                             .arg(QDir::toNativeSeparators(path)),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Information);
}

bool MusicLocationsConsole::writesPrintableList(const std::function<void()>& step)
{
    // Any std::exception from the step is shown with its what() text after the fixed caption, and
    // the result is false. Other exception types are not caught here.
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Dialogs::message(QStringLiteral("The printable playlist could not be written to ") +
                             QString::fromStdString(failure.what()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
        return false;
    }
}

void MusicLocationsConsole::done()
{
    m_program.party().forgetFailedDraws();
    const QVector<MusicLocations::Entry> entries = locationEntries();
    // Also true for an empty list. Any answer but Yes keeps the user on this console with nothing
    // applied.
    if (std::none_of(entries.begin(), entries.end(),
                     [](const MusicLocations::Entry& entry) { return entry.ticked; })) {
        const Dialogs::Answer answer = Dialogs::message(
            QStringLiteral("If you do not choose any music locations, DJ Zuzu will not be able to "
                           "play any music.\n\nDo you wish to continue without choosing music "
                           "locations?"),
            QStringLiteral("No music locations chosen"), Dialogs::Icon::None,
            Dialogs::Buttons::YesNo);
        if (answer != Dialogs::Answer::Yes)
            return;
    }
    // The remaining calls go through a local reference to the program instead of m_program.
    // finishSettings may unload this console.
    Program& program = m_program;
    program.window<ControllerWindow>().applyOutlineState();
    program.window<CharacterConsole>().finishSettings();
}

void MusicLocationsConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // On becoming the active window, the Section list shows this console's own section again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void MusicLocationsConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    // unload may end this console, so ConsoleNavigation is reached through the local reference.
    program.unload<MusicLocationsConsole>();
    ConsoleNavigation::closedByCloseBox(program);
}
