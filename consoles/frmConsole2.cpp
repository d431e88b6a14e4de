/*
 * The "Music Locations" console lists the stored music folders as tick-box rows. ADD asks for a
 * folder, searches below it and then rebuilds the list from the store. REMOVE takes the selected
 * folder out of the store before deleting its row, and the playlist button writes every stored
 * folder out as a printable list. Form_Load raises FoldersEdited and Form_Unload lowers it, so the
 * flag is true only while this list exists and locationEntries can read it.
 */
#include "consoles/frmConsole2.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole1.h"
#include "controller/frmController.h"
#include "core/Colours.h"
#include "core/Failure.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "library/FolderSearch.h"
#include "library/PrintablePlaylist.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The folder-chooser prompt for ADD; an empty answer from the chooser means the user cancelled.
const QString kBrowsePrompt = QStringLiteral(
    "Please choose the folder that contains MP3s or MPGs that you would like to play.");

// The hourglass while a search keeps the console busy.
class BusyPointer {
public:
    // Override cursors stack, so each construction must be matched by exactly one restore; copying
    // is deleted so that a copy cannot restore the cursor a second time.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

frmConsole2::frmConsole2(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.vars.GraphicsFolder);
    createControls();
    ConsoleNavigation::connectSectionList(m_program, *frame.cboSection);
    // With this as the context object, each connection is dropped when the console is destroyed,
    // so a click can never reach a deleted window.
    connect(cmdAddLocation, &QPushButton::clicked, this, [this] { cmdAddLocation_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdMakeList, &QPushButton::clicked, this, [this] { cmdMakeList_Click(); });
    connect(frame.cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

void frmConsole2::createControls()
{
    Label1 = new QLabel(QStringLiteral("Click ADD to select music locations >>>"), this);
    Label1->setFont(Colours::font(QStringLiteral("Arial"), 8.25, true));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    Twips::place(Label1, 2070, 750, 3375, 270);

    cmdAddLocation = new QPushButton(QStringLiteral("ADD"), this);
    cmdAddLocation->setToolTip(
        QStringLiteral("Click here to choose a directory where your MP3s are located."));
    Twips::place(cmdAddLocation, 5370, 705, 945, 315);

    cmdRemove = new QPushButton(QStringLiteral("REMOVE"), this);
    cmdRemove->setToolTip(
        QStringLiteral("Click here to remove a directory from your list of Music Locations"));
    Twips::place(cmdRemove, 6360, 705, 945, 315);

    lstMusicLocations = new QListWidget(this);
    Twips::place(lstMusicLocations, 1935, 1080, 5310, 1860);
    // A plain white list, as list boxes are, so that the tick boxes show.
    Colours::paint(lstMusicLocations, Qt::black, Qt::white);

    lblFile = new QLabel(this);
    Twips::place(lblFile, 1965, 3510, 4035, 210);

    cmdMakeList = new QPushButton(QStringLiteral("Make Printable Playlist"), this);
    Twips::place(cmdMakeList, 4065, 3480, 1965, 315);
    // The caption was made for a narrower system font.
    QFont smaller = cmdMakeList->font();
    // The caption is scaled to 85% of the inherited size; an 8 pt font becomes 6.8 pt.
    smaller.setPointSizeF(smaller.pointSizeF() * 0.85);
    cmdMakeList->setFont(smaller);
}

void frmConsole2::Form_Load()
{
    // Each step is wrapped on its own, so the location list still loads if the Section list fails,
    // and FoldersEdited is raised either way.
    skipOnFailure([&] { frame.FillSectionList(QStringLiteral("Music Locations")); });
    skipOnFailure([&] { SetFolders(); });
    m_program.vars.FoldersEdited = true;
}

void frmConsole2::Form_Unload()
{
    // The list goes with the console: a later Done elsewhere must not commit
    // from a list that no longer exists and so replace the chosen locations.
    m_program.vars.FoldersEdited = false;
}

void frmConsole2::SetFolders()
{
    const MusicLocations::LocationList locations = MusicLocations::ReadLocations(m_program.store());
    // This only ever disables the Section list, which keeps the user on this console while no
    // location is available.
    if (!locations.anyAvailable)
        frame.cboSection->setEnabled(false);
    // Clearing first stops rows from doubling, because this runs again after every ADD.
    lstMusicLocations->clear();
    for (const MusicLocations::Entry& entry : locations.entries) {
        // Passing the list as parent appends the item at the end and gives the list ownership of
        // it.
        auto* item = new QListWidgetItem(entry.path, lstMusicLocations);
        // Without the user-checkable flag no tick box is shown, and every row would read back as
        // unticked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

QVector<MusicLocations::Entry> frmConsole2::locationEntries() const
{
    QVector<MusicLocations::Entry> entries;
    for (int row = 0; row < lstMusicLocations->count(); ++row) {
        const QListWidgetItem* item = lstMusicLocations->item(row);
        // Rows are read in display order, and only a full tick counts as ticked.
        entries.append({item->text(), item->checkState() == Qt::Checked});
    }
    return entries;
}

void frmConsole2::Search(const QString& folder)
{
    // The search runs on the GUI thread and returns only when it is finished. repaint() draws each
    // sub-folder name at once, because a queued update() would not be shown until the search is
    // over.
    FolderSearch search(m_program.store(), [this](const QString& subFolder) {
        lblFile->setText(subFolder);
        lblFile->repaint();
    });
    search.Search(folder);
}

void frmConsole2::cmdAddLocation_Click()
{
    const QString folder = Dialogs::chooseFolder(this, kBrowsePrompt);
    if (folder.isEmpty())
        return;
    // The hourglass stays up through both the search and the rebuild, and it is restored even if
    // either one throws.
    BusyPointer busy;
    Search(folder);
    // The list is reread from the store, so new folders appear only after the search has stored
    // them. Any ticks changed since the last commit are lost here.
    SetFolders();
    lblFile->clear();
}

void frmConsole2::cmdRemove_Click()
{
    QListWidgetItem* current = lstMusicLocations->currentItem();
    if (!current)
        return;
    const MusicLocations::Entry entry{current->text(), current->checkState() == Qt::Checked};
    // The row is deleted only after the store removal succeeds, which keeps the list and the store
    // in step; on failure both are left as they were.
    if (failed([&] { MusicLocations::RemoveLocation(m_program.store(), entry); }))
        return;
    // Deleting a QListWidgetItem also takes it out of its list widget.
    delete current;
}

void frmConsole2::cmdMakeList_Click()
{
    try {
        PrintablePlaylist::MakePrintablePlaylist(
            m_program.store().getAll(QStringLiteral("Folders")), m_program.appFolder());
    } catch (const std::exception& failure) {
        // The exception's text completes the sentence after "written to".
        Dialogs::message(QStringLiteral("The printable playlist could not be written to ") +
                             QString::fromStdString(failure.what()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
    }
}

void frmConsole2::cmdSave_Click()
{
    m_program.vars.ChooseAttempts = 0;
    // An empty list is allowed, but only after the user explicitly answers Yes; any other answer
    // leaves this console open.
    if (lstMusicLocations->count() == 0) {
        const Dialogs::Answer answer = Dialogs::message(
            QStringLiteral("If you do not choose any music locations, DJ Zuzu will not be able to "
                           "play any music.\n\nDo you wish to continue without choosing music "
                           "locations?"),
            QStringLiteral("No music locations chosen"), Dialogs::Icon::None,
            Dialogs::Buttons::YesNo);
        if (answer != Dialogs::Answer::Yes)
            return;
    }
    // Taking a local reference lets the next calls avoid reading a member through this, in case
    // one of them has closed this window.
    Program& program = m_program;
    program.window<frmController>().ChangePlayerState();
    program.window<frmConsole1>().FinishSettings();
}

void frmConsole2::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Each time the console becomes active, the shared Section list is set back to this console's
    // own entry.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void frmConsole2::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    // The reference was taken before unload, so the call after it does not touch a member of this
    // window.
    program.unload<frmConsole2>();
    ConsoleNavigation::closedByCloseBox(program);
}
