#include "library/Genres.h"

#include "controller/ControllerWindow.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "library/ListingSort.h"
#include "stage/StageWindow.h"

#include <QComboBox>

namespace Genres {
namespace {

const QString kMixAllGenres = QStringLiteral("Mix All Genres");

} // namespace

void clear(Program& program)
{
    StageWindow& stage = program.window<StageWindow>();
    stage.genreBox->clear();
    stage.genreBox->setEditText(QString());
    stage.genreBox2->clear();
    stage.genreBox2->setEditText(QString());
    program.window<ControllerWindow>().genreBox->clear();
    program.vars.GenreNames.fill(QString());
}

void sort(Program& program)
{
    SharedVariables& v = program.vars;
    v.MusicFolders = program.store().getAll(QStringLiteral("folders"));
    const int count = v.MusicFolders.rowCount();
    // The sort area grows rather than dropping every genre past its 2000 slots.
    if (count >= v.GenreNames.size())
        v.GenreNames.resize(count + 1);
    for (int row = 0; row < count; ++row)
        v.GenreNames[row] = v.MusicFolders.value(row);
    ListingSort::sortListing(v.GenreNames.begin(), v.GenreNames.begin() + count);

    StageWindow& stage = program.window<StageWindow>();
    QComboBox* controllerGenres = program.window<ControllerWindow>().genreBox;
    for (int row = 0; row < count; ++row) {
        stage.genreBox->addItem(v.GenreNames[row]);
        stage.genreBox2->addItem(v.GenreNames[row]);
        controllerGenres->addItem(v.GenreNames[row]);
    }
}

void populate(Program& program)
{
    clear(program);
    sort(program);

    QComboBox* stageGenres = program.window<StageWindow>().genreBox;
    stageGenres->addItem(kMixAllGenres);
    stageGenres->setCurrentIndex(stageGenres->count() - 1);

    // The first location as stored, not the first in sorted order.
    const QString first = program.vars.MusicFolders.value(0);
    QComboBox* controllerGenres = program.window<ControllerWindow>().genreBox;
    const int index = controllerGenres->findText(first, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        controllerGenres->setCurrentIndex(index);
}

} // namespace Genres
