/*
 * Builds a dialog that holds a directory-only Qt file dialog below a wrapped prompt label. When
 * the inner dialog finishes, the outer one closes with the same result, and chosenFolder reads
 * that result.
 */
#include "platform/FolderChooser.h"

#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

FolderChooser::FolderChooser(QWidget* parent, const QString& prompt, const QString& startFolder)
    : QDialog(parent), m_prompt(new QLabel(prompt, this)),
      m_folders(new QFileDialog(this, QString(), startFolder))
{
    setWindowTitle(kTitle);
    m_prompt->setWordWrap(true);
    // The file dialog is a part of this window, so it must be Qt's own.
    m_folders->setWindowFlags(Qt::Widget);
    m_folders->setOption(QFileDialog::DontUseNativeDialog);
    m_folders->setOption(QFileDialog::ShowDirsOnly);
    m_folders->setFileMode(QFileDialog::Directory);
    m_folders->setSizeGripEnabled(false);
    // Without this, accepting or cancelling would finish only the embedded part and leave the
    // outer window open.
    connect(m_folders, &QFileDialog::finished, this, &QDialog::done);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_folders);
}

QString FolderChooser::chosenFolder() const
{
    if (result() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when nothing is selected.
    return m_folders->selectedFiles().value(0);
}
