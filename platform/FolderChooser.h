#pragma once

#include <QDialog>

class QFileDialog;
class QLabel;

// The folder browser of ADD: a short title, the prompt above the folders
// (as a title it was cut off mid-word), and the folder list opening where
// the user's music usually is.
class FolderChooser : public QDialog {
public:
    static inline const QString kTitle = QStringLiteral("Select a Music Location");

    FolderChooser(QWidget* parent, const QString& prompt, const QString& startFolder);

    // The chosen folder's full path; "" when nothing was chosen.
    QString chosenFolder() const;

    QLabel* promptLabel() const { return m_prompt; }
    QFileDialog* folders() const { return m_folders; }

private:
    QLabel* m_prompt;
    QFileDialog* m_folders;
};
