/*
 * Shows the sound test panel, working on the program's shared vars and on the frmMainDJ stage
 * found through Program. Loading lists the typed folder's sound files and also copies their names
 * into vars.FileList from slot 1. Playing hands the first selected name to the stage's
 * SaySomething. The effect buttons point the stage's third player at a file under the application
 * folder's DJWords folder. Each call into the stage is wrapped in skipOnFailure, and the stage is
 * looked up again on every press.
 */
#include "soundtest/frmScript.h"

#include "core/Failure.h"
#include "core/Program.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/MediaDeck.h"
#include "soundtest/SoundFileListing.h"
#include "stage/frmMainDJ.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmScript::frmScript(Program& program) : QWidget(nullptr, Qt::Window), m_program(program)
{
    setWindowTitle(QStringLiteral("Scripting Engine"));
    resize(Twips::toPixelsX(7230), Twips::toPixelsY(4800));

    // The folder box starts at vars.WordsFolder.
    txtFileLocation = new QLineEdit(program.vars.WordsFolder, this);
    Twips::place(txtFileLocation, 120, 225, 4485, 330);
    lstFiles = new QListWidget(this);
    Twips::place(lstFiles, 105, 765, 4485, 3375);

    cmdLoadWAVs = button(QStringLiteral("Load Sound Files"), 4920, 210, 1695, 360,
                         &frmScript::cmdLoadWAVs_Click);
    cmdPlayNext = button(QStringLiteral("Play and Move Next"), 4920, 765, 1725, 360,
                         &frmScript::cmdPlayNext_Click);
    cmdPlay = button(QStringLiteral("Play"), 4935, 1605, 1740, 345, &frmScript::cmdPlay_Click);
    cmdMoveNext =
        button(QStringLiteral("Move Next"), 4935, 2040, 1740, 375, &frmScript::cmdMoveNext_Click);
    cmdPolice = button(QStringLiteral("Police"), 4950, 2610, 840, 345, nullptr);
    cmdLaugh = button(QStringLiteral("Laugh"), 5880, 2610, 810, 345, nullptr);
    cmdYeah = button(QStringLiteral("Yeah"), 4935, 3075, 885, 390, nullptr);
    cmdvolume = button(QStringLiteral("Volume"), 6135, 4185, 855, 405, &frmScript::cmdvolume_Click);
    connect(cmdPolice, &QPushButton::clicked, this,
            [this] { playEffect(QStringLiteral("police.wav")); });
    connect(cmdLaugh, &QPushButton::clicked, this,
            [this] { playEffect(QStringLiteral("laugh.wav")); });
    connect(cmdYeah, &QPushButton::clicked, this,
            [this] { playEffect(QStringLiteral("yeah.wav")); });
}

QPushButton* frmScript::button(const QString& caption, int left, int top, int width, int height,
                               void (frmScript::*handler)())
{
    auto* created = new QPushButton(caption, this);
    Twips::place(created, left, top, width, height);
    if (handler)
        connect(created, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return created;
}

void frmScript::cmdLoadWAVs_Click()
{
    const QString folder = txtFileLocation->text();
    const SoundFileListing::Listing listing = SoundFileListing::list(folder);
    // The check comes before clearing, so a wrong folder leaves both the list and vars.FileList as
    // they were.
    if (!listing.folderExists) {
        Dialogs::message(QStringLiteral("The folder \"%1\" does not exist.").arg(folder),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
        return;
    }
    lstFiles->clear();
    QVector<QString>& fileList = m_program.vars.FileList;
    // Every slot is emptied first, so names from a longer earlier listing do not linger.
    fileList.fill(QString());
    // Slot 0 stays empty and file i sits at slot i + 1. For example, three files fill slots 1 to
    // 3.
    for (int slot = 1; slot <= listing.files.size(); ++slot)
        fileList[slot] = listing.files[slot - 1];
    lstFiles->addItems(listing.files);
    if (listing.found > listing.files.size())
        Dialogs::message(QStringLiteral("The folder holds %1 sound files; only the first %2 are "
                                        "listed.")
                             .arg(listing.found)
                             .arg(listing.files.size()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Information);
}

void frmScript::cmdPlay_Click()
{
    const QList<QListWidgetItem*> selected = lstFiles->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected entry is said.
    const QString clip = selected.first()->text();
    // The panel can outlive the stage; asking for the stage then would start
    // the whole program again.
    if (frmMainDJ* stage = m_program.find<frmMainDJ>())
        skipOnFailure([&] { stage->SaySomething(clip); });
}

void frmScript::cmdMoveNext_Click()
{
    const QList<QListWidgetItem*> selected = lstFiles->selectedItems();
    // With nothing selected the first row is next. On the last row next equals count, so nothing
    // moves.
    const int next = selected.isEmpty() ? 0 : lstFiles->row(selected.first()) + 1;
    if (next < lstFiles->count())
        lstFiles->setCurrentRow(next);
}

void frmScript::cmdPlayNext_Click()
{
    // Playing comes before moving, so one press plays the current entry and selects the next.
    cmdPlay_Click();
    cmdMoveNext_Click();
}

void frmScript::playEffect(const QString& clip)
{
    // find returns null while there is no stage, and then nothing plays.
    frmMainDJ* stage = m_program.find<frmMainDJ>();
    if (!stage)
        return;
    // A clip that will not open is simply not heard.
    skipOnFailure([&] {
        // For "police.wav" the path is the application folder, then "/DJWords/police.wav".
        stage->ctlPlayer3().setFileName(m_program.vars.AppFolder + QStringLiteral("/DJWords/") +
                                        clip);
    });
}

void frmScript::cmdvolume_Click()
{
    // Only the shared value is set here.
    m_program.vars.MasterVolume = -2500;
}

void frmScript::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_program.unload<frmScript>();
}
