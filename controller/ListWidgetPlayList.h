#pragma once

#include "selection/PlayListView.h"

#include <QListWidget>

// A window's list box seen as the queue's play list.
class ListWidgetPlayList : public PlayListView {
public:
    explicit ListWidgetPlayList(QListWidget* list) : m_list(list) {}

    void add(const QString& name) override { m_list->addItem(name); }
    void removeAt(int index) override { delete m_list->takeItem(index); }
    void clear() override { m_list->clear(); }

private:
    QListWidget* m_list;
};
