#include "library/Genres.h"

#include "controller/frmController.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "library/ListingSort.h"
#include "stage/frmMainDJ.h"

#include <QComboBox>

namespace Genres {
namespace {

const QString kMixAllGenres = QStringLiteral("Mix All Genres");

} // namespace

void ClearAllGenres(Program& program)
{
    frmMainDJ& stage = program.window<frmMainDJ>();
    stage.cboGenres->clear();
    stage.cboGenres->setEditText(QString());
    stage.cboGenres2->clear();
    stage.cboGenres2->setEditText(QString());
    program.window<frmController>().cboGenres->clear();
    program.vars.GenreNames.fill(QString());
}

void SortGenres(Program& program)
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

    frmMainDJ& stage = program.window<frmMainDJ>();
    QComboBox* controllerGenres = program.window<frmController>().cboGenres;
    for (int row = 0; row < count; ++row) {
        stage.cboGenres->addItem(v.GenreNames[row]);
        stage.cboGenres2->addItem(v.GenreNames[row]);
        controllerGenres->addItem(v.GenreNames[row]);
    }
}

void PopulateGenres(Program& program)
{
    ClearAllGenres(program);
    SortGenres(program);

    QComboBox* stageGenres = program.window<frmMainDJ>().cboGenres;
    stageGenres->addItem(kMixAllGenres);
    stageGenres->setCurrentIndex(stageGenres->count() - 1);

    // The first location as stored, not the first in sorted order.
    const QString first = program.vars.MusicFolders.value(0);
    QComboBox* controllerGenres = program.window<frmController>().cboGenres;
    const int index = controllerGenres->findText(first, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        controllerGenres->setCurrentIndex(index);
}

} // namespace Genres
